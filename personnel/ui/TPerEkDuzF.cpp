/*
 * Enters a new person or changes a stored one by moving values between the widgets and a Person
 * record. build() creates the pages first and then the tables texts_ and lists_, through which
 * person() and showPerson() copy the plain fields in loops. A snapshot of the column values is
 * taken once a form is ready, and leaving without saving compares the form with it to decide
 * whether to ask. save() hands over the record, the card it was loaded under and the pending photo
 * change, then closes the window, clears the form or loads the next person.
 */
#include "TPerEkDuzF.h"

#include "Named.h"
#include "OptionalDate.h"
#include "PhotoFrame.h"
#include "TIlIlcekodF.h"
#include "WordCapitals.h"
#include "app/core/ActivityLog.h"
#include "app/core/Session.h"
#include "app/core/TurkishTexts.h"
#include "app/ui/Desktop.h"
#include "app/ui/FileError.h"
#include "app/ui/widgets/AmountEdit.h"
#include "app/ui/widgets/DateEdit.h"
#include "app/ui/widgets/EnterMovesOn.h"
#include "app/ui/widgets/Form.h"
#include "app/ui/widgets/LookupBox.h"
#include "app/ui/widgets/MultiLineBox.h"
#include "app/ui/widgets/TextBox.h"
#include "personnel/CodeNames.h"
#include "personnel/FixedLists.h"
#include "personnel/HourlyWage.h"
#include "personnel/PhotoFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

using personnel::Person;

namespace {

constexpr int kAddressLength = 75;

QLineEdit* textBox(QWidget* parent, const char* name, int maxLength) {
    // The base type is named so that the caller gets a QLineEdit pointer although the object is a
    // TextBox.
    return named<QLineEdit>(new TextBox(maxLength, parent), name);
}

// Takes from none up to the given number of digits: with 3 places "", "7" and "120" are accepted
// and a letter cannot be typed. An optional number can thus stay blank.
QLineEdit* digitBox(QWidget* parent, const char* name, int places) {
    auto* e = named(new QLineEdit(parent), name);
    e->setMaxLength(places);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,%1}").arg(places)), e));
    return e;
}

// In a mask, 0 is a digit that may be left out, and the character after the semicolon is shown in
// the blank places.
QLineEdit* maskBox(QWidget* parent, const char* name, const char* mask) {
    auto* e = named(new QLineEdit(parent), name);
    e->setInputMask(QString::fromLatin1(mask));
    return e;
}

QComboBox* listBox(QWidget* parent, const char* name, const QStringList& items) {
    auto* b = named(new QComboBox(parent), name);
    b->addItems(items);
    // Adding items made the first one current; -1 starts the box without a choice.
    b->setCurrentIndex(-1);
    return b;
}

LookupBox* lookupBox(QWidget* parent, const char* name) { return named(new LookupBox(parent), name); }

AmountEdit* amountBox(QWidget* parent, const char* name) { return named(new AmountEdit(parent), name); }

// The text of a box as stored: a masked box with no digit typed is empty.
QString boxText(const QLineEdit* e) {
    // Without a mask the text is returned as typed, outer spaces included.
    if (e->inputMask().isEmpty()) return e->text();
    // An untouched phone box still gives the brackets and spaces of its mask, so a digit is the
    // sign of real input. With no digit the loop runs out and the result is empty.
    for (QChar c : e->text())
        if (c.isDigit()) return e->text().trimmed();
    return {};
}

// A box without a value counts as 0, so an empty box and a typed zero give the same Person.
double amountOf(const AmountEdit* e) { return e->value().value_or(0); }

void showAmount(AmountEdit* e, double v) { e->setText(turkish::amount(v)); }

// Unlike an amount, a blank count stays distinct from zero: "" gives no value and "0" gives 0.
std::optional<int> countOf(const QLineEdit* e) {
    bool ok = false;
    const int v = e->text().trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

void showCount(QLineEdit* e, std::optional<int> v) { e->setText(v ? QString::number(*v) : QString()); }

// A label drawn in blue: the fields the user must not leave empty.
QLabel* blueLabel(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setStyleSheet(QStringLiteral("color: blue"));
    return l;
}

// findText() gives -1 for a text that is not in the list, which leaves the box without a choice.
void selectText(QComboBox* b, const QString& text) { b->setCurrentIndex(b->findText(text, Qt::MatchExactly)); }

}  // namespace

TPerEkDuzF::TPerEkDuzF(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    build();
    clearForm();
    const QDate today = QDate::currentDate();
    hired_->setDate(today);
    birthDate_->setValue(std::nullopt, today);
    issueDate_->setValue(std::nullopt, today);
    licenceDate_->setValue(std::nullopt, today);
    left_->setValue(std::nullopt, today);
    // Taken after the dates are set, so that today's hire date does not count as an edit.
    markUnchanged();
}

// No snapshot is needed here, because loadPerson() takes it once the person is shown.
TPerEkDuzF::TPerEkDuzF(Session& session, const QString& card, QWidget* parent) : QDialog(parent), session_(session) {
    build();
    loadPerson(card);
}

// The values are read back from the widgets, not from the loaded record. What showing a person
// alters, such as today's date put in for a missing hire date, is then not taken for an edit by
// the user.
void TPerEkDuzF::markUnchanged() { unchanged_ = personnel::columnValues(person()); }

// The photo is tested by itself because person() does not include it. The fields are compared by
// value, so a letter typed and deleted again leaves the form unedited.
bool TPerEkDuzF::edited() const {
    return photo_.kind != personnel::PhotoChange::Keep || personnel::columnValues(person()) != unchanged_;
}

// Escape and the window's close button come here too, since QDialog routes them to reject().
// save() closes through accept() and so does not meet the question.
void TPerEkDuzF::reject() {
    if (edited() && !desk::ask(this, QStringLiteral("Uyarı"),
                               QStringLiteral("Kaydedilmemiş değişiklikler var. Çıkmak istiyor musunuz?")))
        return;
    QDialog::reject();
}

void TPerEkDuzF::build() {
    setObjectName(QStringLiteral("TPerEkDuzF"));
    setWindowTitle(QStringLiteral("Personel Bilgi Girişi"));

    auto* top = new QHBoxLayout;
    // The page functions create the widgets they show, so they must run before the connections and
    // the two tables below, which use those pointers.
    top->addWidget(generalPage(), 3);
    top->addWidget(wagesPage(), 3);
    top->addWidget(photoPage(), 2);

    auto* tabs = named(new QTabWidget(this), "detailTabs");
    tabs->addTab(identityPage(), QStringLiteral("Nüfus Bilgileri"));
    tabs->addTab(personalPage(), QStringLiteral("Kişisel Bilgiler"));
    tabs->addTab(otherPage(), QStringLiteral("Ehliyet ve İletişim"));

    auto* note = blueLabel(QStringLiteral("Lütfen mavi renkli alanları boş bırakmayınız."), this);
    serial_ = named(new QCheckBox(QStringLiteral("Seri Şekilde Kayıt Gireceğim"), this), "serialBox");
    save_ = named(new QPushButton(QStringLiteral("K&aydet"), this), "saveButton");
    clear_ = named(new QPushButton(QStringLiteral("T&emizle"), this), "clearButton");
    cancel_ = named(new QPushButton(QStringLiteral("İp&tal"), this), "cancelButton");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(note);
    buttons->addStretch();
    buttons->addWidget(serial_);
    for (QPushButton* b : {save_, clear_, cancel_}) {
        // An auto-default button would be clicked by Enter in a field, and the save button could
        // then store a form still being filled in.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(tabs, 1);
    layout->addLayout(buttons);

    connect(save_, &QPushButton::clicked, this, &TPerEkDuzF::save);
    connect(clear_, &QPushButton::clicked, this, &TPerEkDuzF::clearForm);
    // Named through QDialog, but the slot is virtual, so the click reaches the override that asks
    // about unsaved changes.
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    // The hourly wage box is read-only; this signal and save() are the two places from which the
    // wage is computed.
    connect(salary_, &AmountEdit::left, this, &TPerEkDuzF::deriveHourlyWage);
    connect(choosePhoto_, &QPushButton::clicked, this, &TPerEkDuzF::choosePhoto);
    connect(clearPhoto_, &QPushButton::clicked, this, &TPerEkDuzF::clearPhoto);

    // Pairs each plain text box with its Person member, so that reading and showing use one list
    // and cannot drift apart. A box added here needs no line of its own in person() or
    // showPerson(), but clearForm() has a separate list and does not pick it up.
    texts_ = {
        {register_, &Person::registerNumber},
        {nationalId_, &Person::nationalId},
        {taxNumber_, &Person::taxNumber},
        {insurance_, &Person::insuranceNumber},
        {province_, &Person::province},
        {district_, &Person::district},
        {birthPlace_, &Person::birthPlace},
        {volume_, &Person::volume},
        {lineNo_, &Person::line},
        {pageNo_, &Person::page},
        {recordNo_, &Person::record},
        {issuePlace_, &Person::issuePlace},
        {issueReason_, &Person::issueReason},
        {father_, &Person::fatherName},
        {mother_, &Person::motherName},
        {licenceClass_, &Person::licenceClass},
        {licencePlace_, &Person::licencePlace},
        {licenceNumber_, &Person::licenceNumber},
        {device_, &Person::device},
        {shoeSize_, &Person::shoeSize},
        {clothingSize_, &Person::clothingSize},
        {homePhone_, &Person::homePhone},
        {mobilePhone_, &Person::mobilePhone},
        {expertise_, &Person::expertise},
        {bankAccount_, &Person::bankAccount},
        {leavingReason_, &Person::leavingReason},
    };
    // The same pairing for boxes whose visible text, not an index or a code, is the value of the
    // Person member. clearForm() walks this table as well.
    lists_ = {
        {gender_, &Person::gender},     {marital_, &Person::maritalStatus},   {military_, &Person::militaryService},
        {blood_, &Person::bloodGroup},  {nationality_, &Person::nationality}, {education_, &Person::education},
        {language_, &Person::language},
    };

    // Needs the lookup boxes of the pages, and must be done before a person is shown, because
    // selectCode() looks for its code among the items.
    fillLookups();
    installEnterMovesOn(this);
}

QWidget* TPerEkDuzF::generalPage() {
    auto* box = new QGroupBox(QStringLiteral("Genel Bilgiler"), this);
    card_ = digitBox(box, "cardEdit", 5);
    firstName_ = textBox(box, "firstNameEdit", 15);
    surname_ = textBox(box, "surnameEdit", 20);
    capitaliseWordStarts(firstName_);
    capitaliseWordStarts(surname_);
    group_ = lookupBox(box, "groupBox");
    service_ = lookupBox(box, "serviceBox");
    department_ = lookupBox(box, "departmentBox");
    state_ = lookupBox(box, "stateBox");
    company_ = lookupBox(box, "companyBox");
    duty_ = lookupBox(box, "dutyBox");
    hired_ = named(new DateEdit(box), "hiredEdit");
    register_ = textBox(box, "registerEdit", 10);

    auto* f = new QFormLayout(box);
    f->addRow(blueLabel(QStringLiteral("Kart Numarası"), box), card_);
    f->addRow(blueLabel(QStringLiteral("Adı"), box), firstName_);
    f->addRow(QStringLiteral("Soyadı"), surname_);
    f->addRow(blueLabel(QStringLiteral("Grubu"), box), group_);
    f->addRow(QStringLiteral("Servisi"), service_);
    f->addRow(blueLabel(QStringLiteral("Bölümü"), box), department_);
    f->addRow(QStringLiteral("Durumu"), state_);
    f->addRow(QStringLiteral("Şirketi"), company_);
    f->addRow(QStringLiteral("Görevi"), duty_);
    f->addRow(QStringLiteral("İşe Giriş Tarihi"), hired_);
    f->addRow(QStringLiteral("Sicil No"), register_);
    return box;
}

QWidget* TPerEkDuzF::wagesPage() {
    auto* page = new QWidget(this);
    auto* wages = new QGroupBox(QStringLiteral("Ücret Bilgileri"), page);
    salary_ = amountBox(wages, "salaryEdit");
    hourlyWage_ = amountBox(wages, "hourlyWageEdit");
    // The wage is worked out from the salary and the group, so it cannot be typed; having no focus
    // policy also takes it out of the Tab order.
    hourlyWage_->setReadOnly(true);
    hourlyWage_->setFocusPolicy(Qt::NoFocus);
    overtimeWage_ = amountBox(wages, "overtimeWageEdit");
    previousSalary_ = amountBox(wages, "previousSalaryEdit");
    travel_ = amountBox(wages, "travelEdit");
    meal_ = amountBox(wages, "mealEdit");
    auto* f = new QFormLayout(wages);
    f->addRow(blueLabel(QStringLiteral("Maaşı"), wages), salary_);
    f->addRow(QStringLiteral("Normal Saat Ücreti"), hourlyWage_);
    f->addRow(QStringLiteral("Mesai Saat Ücreti"), overtimeWage_);
    f->addRow(QStringLiteral("Eski Maaşı"), previousSalary_);
    f->addRow(QStringLiteral("Günlük Yol Parası"), travel_);
    f->addRow(QStringLiteral("Yemek Parası"), meal_);

    auto* fixed = new QGroupBox(QStringLiteral(" Sabit Ücretler "), page);
    extraPay_ = amountBox(fixed, "extraPayEdit");
    auto* ff = new QFormLayout(fixed);
    ff->addRow(QStringLiteral("Ek Ücret "), extraPay_);

    auto* leaving = new QGroupBox(QStringLiteral("İşten Ayrılma"), page);
    left_ = named(new OptionalDate(QString(), leaving), "leftDate");
    left_->tick()->setObjectName(QStringLiteral("leftBox"));
    leavingReason_ = textBox(leaving, "leavingReasonEdit", 40);
    auto* lf = new QFormLayout(leaving);
    lf->addRow(QStringLiteral("İşten Ayrılma Tarihi"), left_);
    lf->addRow(QStringLiteral("İşten Ayrılma Nedeni"), leavingReason_);

    auto* v = new QVBoxLayout(page);
    // The page is a plain holder: without margins of its own its group boxes line up with those of
    // the neighbouring pages.
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(wages);
    v->addWidget(fixed);
    v->addWidget(leaving);
    v->addStretch();
    return page;
}

QWidget* TPerEkDuzF::photoPage() {
    auto* box = new QGroupBox(QStringLiteral("Resim"), this);
    photoFrame_ = makePhotoFrame(box);
    choosePhoto_ = named(new QPushButton(QStringLiteral("Resim Seç"), box), "choosePhotoButton");
    clearPhoto_ = named(new QPushButton(QStringLiteral("Resmi Temizle"), box), "clearPhotoButton");
    auto* v = new QVBoxLayout(box);
    v->addWidget(photoFrame_, 0, Qt::AlignHCenter);
    for (QPushButton* b : {choosePhoto_, clearPhoto_}) {
        b->setAutoDefault(false);
        v->addWidget(b);
    }
    v->addStretch();
    return box;
}

// Puts a text box and a pick button into one row widget, which the caller adds to its form as a
// single field. choice is a function, called at each click instead of once while building, so the
// picker can depend on what the form holds at that moment.
QWidget* TPerEkDuzF::placeField(QLineEdit* field, const char* buttonName,
                                std::function<personnel::PlaceChoice()> choice) {
    auto* w = new QWidget(field->parentWidget());
    auto* pick = named(new QPushButton(QStringLiteral("Seç"), w), buttonName);
    pick->setAutoDefault(false);
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    // Adding the field to this layout makes it a child of the row widget.
    row->addWidget(field, 1);
    row->addWidget(pick);
    connect(pick, &QPushButton::clicked, this, [this, field, choice = std::move(choice)] {
        TIlIlcekodF picker(session_, choice(), this);
        picker.exec();
        // The result of exec() is not consulted, in line with the picker's contract. When no name
        // matched, chosenName() is empty and the field becomes empty too.
        field->setText(picker.chosenName());
    });
    return w;
}

QWidget* TPerEkDuzF::identityPage() {
    auto* page = new QWidget(this);
    // The masks cap the length at 11 digits here and 10 below but do not demand that many, so a
    // shorter number reaches person() as typed.
    nationalId_ = maskBox(page, "nationalIdEdit", "00000000000;_");
    taxNumber_ = maskBox(page, "taxNumberEdit", "0000000000;_");
    insurance_ = textBox(page, "insuranceEdit", 30);
    birthPlace_ = textBox(page, "birthPlaceEdit", 20);
    birthDate_ = named(new OptionalDate(QString(), page), "birthDateEdit");
    province_ = textBox(page, "provinceEdit", 20);
    district_ = textBox(page, "districtEdit", 20);
    volume_ = textBox(page, "volumeEdit", 7);
    lineNo_ = textBox(page, "lineEdit", 5);
    pageNo_ = textBox(page, "pageEdit", 5);
    recordNo_ = textBox(page, "recordEdit", 5);
    issuePlace_ = textBox(page, "issuePlaceEdit", 20);
    issueDate_ = named(new OptionalDate(QString(), page), "issueDate");
    issueReason_ = textBox(page, "issueReasonEdit", 10);
    father_ = textBox(page, "fatherEdit", 15);
    mother_ = textBox(page, "motherEdit", 15);

    using personnel::PlaceChoice;
    // Shared by the birth place and the place of issue, which are not tied to the province entered
    // in the form.
    auto any = [] { return PlaceChoice{PlaceChoice::Any, {}}; };
    auto* left = new QFormLayout;
    left->addRow(QStringLiteral("Ulusal Kimlik Numarası"), nationalId_);
    left->addRow(QStringLiteral("Vergi Kimlik Numarası"), taxNumber_);
    left->addRow(QStringLiteral("SSK No"), insurance_);
    left->addRow(QStringLiteral("Doğum Yeri"), placeField(birthPlace_, "birthPlaceButton", any));
    left->addRow(QStringLiteral("Doğum Tarihi"), birthDate_);
    left->addRow(QStringLiteral("Nüfusa Kayıtlı Olduğu İl"), placeField(province_, "provinceButton", [] {
                     return PlaceChoice{PlaceChoice::Provinces, {}};
                 }));
    // Reads the province when the button is clicked: with "Ankara" in that box the picker gets
    // Districts and "Ankara", with an empty box Districts and an empty name.
    left->addRow(QStringLiteral("Nüfusa Kayıtlı Olduğu İlçe"), placeField(district_, "districtButton", [this] {
                     return PlaceChoice{PlaceChoice::Districts, province_->text()};
                 }));
    left->addRow(QStringLiteral("Baba Adı"), father_);
    auto* right = new QFormLayout;
    right->addRow(QStringLiteral("Cilt No"), volume_);
    right->addRow(QStringLiteral("Kütük Sıra No"), lineNo_);
    right->addRow(QStringLiteral("Sayfa No"), pageNo_);
    right->addRow(QStringLiteral("Kayıt No"), recordNo_);
    right->addRow(QStringLiteral("N. C. Verildiği Yer"), placeField(issuePlace_, "issuePlaceButton", any));
    right->addRow(QStringLiteral("N. C. Verildiği Tarih"), issueDate_);
    right->addRow(QStringLiteral("N. C. Veriliş Nedeni"), issueReason_);
    right->addRow(QStringLiteral("Ana Adı"), mother_);
    auto* h = new QHBoxLayout(page);
    h->addLayout(left, 1);
    h->addSpacing(16);
    h->addLayout(right, 1);
    return page;
}

QWidget* TPerEkDuzF::personalPage() {
    using namespace personnel::lists;
    auto* page = new QWidget(this);
    gender_ = listBox(page, "genderBox", genders());
    marital_ = listBox(page, "maritalBox", maritalStates());
    military_ = listBox(page, "militaryBox", militaryServices());
    blood_ = listBox(page, "bloodBox", bloodGroups());
    nationality_ = listBox(page, "nationalityBox", nationalities());
    education_ = listBox(page, "educationBox", educations());
    language_ = listBox(page, "languageBox", languages());
    // The two sizes are typed as digits but are text in Person, so they go through texts_. Leave
    // days and children are optional numbers and go through countOf() and showCount().
    shoeSize_ = digitBox(page, "shoeSizeEdit", 2);
    clothingSize_ = digitBox(page, "clothingSizeEdit", 2);
    leaveDays_ = digitBox(page, "leaveDaysEdit", 3);
    children_ = digitBox(page, "childrenEdit", 3);
    expertise_ = textBox(page, "expertiseEdit", 15);

    auto* left = new QFormLayout;
    left->addRow(QStringLiteral("Cinsiyeti"), gender_);
    left->addRow(QStringLiteral("Medeni Hali"), marital_);
    left->addRow(QStringLiteral("Askerlik Durumu"), military_);
    left->addRow(QStringLiteral("Kan Grubu"), blood_);
    left->addRow(QStringLiteral("Uyruğu"), nationality_);
    left->addRow(QStringLiteral("Eğitim Durumu"), education_);
    auto* right = new QFormLayout;
    right->addRow(QStringLiteral("Yabancı Dil"), language_);
    right->addRow(QStringLiteral("Uzmanlık Alanı"), expertise_);
    right->addRow(QStringLiteral("Ayakkabı Numarası"), shoeSize_);
    right->addRow(QStringLiteral("Elbise Beden Numarası"), clothingSize_);
    right->addRow(QStringLiteral("Kullandığı İzin"), leaveDays_);
    right->addRow(QStringLiteral("Çocuk Sayısı"), children_);
    auto* h = new QHBoxLayout(page);
    h->addLayout(left, 1);
    h->addSpacing(16);
    h->addLayout(right, 1);
    return page;
}

QWidget* TPerEkDuzF::otherPage() {
    auto* page = new QWidget(this);
    licenceClass_ = textBox(page, "licenceClassEdit", 1);
    licencePlace_ = textBox(page, "licencePlaceEdit", 35);
    licenceNumber_ = textBox(page, "licenceNumberEdit", 20);
    licenceDate_ = named(new OptionalDate(QString(), page), "licenceDate");
    device_ = textBox(page, "deviceEdit", 10);
    homePhone_ = maskBox(page, "homePhoneEdit", "(000)000 00 00;_");
    mobilePhone_ = maskBox(page, "mobilePhoneEdit", "(000)000 00 00;_");
    bankAccount_ = textBox(page, "bankAccountEdit", 30);
    address_ = named(new MultiLineBox(kAddressLength, page), "addressEdit");
    // Room for three lines of text and 12 pixels more: a line spacing of 16 gives a height of 60.
    address_->setFixedHeight(address_->fontMetrics().lineSpacing() * 3 + 12);

    auto* left = new QFormLayout;
    left->addRow(QStringLiteral("Ehliyetinin Sınıfı"), licenceClass_);
    left->addRow(QStringLiteral("Ehliyetin Verildiği İl / İlçe"), licencePlace_);
    left->addRow(QStringLiteral("Ehliyet Belge No"), licenceNumber_);
    left->addRow(QStringLiteral("Ehliyetin Verildiği Tarih"), licenceDate_);
    left->addRow(QStringLiteral("Varsa Kullandığı Cihaz"), device_);
    auto* right = new QFormLayout;
    right->addRow(QStringLiteral("Ev Telefonu"), homePhone_);
    right->addRow(QStringLiteral("Cep Telefonu"), mobilePhone_);
    right->addRow(QStringLiteral("Banka Hesap No"), bankAccount_);
    right->addRow(QStringLiteral("Adres"), address_);
    auto* h = new QHBoxLayout(page);
    h->addLayout(left, 1);
    h->addSpacing(16);
    h->addLayout(right, 1);
    return page;
}

void TPerEkDuzF::fillLookups() {
    using namespace personnel;
    const std::pair<LookupBox*, const CodeTable*> boxes[] = {
        {group_, &codetables::groups()},           {service_, &codetables::services()},
        {department_, &codetables::departments()}, {state_, &codetables::states()},
        {company_, &codetables::companies()},      {duty_, &codetables::duties()},
    };
    form::attempt(this, [&] {
        for (const auto& [box, table] : boxes) {
            // Each box receives a complete new list in one call. A query that fails leaves its box
            // as it was, and the tables after it are not read.
            std::vector<CodeName> items;
            // Code and name go in together: the user picks by name while Person holds the code.
            for (const CodeEntry& e : entries(session_.db(), *table)) items.push_back({e.code, e.name});
            box->setItems(items);
        }
    });
}

// Reads the form without changing it. Both saving and the test for edits rely on it, so a widget
// left out here is neither stored nor noticed as changed.
Person TPerEkDuzF::person() const {
    Person p;
    p.card = card_->text();
    p.firstName = firstName_->text();
    p.surname = surname_->text();
    p.group = group_->currentCode();
    p.service = service_->currentCode();
    p.company = company_->currentCode();
    p.department = department_->currentCode();
    p.state = state_->currentCode();
    p.duty = duty_->currentCode();
    p.hired = hired_->date();
    p.left = left_->value();
    p.salary = amountOf(salary_);
    p.hourlyWage = amountOf(hourlyWage_);
    p.overtimeWage = amountOf(overtimeWage_);
    p.previousSalary = amountOf(previousSalary_);
    p.travelAllowance = amountOf(travel_);
    p.mealAllowance = amountOf(meal_);
    p.extraPay = amountOf(extraPay_);
    // The birth date is a plain QDate in Person, so no date becomes an invalid one; the issue and
    // licence dates stay optional.
    p.birthDate = birthDate_->value().value_or(QDate());
    p.issueDate = issueDate_->value();
    p.licenceDate = licenceDate_->value();
    p.leaveDaysUsed = countOf(leaveDays_);
    p.children = countOf(children_);
    p.address = address_->toPlainText();
    // The pair holds a pointer to a Person member, and p.*member is that field of this record.
    // boxText() turns a mask without digits into an empty text.
    for (const auto& [box, member] : texts_) p.*member = boxText(box);
    for (const auto& [box, member] : lists_) p.*member = box->currentText();
    return p;
}

// The reverse of person(). It touches only the widgets; the card to save under, the photo and the
// snapshot are the business of loadPerson().
void TPerEkDuzF::showPerson(const Person& p) {
    card_->setText(p.card);
    firstName_->setText(p.firstName);
    surname_->setText(p.surname);
    group_->selectCode(p.group);
    service_->selectCode(p.service);
    company_->selectCode(p.company);
    department_->selectCode(p.department);
    state_->selectCode(p.state);
    duty_->selectCode(p.duty);
    hired_->setDate(p.hired.isValid() ? p.hired : QDate::currentDate());
    left_->setValue(p.left);
    showAmount(salary_, p.salary);
    showAmount(hourlyWage_, p.hourlyWage);
    showAmount(overtimeWage_, p.overtimeWage);
    showAmount(previousSalary_, p.previousSalary);
    showAmount(travel_, p.travelAllowance);
    showAmount(meal_, p.mealAllowance);
    showAmount(extraPay_, p.extraPay);
    // Undoes the conversion in person(): an invalid date becomes no value again.
    birthDate_->setValue(p.birthDate.isValid() ? std::optional<QDate>(p.birthDate) : std::nullopt);
    issueDate_->setValue(p.issueDate);
    licenceDate_->setValue(p.licenceDate);
    showCount(leaveDays_, p.leaveDaysUsed);
    showCount(children_, p.children);
    address_->setPlainText(p.address);
    for (const auto& [box, member] : texts_) box->setText(p.*member);
    for (const auto& [box, member] : lists_) selectText(box, p.*member);
}

void TPerEkDuzF::loadPerson(const QString& card) {
    form::attempt(this, [&] {
        const std::optional<Person> p = personnel::load(session_.db(), card);
        // For an unknown card the form, the photo change and currentCard_ stay as they were.
        if (!p) return;
        // Remembers the card as loaded. save() passes it along with the number now in the box, so
        // the person can still be identified after the card number has been edited.
        currentCard_ = p->card;
        showPerson(*p);
        // Drops a photo change left from the person shown before, which would otherwise be saved
        // with this one.
        photo_ = {};
        showPhoto(photoFrame_, personnel::photo(session_.db(), card));
        // The last step of the attempt, so the snapshot is taken only when both the person and the
        // photo could be read.
        markUnchanged();
    });
    card_->setFocus();
}

// A partial clear: boxes not named here keep their values, among them the dates and the salary,
// and serial entry carries these over to the next person. currentCard_ is not touched either, so a
// person being changed remains the one that save() writes to.
void TPerEkDuzF::clearForm() {
    for (QLineEdit* e : {card_,         firstName_,     surname_,     nationalId_, taxNumber_,    insurance_,
                         province_,     district_,      birthPlace_,  volume_,     lineNo_,       pageNo_,
                         recordNo_,     issuePlace_,    issueReason_, father_,     mother_,       licenceClass_,
                         licencePlace_, licenceNumber_, device_,      shoeSize_,   clothingSize_, leaveDays_,
                         children_,     homePhone_,     mobilePhone_, expertise_,  bankAccount_})
        e->clear();
    for (LookupBox* b : {group_, service_, department_, state_, company_, duty_}) b->clearChoice();
    for (const auto& [box, member] : lists_) box->setCurrentIndex(-1);
    // The wage depends on the group, which was just cleared, so the old figure cannot stay. save()
    // works it out again from the salary that was kept.
    hourlyWage_->clear();
    travel_->clear();
    address_->clear();
    // A photo chosen and not saved is dropped; a changed person keeps the stored one.
    photoFrame_->clear();
    photo_ = {};
    card_->setFocus();
}

QWidget* TPerEkDuzF::fieldOf(personnel::Field f) const {
    switch (f) {
    case personnel::Field::Card: return card_;
    case personnel::Field::FirstName: return firstName_;
    case personnel::Field::Group: return group_;
    case personnel::Field::Department: return department_;
    }
    // save() casts a field number to this type, so a value outside the four cases is possible; it
    // leads to the card box.
    return card_;
}

// A database error and a refusal both return early, with the window open and the entries in place.
// After a successful save the serial tick decides: without it the window closes, with it a new
// entry gets a cleared form and a change goes on to the next person.
void TPerEkDuzF::save() {
    // Serial entry keeps the salary and empties the wage box: derive the wage again.
    if (hourlyWage_->text().trimmed().isEmpty() && amountOf(salary_) > 0) deriveHourlyWage();
    // Read after the wage may have been derived above, so that the record carries the new figure.
    const Person p = person();
    personnel::Check refusal;
    QString logError;
    // The refusal is returned, while a log failure comes back apart through logError, because the
    // two are treated differently below.
    if (!form::attempt(this, [&] { refusal = personnel::save(session_, p, currentCard_, photo_, &logError); })) return;
    if (refusal) {
        form::refuse(this, refusal->title, refusal->text, fieldOf(static_cast<personnel::Field>(refusal->field)));
        return;
    }
    // Kept in the stored form of the number instead of the typed one, as nextPerson_ is called
    // with it further down.
    lastSaved_ = personnel::storedCard(p.card);
    // A log that could not be written is reported, but it does not stop the steps that follow.
    if (!logError.isEmpty()) showFileError(this, ActivityLog::fileFor(session_.home(), session_.user()), logError);

    if (!serial_->isChecked()) {
        accept();
        return;
    }
    if (!changing()) {
        clearForm();
        // clearForm() leaves some values standing. Without a new snapshot they would be compared
        // with the old one, and cancelling right after a save would ask about unsaved changes.
        markUnchanged();
        return;
    }
    // The callback is optional. When it is not set, or returns an empty card, the series ends and
    // the window closes.
    const QString next = nextPerson_ ? nextPerson_(lastSaved_) : QString();
    if (next.isEmpty()) {
        accept();
        return;
    }
    // Replaces the remembered card, the photo change and the snapshot along with the fields, so
    // nothing of the saved person carries over into the next save.
    loadPerson(next);
}

void TPerEkDuzF::deriveHourlyWage() {
    const double salary = amountOf(salary_);
    form::attempt(this, [&] {
        // When no wage can be given for this salary and group, or the query fails, the box keeps
        // the figure it had.
        if (const std::optional<double> wage = personnel::hourlyWage(session_.db(), salary, group_->currentCode()))
            showAmount(hourlyWage_, *wage);
    });
}

// A cancelled choice, a refused file and bytes that do not decode as a bitmap each return before
// the form changes, so the earlier picture and the pending change stay.
void TPerEkDuzF::choosePhoto() {
    const QString file = Desktop::current().openFileName(this, QStringLiteral("Resim Seç"), QString(),
                                                         QStringLiteral("Bit İşlem Resmi (*.bmp)"));
    if (file.isEmpty()) return;
    const personnel::PhotoFile chosen = personnel::readPhoto(file);
    if (chosen.refusal) {
        desk::error(this, chosen.refusal->title, chosen.refusal->text);
        return;
    }
    // The header looked right; the picture itself must be readable too.
    if (QImage image; !image.loadFromData(chosen.bytes, "BMP")) {
        desk::error(this, QStringLiteral("Dosya Hatası"), personnel::kPhotoNotBitmap);
        return;
    }
    // Records the change without storing it: save() passes it on, while clearing the form or
    // loading another person drops it.
    photo_ = {personnel::PhotoChange::Replace, chosen.bytes};
    showPhoto(photoFrame_, chosen.bytes);
}

// Removal is a pending change as well, and the stored picture is left alone until save(). From
// here edited() is true until photo_ is reset, even for a person who had no picture.
void TPerEkDuzF::clearPhoto() {
    photoFrame_->clear();
    photo_ = {personnel::PhotoChange::Remove, {}};
}
