#include "UsersWindow.h"

#include "ActivityViewer.h"
#include "app/ui/Desktop.h"
#include "app/ui/Help.h"
#include "app/core/Session.h"
#include "app/shell/UserAccounts.h"
#include "app/core/Users.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString kMissing = QStringLiteral("Eksik Alan Bilgisi");
const QString kClashTitle = QStringLiteral("Alan Çakışması");
const QString kClashText = QStringLiteral(
    "Girmiş olduğunuz kullanıcı adı daha önce tanımlanmış. Lütfen kullanıcı adını değiştirin..!");

QPushButton* button(const QString& caption, const char* name, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

QLineEdit* box(const char* name, int maxLength, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(maxLength);
    return e;
}

}  // namespace

const QList<QPair<QString, QString>>& UsersWindow::rightCaptions() {
    static const QList<QPair<QString, QString>> captions = {
        {QStringLiteral("SGBA"), QStringLiteral("Saatten Gelen Bilgilerin Aktarılması")},
        {QStringLiteral("PERBILGI"), QStringLiteral("Personel Bilgisi (Ekleme/Silme/Değiştirme)")},
        {QStringLiteral("GIRCIK"), QStringLiteral("Giriş Çıkışlar (Ekleme/Silme/Değiştirme)")},
        {QStringLiteral("EKKK"), QStringLiteral("Ek Kesinti ve Kazançlar (Ekleme/Silme/Değiştirme)")},
        {QStringLiteral("IZIN"), QStringLiteral("İzinler (Ekleme/SilmeDeğiştirme)")},
        {QStringLiteral("PUANTAJ"), QStringLiteral("Puantaj (Günlük/Aylık)")},
        {QStringLiteral("RAPOR"), QStringLiteral("Raporlar (Yazdırma/Önizleme)")},
        {QStringLiteral("YPLAN"), QStringLiteral("Yıllık Plan")},
        {QStringLiteral("GRUP"), QStringLiteral("Çalışma Grupları (Ekleme/Silme/Değiştirme)")},
        {QStringLiteral("CS"), QStringLiteral("Çalışma Sistemleri (Bölüm/Servis/Görev...)")},
        {QStringLiteral("BORDRO"), QStringLiteral("Bordro Alanları (Ekleme/Silme/Değiştirme)")},
        {QStringLiteral("TABLO"), QStringLiteral("Hesaplama Tabloları (Mesai Tablosu/Tatiller)")},
    };
    return captions;
}

UsersWindow::UsersWindow(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setWindowTitle(QStringLiteral("Kullanıcı Bilgileri"));

    grid_ = new QTableWidget(0, 3, this);
    grid_->setObjectName(QStringLiteral("userGrid"));
    grid_->setHorizontalHeaderLabels({QStringLiteral("Kullanıcı Adı"), QStringLiteral("Adı"), QStringLiteral("Soyadı")});
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setMinimumWidth(320);

    nameBox_ = box("nameBox", 10, this);
    passwordBox_ = box("passwordBox", 10, this);
    confirmBox_ = box("confirmBox", 10, this);
    for (QLineEdit* p : {passwordBox_, confirmBox_}) p->setEchoMode(QLineEdit::Password);
    firstNameBox_ = box("firstNameBox", 15, this);
    surnameBox_ = box("surnameBox", 20, this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Kullanıcı Adı"), nameBox_);
    form->addRow(QStringLiteral("Parola"), passwordBox_);
    form->addRow(QStringLiteral("Parola Onay"), confirmBox_);
    form->addRow(QStringLiteral("Adı"), firstNameBox_);
    form->addRow(QStringLiteral("Soyadı"), surnameBox_);

    rightsGroup_ = new QGroupBox(QStringLiteral(" Kullanıcı Yetkileri "), this);
    rightsGroup_->setObjectName(QStringLiteral("rightsGroup"));
    auto* rightsLayout = new QGridLayout(rightsGroup_);
    int i = 0;
    for (const auto& [key, caption] : rightCaptions()) {
        auto* c = new QCheckBox(caption, rightsGroup_);
        c->setObjectName(key);
        rights_[key] = c;
        rightsLayout->addWidget(c, i % 6, i / 6);
        ++i;
    }

    selectAllButton_ = button(QStringLiteral("Tümünü Seç"), "selectAllButton", this);
    clearAllButton_ = button(QStringLiteral("Tümünü İptal Et"), "clearAllButton", this);
    invertButton_ = button(QStringLiteral("Seçimi Ters Çevir"), "invertButton", this);
    auto* selection = new QHBoxLayout;
    selection->addWidget(selectAllButton_);
    selection->addWidget(clearAllButton_);
    selection->addWidget(invertButton_);
    selection->addStretch();

    activityButton_ = button(QStringLiteral("Kullanıcı Bilgileri"), "activityButton", this);
    newButton_ = button(QStringLiteral("&Yeni Ekle"), "newButton", this);
    saveButton_ = button(QStringLiteral("K&aydet"), "saveButton", this);
    changeButton_ = button(QStringLiteral("&Değiştir"), "changeButton", this);
    deleteButton_ = button(QStringLiteral("&Sil"), "deleteButton", this);
    closeButton_ = button(QStringLiteral("Kapa&t"), "closeButton", this);
    auto* actions = new QHBoxLayout;
    actions->addWidget(activityButton_);
    actions->addStretch();
    for (QPushButton* b : {newButton_, saveButton_, changeButton_, deleteButton_, closeButton_}) actions->addWidget(b);

    auto* right = new QVBoxLayout;
    right->addLayout(form);
    right->addWidget(rightsGroup_);
    right->addLayout(selection);
    right->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(grid_, 1);
    top->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(actions);

    connect(grid_, &QTableWidget::itemSelectionChanged, this, &UsersWindow::loadSelected);
    connect(selectAllButton_, &QPushButton::clicked, this, [this] { setRights([](bool) { return true; }); });
    connect(clearAllButton_, &QPushButton::clicked, this, [this] { setRights([](bool) { return false; }); });
    connect(invertButton_, &QPushButton::clicked, this, [this] { setRights([](bool on) { return !on; }); });
    connect(newButton_, &QPushButton::clicked, this, &UsersWindow::newClicked);
    connect(saveButton_, &QPushButton::clicked, this, &UsersWindow::saveClicked);
    connect(changeButton_, &QPushButton::clicked, this, &UsersWindow::changeClicked);
    connect(deleteButton_, &QPushButton::clicked, this, &UsersWindow::deleteClicked);
    connect(activityButton_, &QPushButton::clicked, this, &UsersWindow::activityClicked);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::accept);

    // Only ADMIN adds and deletes users and gives rights; the others change their own password and names.
    const bool admin = isAdmin();
    for (QWidget* w : std::initializer_list<QWidget*>{newButton_, deleteButton_, selectAllButton_, clearAllButton_,
                                                      invertButton_, rightsGroup_})
        w->setEnabled(admin);
    help::bindF1(this, session_.home(), QStringLiteral("KULLANICI"));
    setBrowsing();
    reload(session_.user());
}

bool UsersWindow::isAdmin() const { return session_.user() == Users::kAdmin; }

void UsersWindow::reload(const QString& select) {
    const QSignalBlocker block(grid_);
    grid_->setRowCount(0);
    int selectRow = 0;
    for (const UserAccounts::Account& a : UserAccounts::visibleTo(session_.db(), session_.user())) {
        const int row = grid_->rowCount();
        grid_->insertRow(row);
        grid_->setItem(row, 0, new QTableWidgetItem(a.name));
        grid_->setItem(row, 1, new QTableWidgetItem(a.firstName));
        grid_->setItem(row, 2, new QTableWidgetItem(a.surname));
        if (a.name == select) selectRow = row;
    }
    if (grid_->rowCount() > 0) grid_->selectRow(selectRow);
    loadSelected();
}

QString UsersWindow::selectedName() const {
    const auto rows = grid_->selectionModel()->selectedRows();
    return rows.isEmpty() ? QString() : grid_->item(rows.first().row(), 0)->text();
}

void UsersWindow::loadSelected() {
    const auto account = UserAccounts::find(session_.db(), selectedName());
    nameBox_->setText(account ? account->name : QString());
    firstNameBox_->setText(account ? account->firstName : QString());
    surnameBox_->setText(account ? account->surname : QString());
    passwordBox_->clear();
    confirmBox_->clear();
    for (auto it = rights_.begin(); it != rights_.end(); ++it) it.value()->setChecked(account && account->right(it.key()));
}

void UsersWindow::setRights(const std::function<bool(bool)>& change) {
    for (QCheckBox* c : rights_) c->setChecked(change(c->isChecked()));
}

// Browsing: the grid in use, "K&aydet" off; the name is editable for ADMIN only.
void UsersWindow::setBrowsing() {
    entering_ = false;
    newButton_->setText(QStringLiteral("&Yeni Ekle"));
    saveButton_->setEnabled(false);
    changeButton_->setEnabled(true);
    deleteButton_->setEnabled(isAdmin());
    grid_->setEnabled(true);
    nameBox_->setReadOnly(!isAdmin());
}

void UsersWindow::newClicked() {
    if (entering_) {
        setBrowsing();
        loadSelected();
        return;
    }
    entering_ = true;
    saveButton_->setEnabled(true);
    deleteButton_->setEnabled(false);
    changeButton_->setEnabled(false);
    newButton_->setText(QStringLiteral("İptal"));
    for (QLineEdit* e : {nameBox_, passwordBox_, confirmBox_, firstNameBox_, surnameBox_}) e->clear();
    nameBox_->setReadOnly(false);
    grid_->setEnabled(false);
    setRights([](bool on) { return !on; });
    nameBox_->setFocus();
}

bool UsersWindow::validate() {
    if (nameBox_->text().trimmed().isEmpty()) {
        desk::error(this, kMissing, QStringLiteral("Kullanıcı adı alanını boş bırakamazsınız. Lütfen bir kullanıcı adı giriniz..!"));
        nameBox_->setFocus();
        return false;
    }
    if (passwordBox_->text().isEmpty()) {
        desk::error(this, kMissing, QStringLiteral("Parolayı boş bırakamazsınız. Lütfen bir parola giriniz..!"));
        passwordBox_->setFocus();
        return false;
    }
    if (passwordBox_->text().trimmed() != confirmBox_->text().trimmed()) {
        desk::error(this, kMissing,
                    QStringLiteral("Girmiş olduğunuz parolayla onay parolası farklı. Lütfen parolayı tekrarlayınız..!"));
        passwordBox_->setFocus();
        return false;
    }
    return true;
}

UserAccounts::Account UsersWindow::typed() const {
    UserAccounts::Account a{nameBox_->text().trimmed(), firstNameBox_->text().trimmed(), surnameBox_->text().trimmed(), {}};
    for (auto it = rights_.begin(); it != rights_.end(); ++it) a.rights[it.key()] = it.value()->isChecked();
    return a;
}

bool UsersWindow::nameClashes(const QString& name, const QString& except) {
    if (!UserAccounts::nameTaken(session_.db(), name, except)) return false;
    desk::error(this, kClashTitle, kClashText);
    return true;
}

void UsersWindow::saveClicked() {
    if (!validate()) return;
    const UserAccounts::Account a = typed();
    if (nameClashes(a.name, {})) return;
    try {
        UserAccounts::add(session_.db(), a, passwordBox_->text());
    } catch (const db::DbError& e) {
        // Another workstation took the name in the meantime.
        if (!e.isDuplicateKey()) throw;
        desk::error(this, kClashTitle, kClashText);
        return;
    }
    setBrowsing();
    reload(a.name);
}

void UsersWindow::changeClicked() {
    const QString current = selectedName();
    if (current.isEmpty() || !validate()) return;
    const UserAccounts::Account a = typed();
    if (current == Users::kAdmin && a.name != Users::kAdmin) {
        desk::error(this, QStringLiteral("Uyarı"),
                    QStringLiteral("ADMIN kullanıcısının adı değiştirilemez. Bütün yetkiler bu kullanıcıdadır."));
        nameBox_->setFocus();
        return;
    }
    if (nameClashes(a.name, current)) return;
    UserAccounts::change(session_.db(), current, a, passwordBox_->text(), isAdmin());
    if (!isAdmin() && a.name != session_.user()) {
        session_.setUser(a.name);
        emit currentUserRenamed(session_.user());
    }
    reload(a.name);
}

void UsersWindow::deleteClicked() {
    const QString name = selectedName();
    if (name.isEmpty()) return;
    if (name == Users::kAdmin) {
        desk::error(this, QStringLiteral("Uyarı"),
                    QStringLiteral("ADMIN kullanıcısı silinemez. Bütün yetkiler bu kullanıcıdadır."));
        return;
    }
    if (!desk::ask(this, QStringLiteral("Kullanıcı Silme Onay"),
                   QStringLiteral("Seçili olan kullanıcıyı silmek üzeresiniz. Bu kullanıcı artık programa giremeyecek.\n"
                                  "Silme işlemine yinede devam etmek istiyor musunuz ?")))
        return;
    UserAccounts::remove(session_.db(), name);
    reload({});
}

void UsersWindow::activityClicked() {
    const QString name = selectedName();
    ActivityViewer viewer(session_.home(), name.isEmpty() ? session_.user() : name, this);
    viewer.exec();
}
