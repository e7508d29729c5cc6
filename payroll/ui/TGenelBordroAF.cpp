/*
 * Dialog that sets up the general payroll and sends it to a preview, a printer or an xlsx
 * workbook. load() reads the catalogue and settings into payroll_, sizes the grid from them and
 * lets apply() fill the controls; settingsFromControls() is the way back. filters() is read
 * separately, since the filters are not among the values that get saved. Preview, print and
 * transfer put the controls' present values into a copy of payroll_, so unsaved choices take
 * effect without changing it. Saving writes those values to the options file and runs load()
 * again.
 */
#include "TGenelBordroAF.h"

#include "payroll/PayrollWorkbook.h"

#include "Controls.h"

#include "app/core/Session.h"
#include "app/ui/Desktop.h"
#include "app/ui/widgets/DateEdit.h"
#include "app/ui/widgets/EnterMovesOn.h"
#include "app/ui/widgets/Form.h"
#include "app/ui/widgets/LookupBox.h"
#include "attendance/ui/CardNumberField.h"
#include "reports/Paper.h"
#include "reports/ui/TRPreviewF.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace payroll;
using payrollui::fillLookups;
using payrollui::named;

namespace {

// The mask admits digits only and caps their number: a count of 3 gives "999". The field can still
// hold fewer digits or none, which is why its text is read back through number() with a fallback.
QLineEdit* digits(QWidget* parent, const char* name, int count) {
    auto* e = named(new QLineEdit(parent), name);
    e->setInputMask(QString(count, QLatin1Char('9')));
    e->setMaximumWidth(60);
    return e;
}

// The fallback stands in only for text that does not parse, such as a blank field. With a fallback
// of 15, a blank gives 15 and "007" gives 7, while a typed "0" parses and stays 0.
int number(const QLineEdit* e, int fallback = 0) {
    bool ok = false;
    const int n = e->text().trimmed().toInt(&ok);
    return ok ? n : fallback;
}

// A width of zero or less is shown as a blank field, and settingsFromControls() reads a blank
// width as 0, so 0 survives the round trip.
QString widthText(int w) { return w > 0 ? QString::number(w) : QString(); }

// Rebuilds the list with tick i belonging to item i. The two lengths may differ: with five items
// and three ticks the last two items come out unchecked, and surplus ticks are ignored.
void fillChecks(QListWidget* list, const QStringList& items, const std::vector<bool>& ticks) {
    list->clear();
    for (int i = 0; i < items.size(); ++i) {
        // Giving the list as parent appends the item and hands over ownership, so clear() deletes
        // it at the next fill.
        auto* item = new QListWidgetItem(items[i], list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(size_t(i) < ticks.size() && ticks[size_t(i)] ? Qt::Checked : Qt::Unchecked);
    }
}

// Inverse of fillChecks(): one flag per item in list order. The result is as long as the list,
// even when the ticks it was filled from were fewer.
std::vector<bool> checks(const QListWidget* list) {
    std::vector<bool> out;
    for (int i = 0; i < list->count(); ++i) out.push_back(list->item(i)->checkState() == Qt::Checked);
    return out;
}

// The small window of the transfer: stays on top, red, a caption, a label and a bar.
class TransferProgress : public QDialog {
public:
    explicit TransferProgress(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
        setObjectName(QStringLiteral("transferProgress"));
        setStyleSheet(QStringLiteral("QDialog { background: red; } QLabel { color: white; font-weight: bold; }"));
        label = named(new QLabel(this), "transferLabel");
        bar = named(new QProgressBar(this), "transferBar");
        auto* l = new QVBoxLayout(this);
        l->addWidget(label);
        l->addWidget(bar);
        resize(360, 80);
    }
    QLabel* label;
    QProgressBar* bar;
};

}  // namespace

// Creates the controls first and fills them last, because load() and apply() write to widgets on
// the second and third tabs and the member pointers have no value until they are assigned here.
TGenelBordroAF::TGenelBordroAF(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("TGenelBordroAF"));
    setWindowTitle(QStringLiteral("Genel Maaş Bordrosu Ayarları"));
    showPreview = [this](const report::Report& r, const report::DataSets& data) {
        TRPreviewF::previewReport(this, session_.home(), r, data);
    };

    tabs = named(new QTabWidget(this), "tabs");

    // "Filitreler"
    auto* filterPage = new QWidget(tabs);
    cardFrom = named(new CardNumberField(session_, filterPage), "egKBas");
    cardTo = named(new CardNumberField(session_, filterPage), "egKBit");
    fromDate = named(new DateEdit(filterPage), "dtBas");
    toDate = named(new DateEdit(filterPage), "dtBit");
    // The period starts out as the whole current month; daysInMonth() supplies its last day, so
    // February ends on 28 or 29.
    const QDate today = QDate::currentDate();
    fromDate->setDate(QDate(today.year(), today.month(), 1));
    toDate->setDate(QDate(today.year(), today.month(), today.daysInMonth()));
    groupBox = named(new LookupBox(filterPage), "cbGrup");
    serviceBox = named(new LookupBox(filterPage), "cbServis");
    departmentBox = named(new LookupBox(filterPage), "cbBolum");
    companyBox = named(new LookupBox(filterPage), "cbFirma");
    stateBox = named(new LookupBox(filterPage), "cbDurum");
    dutyBox = named(new LookupBox(filterPage), "cbGorev");
    orderBox = named(new QComboBox(filterPage), "cbSira");
    // Only the position of an entry matters: filters() uses the index to pick from an array of
    // Order values in this same sequence, so an entry added or moved here has to be added or moved
    // there too.
    orderBox->addItems({QStringLiteral("Kart No"), QStringLiteral("Ad - Soyad"), QStringLiteral("Soyad - Ad"),
                        QStringLiteral("İşe Giriş Tarihi"), QStringLiteral("Sicil No")});
    departmentReport =
        named(new QCheckBox(QStringLiteral("Bölümler Arası Maliyet Raporu Göster"), filterPage), "cbMaliyet");
    auto* filterForm = new QFormLayout(filterPage);
    filterForm->addRow(QStringLiteral("Kart No Başlangıç"), cardFrom);
    filterForm->addRow(QStringLiteral("Kart No Bitiş"), cardTo);
    filterForm->addRow(QStringLiteral("Başlangıç Tarihi"), fromDate);
    filterForm->addRow(QStringLiteral("Bitiş Tarihi"), toDate);
    filterForm->addRow(QStringLiteral("Grubu"), groupBox);
    filterForm->addRow(QStringLiteral("Servisi"), serviceBox);
    filterForm->addRow(QStringLiteral("Bölümü"), departmentBox);
    filterForm->addRow(QStringLiteral("Firma"), companyBox);
    filterForm->addRow(QStringLiteral("Durumu"), stateBox);
    filterForm->addRow(QStringLiteral("Görevi"), dutyBox);
    filterForm->addRow(QStringLiteral("Sıralama Şekli"), orderBox);
    filterForm->addRow(departmentReport);
    tabs->addTab(filterPage, QStringLiteral("Filitreler"));

    // "Rapor Seçenekleri"
    auto* optionsPage = new QWidget(tabs);
    reportType = named(new QComboBox(optionsPage), "cbRaporTipi");
    const QString hint = QStringLiteral("Görmek İstediğiniz Alanları Seçiniz");
    fixedList = named(new QListWidget(optionsPage), "clSabit");
    extraList = named(new QListWidget(optionsPage), "clEkstra");
    paymentList = named(new QListWidget(optionsPage), "clOdemeler");
    for (QListWidget* l : {fixedList, extraList, paymentList}) l->setToolTip(hint);
    grid = named(new QTableWidget(0, 4, optionsPage), "sgBordro");
    grid->setHorizontalHeaderLabels(
        {QStringLiteral("Bordro Alanları"), QStringLiteral("Gn"), QStringLiteral("St"), QStringLiteral("Üct")});
    // With typing in place switched off, a user can alter a tick cell only by clicking it. Its
    // text is therefore either "X" or empty, the two states that settingsFromControls() tells
    // apart.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->setVisible(false);
    grid->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < 4; ++c) grid->setColumnWidth(c, 34);
    connect(grid, &QTableWidget::cellClicked, this, &TGenelBordroAF::gridClick);
    auto* lists = new QGridLayout(optionsPage);
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(new QLabel(QStringLiteral("Rapor Tipi"), optionsPage));
    typeRow->addWidget(reportType, 1);
    lists->addLayout(typeRow, 0, 0, 1, 2);
    const std::pair<const char*, QListWidget*> captions[] = {
        {"Sabit Alanlar", fixedList}, {"Ekstra Ücretler", extraList}, {"Ödemeler", paymentList}};
    auto* left = new QVBoxLayout;
    for (const auto& [caption, list] : captions) {
        left->addWidget(new QLabel(QString::fromUtf8(caption), optionsPage));
        left->addWidget(list);
    }
    lists->addLayout(left, 1, 0);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("Bordro Alanları"), optionsPage));
    right->addWidget(grid);
    lists->addLayout(right, 1, 1);
    lists->setColumnStretch(1, 1);
    tabs->addTab(optionsPage, QStringLiteral("Rapor Seçenekleri"));

    // "Kağıt Ayarları"
    auto* paperPage = new QWidget(tabs);
    auto* widths = new QGroupBox(QStringLiteral(" Alan Genişlikleri "), paperPage);
    auto* widthForm = new QFormLayout(widths);
    // These captions follow the index of widthEdits. apply() and settingsFromControls() list the
    // members of Widths in the same order; a change in one place alone would load or store a width
    // under the wrong column.
    const char* const widthNames[] = {"Kart No", "Sicil Numarası", "Ad Soyad", "Gün",           "Saat",
                                      "Ücret",   "İmza",           "SSK No",   "Banka Hesp No", "Tarih"};
    for (int i = 0; i < 10; ++i) {
        widthEdits[i] = digits(widths, "meWidth", 3);
        // Replaces the name that digits() gave to all ten fields, so they become meWidth0 to
        // meWidth9 and can be found one by one.
        widthEdits[i]->setObjectName(QStringLiteral("meWidth%1").arg(i));
        widthForm->addRow(QString::fromUtf8(widthNames[i]), widthEdits[i]);
    }
    auto* pageBox = new QGroupBox(QStringLiteral(" Sayfa Ayarları "), paperPage);
    lineHeightEdit = digits(pageBox, "meSatir", 2);
    fontSizeEdit = digits(pageBox, "meFont", 2);
    rightMarginEdit = digits(pageBox, "meSag", 3);
    leftMarginEdit = digits(pageBox, "meSol", 3);
    rowLines = named(new QCheckBox(QStringLiteral("Satır Çizgileri"), pageBox), "cbSatirCizgi");
    colLines = named(new QCheckBox(QStringLiteral("Kolon Çizgileri"), pageBox), "cbKolonCizgi");
    auto* pageForm = new QFormLayout(pageBox);
    pageForm->addRow(QStringLiteral("Satır Yüksekliği"), lineHeightEdit);
    pageForm->addRow(QStringLiteral("Yazı Fontu"), fontSizeEdit);
    pageForm->addRow(QStringLiteral("Sağ Kenar Boşluğu"), rightMarginEdit);
    pageForm->addRow(QStringLiteral("Sol Kenar Boşluğu"), leftMarginEdit);
    pageForm->addRow(rowLines);
    pageForm->addRow(colLines);
    auto* sheet = new QGroupBox(QStringLiteral(" Kağıt Ayarları "), paperPage);
    paperBox = named(new QComboBox(sheet), "cbKagit");
    // The combo index is stored as paperType, so a saved value points to a position in
    // report::papers().
    for (const auto& p : report::papers()) paperBox->addItem(p.caption);
    landscape = named(new QRadioButton(QStringLiteral("Kağıdı Yatay Çevir"), sheet), "rbYatay");
    portrait = named(new QRadioButton(QStringLiteral("Kağıdı Dikey Çavir"), sheet), "rbDikey");
    auto* sheetForm = new QFormLayout(sheet);
    sheetForm->addRow(QStringLiteral("Kağıtt Tipi"), paperBox);
    sheetForm->addRow(landscape);
    sheetForm->addRow(portrait);
    auto* titleBox = new QGroupBox(QStringLiteral(" Rapor Başlığı "), paperPage);
    captionEdit = named(new QLineEdit(titleBox), "edBaslik");
    fontButton = named(new QPushButton(QStringLiteral("Yazı Tipi"), titleBox), "btFont");
    colorButton = named(new QPushButton(QStringLiteral("Zemin Rengi"), titleBox), "btRenk");
    connect(fontButton, &QPushButton::clicked, this, &TGenelBordroAF::fontButtonClick);
    connect(colorButton, &QPushButton::clicked, this, &TGenelBordroAF::colorButtonClick);
    auto* titleForm = new QFormLayout(titleBox);
    titleForm->addRow(QStringLiteral("Rapor Başlığı"), captionEdit);
    auto* titleButtons = new QHBoxLayout;
    titleButtons->addWidget(fontButton);
    titleButtons->addWidget(colorButton);
    titleForm->addRow(titleButtons);
    auto* paperGrid = new QGridLayout(paperPage);
    paperGrid->addWidget(widths, 0, 0, 3, 1);
    paperGrid->addWidget(pageBox, 0, 1);
    paperGrid->addWidget(sheet, 1, 1);
    paperGrid->addWidget(titleBox, 2, 1);
    tabs->addTab(paperPage, QStringLiteral("Kağıt Ayarları"));

    previewButton = named(new QPushButton(QStringLiteral("Ö&nizleme"), this), "btOnizleme");
    previewButton->setToolTip(QStringLiteral("Raporu Göster"));
    printButton = named(new QPushButton(QStringLiteral("&Yazdır"), this), "btYazdir");
    transferButton = named(new QPushButton(QStringLiteral("A&ktar"), this), "btAktar");
    saveButton = named(new QPushButton(QStringLiteral("&Ayarları Kaydet"), this), "btKaydet");
    closeButton = form::closeButton(this);
    connect(previewButton, &QPushButton::clicked, this, &TGenelBordroAF::previewButtonClick);
    connect(printButton, &QPushButton::clicked, this, &TGenelBordroAF::printButtonClick);
    connect(transferButton, &QPushButton::clicked, this, &TGenelBordroAF::transferButtonClick);
    connect(saveButton, &QPushButton::clicked, this, &TGenelBordroAF::saveButtonClick);
    auto* buttons = new QHBoxLayout;
    // Push buttons in a QDialog are auto-default, so Enter in a field could press one of them.
    // Turning that off leaves Enter free for installEnterMovesOn() below.
    for (QPushButton* b : {previewButton, printButton, transferButton, saveButton}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    buttons->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(buttons);
    installEnterMovesOn(this);
    resize(760, 560);

    // The database and the options file are first read here, when the widgets already exist. If
    // the lookups fail, load() is not reached and the grid stays without rows.
    form::attempt(this, [this] {
        db::Connection& db = session_.db();
        fillLookups(db, {groupBox, departmentBox, serviceBox, companyBox, dutyBox, stateBox});
        load();
    });
}

// Runs once at construction and again after each successful save, so it has to replace what an
// earlier run left behind. The grid rows and the report types must be in place before apply(),
// which ticks cells and selects an entry by index.
void TGenelBordroAF::load() {
    payroll_ = GeneralPayroll::load(session_.db(), session_.home().optionsFile());
    grid->setRowCount(int(payroll_.catalog.groups.size()));
    for (int r = 0; r < grid->rowCount(); ++r) {
        grid->setItem(r, 0, new QTableWidgetItem(payroll_.catalog.groups[size_t(r)].rowName));
        // A new table cell has no item of its own. apply(), gridClick() and settingsFromControls()
        // use the item of each tick cell directly, so one is created for every such cell;
        // setItem() also deletes the item of an earlier load.
        for (int c = 1; c < 4; ++c) {
            auto* cell = new QTableWidgetItem;
            cell->setTextAlignment(Qt::AlignCenter);
            grid->setItem(r, c, cell);
        }
    }
    // Without clear(), each save would append the report types once more.
    reportType->clear();
    reportType->addItems(payroll_.reportTypes());
    apply(payroll_.settings);
}

// Shows s in the controls and copies the title's font and colours into members, since these have
// no control that could hold them. Stored indexes are checked against the number of entries, and
// one out of range selects the first entry.
void TGenelBordroAF::apply(const PayrollSettings& s) {
    const Widths& w = s.widths;
    const int values[] = {w.kartNo, w.sicilNo, w.adSoyad, w.gun, w.saat, w.ucret, w.imza, w.sskNo, w.bhn, w.tarih};
    for (int i = 0; i < 10; ++i) widthEdits[i]->setText(widthText(values[i]));
    lineHeightEdit->setText(QString::number(s.lineHeight));
    fontSizeEdit->setText(QString::number(s.detailFontSize));
    rightMarginEdit->setText(QString::number(s.rightMargin));
    leftMarginEdit->setText(QString::number(s.leftMargin));
    rowLines->setChecked(s.rowLine);
    colLines->setChecked(s.colLine);
    paperBox->setCurrentIndex(s.paperType >= 0 && s.paperType < paperBox->count() ? s.paperType : 0);
    landscape->setChecked(s.horizontal);
    // The two radio buttons share a parent and exclude each other, and Qt does not let the checked
    // one be unchecked directly. Going from landscape to portrait therefore depends on this line,
    // which checks portrait and so clears landscape.
    portrait->setChecked(!s.horizontal);
    captionEdit->setText(s.caption);
    fontName_ = s.captionFontName;
    fontSize_ = s.captionFontSize;
    fontColor_ = s.captionFontColor;
    captionColor_ = s.captionColor;
    fillChecks(fixedList, payroll_.catalog.fixedItems, s.fixed);
    fillChecks(extraList, payroll_.catalog.extraItems, s.extras);
    fillChecks(paymentList, payroll_.catalog.paymentItems, s.payments);
    // The loop stops at the shorter of the two, so when the settings hold fewer rows than the
    // catalogue has groups, the remaining cells keep the blank text that load() gave them.
    for (int r = 0; r < grid->rowCount() && size_t(r) < s.grid.size(); ++r) {
        const GroupTicks& t = s.grid[size_t(r)];
        const bool ticks[] = {t.gun, t.saat, t.ucret};
        for (int c = 1; c < 4; ++c) grid->item(r, c)->setText(ticks[c - 1] ? QStringLiteral("X") : QString());
    }
    reportType->setCurrentIndex(s.defaultLayout >= 0 && s.defaultLayout < reportType->count() ? s.defaultLayout : 0);
}

// Starts from the loaded settings, so a value without a control here is carried over unchanged.
// Nothing is written back to payroll_; the caller decides whether the result is used for one
// report or saved.
PayrollSettings TGenelBordroAF::settingsFromControls() const {
    PayrollSettings s = payroll_.settings;
    Widths& w = s.widths;
    int* targets[] = {&w.kartNo, &w.sicilNo, &w.adSoyad, &w.gun, &w.saat,
                      &w.ucret,  &w.imza,    &w.sskNo,   &w.bhn, &w.tarih};
    for (int i = 0; i < 10; ++i) *targets[i] = number(widthEdits[i]);
    // Blank page fields take these defaults, whereas a typed 0 is kept as 0. The widths above have
    // no default of their own and become 0 when blank.
    s.lineHeight = number(lineHeightEdit, 15);
    s.detailFontSize = number(fontSizeEdit, 8);
    s.rightMargin = number(rightMarginEdit, 15);
    s.leftMargin = number(leftMarginEdit, 15);
    s.rowLine = rowLines->isChecked();
    s.colLine = colLines->isChecked();
    s.paperType = paperBox->currentIndex();
    s.horizontal = landscape->isChecked();
    s.vertical = portrait->isChecked();
    s.caption = captionEdit->text();
    s.captionFontName = fontName_;
    s.captionFontSize = fontSize_;
    s.captionFontColor = fontColor_;
    s.captionColor = captionColor_;
    s.fixed = checks(fixedList);
    s.extras = checks(extraList);
    s.payments = checks(paymentList);
    // The copy still holds the loaded rows; without clear() the rows read from the grid would be
    // added after them.
    s.grid.clear();
    const auto x = [this](int r, int c) { return grid->item(r, c)->text() == QLatin1String("X"); };
    for (int r = 0; r < grid->rowCount(); ++r) s.grid.push_back({x(r, 1), x(r, 2), x(r, 3)});
    // An empty combo box reports index -1, which is stored as 0.
    s.defaultLayout = std::max(0, reportType->currentIndex());
    return s;
}

// Reads the first tab at the moment of the call. The lookups are passed on as their displayed
// text, not as keys.
Filters TGenelBordroAF::filters() const {
    Filters f;
    f.from = fromDate->date();
    f.to = toDate->date();
    f.cardFrom = cardFrom->text();
    f.cardTo = cardTo->text();
    f.group = groupBox->currentText();
    f.service = serviceBox->currentText();
    f.department = departmentBox->currentText();
    f.company = companyBox->currentText();
    f.state = stateBox->currentText();
    f.duty = dutyBox->currentText();
    const Order orders[] = {Order::CardNumber, Order::FirstName, Order::Surname, Order::HireDate,
                            Order::RegisterNumber};
    // Index 2, for example, gives Order::Surname. The clamp turns the -1 of a box without a
    // selection into 0, that is the order by card number.
    f.order = orders[std::clamp(orderBox->currentIndex(), 0, 4)];
    f.departmentReport = departmentReport->isChecked();
    return f;
}

// Switches a tick between "X" and empty. Column 0 holds the group's name and is left alone.
void TGenelBordroAF::gridClick(int row, int column) {
    if (column < 1 || row < 0) return;
    QTableWidgetItem* cell = grid->item(row, column);
    cell->setText(cell->text() == QLatin1String("X") ? QString() : QStringLiteral("X"));
}

void TGenelBordroAF::fontButtonClick() {
    QFont initial(fontName_);
    // A size of 0 or 1 counts as not set, and the dialog then opens with the default size of
    // QFont. If it returns no font, both members keep their values.
    if (fontSize_ > 1) initial.setPointSize(fontSize_);
    if (const auto f = Desktop::current().font(this, initial)) {
        fontName_ = f->family();
        fontSize_ = f->pointSize();
    }
}

void TGenelBordroAF::colorButtonClick() {
    // A negative captionColor_ means that no colour has been chosen, so the dialog opens on white;
    // the member changes only when a colour comes back.
    const QColor initial = captionColor_ >= 0 ? colorOfValue(captionColor_) : QColor(Qt::white);
    if (const auto c = Desktop::current().color(this, initial)) captionColor_ = valueOfColor(*c);
}

// Works on a copy of payroll_ that carries the controls' settings, so a preview or a print never
// alters the loaded ones. r and data are to be used only when this returns true.
bool TGenelBordroAF::build(report::Report& r, report::DataSets& data) {
    GeneralPayroll current = payroll_;
    current.settings = settingsFromControls();
    return form::attempt(
        this, [&] { r = current.build(session_.db(), session_.home(), filters(), reportType->currentIndex(), data); });
}

void TGenelBordroAF::previewButtonClick() {
    // A request that arrives while the previous preview is being produced builds nothing.
    if (building_) return;
    building_ = true;
    // The guard resets the flag on every way out, including a failed build or an exception;
    // otherwise both buttons would stay dead. It stays set until showPreview returns, and
    // printButtonClick() checks the same flag.
    const auto done = qScopeGuard([this] { building_ = false; });
    report::Report r;
    report::DataSets data;
    if (build(r, data)) showPreview(r, data);
}

void TGenelBordroAF::printButtonClick() {
    if (building_) return;
    building_ = true;
    const auto done = qScopeGuard([this] { building_ = false; });
    report::Report r;
    report::DataSets data;
    if (build(r, data)) TRPreviewF::printReport(this, r, data);
}

// Writes the filtered rows to a workbook in the temporary folder and opens it with the default
// program. The rows are fetched before the progress window appears, so a failed query ends here
// without showing it.
void TGenelBordroAF::transferButtonClick() {
    GeneralPayroll current = payroll_;
    current.settings = settingsFromControls();
    std::shared_ptr<const report::DataSet> rows;
    if (!form::attempt(this,
                       [&] { rows = std::make_shared<const report::DataSet>(payrollRows(session_.db(), filters())); }))
        return;
    TransferProgress progress(this);
    // A QProgressBar whose minimum and maximum are both 0 shows a busy animation, so an empty
    // result gets a maximum of 1.
    progress.bar->setMaximum(std::max(1, rows->rowCount()));
    progress.label->setText(transferredText(0, rows->rowCount()));
    progress.show();
    WorkbookProgress report{[&](const QString& caption) {
                                progress.setWindowTitle(caption);
                                // The workbook is written on the GUI thread, so events have to be
                                // processed by hand for the window to repaint. User input is held
                                // back, which keeps a click from starting another action in the
                                // middle of the writing.
                                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                            },
                            [&](int i, int n) {
                                progress.label->setText(transferredText(i, n));
                                progress.bar->setValue(i);
                                // Events are processed only when i is a multiple of 100, such as
                                // 0, 100 and 200, because doing it for each row would slow the
                                // writing down.
                                if (i % 100 == 0) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                            }};
    // The folder must exist before the file is written. The time in the name goes down to the
    // second, so a transfer made in a later second gets its own file.
    QDir().mkpath(session_.home().tempDir());
    const QString file =
        QDir(session_.home().tempDir())
            .filePath(QStringLiteral("GenelBordro-%1.xlsx")
                          .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"))));
    try {
        writeWorkbook(file, current.settings.caption, current.layout(), *rows, current.settings.detailFontSize, report);
    } catch (const std::exception& e) {
        // The progress window stays on top, so it is closed before the message appears.
        progress.close();
        desk::error(this, QStringLiteral("Dosya Hatası"), file + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        return;
    }
    progress.close();
    Desktop::current().openWithDefault(file);
}

// A failed write shows its error and leaves payroll_ and the controls as they were. After a
// successful one, load() reads the file back, so that payroll_ and the controls show what was
// stored; the filters are not touched.
void TGenelBordroAF::saveButtonClick() {
    QString error;
    if (!writeSettings(session_.home().optionsFile(), settingsFromControls(), &error)) {
        desk::error(this, QStringLiteral("Dosya Hatası"), error);
        return;
    }
    form::attempt(this, [this] { load(); });
}
