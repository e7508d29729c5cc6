/*
 * Shows a filtered and sorted personnel list in a grid that is fed page by page. A changed
 * condition leads through relist to list, which builds a stafflist::Filter from the widgets,
 * counts the matches and gives the model a new page source holding its own copy of that filter.
 * The month buttons take the same path but first set month_, an extra condition that lasts until
 * another condition changes. The report window receives a filter built by the same method,
 * together with the columns visible in the grid. The constructor fills the widgets before it
 * connects their signals, then lists once itself.
 */
#include "TPerListF.h"

#include "Named.h"
#include "TPLDuzenleF.h"
#include "TPerScreenF.h"

#include "definitions/CodeTables.h"

#include "app/core/Session.h"
#include "app/core/TurkishTexts.h"
#include "app/ui/Permission.h"
#include "app/ui/widgets/EnterMovesOn.h"
#include "app/ui/widgets/Form.h"
#include "app/ui/widgets/LookupBox.h"
#include "app/ui/widgets/RecordGrid.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QComboBox* choices(QWidget* parent, const char* name, const QStringList& items) {
    auto* b = named(new QComboBox(parent), name);
    b->addItems(items);
    return b;
}

// A choice's text as a condition: "Tümü" (the first item) is none.
QString chosen(const QComboBox* b) { return b->currentIndex() > 0 ? b->currentText() : QString(); }

// The text depends on the type stored in the value, not on the column: a timestamp is cut down to
// its day, a double is written as an amount, and whatever remains uses its own string form.
QString cellText(const db::Value& v) {
    if (v.isDate() || v.isTimestamp()) return turkish::shortDate(v.toDate());
    if (v.isDouble()) return turkish::amount(v.toDouble());
    return v.toString();
}

// Must stay in calendar order, because the month boxes are set and read by index and not by name.
const QStringList kMonths = {QStringLiteral("Ocak"),   QStringLiteral("Şubat"),   QStringLiteral("Mart"),
                             QStringLiteral("Nisan"),  QStringLiteral("Mayıs"),   QStringLiteral("Haziran"),
                             QStringLiteral("Temmuz"), QStringLiteral("Ağustos"), QStringLiteral("Eylül"),
                             QStringLiteral("Ekim"),   QStringLiteral("Kasım"),   QStringLiteral("Aralık")};

}  // namespace

TPerListF::TPerListF(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("TPerListF"));
    setWindowTitle(QStringLiteral("Personel Listesi"));

    auto* tabs = new QTabWidget(this);
    auto* options = new QWidget(tabs);
    firstNameEdit = named(new QLineEdit(options), "firstNameEdit");
    firstNameEdit->setMaxLength(15);
    surnameEdit = named(new QLineEdit(options), "surnameEdit");
    surnameEdit->setMaxLength(20);
    // The item order matters here and in licenceBox: filter casts the index straight to the Gender
    // or Licence enum, so Tümü is 0, Erkek 1 and Bayan 2. Moving or inserting an item needs the
    // same change in the enum. The boxes read through chosen pass on their text instead, so there
    // the wording is what matters.
    genderBox =
        choices(options, "genderBox", {QStringLiteral("Tümü"), QStringLiteral("Erkek"), QStringLiteral("Bayan")});
    bloodBox = choices(options, "bloodBox",
                       {QStringLiteral("Tümü"), QStringLiteral("0 Rh(+)"), QStringLiteral("0 Rh(-)"),
                        QStringLiteral("A Rh(+)"), QStringLiteral("A Rh(-)"), QStringLiteral("B Rh(+)"),
                        QStringLiteral("B Rh(-)"), QStringLiteral("AB Rh(+)"), QStringLiteral("AB Rh(-)")});
    cardEdit = named(new QLineEdit(options), "cardEdit");
    cardEdit->setInputMask(QStringLiteral("99999"));
    cardEdit->setText(QStringLiteral("00000"));
    QStringList ages{QStringLiteral("Tümü")};
    for (int a = 10; a <= 25; ++a) ages << QString::number(a);
    ageBox = choices(options, "ageBox", ages);
    educationBox = choices(
        options, "educationBox",
        {QStringLiteral("Tümü"), QStringLiteral("İlkÖğretim"), QStringLiteral("Lise"), QStringLiteral("Önlisans"),
         QStringLiteral("Lisans"), QStringLiteral("Y. Lisans"), QStringLiteral("Okuyor"), QStringLiteral("Yok")});
    militaryBox =
        choices(options, "militaryBox",
                {QStringLiteral("Tümü"), QStringLiteral("Yaptı"), QStringLiteral("Tecilli"), QStringLiteral("Muaf")});
    maritalBox =
        choices(options, "maritalBox",
                {QStringLiteral("Tümü"), QStringLiteral("Evli"), QStringLiteral("Bekar"), QStringLiteral("Dul")});
    languageBox = choices(options, "languageBox",
                          {QStringLiteral("Tümü"), QStringLiteral("İngilizce"), QStringLiteral("Almanca"),
                           QStringLiteral("Fransızca"), QStringLiteral("Diğer"), QStringLiteral("Yok")});
    licenceBox = choices(options, "licenceBox",
                         {QStringLiteral("Tümü"), QStringLiteral("Olanlar"), QStringLiteral("Olmayanlar")});
    registerEdit = named(new QLineEdit(options), "registerEdit");
    registerEdit->setMaxLength(10);

    auto* names = new QHBoxLayout;
    names->addWidget(firstNameEdit);
    names->addWidget(surnameEdit);
    auto* left = new QFormLayout;
    left->addRow(QStringLiteral("Ad Soyad"), names);
    left->addRow(QStringLiteral("Cinsiyeti"), genderBox);
    left->addRow(QStringLiteral("Kan Grubu"), bloodBox);
    left->addRow(QStringLiteral("Kart No"), cardEdit);
    left->addRow(QStringLiteral("Yaş"), ageBox);
    left->addRow(QStringLiteral("Sicil No"), registerEdit);
    auto* middle = new QFormLayout;
    middle->addRow(QStringLiteral("Eğitim Durumu"), educationBox);
    middle->addRow(QStringLiteral("Askerlik"), militaryBox);
    middle->addRow(QStringLiteral("Medeni Hali"), maritalBox);
    middle->addRow(QStringLiteral("Yabancı Dil"), languageBox);
    middle->addRow(QStringLiteral("Ehliyet"), licenceBox);

    auto* order = new QGroupBox(QStringLiteral(" Sıralam Şekli "), options);
    byCard = named(new QRadioButton(QStringLiteral("Kart No"), order), "byCard");
    byName = named(new QRadioButton(QStringLiteral("Adı"), order), "byName");
    byHireDate = named(new QRadioButton(QStringLiteral("İşe Giriş Tarihi"), order), "byHireDate");
    byRegister = named(new QRadioButton(QStringLiteral("Sicil Numarası"), order), "byRegister");
    byCard->setChecked(true);
    auto* orderLayout = new QVBoxLayout(order);
    for (QRadioButton* b : {byCard, byName, byHireDate, byRegister}) orderLayout->addWidget(b);

    QStringList years;
    for (int y = 1990; y <= 2010; ++y) years << QString::number(y);
    const QDate today = QDate::currentDate();
    // The current year is added when the fixed range lacks it, because monthRow selects it by
    // text, and a combo box that is not editable ignores a text it does not hold.
    if (!years.contains(QString::number(today.year()))) years << QString::number(today.year());
    // Builds one month row and fills in the member pointers passed by reference, so hireMonth,
    // exitMonth and the others are usable only after the two calls below. The prefix n forms the
    // object names: "hire" gives hireMonth, hireYear and hireShowButton. Both rows start at the
    // current month.
    auto monthRow = [&](const QString& title, QComboBox*& month, QComboBox*& year, QPushButton*& show, const char* n) {
        auto* box = new QGroupBox(title, options);
        month = choices(box, (std::string(n) + "Month").c_str(), kMonths);
        year = choices(box, (std::string(n) + "Year").c_str(), years);
        month->setCurrentIndex(today.month() - 1);
        year->setCurrentText(QString::number(today.year()));
        show = named(new QPushButton(QStringLiteral("Göster"), box), (std::string(n) + "ShowButton").c_str());
        auto* row = new QHBoxLayout(box);
        row->addWidget(month);
        row->addWidget(year);
        row->addWidget(show);
        return box;
    };
    QGroupBox* hire = monthRow(QStringLiteral(" İşe Giriş Tarihi "), hireMonth, hireYear, hireShowButton, "hire");
    QGroupBox* exit = monthRow(QStringLiteral(" İşten Çıkış Tarihi "), exitMonth, exitYear, exitShowButton, "exit");
    auto* right = new QVBoxLayout;
    right->addWidget(order);
    right->addWidget(hire);
    right->addWidget(exit);
    auto* optionsLayout = new QHBoxLayout(options);
    optionsLayout->addLayout(left);
    optionsLayout->addLayout(middle);
    optionsLayout->addLayout(right);
    tabs->addTab(options, QStringLiteral("Seçenekler"));

    auto* filters = new QWidget(tabs);
    groupLookup = named(new LookupBox(filters), "groupLookup");
    departmentLookup = named(new LookupBox(filters), "departmentLookup");
    companyLookup = named(new LookupBox(filters), "companyLookup");
    serviceLookup = named(new LookupBox(filters), "serviceLookup");
    stateLookup = named(new LookupBox(filters), "stateLookup");
    dutyLookup = named(new LookupBox(filters), "dutyLookup");
    // The index is cast to stafflist::Grouping in filter, so these items must keep the enum's
    // order: Hiçbiri is 0, Bölüme Göre Grupla is 1.
    groupingBox =
        choices(filters, "groupingBox",
                {QStringLiteral("Hiçbiri"), QStringLiteral("Bölüme Göre Grupla"), QStringLiteral("Gruba Göre Grupla"),
                 QStringLiteral("Servise Göre Grupla"), QStringLiteral("Göreve Göre Grupla"),
                 QStringLiteral("Duruma Göre Grupla"), QStringLiteral("Firmaya Göre Grupla")});
    auto* filterForm = new QFormLayout(filters);
    filterForm->addRow(QStringLiteral("Grubu"), groupLookup);
    filterForm->addRow(QStringLiteral("Bölümü"), departmentLookup);
    filterForm->addRow(QStringLiteral("Firma"), companyLookup);
    filterForm->addRow(QStringLiteral("Servis"), serviceLookup);
    filterForm->addRow(QStringLiteral("Durum"), stateLookup);
    filterForm->addRow(QStringLiteral("Görev"), dutyLookup);
    filterForm->addRow(QStringLiteral("Gruplama"), groupingBox);
    tabs->addTab(filters, QStringLiteral("Filitreler"));

    std::vector<Model::Column> columns;
    // Model columns are made one for one from stafflist::columns, so index i means the same column
    // in the model, in p.values and in the flags that applyVisibility reads.
    for (size_t i = 0; i < stafflist::columns().size(); ++i) {
        // Money columns are recognised by their database name. An amount column whose name has
        // neither UCRET nor MAAS in it would be aligned left like text.
        const bool money = QByteArray(stafflist::columns()[i].column).contains("UCRET") ||
                           QByteArray(stafflist::columns()[i].column).contains("MAAS");
        // The index is captured by value because the function is called long after the loop has
        // ended. The last function gives red for people marked as having left and an invalid
        // colour for the rest.
        columns.emplace_back(
            stafflist::columns()[i].title, [i](const stafflist::Person& p) { return cellText(p.values[i]); },
            Model::Column::Value{}, money ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter,
            [](const stafflist::Person& p) { return p.hasLeft ? QColor(Qt::red) : QColor(); });
    }
    model_ = new Model(std::move(columns), 200, this);
    model_->reportErrorsTo(this);
    grid = named(new RecordGrid(this), "grid");
    grid->setModel(model_);
    countLabel = named(new QLabel(this), "countLabel");
    reportButton = named(new QPushButton(QStringLiteral("&Rapor"), this), "reportButton");
    settingsButton = named(new QPushButton(QStringLiteral("&Ayarlar"), this), "settingsButton");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(countLabel);
    buttons->addStretch();
    buttons->addWidget(reportButton);
    buttons->addWidget(settingsButton);
    buttons->addWidget(form::closeButton(this));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(grid, 1);
    layout->addLayout(buttons);
    resize(1000, 700);

    // The code tables are read once, here, so a code added while the dialog is open does not
    // appear in its box. An exception leaves the loop at once, and the boxes later in the array
    // then stay unfilled.
    form::attempt(this, [&] {
        const std::pair<LookupBox*, const char*> lookups[] = {{groupLookup, "GRUP"},    {departmentLookup, "BOLUM"},
                                                              {companyLookup, "FIRMA"}, {serviceLookup, "SERVIS"},
                                                              {stateLookup, "DURUM"},   {dutyLookup, "GOREV"}};
        for (const auto& [box, table] : lookups) {
            std::vector<CodeName> items;
            for (const codes::Entry& e : codes::entries(session_.db(), table)) items.push_back({e.code, e.name});
            box->setItems(items);
        }
    });

    // Connected only now, because filling the widgets above emits these same signals: the first
    // addItems would already have run relist before model_, grid and countLabel existed. Each
    // change of the text, down to a single typed character, starts a new listing.
    for (QLineEdit* e : {firstNameEdit, surnameEdit, cardEdit, registerEdit})
        connect(e, &QLineEdit::textChanged, this, &TPerListF::relist);
    // The casts give the braced list a single element type, which the loop needs. The month and
    // year boxes are absent: changing them does nothing until their Göster button is clicked.
    for (QComboBox* b : {genderBox, bloodBox, ageBox, educationBox, militaryBox, maritalBox, languageBox, licenceBox,
                         static_cast<QComboBox*>(groupLookup), static_cast<QComboBox*>(departmentLookup),
                         static_cast<QComboBox*>(companyLookup), static_cast<QComboBox*>(serviceLookup),
                         static_cast<QComboBox*>(stateLookup), static_cast<QComboBox*>(dutyLookup), groupingBox})
        connect(b, &QComboBox::currentIndexChanged, this, &TPerListF::relist);
    for (QRadioButton* b : {byCard, byName, byHireDate, byRegister})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            // Choosing another order toggles two buttons, the old one off and the new one on.
            // Reacting only to the one switched on gives one listing instead of two.
            if (on) relist();
        });
    connect(hireShowButton, &QPushButton::clicked, this, [this] { showMonth(false); });
    connect(exitShowButton, &QPushButton::clicked, this, [this] { showMonth(true); });
    connect(reportButton, &QPushButton::clicked, this, &TPerListF::openReport);
    connect(settingsButton, &QPushButton::clicked, this, &TPerListF::openSettings);
    installEnterMovesOn(this);

    // No signal has started a listing so far, so the first one is called directly, once the grid
    // has its model and the lookups have been filled.
    list();
    applyVisibility();
}

// Reads the form afresh on each call, for the list and for the report alike, so a new condition
// has to be added only here to reach both. Names and the register number are trimmed, and a choice
// left at its first item becomes an empty string.
stafflist::Filter TPerListF::filter() const {
    stafflist::Filter f;
    f.firstName = firstNameEdit->text().trimmed();
    f.surname = surnameEdit->text().trimmed();
    f.gender = stafflist::Filter::Gender(genderBox->currentIndex());
    f.bloodGroup = chosen(bloodBox);
    bool ok = false;
    const int card = cardEdit->text().trimmed().toInt(&ok);
    // The box's starting text 00000 reads as 0 and sets no card condition; an empty box does the
    // same because toInt fails. 00042 sets card 42.
    if (ok && card != 0) f.card = card;
    // The age is taken from the text, not the index: the first age, at index 1, is 10. Here 0
    // stands for no age chosen.
    f.age = ageBox->currentIndex() > 0 ? ageBox->currentText().toInt() : 0;
    f.education = chosen(educationBox);
    f.military = chosen(militaryBox);
    f.maritalStatus = chosen(maritalBox);
    f.language = chosen(languageBox);
    f.licence = stafflist::Filter::Licence(licenceBox->currentIndex());
    f.registerNumber = registerEdit->text().trimmed();
    f.sort = byName->isChecked()       ? stafflist::Sort::FirstName
             : byHireDate->isChecked() ? stafflist::Sort::HireDate
             : byRegister->isChecked() ? stafflist::Sort::RegisterNumber
                                       : stafflist::Sort::Card;
    // This is the month of the last Göster click, not what the month boxes show now. Picking
    // another month without clicking changes neither the list nor the report.
    f.month = month_;
    f.group = groupLookup->currentCode();
    f.department = departmentLookup->currentCode();
    f.company = companyLookup->currentCode();
    f.service = serviceLookup->currentCode();
    f.state = stateLookup->currentCode();
    f.duty = dutyLookup->currentCode();
    f.grouping = stafflist::Grouping(groupingBox->currentIndex());
    return f;
}

// A changed condition cancels the month chosen with Göster. With the hires of Mart 2005 on screen,
// typing a surname drops the month and lists by surname alone. To combine the two, the surname is
// entered first and Göster clicked last, since showMonth keeps the other conditions. The reset has
// to come before list, which reads month_ through filter.
void TPerListF::relist() {
    month_.reset();
    list();
}

void TPerListF::showMonth(bool exit) {
    QComboBox* month = exit ? exitMonth : hireMonth;
    QComboBox* year = exit ? exitYear : hireYear;
    // Index 2, Mart, becomes month 3. Hire and exit months share month_, so clicking one Göster
    // button replaces the month set by the other; the two never apply together.
    month_ = stafflist::Month{month->currentIndex() + 1, year->currentText().toInt(), exit};
    list();
}

// Only the count is queried directly here; rows are fetched through the source given to the model.
// Count and rows use the same f, so the label and the grid describe the same conditions.
void TPerListF::list() {
    const stafflist::Filter f = filter();
    int count = 0;
    // When attempt handles a failed count, count is still 0 and the method goes on to set the new
    // source, so the label then reads 0 whatever rows arrive.
    form::attempt(this, [&] { count = stafflist::count(session_.db(), f); });
    Session& session = session_;
    // The function is kept by the model after this method returns, so it holds f by value and a
    // reference to the session, which must outlive the model. A page is asked for by the person to
    // continue after, not by a row offset.
    model_->setSource(
        [&session, f](const stafflist::Person* after, int n) { return stafflist::page(session.db(), f, after, n); });
    countLabel->setText(QStringLiteral(" Listelenen Personel Sayısı : %1").arg(count));
    // The previous row number belonged to the old list, so the selection goes back to the top.
    grid->setCurrentRow(0);
}

// Flags are matched to grid columns by position: true, false, true hides only column 1. Columns
// beyond the end of the flags keep their present state.
void TPerListF::applyVisibility() {
    const std::vector<bool> visible = stafflist::visibility(session_.home());
    for (size_t i = 0; i < visible.size(); ++i) grid->setColumnHidden(int(i), !visible[i]);
}

// Asks the grid and not the saved settings, so the report is given the columns as they are on
// screen, one flag for each model column in model order.
std::vector<bool> TPerListF::visibleColumns() const {
    std::vector<bool> out;
    for (int i = 0; i < model_->columnCount(); ++i) out.push_back(!grid->isColumnHidden(i));
    return out;
}

// The permission is checked before anything is built. The filter is taken at the moment of the
// click and includes a month still in force from Göster.
void TPerListF::openReport() {
    if (!permitted(this, session_, QStringLiteral("RAPOR"))) return;
    TPLDuzenleF w(session_, filter(), visibleColumns(), this);
    w.exec();
}

// The result of exec is not looked at: the flags are read again however the window was closed, and
// unchanged settings simply apply the same flags once more. The rows need no new listing, because
// only the hiding of columns changes.
void TPerListF::openSettings() {
    TPerScreenF w(session_.home(), this);
    w.exec();
    applyVisibility();
}
