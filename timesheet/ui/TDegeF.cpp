/*
 * Builds the timesheet results window and keeps its grid in step with the boxes. The constructor
 * reads the payroll fields once, makes the ResultsList and the grid columns from them, fills the
 * code boxes and then lets changes through to rebuild. A rebuild freezes the boxes into a Filter
 * and an Order and gives the model a reader that fetches pages with them. Printing and export do
 * not use the model's rows: after a permission check they take the boxes' current choice and walk
 * the whole list themselves.
 */
#include "TDegeF.h"

#include "attendance/ui/CardNumberField.h"
#include "personnel/CodeNames.h"
#include "reports/ui/SpreadsheetExport.h"
#include "reports/ui/TRPreviewF.h"

#include "app/core/Session.h"
#include "app/core/TurkishTexts.h"
#include "app/ui/Permission.h"
#include "app/ui/widgets/DateEdit.h"
#include "app/ui/widgets/Form.h"
#include "app/ui/widgets/LookupBox.h"
#include "app/ui/widgets/RecordGrid.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using namespace timesheet::results;

// The one right that printing and export both ask for.
const QString kReportRight = QStringLiteral("RAPOR");

template <class W> W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// The grid's columns: the fixed ones, one per payroll field, the figures; the entry,
// exit and field columns centred, bold lime-green on black.
std::vector<TDegeF::Model::Column> columns(const ResultsList& list) {
    using Column = TDegeF::Model::Column;
    // The captions decide how many columns there are and in which order; the index tests below
    // rely on six fixed columns first, then the fields, then the figures.
    const QStringList captions = list.captions();
    const int fields = list.fields().size();
    std::vector<Column> out;
    for (int i = 0; i < captions.size(); ++i) {
        Column::Text text;
        switch (i) {
        case 0: text = [](const ResultRow& r) { return r.card; }; break;
        case 1: text = [](const ResultRow& r) { return r.firstName; }; break;
        case 2: text = [](const ResultRow& r) { return r.lastName; }; break;
        case 3: text = [](const ResultRow& r) { return turkish::listDate(r.day); }; break;
        case 4: text = [](const ResultRow& r) { return r.entry; }; break;
        case 5: text = [](const ResultRow& r) { return r.exit; }; break;
        default:
            // With 3 fields, column 8 shows fieldTimes entry 2 and column 9 shows figures entry 0.
            // value() gives an empty text when a row holds fewer entries. The index is captured by
            // value because the function outlives the loop.
            if (i < 6 + fields) text = [i](const ResultRow& r) { return r.fieldTimes.value(i - 6); };
            else text = [k = i - 6 - fields](const ResultRow& r) { return r.figures.value(k); };
        }
        Column c(captions.at(i), std::move(text));
        // Sorts by the date itself, as the text shown need not sort in date order.
        if (i == 3) c.sortValue = [](const ResultRow& r) { return QVariant(r.day); };
        if (i >= 4 && i < 6 + fields) {
            c.alignment = Qt::AlignCenter;
            c.colour = [](const ResultRow&) { return QColor(0x00, 0xff, 0x00); };
            c.background = QColor(Qt::black);
            c.bold = true;
        }
        out.push_back(std::move(c));
    }
    return out;
}

}  // namespace

TDegeF::TDegeF(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("TDegeF"));
    setWindowTitle(QStringLiteral("Puantaj Bilgileri"));

    // The payroll fields of this moment give the columns and the overtime conditions.
    std::vector<db::payroll::Field> fields;
    // If the read fails, the vector stays empty and the window is still made, but without field
    // columns for as long as it lives.
    form::attempt(this, [&] { fields = db::payroll::fields(session_.db()); });
    // Has to exist before the model is made and before the first rebuild, which both read it.
    list_ = std::make_unique<ResultsList>(timesheet::PayrollFieldSet(std::move(fields)));

    tabs = named(new QTabWidget(this), "PageControl1");
    auto* options = new QWidget(tabs);
    Kartno = new CardNumberField(session_, options);
    Kartno->edit->setObjectName(QStringLiteral("Kartno"));
    Kartno->pickButton->setObjectName(QStringLiteral("SpeedButton1"));
    Adi = named(new QLineEdit(options), "Adi");
    Adi->setMaxLength(15);
    Soyadi = named(new QLineEdit(options), "Soyadi");
    Soyadi->setMaxLength(20);
    Bastarih = named(new DateEdit(options), "Bastarih");
    Bittarih = named(new DateEdit(options), "Bittarih");
    Bastarih->setDate(QDate::currentDate());
    Bittarih->setDate(QDate::currentDate());
    Durum = named(new QComboBox(options), "Durum");
    // The texts must stand in the order of the Kind values, since filter() turns the index
    // straight into a Kind.
    Durum->addItems(kindTexts());
    auto* optionsForm = new QFormLayout(options);
    optionsForm->addRow(QStringLiteral("Kart Numarası"), Kartno);
    optionsForm->addRow(QStringLiteral("Adı"), Adi);
    optionsForm->addRow(QStringLiteral("Soyadı"), Soyadi);
    optionsForm->addRow(QStringLiteral("Başlangıç Tarihi"), Bastarih);
    optionsForm->addRow(QStringLiteral("Bitiş Tarihi"), Bittarih);
    optionsForm->addRow(QStringLiteral("Durum"), Durum);
    tabs->addTab(options, QStringLiteral("Seçenekler"));

    auto* filters = new QWidget(tabs);
    auto* filtersForm = new QFormLayout(filters);
    // Holds the addresses of the members, so that one loop can create each box and store it. All
    // six must be set before fillLookups and the connections below use them.
    const std::pair<LookupBox**, std::pair<const char*, const char*>> lookups[] = {
        {&Grup, {"Grup", "Grubu"}},      {&Bolum, {"Bolum", "Bölümü"}}, {&Firma, {"Firma", "Firma"}},
        {&Servis, {"Servis", "Servis"}}, {&Gorev, {"Gorev", "Görev"}},  {&DurumF, {"DurumF", "Durum"}}};
    for (const auto& [box, names] : lookups) {
        *box = named(new LookupBox(filters), names.first);
        filtersForm->addRow(QString::fromUtf8(names.second), *box);
    }
    tabs->addTab(filters, QStringLiteral("Filitreler"));

    auto* orders = new QWidget(tabs);
    cbSiralama = named(new QComboBox(orders), "cbSiralama");
    // As with Durum, the index is the value: order() casts it to an Order.
    cbSiralama->addItems(orderTexts());
    auto* ordersForm = new QFormLayout(orders);
    ordersForm->addRow(QStringLiteral("Sıralama"), cbSiralama);
    tabs->addTab(orders, QStringLiteral("Sıralama"));

    grid = named(new RecordGrid(this), "dxDBGrid1");
    model_ = new Model(columns(*list_), 200, this);
    model_->reportErrorsTo(this);
    grid->setModel(model_);
    // Widths come after setModel, because the header has no columns to size before that.
    grid->setColumnWidth(0, 60);
    grid->setColumnWidth(3, 125);
    for (int c : {4, 5}) grid->setColumnWidth(c, 50);
    for (int i = 0; i < list_->fields().size(); ++i) grid->setColumnWidth(ResultsList::fieldColumn(i), 35);

    closeButton = named(new QPushButton(QStringLiteral("Kapa&t"), this), "closeButton");
    reportButton = named(new QPushButton(QStringLiteral("&Rapor"), this), "reportButton");
    reportButton->setToolTip(QStringLiteral("Rapor Almak İçin Tıklayınız (F2) "));
    exportButton = named(new QPushButton(QStringLiteral("&Aktar"), this), "exportButton");
    exportButton->setToolTip(QStringLiteral("Bilgileri Excel Ortamına Aktar"));
    checkListButton = named(new QPushButton(QStringLiteral("&Kontrol Listesi"), this), "checkListButton");
    checkListButton->setToolTip(QStringLiteral("Bu tarihler için bakılması gereken günler"));
    checkListButton->setEnabled(false);
    // Push buttons in a QDialog are auto-default, so Enter in a text box would otherwise press one
    // of them and close the window or start a report.
    for (QPushButton* b : {closeButton, reportButton, exportButton, checkListButton}) b->setAutoDefault(false);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(reportButton, &QPushButton::clicked, this, &TDegeF::printList);
    connect(exportButton, &QPushButton::clicked, this, &TDegeF::exportList);
    connect(checkListButton, &QPushButton::clicked, this, [this] {
        if (openCheckList_) openCheckList_(this, Bastarih->date(), Bittarih->date());
    });
    auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), this);
    f2->setContext(Qt::WindowShortcut);
    connect(f2, &QShortcut::activated, this, &TDegeF::printList);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(checkListButton);
    buttons->addStretch(1);
    buttons->addWidget(reportButton);
    buttons->addWidget(exportButton);
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(grid, 1);
    layout->addLayout(buttons);
    resize(1000, 600);

    // Comes before the connections, so that filling the boxes does not read the list again for
    // every box that changes its index.
    fillLookups();
    // Every change of a box rebuilds the list at once.
    const auto changed = [this] {
        if (ready_) rebuild();
    };
    connect(Kartno->edit, &QLineEdit::textChanged, this, changed);
    connect(Adi, &QLineEdit::textChanged, this, changed);
    connect(Soyadi, &QLineEdit::textChanged, this, changed);
    connect(Bastarih, &QDateEdit::dateChanged, this, changed);
    connect(Bittarih, &QDateEdit::dateChanged, this, changed);
    connect(Durum, &QComboBox::currentIndexChanged, this, changed);
    connect(cbSiralama, &QComboBox::currentIndexChanged, this, changed);
    for (LookupBox* b : {Grup, Bolum, Firma, Servis, Gorev, DurumF})
        connect(b, &QComboBox::currentIndexChanged, this, changed);
    // From here on each change reads the list; the first list is read once, with the dates and
    // boxes already at their starting values.
    ready_ = true;
    rebuild();
}

// An empty function is allowed and disables the button again.
void TDegeF::setCheckListWindow(std::function<void(QWidget*, const QDate&, const QDate&)> open) {
    openCheckList_ = std::move(open);
    checkListButton->setEnabled(bool(openCheckList_));
}

// The tables are read one after the other within a single attempt: when one read fails, its box
// and those after it stay without items, while the earlier boxes keep theirs.
void TDegeF::fillLookups() {
    form::attempt(this, [&] {
        using namespace personnel::codetables;
        const std::pair<const personnel::CodeTable*, LookupBox*> tables[] = {
            {&groups(), Grup},     {&departments(), Bolum}, {&companies(), Firma},
            {&services(), Servis}, {&duties(), Gorev},      {&states(), DurumF}};
        for (const auto& [table, box] : tables) {
            std::vector<CodeName> items;
            for (const personnel::CodeEntry& e : personnel::entries(session_.db(), *table))
                items.push_back({e.code, e.name});
            box->setItems(items);
        }
    });
}

// Gathers the boxes into one value, so that the grid, the printed list and the export choose rows
// by the same rules. The card is compared as a number: "00042" becomes 42, and a text that is no
// number becomes 0 like an empty box. The names are passed on untrimmed.
Filter TDegeF::filter() const {
    Filter f;
    f.from = Bastarih->date();
    f.to = Bittarih->date();
    // An empty box reads "00000": any person.
    f.card = Kartno->text().trimmed().toInt();
    f.firstName = Adi->text();
    f.lastName = Soyadi->text();
    // A combo box without a selection has index -1; max turns that into the first kind instead of
    // an invalid one.
    f.kind = Kind(std::max(0, Durum->currentIndex()));
    f.group = Grup->currentCode();
    f.department = Bolum->currentCode();
    f.company = Firma->currentCode();
    f.service = Servis->currentCode();
    f.duty = Gorev->currentCode();
    f.state = DurumF->currentCode();
    return f;
}

Order TDegeF::order() const { return Order(std::max(0, cbSiralama->currentIndex())); }

// The reader runs later, while the grid scrolls, so it takes copies of the filter and the order:
// all pages of one list then follow the same choice. The session and the list are held by
// reference and must live as long as the model may ask for pages. Each page goes on from a given
// row, not from a row number.
void TDegeF::rebuild() {
    const Filter f = filter();
    const Order o = order();
    Session& session = session_;
    const ResultsList& list = *list_;
    model_->setSource([&session, &list, f, o](const ResultRow* after, int count) {
        return list.page(session.db(), f, o, after, count);
    });
    // The old position means nothing in the new list, so the grid goes back to the top.
    grid->setCurrentRow(0);
}

QString TDegeF::reportTemplate() const { return templateName(filter().kind, order()); }

// ok stays false when the check itself fails, so a failed check counts as a refusal.
bool TDegeF::allowed(const QString& key) {
    bool ok = false;
    form::attempt(this, [&] { ok = permitted(this, session_, key); });
    return ok;
}

void TDegeF::printList() {
    if (!allowed(kReportRight)) return;
    report::DataSet rows(list_->dataColumns());
    const Filter f = filter();
    if (!form::attempt(this, [&] {
            // Reads every matching row, not just the pages the grid has loaded. A failure on the
            // way returns before the preview, so no partial list is printed. dataColumns and
            // dataValues must agree in order.
            list_->each(session_.db(), f, order(), [&](const ResultRow& r) { rows.addRow(list_->dataValues(r)); });
        }))
        return;
    report::DataSets data;
    data.bind(kDataSetName, std::move(rows));
    // A second data set of one row gives the template the chosen dates, taken from the same filter
    // as the rows.
    report::DataSet range({QStringLiteral("BASLANGIC"), QStringLiteral("BITIS")});
    range.addRow({turkish::shortDate(f.from), turkish::shortDate(f.to)});
    data.bind(kRangeDataSetName, std::move(range));
    TRPreviewF::previewTemplate(this, session_.home(), reportTemplate(), data);
}

void TDegeF::exportList() {
    if (!allowed(kReportRight)) return;
    // Every grid column in grid order, the rows read a page at a time.
    std::vector<QStringList> rows;
    const Filter f = filter();
    if (!form::attempt(this, [&] {
            // All rows are collected before the export starts, so a failed read ends here without
            // a half-written file.
            list_->each(session_.db(), f, order(), [&](const ResultRow& r) { rows.push_back(list_->cells(r)); });
        }))
        return;
    QStringList captions;
    // The captions come from the model and the cells from the list; both follow the order of
    // captions() in ResultsList.
    for (const Model::Column& c : model_->columns()) captions << c.header;
    size_t next = 0;
    // The export pulls one row per call until it gets false. Each row is moved out, so the rows
    // can be handed over just once.
    report::exportToSpreadsheet(this, report::SpreadsheetExport{}, captions, [&](QStringList& cells) {
        if (next == rows.size()) return false;
        cells = std::move(rows[next++]);
        return true;
    });
}
