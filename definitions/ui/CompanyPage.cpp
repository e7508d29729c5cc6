#include "CompanyPage.h"

#include "app/core/Session.h"
#include "app/ui/widgets/DefinitionActions.h"
#include "app/ui/widgets/Form.h"
#include "app/ui/widgets/TextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
const QString kDeleteOne = QStringLiteral("Seçili olan firma tanımlamasını silmek istediğinizden emin misiniz ?");
const QString kDeleteAll = QStringLiteral("Tüm firma tanımlamalarını silmek istediğinizden emin misiniz ?");
}  // namespace

CompanyPage::CompanyPage(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("FIRMA"));
    nameList = new QComboBox(this);
    nameList->setObjectName(QStringLiteral("nameList"));
    nameList->setEditable(true);
    nameList->setInsertPolicy(QComboBox::NoInsert);
    nameList->lineEdit()->setMaxLength(50);
    nameEdit = new QLineEdit(this);
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    nameEdit->setMaxLength(50);
    nameStack_ = new QStackedWidget(this);
    nameStack_->addWidget(nameList);
    nameStack_->addWidget(nameEdit);
    nameStack_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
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
    actions = new DefinitionActions(this);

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
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addStretch(1);
    layout->addLayout(actions->row());

    connect(nameList, &QComboBox::activated, this, [this](int i) { showCompany(nameList->itemText(i)); });
    connect(actions, &DefinitionActions::entering, this, [this] {
        clearFields();
        nameEdit->clear();
        nameStack_->setCurrentWidget(nameEdit);
        nameEdit->setFocus();
    });
    connect(actions, &DefinitionActions::cancelled, this, &CompanyPage::load);
    connect(actions->saveButton(), &QPushButton::clicked, this, &CompanyPage::save);
    connect(actions->changeButton(), &QPushButton::clicked, this, &CompanyPage::change);
    connect(actions->deleteButton(), &QPushButton::clicked, this, &CompanyPage::removeNamed);
    connect(actions->deleteAllButton(), &QPushButton::clicked, this, &CompanyPage::removeAll);
}

QString CompanyPage::nameText() const {
    return nameStack_->currentWidget() == nameEdit ? nameEdit->text() : nameList->currentText();
}

void CompanyPage::load() {
    nameStack_->setCurrentWidget(nameList);
    QString name;
    form::attempt(this, [&] {
        const QStringList names = companies::names(session_.db());
        nameList->clear();
        nameList->addItems(names);
        name = companies::defaultName(session_.db());
    });
    emit companiesChanged();
    nameList->setCurrentIndex(nameList->findText(name));
    nameList->setEditText(name);
    showCompany(name);
}

void CompanyPage::showCompany(const QString& name) {
    std::optional<companies::Company> c;
    form::attempt(this, [&] { c = companies::byName(session_.db(), name); });
    if (!c) {
        clearFields();
        loadedName_.clear();
        actions->browse(false);
        return;
    }
    loadedName_ = c->name;
    addressEdit->setText(c->address);
    phone1Edit->setText(c->phone1);
    phone2Edit->setText(c->phone2);
    faxEdit->setText(c->fax);
    provinceEdit->setText(c->province);
    districtEdit->setText(c->district);
    socialSecurityEdit->setText(c->socialSecurityNumber);
    defaultBox->setChecked(c->isDefault);
    actions->browse(true);
}

void CompanyPage::clearFields() {
    for (QLineEdit* e : {static_cast<QLineEdit*>(addressEdit), static_cast<QLineEdit*>(phone1Edit),
                         static_cast<QLineEdit*>(phone2Edit), static_cast<QLineEdit*>(faxEdit),
                         static_cast<QLineEdit*>(provinceEdit), static_cast<QLineEdit*>(districtEdit),
                         static_cast<QLineEdit*>(socialSecurityEdit)})
        e->clear();
    defaultBox->setChecked(false);
}

companies::Company CompanyPage::typed() const {
    return {nameText(),         addressEdit->text(),  phone1Edit->text(),
            phone2Edit->text(), faxEdit->text(),      provinceEdit->text(),
            districtEdit->text(), socialSecurityEdit->text(), defaultBox->isChecked()};
}

void CompanyPage::save() {
    const companies::Company c = typed();
    if (form::write(this, [&] { return companies::add(session_.db(), c); }, nameStack_->currentWidget())) load();
}

void CompanyPage::change() {
    const companies::Company c = typed();
    const QString loaded = loadedName_;
    if (form::write(this, [&] { return companies::change(session_.db(), loaded, c); }, nameStack_->currentWidget()))
        load();
}

void CompanyPage::removeNamed() {
    if (!form::confirm(this, kDeleteOne)) return;
    const QString name = nameText();
    form::attempt(this, [&] { companies::removeNamed(session_.db(), name); });
    load();
}

void CompanyPage::removeAll() {
    if (!form::confirm(this, kDeleteAll)) return;
    form::attempt(this, [&] { companies::removeAll(session_.db()); });
    load();
}
