// The windows of the pay slips, the carry-over and the earnings and deductions report.

#include "TAvansRAF.h"
#include "TDonemDevirF.h"
#include "TPusulaAF.h"

#include "payroll/PaySlips.h"

#include "Controls.h"

#include "app/core/Session.h"
#include "app/core/TurkishTexts.h"
#include "app/ui/Desktop.h"
#include "app/ui/widgets/DateEdit.h"
#include "app/ui/widgets/EnterMovesOn.h"
#include "app/ui/widgets/Form.h"
#include "app/ui/widgets/LookupBox.h"
#include "attendance/ui/CardNumberField.h"
#include "data/PayrollColumns.h"
#include "personnel/CodeNames.h"
#include "reports/Format.h"
#include "reports/ui/TRPreviewF.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace payroll;
using payrollui::fillLookups;
using payrollui::named;

namespace {

// Sets the fields to the first and last day of the current month, for example 1 and 29 February
// 2024. The date is read once, so both ends fall in the same month even when the call runs across
// midnight.
void thisMonth(DateEdit* from, DateEdit* to) {
    const QDate today = QDate::currentDate();
    from->setDate(QDate(today.year(), today.month(), 1));
    to->setDate(QDate(today.year(), today.month(), today.daysInMonth()));
}

// Puts the buttons on the left and close on the right, with the stretch taking up the space
// between. The row has no parent yet; the caller's addLayout takes it over.
QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons, QPushButton* close) {
    auto* row = new QHBoxLayout;
    for (QPushButton* b : buttons) {
        // Push buttons in a QDialog are auto-default, so Enter in a field would otherwise click
        // one of them.
        b->setAutoDefault(false);
        row->addWidget(b);
    }
    row->addStretch();
    row->addWidget(close);
    return row;
}

}  // namespace

// --- "Personel Maaş Pusulası Ayarları" ---

TPusulaAF::TPusulaAF(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("TPusulaAF"));
    setWindowTitle(QStringLiteral("Personel Maaş Pusulası Ayarları"));
    // The preview goes through this callable member, so it can be replaced without touching the
    // click handler; printing calls TRPreviewF directly. It captures this and must not outlive the
    // window.
    showPreview = [this](const QString& name, const report::DataSets& data) {
        TRPreviewF::previewTemplate(this, session_.home(), name, data);
    };
    fromDate = named(new DateEdit(this), "dtBas");
    toDate = named(new DateEdit(this), "dtBit");
    for (DateEdit* d : {fromDate, toDate}) d->setDisplayFormat(QStringLiteral("dd MMMM yyyy dddd"));
    thisMonth(fromDate, toDate);
    // Inside this constructor the local variable hides the method filters(); the method is first
    // needed when a button is clicked.
    auto* filters = new QGroupBox(QStringLiteral("Filitreler"), this);
    cardFrom = named(new CardNumberField(session_, filters), "egKBas");
    cardTo = named(new CardNumberField(session_, filters), "egKBit");
    groupBox = named(new LookupBox(filters), "cbGrup");
    departmentBox = named(new LookupBox(filters), "cbBolum");
    serviceBox = named(new LookupBox(filters), "cbServis");
    companyBox = named(new LookupBox(filters), "cbFirma");
    dutyBox = named(new LookupBox(filters), "cbGorev");
    stateBox = named(new LookupBox(filters), "cbDurum");
    orderBox = named(new QComboBox(filters), "cbSira");
    // The order of these entries is tied to the orders array in filters(), which translates the
    // index; a new entry has to go into both, and the clamp there has to grow with them.
    orderBox->addItems({QStringLiteral("Kart No"), QStringLiteral("Ad - Soyad"), QStringLiteral("Soyad - Ad"),
                        QStringLiteral("İşe Giriş Tarihi"), QStringLiteral("Sicil No")});
    auto* form = new QFormLayout(filters);
    form->addRow(QStringLiteral("Kart No Başlangıç"), cardFrom);
    form->addRow(QStringLiteral("Kart No Bitiş"), cardTo);
    form->addRow(QStringLiteral("Grubu"), groupBox);
    form->addRow(QStringLiteral("Bölümü"), departmentBox);
    form->addRow(QStringLiteral("Servisi"), serviceBox);
    form->addRow(QStringLiteral("Firma"), companyBox);
    form->addRow(QStringLiteral("Görevi"), dutyBox);
    form->addRow(QStringLiteral("Durumu"), stateBox);
    form->addRow(QStringLiteral("Sıralama Şekli"), orderBox);
    previewButton = named(new QPushButton(QStringLiteral("Ö&nizleme"), this), "btOnizleme");
    printButton = named(new QPushButton(QStringLiteral("&Yazdır"), this), "btYazdir");
    closeButton = form::closeButton(this);
    connect(previewButton, &QPushButton::clicked, this, &TPusulaAF::previewButtonClick);
    connect(printButton, &QPushButton::clicked, this, &TPusulaAF::printButtonClick);
    auto* dates = new QFormLayout;
    dates->addRow(QStringLiteral("Başlangıç Tarihi"), fromDate);
    dates->addRow(QStringLiteral("Bitiş Tarihi"), toDate);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(dates);
    layout->addWidget(filters);
    layout->addLayout(buttonRow({previewButton, printButton}, closeButton));
    installEnterMovesOn(this);
    // Runs last, when the window is complete, so a failure while reading the code tables still
    // leaves a built window.
    form::attempt(this, [this] {
        db::Connection& db = session_.db();
        // FilterLookups is filled by position and its members share one type, so two swapped boxes
        // would compile and simply offer each other's codes.
        fillLookups(db, {groupBox, departmentBox, serviceBox, companyBox, dutyBox, stateBox});
    });
}

// Takes the fields as they stand at the call, so nothing is cached between clicks. The code boxes
// hand over their current text, that is names and not codes.
Filters TPusulaAF::filters() const {
    Filters f;
    f.from = fromDate->date();
    f.to = toDate->date();
    f.cardFrom = cardFrom->text();
    f.cardTo = cardTo->text();
    f.group = groupBox->currentText();
    f.department = departmentBox->currentText();
    f.service = serviceBox->currentText();
    f.company = companyBox->currentText();
    f.duty = dutyBox->currentText();
    f.state = stateBox->currentText();
    const Order orders[] = {Order::CardNumber, Order::FirstName, Order::Surname, Order::HireDate,
                            Order::RegisterNumber};
    // An empty selection has index -1, which the clamp turns into 0, the card number order.
    f.order = orders[std::clamp(orderBox->currentIndex(), 0, 4)];
    return f;
}

// Gathers what the slip template needs and tells whether that worked. The filters are read and the
// database is queried inside the attempt, so an error in either ends as false and the callers
// neither preview nor print.
bool TPusulaAF::data(report::DataSets& out) {
    return form::attempt(this, [&] {
        db::Connection& db = session_.db();
        // The person rows and the payroll field list are both read anew on each call, then
        // combined into slip lines and bound under the name kDataSet.
        out.bind(slips::kDataSet, slips::slipLines(slips::rows(db, filters()), db::payroll::fields(db)));
    });
}

// Starts with an empty DataSets each time, so data from an earlier click cannot get into this
// preview.
void TPusulaAF::previewButtonClick() {
    report::DataSets d;
    if (data(d)) showPreview(slips::kTemplate, d);
}

// Fetches the data again instead of reusing that of a preview; the paper therefore shows the
// filters and the database as they are at this click.
void TPusulaAF::printButtonClick() {
    report::DataSets d;
    if (data(d)) TRPreviewF::printTemplate(this, session_.home(), slips::kTemplate, d);
}

// --- "Ek Kesinti ve Kazanç Raporu Ayarları" ---

TAvansRAF::TAvansRAF(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("TAvansRAF"));
    setWindowTitle(QStringLiteral("Ek Kesinti ve Kazanç Raporu Ayarları"));
    showPreview = [this](const QString& name, const report::DataSets& data) {
        TRPreviewF::previewTemplate(this, session_.home(), name, data);
    };
    groupBox = named(new LookupBox(this), "cbGrup");
    departmentBox = named(new LookupBox(this), "cbBolum");
    dutyBox = named(new LookupBox(this), "cbGorev");
    serviceBox = named(new LookupBox(this), "cbServis");
    stateBox = named(new LookupBox(this), "cbDurum");
    companyBox = named(new LookupBox(this), "cbFirma");
    typeBox = named(new LookupBox(this), "cbTur");
    fromDate = named(new DateEdit(this), "dtBas");
    toDate = named(new DateEdit(this), "dtBit");
    // Both dates start on the current month; the user may change them before either button is
    // pressed.
    thisMonth(fromDate, toDate);
    cardFrom = named(new CardNumberField(session_, this), "egKBas");
    cardTo = named(new CardNumberField(session_, this), "egKBit");
    previewButton = named(new QPushButton(QStringLiteral("Ö&nizleme"), this), "btOnizleme");
    printButton = named(new QPushButton(QStringLiteral("&Yazdır"), this), "btYazdir");
    closeButton = form::closeButton(this);
    connect(previewButton, &QPushButton::clicked, this, &TAvansRAF::previewButtonClick);
    connect(printButton, &QPushButton::clicked, this, &TAvansRAF::printButtonClick);
    // This variable shares its name with the namespace form. Before :: only namespaces and types
    // are looked up, so form::attempt further down still means the namespace.
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Grubu"), groupBox);
    form->addRow(QStringLiteral("Bölümü"), departmentBox);
    form->addRow(QStringLiteral("Görevi"), dutyBox);
    form->addRow(QStringLiteral("Servisi"), serviceBox);
    form->addRow(QStringLiteral("Durum"), stateBox);
    form->addRow(QStringLiteral("Firma"), companyBox);
    form->addRow(QStringLiteral("Türü"), typeBox);
    form->addRow(QStringLiteral("Başlangıç Tarihi"), fromDate);
    form->addRow(QStringLiteral("Bitiş Tarihi"), toDate);
    form->addRow(QStringLiteral("Kart No Başlangıç"), cardFrom);
    form->addRow(QStringLiteral("Kart No Bitiş"), cardTo);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttonRow({previewButton, printButton}, closeButton));
    installEnterMovesOn(this);
    form::attempt(this, [this] {
        db::Connection& db = session_.db();
        // The boxes were created in another order than the one required here: group, department,
        // service, company, duty, state.
        fillLookups(db, {groupBox, departmentBox, serviceBox, companyBox, dutyBox, stateBox});
        // The types are not among the six shared lookups, so they are read separately and copied
        // into the code and name pairs that LookupBox takes.
        std::vector<CodeName> types;
        for (const auto& t : earnings::types(db)) types.push_back({t.code, t.name});
        typeBox->setItems(types);
    });
}

earnings::Filters TAvansRAF::filters() const {
    earnings::Filters f;
    f.from = fromDate->date();
    f.to = toDate->date();
    f.group = groupBox->currentText();
    f.department = departmentBox->currentText();
    f.duty = dutyBox->currentText();
    f.service = serviceBox->currentText();
    f.state = stateBox->currentText();
    f.company = companyBox->currentText();
    // Unlike the other boxes this one hands over its code, not its text.
    f.type = typeBox->currentCode();
    f.cardFrom = cardFrom->text();
    f.cardTo = cardTo->text();
    return f;
}

bool TAvansRAF::data(report::DataSets& out) {
    return form::attempt(this, [&] {
        // The filters are read once and used for both data sets, so the period in Aralik is the
        // one the rows were selected by.
        const earnings::Filters f = filters();
        out.bind(earnings::kDataSet, earnings::rows(session_.db(), f));
        // One row with the two ends of the period, bound as a second data set beside the rows so
        // that the template can reach the dates.
        report::DataSet range({QStringLiteral("BASTAR"), QStringLiteral("BITTAR")});
        range.addRow({f.from, f.to});
        out.bind(QStringLiteral("Aralik"), std::move(range));
    });
}

void TAvansRAF::previewButtonClick() {
    report::DataSets d;
    if (data(d)) showPreview(earnings::kTemplate, d);
}

// Uses the same data() as the preview, so both bind the same two data sets to the same template.
void TAvansRAF::printButtonClick() {
    report::DataSets d;
    if (data(d)) TRPreviewF::printTemplate(this, session_.home(), earnings::kTemplate, d);
}

// --- "Dönem Devir İşlemi" ---

TDonemDevirF::TDonemDevirF(Session& session, QWidget* parent, const QDate& today) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("TDonemDevirF"));
    setWindowTitle(QStringLiteral("Dönem Devir İşlemi"));
    auto* source = new QGroupBox(QStringLiteral(" Devir Bilgilerinin Alaınacağı Dönem "), this);
    sourceFrom = named(new DateEdit(source), "dtKaynakBas");
    sourceTo = named(new DateEdit(source), "dtKaynakBit");
    showButton = named(new QPushButton(QStringLiteral("Göster"), source), "btGoster");
    auto* sourceForm = new QFormLayout(source);
    sourceForm->addRow(QStringLiteral("Dönem Başlangıcı"), sourceFrom);
    sourceForm->addRow(QStringLiteral("Dönem Bitişi"), sourceTo);
    sourceForm->addRow(showButton);
    auto* target = new QGroupBox(QStringLiteral(" Devredilecek Dönem "), this);
    targetFrom = named(new DateEdit(target), "dtHedefBas");
    targetTo = named(new DateEdit(target), "dtHedefBit");
    remainderBox = named(new QComboBox(target), "cbAlan");
    // The order of these entries is tied to the choices array in carryButtonClick(), which
    // translates the index.
    remainderBox->addItems(
        {QStringLiteral("Normal Çalışma Kalan"), QStringLiteral("Fazla Mesai Kalan"), QStringLiteral("Toplam Kalan")});
    // Index 1 is the overtime remainder, so that is carried unless the user picks another.
    remainderBox->setCurrentIndex(1);
    progress = named(new QProgressBar(target), "progress");
    carryButton = named(new QPushButton(QStringLiteral("Devret"), target), "btDevret");
    auto* targetForm = new QFormLayout(target);
    targetForm->addRow(QStringLiteral("Dönem Başlangıcı"), targetFrom);
    targetForm->addRow(QStringLiteral("Dönem Bitişi"), targetTo);
    targetForm->addRow(QStringLiteral("Aktarılacak Alan"), remainderBox);
    targetForm->addRow(progress);
    targetForm->addRow(carryButton);
    // Ten columns: three texts, then seven amounts. showButtonClick() fills them by position, so
    // headings and values have to change together.
    list = named(new QTableWidget(0, 10, this), "grid");
    list->setHorizontalHeaderLabels(
        {QStringLiteral("Kart No"), QStringLiteral("Adı"), QStringLiteral("Soyadı"), QStringLiteral("N. Çalışma"),
         QStringLiteral("N.Ç. Ödenen"), QStringLiteral("N.Ç. Kalan"), QStringLiteral("Fazla Mesai"),
         QStringLiteral("F.M. Ödenen"), QStringLiteral("F.M. Kalan"), QStringLiteral("Toplam Kalan")});
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->verticalHeader()->setVisible(false);
    list->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The row height follows the window's font, with 6 pixels to spare, so larger fonts are not
    // cut off.
    list->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    closeButton = form::closeButton(this);
    // These two sit inside the group boxes and do not pass through buttonRow(), which would
    // otherwise switch auto-default off for them.
    for (QPushButton* b : {showButton, carryButton}) b->setAutoDefault(false);
    connect(showButton, &QPushButton::clicked, this, &TDonemDevirF::showButtonClick);
    connect(carryButton, &QPushButton::clicked, this, &TDonemDevirF::carryButtonClick);
    auto* top = new QHBoxLayout;
    top->addWidget(source);
    top->addWidget(target);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(list, 1);
    layout->addLayout(buttonRow({}, closeButton));
    installEnterMovesOn(this);
    resize(900, 560);

    // The target period comes from the date passed in, not from the system clock, and needs no
    // database.
    const carry::Period month = carry::currentMonth(today);
    targetFrom->setDate(month.from);
    targetTo->setDate(month.to);
    // Stays empty when the read fails or no source period is found; the source dates are then left
    // alone and the list stays empty until the user asks for it.
    std::optional<carry::Period> period;
    form::attempt(this, [&] { period = carry::sourcePeriod(session_.db(), today); });
    if (period) {
        sourceFrom->setDate(period->from);
        sourceTo->setDate(period->to);
        // Fills the list right away. It needs the table and the source dates, so it has to come
        // after both.
        showButtonClick();
    }
}

// Reads the rows of the source period and shows them. The same rows stay in rows_, which is what
// carryButtonClick() works on.
void TDonemDevirF::showButtonClick() {
    std::vector<carry::Row> rows;
    // Read into a local first: when the read fails, rows_ and the table keep the previous result
    // and still match each other.
    if (!form::attempt(this, [&] { rows = carry::list(session_.db(), {sourceFrom->date(), sourceTo->date()}); }))
        return;
    rows_ = std::move(rows);
    const QString mask = QStringLiteral("#,##0.00;;") + report::kNoBreakSpace;
    // Sets the row count to the new result, which also removes surplus rows of a longer earlier
    // one; setItem then replaces the remaining cells, and the table owns and deletes the items.
    list->setRowCount(int(rows_.size()));
    for (int r = 0; r < list->rowCount(); ++r) {
        const carry::Row& row = rows_[size_t(r)];
        const QString texts[] = {row.card, row.firstName, row.surname};
        for (int c = 0; c < 3; ++c) list->setItem(r, c, new QTableWidgetItem(texts[c]));
        // These follow the headings from the fourth on, hence c + 3 below: index 0 goes to column
        // 3 and total() to column 9.
        const double amounts[] = {row.ncMaas,   row.ncOdenen, row.ncKalan, row.fmUcret,
                                  row.fmOdenen, row.fmKalan,  row.total()};
        for (int c = 0; c < 7; ++c) {
            auto* cell = new QTableWidgetItem(report::formatNumber(mask, amounts[c], turkish::locale()));
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            list->setItem(r, c + 3, cell);
        }
    }
}

// Carries the remainders of the rows last shown into the target period. The source dates are not
// read again here, so changing them has no effect until the list is shown anew.
void TDonemDevirF::carryButtonClick() {
    // Passed to the run by reference, so it has to live until the write is over. On every 50th
    // count it lets the window repaint but holds user input back, so the button cannot be clicked
    // again in that moment.
    payrollui::BarProgress bar(progress);
    const carry::Remainder choices[] = {carry::Remainder::Normal, carry::Remainder::Overtime, carry::Remainder::Total};
    // As with the order box, -1 for no selection is clamped to 0, here the normal remainder.
    const carry::Remainder what = choices[std::clamp(remainderBox->currentIndex(), 0, 2)];
    const carry::Period target{targetFrom->date(), targetTo->date()};
    if (!form::write(
            this, [&] { return carry::carry(session_.db(), rows_, target, what, bar); }, targetFrom))
        return;
    // Reached only after a write that succeeded; a failed one has returned above without this
    // message.
    desk::info(this, carry::kDoneTitle, carry::kDone);
}
