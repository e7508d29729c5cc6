/*
 * Edits companies through the shared definition window, with the database calls and the box
 * handling supplied as functions in a binding. Two name boxes share one place in a stack: the
 * window's list for choosing, and a plain box for a new name. Whichever is current supplies the
 * name in typed(), so switching the stack also decides what is saved. Each load returns to the
 * list and emits companiesChanged().
 */
#include "CompanyPage.h"

#include "app/core/Session.h"
#include "app/ui/widgets/TextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QStackedWidget>

namespace {
const QString kDeleteOne = QStringLiteral("Seçili olan firma tanımlamasını silmek istediğinizden emin misiniz ?");
const QString kDeleteAll = QStringLiteral("Tüm firma tanımlamalarını silmek istediğinizden emin misiniz ?");
}  // namespace

CompanyPage::CompanyPage(Session& session, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FIRMA"));
    DefinitionBinding<companies::Company> b;
    // The names are read first; the second function then reads one company by its name.
    b.list = [&session] {
        return recordsNamed(companies::names(session.db()),
                            [&session](const QString& name) { return companies::byName(session.db(), name); });
    };
    b.columns = [](const companies::Company& c) { return QStringList{c.name}; };
    b.preferredKey = [&session] { return companies::defaultName(session.db()); };
    b.add = [&session](const companies::Company& c) { return companies::add(session.db(), c); };
    // A company is addressed by the name it was shown with, so the name in c may be a new one.
    b.change = [&session](const companies::Company& shown, const companies::Company& c) {
        return companies::change(session.db(), shown.name, c);
    };
    b.remove = [&session](const companies::Company& shown) { companies::removeNamed(session.db(), shown.name); };
    b.removeAll = [&session] { companies::removeAll(session.db()); };
    b.show = [this](const companies::Company& c) { showCompany(c); };
    b.typed = [this] { return typed(); };
    b.clear = [this] { showCompany({}); };
    // showCompany leaves the name alone, so nameEdit is cleared separately. The stack is switched
    // before the focus is set because a box on a hidden page cannot hold the keyboard focus.
    b.enter = [this] {
        showCompany({});
        nameEdit->clear();
        nameStack_->setCurrentWidget(nameEdit);
        nameEdit->setFocus();
    };
    // Whatever the field number, the focus goes to the name box that is visible.
    b.focusOf = [this](int) { return nameStack_->currentWidget(); };
    // Going back to the list ends the entering of a new name; from here typed() reads the list
    // again.
    b.loaded = [this] {
        nameStack_->setCurrentWidget(nameList);
        emit companiesChanged();
    };
    DefinitionCycle::Options o;
    o.chooser = DefinitionCycle::Chooser::NameList;
    // Keep this equal to the maximum length of nameEdit below, so that both boxes take the same
    // names.
    o.nameLength = 50;
    o.removeQuestion = kDeleteOne;
    o.removeAllQuestion = kDeleteAll;
    // The window comes before the stack because it supplies nameList, the stack's first page. The
    // functions above use nameStack_ and the boxes, so they must not run until the constructor has
    // created them.
    cycle_ = new DefinitionWindow<companies::Company>(this, std::move(b), std::move(o));
    nameList = cycle_->nameList();
    nameList->setObjectName(QStringLiteral("nameList"));
    actions = cycle_->actions();

    nameEdit = new QLineEdit(this);
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    nameEdit->setMaxLength(50);
    nameStack_ = new QStackedWidget(this);
    nameStack_->addWidget(nameList);
    nameStack_->addWidget(nameEdit);
    nameStack_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A fixed height, taken from the list, keeps the form from moving when the boxes are swapped.
    nameStack_->setFixedHeight(nameList->sizeHint().height());

    auto box = [this](int width, const char* name) {
        auto* b = new TextBox(width, this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    addressEdit = box(45, "addressEdit");
    phone1Edit = box(16, "phone1Edit");
    phone2Edit = box(16, "phone2Edit");
    faxEdit = box(16, "faxEdit");
    provinceEdit = box(20, "provinceEdit");
    districtEdit = box(20, "districtEdit");
    socialSecurityEdit = box(30, "socialSecurityEdit");
    defaultBox = new QCheckBox(QStringLiteral("İşlemlerde Bu Firmayı Varsayılan Olarak Göster"), this);
    defaultBox->setObjectName(QStringLiteral("defaultBox"));

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Firma Adı"), nameStack_);
    fields->addRow(QStringLiteral("Adres"), addressEdit);
    fields->addRow(QStringLiteral("Telefon-1"), phone1Edit);
    fields->addRow(QStringLiteral("Telefon-2"), phone2Edit);
    fields->addRow(QStringLiteral("Fax"), faxEdit);
    fields->addRow(QStringLiteral("Bulunduğu İl"), provinceEdit);
    fields->addRow(QStringLiteral("İlçe"), districtEdit);
    fields->addRow(QStringLiteral("SSK Numarası"), socialSecurityEdit);
    fields->addRow(QString(), defaultBox);
    cycle_->layOutPage(this, fields);
}

void CompanyPage::load() { cycle_->load(); }

QString CompanyPage::nameText() const {
    return nameStack_->currentWidget() == nameEdit ? nameEdit->text() : nameList->currentText();
}

// Fills all the boxes but the name, which belongs to the list or to nameEdit.
void CompanyPage::showCompany(const companies::Company& c) {
    addressEdit->setText(c.address);
    phone1Edit->setText(c.phone1);
    phone2Edit->setText(c.phone2);
    faxEdit->setText(c.fax);
    provinceEdit->setText(c.province);
    districtEdit->setText(c.district);
    socialSecurityEdit->setText(c.socialSecurityNumber);
    defaultBox->setChecked(c.isDefault);
}

companies::Company CompanyPage::typed() const {
    // The values are matched to the members by position. The first eight are all strings, so two
    // in the wrong order would still compile and be stored in each other's place.
    return {
        nameText(),           addressEdit->text(),  phone1Edit->text(),         phone2Edit->text(),     faxEdit->text(),
        provinceEdit->text(), districtEdit->text(), socialSecurityEdit->text(), defaultBox->isChecked()};
}
