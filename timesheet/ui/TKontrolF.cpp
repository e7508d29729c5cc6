/*
 * Turns the chosen dates, cards, group, department and limits into two result lists, one of days
 * and one of set-up faults, and shows each in its own tab. list() fetches them into days_ and
 * setup_ and rebuilds both grids from these vectors. The report and the jump to the passes read
 * days_ again, while the export reads the grid models. A row number of the days grid serves as an
 * index into days_, so the two must keep the same order. The state of the passes button depends on
 * the opener, the current tab and days_, so a change to one of them is followed by
 * updateButtons().
 */
#include "TKontrolF.h"

#include "attendance/ui/CardNumberField.h"
#include "definitions/CodeTables.h"
#include "reports/ui/SpreadsheetExport.h"
#include "reports/ui/TRPreviewF.h"

#include "app/core/Session.h"
#include "app/core/TimeValues.h"
#include "app/ui/Desktop.h"
#include "app/ui/Permission.h"
#include "app/ui/widgets/DateEdit.h"
#include "app/ui/widgets/EnterMovesOn.h"
#include "app/ui/widgets/Form.h"
#include "app/ui/widgets/LookupBox.h"
#include "app/ui/widgets/RecordGrid.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Hands the same pointer back, so a widget is created, named and stored in one expression.
template <class W> W* named(W* w, const char* name) {
    w->setObjectName(QLatin1String(name));
    return w;
}

// The box clamps what setValue() gives it, and limits() reads the boxes. A stored short-pair limit
// of 1200 would therefore show as 999 here and be saved as 999.
QSpinBox* minutesBox(QWidget* parent, const char* name, int max) {
    auto* b = named(new QSpinBox(parent), name);
    b->setRange(0, max);
    b->setSuffix(QStringLiteral(" dk"));
    return b;
}

// The order must match the cells that list() puts into each row; exportList() uses the same names
// as its header.
const QStringList kDayColumns = {QStringLiteral("Kart No"), QStringLiteral("Adı Soyadı"), QStringLiteral("Tarih"),
                                 QStringLiteral("Bulgu"), QStringLiteral("Değerler")};
// Same rule as above, for the two cells of a set-up row: subject, then text.
const QStringList kSetupColumns = {QStringLiteral("Konu"), QStringLiteral("Açıklama")};

// Text that is no whole number, the empty field included, gives no value instead of 0, so the
// selection can tell an open bound from card 0. " 0042 " gives 42.
std::optional<int> cardNumber(const CardNumberField* f) {
    bool ok = false;
    const int v = f->text().trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

}  // namespace

TKontrolF::TKontrolF(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("TKontrolF"));
    setWindowTitle(QStringLiteral("Kontrol Listesi"));

    // Read once, so both dates come from the same day. Opened on 19 March the range is 1 March to
    // 19 March; on the first of a month both dates are equal.
    const QDate today = QDate::currentDate();
    fromEdit = named(new DateEdit(this), "fromEdit");
    toEdit = named(new DateEdit(this), "toEdit");
    fromEdit->setDate(QDate(today.year(), today.month(), 1));
    toEdit->setDate(today);
    groupLookup = named(new LookupBox(this), "groupLookup");
    departmentLookup = named(new LookupBox(this), "departmentLookup");
    cardFromField = named(new CardNumberField(session_, this), "cardFromField");
    cardToField = named(new CardNumberField(session_, this), "cardToField");
    absencesBox = named(new QCheckBox(QStringLiteral("Devamsızlıkları da listele"), this), "absencesBox");
    absencesBox->setChecked(true);
    listButton = named(new QPushButton(QStringLiteral("&Listele"), this), "listButton");

    auto* selectionBox = new QGroupBox(QStringLiteral(" Seçim "), this);
    auto* left = new QFormLayout;
    left->addRow(QStringLiteral("Başlangıç Tarihi"), fromEdit);
    left->addRow(QStringLiteral("Bitiş Tarihi"), toEdit);
    left->addRow(QStringLiteral("Grubu"), groupLookup);
    auto* right = new QFormLayout;
    right->addRow(QStringLiteral("Bölümü"), departmentLookup);
    right->addRow(QStringLiteral("Kart No Başlangıç"), cardFromField);
    right->addRow(QStringLiteral("Kart No Bitiş"), cardToField);
    auto* selectionLayout = new QHBoxLayout(selectionBox);
    selectionLayout->addLayout(left);
    selectionLayout->addLayout(right);
    auto* listColumn = new QVBoxLayout;
    listColumn->addStretch();
    listColumn->addWidget(absencesBox);
    listColumn->addWidget(listButton);
    selectionLayout->addLayout(listColumn);

    auto* limitsBox = new QGroupBox(QStringLiteral(" Sınırlar "), this);
    longPairEdit = minutesBox(limitsBox, "longPairEdit", 9999);
    shortPairEdit = minutesBox(limitsBox, "shortPairEdit", 999);
    marginEdit = minutesBox(limitsBox, "marginEdit", 999);
    lateEdit = minutesBox(limitsBox, "lateEdit", 9999);
    saveLimitsButton = named(new QPushButton(QStringLiteral("Sınırları &Kaydet"), limitsBox), "saveLimitsButton");
    auto* limitsLayout = new QHBoxLayout(limitsBox);
    // The array copies the pointers, so the four boxes have to exist before it is built.
    const std::pair<QString, QSpinBox*> limitRows[] = {{QStringLiteral("En uzun giriş-çıkış"), longPairEdit},
                                                       {QStringLiteral("En kısa giriş-çıkış"), shortPairEdit},
                                                       {QStringLiteral("Saat aralığı payı"), marginEdit},
                                                       {QStringLiteral("Gecikme / erken çıkış sınırı"), lateEdit}};
    for (const auto& [caption, box] : limitRows) {
        auto* cell = new QFormLayout;
        cell->addRow(caption, box);
        limitsLayout->addLayout(cell);
    }
    limitsLayout->addWidget(saveLimitsButton);

    tabs = named(new QTabWidget(this), "tabs");
    daysGrid = named(new RecordGrid(tabs), "daysGrid");
    daysModel_ = new TableModel(kDayColumns, this);
    daysGrid->setModel(daysModel_);
    setupGrid = named(new RecordGrid(tabs), "setupGrid");
    setupModel_ = new TableModel(kSetupColumns, this);
    setupGrid->setModel(setupModel_);
    // Long explanations wrap inside the stretched last column; list() fits the row heights to them
    // after each fill.
    setupGrid->setWordWrap(true);
    for (RecordGrid* g : {daysGrid, setupGrid}) g->horizontalHeader()->setStretchLastSection(true);
    tabs->addTab(daysGrid, QStringLiteral("Günler"));
    tabs->addTab(setupGrid, QStringLiteral("Kurulum Denetimi"));

    passesButton = named(new QPushButton(QStringLiteral("Geçişlere &Git"), this), "passesButton");
    reportButton = named(new QPushButton(QStringLiteral("&Rapor"), this), "reportButton");
    exportButton = named(new QPushButton(QStringLiteral("&Aktar"), this), "exportButton");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(passesButton);
    buttons->addStretch();
    buttons->addWidget(reportButton);
    buttons->addWidget(exportButton);
    buttons->addWidget(form::closeButton(this));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(selectionBox);
    layout->addWidget(limitsBox);
    layout->addWidget(tabs, 1);
    layout->addLayout(buttons);
    resize(1000, 640);

    // The limits come from the settings of the program folder, not from the database, so they are
    // filled in before the first query.
    const findings::Limits l = findings::readLimits(session_.home());
    longPairEdit->setValue(l.longPair);
    shortPairEdit->setValue(l.shortPair);
    marginEdit->setValue(l.windowMargin);
    lateEdit->setValue(l.lateOrEarly);

    form::attempt(this, [&] {
        // The tables are read one after the other, and a box gets its items only when its table
        // has been read completely. If reading GRUP throws, BOLUM is not tried and both boxes stay
        // without items.
        for (const auto& [box, table] : {std::pair{groupLookup, "GRUP"}, std::pair{departmentLookup, "BOLUM"}}) {
            std::vector<CodeName> items;
            for (const codes::Entry& e : codes::entries(session_.db(), table)) items.push_back({e.code, e.name});
            box->setItems(items);
        }
    });

    connect(listButton, &QPushButton::clicked, this, &TKontrolF::list);
    connect(saveLimitsButton, &QPushButton::clicked, this, &TKontrolF::saveLimits);
    connect(passesButton, &QPushButton::clicked, this, &TKontrolF::openPasses);
    // A double click reaches openPasses() even while the button is disabled, which is why that
    // method checks its conditions again.
    connect(daysGrid, &QAbstractItemView::doubleClicked, this, &TKontrolF::openPasses);
    connect(reportButton, &QPushButton::clicked, this, &TKontrolF::report);
    connect(exportButton, &QPushButton::clicked, this, &TKontrolF::exportList);
    // Connected only now, because adding the first tab already emits currentChanged, and
    // updateButtons() uses passesButton, which did not exist at that point.
    connect(tabs, &QTabWidget::currentChanged, this, &TKontrolF::updateButtons);
    installEnterMovesOn(this);
    updateButtons();
}

// The opener arrives after construction, when the button has already been disabled for want of
// one, so its state is worked out again. An empty function disables it once more.
void TKontrolF::setPassesOpener(PassesOpener open) {
    openPasses_ = std::move(open);
    updateButtons();
}

// Reads the fields at the moment of the call and keeps nothing, so an edit made after list() has
// no effect on the rows until the next list().
findings::Selection TKontrolF::selection() const {
    findings::Selection s;
    s.from = fromEdit->date();
    s.to = toEdit->date();
    s.cardFrom = cardNumber(cardFromField);
    s.cardTo = cardNumber(cardToField);
    s.withAbsences = absencesBox->isChecked();
    s.group = groupLookup->currentCode();
    s.department = departmentLookup->currentCode();
    return s;
}

// Takes the values on the screen, saved or not. A clerk can try a limit with list() and store it
// later with saveLimits().
findings::Limits TKontrolF::limits() const {
    findings::Limits l;
    l.longPair = longPairEdit->value();
    l.shortPair = shortPairEdit->value();
    l.windowMargin = marginEdit->value();
    l.lateOrEarly = lateEdit->value();
    return l;
}

void TKontrolF::list() {
    form::attempt(this, [&] {
        // Each vector is replaced only after its query has returned, so a query that throws leaves
        // the earlier findings of that vector in place.
        days_ = findings::dayFindings(session_.db(), selection(), limits());
        setup_ = findings::setupFindings(session_.db());
    });
    // The rows are built from the vectors, not straight from the queries, so grids, tab counts and
    // days_ agree whatever happened above.
    std::vector<QStringList> dayRows, setupRows;
    for (const findings::Finding& f : days_)
        dayRows.push_back({f.card, f.name, TimeValues::formatDate(f.day), findings::kindText(f.kind), f.figures});
    for (const findings::SetupFinding& f : setup_) setupRows.push_back({f.subject, f.text});
    daysModel_->setRows(std::move(dayRows));
    setupModel_->setRows(std::move(setupRows));
    // Sizing depends on the contents, so it follows setRows(). In the set-up grid the first column
    // is fitted before the rows, because its width decides how much is left for the wrapped text
    // and so how high a row gets.
    daysGrid->resizeColumnsToContents();
    setupGrid->resizeColumnToContents(0);
    setupGrid->resizeRowsToContents();
    tabs->setTabText(0, QStringLiteral("Günler (%1)").arg(days_.size()));
    tabs->setTabText(1, QStringLiteral("Kurulum Denetimi (%1)").arg(setup_.size()));
    updateButtons();
}

// A failed write only shows the reason; the boxes keep their values and list() goes on using them.
void TKontrolF::saveLimits() {
    QString error;
    if (!findings::writeLimits(session_.home(), limits(), &error))
        desk::error(this, QStringLiteral("Dosya Hatası"), error);
}

void TKontrolF::openPasses() {
    // Without a current row this is negative. That has to be tested before the cast to size_t,
    // which would turn -1 into a huge number.
    const int row = daysGrid->currentRow();
    if (!openPasses_ || row < 0 || size_t(row) >= days_.size()) return;
    // Asked last, so the permission matters only when there is a finding to open.
    if (!permitted(this, session_, QStringLiteral("GIRCIK"))) return;
    openPasses_(this, days_[size_t(row)]);
}

void TKontrolF::report() {
    // The template finds its data by these column names and by the two names bound below; renaming
    // one here means changing the template as well.
    report::DataSet rows({QStringLiteral("PKNO"), QStringLiteral("ADSOYAD"), QStringLiteral("TARIH"),
                          QStringLiteral("BULGU"), QStringLiteral("DEGERLER")});
    // The day goes in as a date here, while the grid and the range below hold formatted text.
    for (const findings::Finding& f : days_)
        rows.addRow({f.card, f.name, f.day, findings::kindText(f.kind), f.figures});
    report::DataSet range({QStringLiteral("BASLANGIC"), QStringLiteral("BITIS")});
    range.addRow({TimeValues::formatDate(fromEdit->date()), TimeValues::formatDate(toEdit->date())});
    report::DataSets data;
    data.bind(QStringLiteral("Kontrol"), std::move(rows));
    data.bind(QStringLiteral("Aralik"), std::move(range));
    TRPreviewF::previewTemplate(this, session_.home(), QStringLiteral("KontrolListesi.frf"), data);
}

void TKontrolF::exportList() {
    report::SpreadsheetExport how;
    how.defaultFileName = QStringLiteral("Kontrol.xls");
    // Fixed before the export starts, so the header and the rows come from the same tab.
    const bool days = tabs->currentIndex() == 0;
    size_t next = 0;
    // The export pulls one row per call, and next remembers the position between calls. With two
    // rows the calls deliver row 0 and row 1, and the third finds next at 2 and returns false to
    // end the file.
    report::exportToSpreadsheet(this, how, days ? kDayColumns : kSetupColumns, [&](QStringList& cells) {
        const TableModel* m = days ? daysModel_ : setupModel_;
        if (int(next) >= m->rowCount()) return false;
        cells = m->rowValues(int(next++));
        return true;
    });
}

// All three conditions are needed: something to open with, the days tab in front, and at least one
// finding. Set-up faults belong to no person or day, so their tab has nothing to jump to.
void TKontrolF::updateButtons() {
    passesButton->setEnabled(bool(openPasses_) && tabs->currentIndex() == 0 && !days_.empty());
}
