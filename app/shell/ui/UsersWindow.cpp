/*
 * Lets ADMIN manage the user accounts and their rights, and other users their own details. The
 * list, the buttons and the add, change and delete steps run in a DefinitionWindow, which calls
 * back through the functions bound in the constructor. A chosen row goes through showAccount()
 * into the boxes, and typed() collects them again for saving. The passwords take a separate way,
 * read straight from their boxes when an account is added or changed. The check boxes are kept by
 * right key in rights_, which showing, reading and bulk selection share.
 */
#include "UsersWindow.h"

#include "ActivityViewer.h"
#include "app/core/Session.h"
#include "app/core/Users.h"
#include "app/ui/Help.h"
#include "app/ui/widgets/RecordGrid.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* button(const QString& caption, const char* name, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    // Push buttons in a QDialog are auto-default; without this, Enter in a text box could press
    // one of them.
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

// The key serves as check-box name, as key in rights_ and in the account's rights, and as
// permission in the MainMenu table, so renaming one means changing it there too. The list order
// fixes the place in the grid.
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

// The bound functions use boxes that are created further down. That works because they read the
// members when called, so nothing may call them before the boxes exist; load() therefore comes
// last.
UsersWindow::UsersWindow(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setWindowTitle(QStringLiteral("Kullanıcı Bilgileri"));
    using UserAccounts::Account;
    DefinitionBinding<Account> b;
    b.list = [this] { return UserAccounts::visibleTo(session_.db(), session_.user()); };
    b.columns = [](const Account& a) { return QStringList{a.name, a.firstName, a.surname}; };
    b.preferredKey = [this] { return session_.user(); };
    b.add = [this](const Account& a) {
        return UserAccounts::addChecked(session_.db(), a, passwordEdit->text(), confirmEdit->text());
    };
    // shown is the row as listed and a what was typed; the old name finds the account even when
    // the typed one differs.
    b.change = [this](const Account& shown, const Account& a) { return change(shown, a); };
    b.mayRemove = [](const Account& shown) { return UserAccounts::checkRemove(shown.name); };
    b.remove = [this](const Account& shown) { UserAccounts::remove(session_.db(), shown.name); };
    b.show = [this](const Account& a) { showAccount(a); };
    b.typed = [this] { return typed(); };
    b.clear = [this] { showAccount({}); };
    // Entering keeps the rights of the row shown, turned over.
    b.enter = [this] {
        for (QLineEdit* e : {nameEdit, passwordEdit, confirmEdit, firstNameEdit, surnameEdit}) e->clear();
        // With only RAPOR ticked in the row shown, the new account starts with the other eleven
        // rights ticked and RAPOR clear.
        setRights([](bool on) { return !on; });
        nameEdit->setFocus();
    };
    b.focusOf = [this](int field) -> QWidget* {
        switch (field) {
        case UserAccounts::Name: return nameEdit;
        case UserAccounts::Password: return passwordEdit;
        // The other fields have no box to receive the focus.
        default: return nullptr;
        }
    };
    DefinitionCycle::Options o;
    o.actions.buttons =
        DefinitionActions::Delete | DefinitionActions::Change | DefinitionActions::New | DefinitionActions::Save;
    o.headers = {QStringLiteral("Kullanıcı Adı"), QStringLiteral("Adı"), QStringLiteral("Soyadı")};
    o.gridName = QStringLiteral("userGrid");
    o.questionTitle = QStringLiteral("Kullanıcı Silme Onay");
    o.removeQuestion = QStringLiteral(
        "Seçili olan kullanıcıyı silmek üzeresiniz. Bu kullanıcı artık programa giremeyecek.\n"
        "Silme işlemine yinede devam etmek istiyor musunuz ?");
    o.showAdded = true;
    cycle_ = new DefinitionWindow<Account>(this, std::move(b), std::move(o));
    grid = cycle_->grid();
    grid->setMinimumWidth(320);
    actions = cycle_->actions();

    // The limits hold for setText() too: a stored name of more than 10 characters would be cut
    // when shown.
    nameEdit = box("nameBox", 10, this);
    passwordEdit = box("passwordBox", UserAccounts::kMaxPasswordLength, this);
    confirmEdit = box("confirmBox", UserAccounts::kMaxPasswordLength, this);
    for (QLineEdit* p : {passwordEdit, confirmEdit}) p->setEchoMode(QLineEdit::Password);
    firstNameEdit = box("firstNameBox", 15, this);
    surnameEdit = box("surnameBox", 20, this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Kullanıcı Adı"), nameEdit);
    form->addRow(QStringLiteral("Parola"), passwordEdit);
    form->addRow(QStringLiteral("Parola Onay"), confirmEdit);
    form->addRow(QStringLiteral("Adı"), firstNameEdit);
    form->addRow(QStringLiteral("Soyadı"), surnameEdit);

    rightsGroup = new QGroupBox(QStringLiteral(" Kullanıcı Yetkileri "), this);
    rightsGroup->setObjectName(QStringLiteral("rightsGroup"));
    auto* rightsLayout = new QGridLayout(rightsGroup);
    int i = 0;
    for (const auto& [key, caption] : rightCaptions()) {
        auto* c = new QCheckBox(caption, rightsGroup);
        c->setObjectName(key);
        rights_[key] = c;
        // Fills downwards, six to a column: YPLAN is number 7 counted from 0, so it lands in row 1
        // of column 1.
        rightsLayout->addWidget(c, i % 6, i / 6);
        ++i;
    }

    selectAllButton = button(QStringLiteral("Tümünü Seç"), "selectAllButton", this);
    clearAllButton = button(QStringLiteral("Tümünü İptal Et"), "clearAllButton", this);
    invertButton = button(QStringLiteral("Seçimi Ters Çevir"), "invertButton", this);
    auto* selection = new QHBoxLayout;
    selection->addWidget(selectAllButton);
    selection->addWidget(clearAllButton);
    selection->addWidget(invertButton);
    selection->addStretch();

    auto* details = new QVBoxLayout;
    details->addLayout(form);
    details->addWidget(rightsGroup);
    details->addLayout(selection);
    details->addStretch();
    cycle_->layOutListAndDetails(this, details);
    activityButton = button(QStringLiteral("Kullanıcı Bilgileri"), "activityButton", this);
    actions->row()->insertWidget(0, activityButton);

    connect(selectAllButton, &QPushButton::clicked, this, [this] { setRights([](bool) { return true; }); });
    connect(clearAllButton, &QPushButton::clicked, this, [this] { setRights([](bool) { return false; }); });
    connect(invertButton, &QPushButton::clicked, this, [this] { setRights([](bool on) { return !on; }); });
    connect(activityButton, &QPushButton::clicked, this, &UsersWindow::showActivity);

    // Only ADMIN adds and deletes users and gives rights; the others change their own
    // password and names.
    const bool admin = isAdmin();
    // Disabling the group stops clicks only. showAccount() still sets the boxes and typed() still
    // reads them, so a user without these controls hands back the rights that were shown.
    for (QWidget* w : std::initializer_list<QWidget*>{selectAllButton, clearAllButton, invertButton, rightsGroup})
        w->setEnabled(admin);
    if (!admin) actions->setAllowed(DefinitionActions::Change | DefinitionActions::Save);
    nameEdit->setReadOnly(!admin);
    help::bindF1(this, session_.home(), QStringLiteral("KULLANICI"));
    // Last, because showing the first row needs the boxes, the rights and the allowed buttons in
    // place.
    cycle_->load();
}

bool UsersWindow::isAdmin() const { return session_.user() == Users::kAdmin; }

// A row is shown without its password.
void UsersWindow::showAccount(const UserAccounts::Account& a) {
    nameEdit->setText(a.name);
    firstNameEdit->setText(a.firstName);
    surnameEdit->setText(a.surname);
    passwordEdit->clear();
    confirmEdit->clear();
    // Sets each box, ticked or not, so no tick of the previous row stays behind.
    for (auto it = rights_.begin(); it != rights_.end(); ++it) it.value()->setChecked(a.right(it.key()));
}

// The function gets the present state of a box and returns the new one. Select and clear ignore
// it, invert negates it.
void UsersWindow::setRights(const std::function<bool(bool)>& change) {
    for (QCheckBox* c : rights_) c->setChecked(change(c->isChecked()));
}

// Names are trimmed. Each right gets an entry, false ones included, so the result describes the
// full set and not just what is ticked. The passwords are left out; add and change read them
// untrimmed from their boxes.
UserAccounts::Account UsersWindow::typed() const {
    UserAccounts::Account a{
        nameEdit->text().trimmed(), firstNameEdit->text().trimmed(), surnameEdit->text().trimmed(), {}};
    for (auto it = rights_.begin(); it != rights_.end(); ++it) a.rights[it.key()] = it.value()->isChecked();
    return a;
}

// Returns the refusal, or nullopt when the change was made; after a refusal the session stays
// untouched.
Check UsersWindow::change(const UserAccounts::Account& shown, const UserAccounts::Account& a) {
    if (Check refused = UserAccounts::changeChecked(session_.db(), shown.name, a, passwordEdit->text(),
                                                    confirmEdit->text(), isAdmin()))
        return refused;
    // ADMIN edits other people's rows, so the session must not follow those names. For anyone else
    // the row is their own, and the session has to carry the new name for later permission checks.
    // It is set before the signal, so that listeners reading the session see it.
    if (!isAdmin() && a.name != session_.user()) {
        session_.setUser(a.name);
        emit currentUserRenamed(session_.user());
    }
    return std::nullopt;
}

void UsersWindow::showActivity() {
    const UserAccounts::Account* shown = cycle_->shown();
    // shown() can be null, for instance when no row is chosen; the activity of the logged-in user
    // is then displayed.
    ActivityViewer viewer(session_.home(), shown ? shown->name : session_.user(), this);
    viewer.exec();
}
