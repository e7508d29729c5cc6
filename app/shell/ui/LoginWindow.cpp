/*
 * Asks for a name and password and is accepted only after the database has confirmed them. Each
 * attempt runs the same path: connect anew, check the login, remember the name, close. A failed
 * step leaves the dialog open for another try, except that declining to correct the database path
 * rejects it. The connection is left in the session, where the rest of the program finds it after
 * a successful login.
 */
#include "LoginWindow.h"

#include "app/core/DatabaseAccess.h"
#include "app/core/Secret.h"
#include "app/core/Session.h"
#include "app/core/Users.h"
#include "app/shell/LastUser.h"
#include "app/ui/Desktop.h"
#include "app/ui/FileError.h"
#include "app/ui/Help.h"
#include "app/ui/widgets/Form.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

LoginWindow::LoginWindow(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setWindowTitle(QStringLiteral("Kullanıcı Girişi"));
    userBox_ = new QLineEdit(this);
    userBox_->setObjectName(QStringLiteral("userBox"));
    userBox_->setMaxLength(Users::kNameLength);
    passwordBox_ = new QLineEdit(this);
    passwordBox_->setObjectName(QStringLiteral("passwordBox"));
    passwordBox_->setMaxLength(Users::kPasswordLength);
    passwordBox_->setEchoMode(QLineEdit::Password);
    okButton_ = new QPushButton(QStringLiteral("&Tamam"), this);
    okButton_->setObjectName(QStringLiteral("okButton"));
    cancelButton_ = new QPushButton(QStringLiteral("İ&ptal"), this);
    cancelButton_->setObjectName(QStringLiteral("cancelButton"));
    // Enter belongs to the boxes: it moves on, and in the password box it logs in.
    for (QPushButton* b : {okButton_, cancelButton_}) b->setAutoDefault(false);

    auto* title = new QLabel(QStringLiteral("Lütfen kullanıcı adınızı ve parolanızı giriniz."), this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Kullanıcı Adı"), userBox_);
    form->addRow(QStringLiteral("Parola"), passwordBox_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(form);
    layout->addLayout(buttons);
    setMinimumWidth(340);

    // Enter in the name box only moves the focus; the login starts from the password box or the OK
    // button.
    connect(userBox_, &QLineEdit::returnPressed, passwordBox_, [this] { passwordBox_->setFocus(); });
    connect(passwordBox_, &QLineEdit::returnPressed, this, &LoginWindow::okClicked);
    connect(okButton_, &QPushButton::clicked, this, &LoginWindow::okClicked);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    help::bindF1(this, session_.home(), QStringLiteral("GIRIS"));
    // The name of the last login is filled in, so a returning user often needs to type only the
    // password.
    userBox_->setText(LastUser::read(session_.home()));
}

QString LoginWindow::userName() const { return userBox_->text(); }

void LoginWindow::setUserName(const QString& name) { userBox_->setText(name); }

void LoginWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    desk::centreOn(this);
}

// The event comes both when the window gains and when it loses activation, hence the
// isActiveWindow test. The focus returns to the name box also after a message box has closed.
void LoginWindow::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) userBox_->setFocus();
}

// Gives the session a fresh connection and returns true, or tells the user why not and returns
// false. Any connection of an earlier attempt is dropped first, so a retry after the path was
// corrected uses the current settings.
bool LoginWindow::connectDatabase() {
    session_.disconnect();
    try {
        session_.setConnection(DatabaseAccess::open(session_.home()));
        return true;
    } catch (const DatabaseAccess::Unusable& e) {
        // Reached but unusable: the path is right, so say what is wrong instead.
        desk::error(this, QStringLiteral("Veri Tabanı Bağlantı Hatası"), e.message());
        return false;
    } catch (const db::DbError&) {
        // On yes the settings program is started and this window stays open, so the user can press
        // OK again afterwards. On no the login is given up.
        const bool fixPath = desk::ask(
            this, QStringLiteral("Veri Tabanı Bağlantı Hatası"),
            QStringLiteral("Veri Tabanı Bağlantı Hatası.: Veri tabanının belirtildiği yol yanlış veya server kapalı."
                           "Veri tabanının yolunu şimdi belirtmek istermisiniz..?"));
        if (fixPath)
            Desktop::current().startProgram(
                QStringLiteral("\"%1\"").arg(session_.home().path(QStringLiteral("data/vetrin"))));
        else reject();
        return false;
    }
}

// The connection comes first because the login check queries the database. If it fails, the typed
// password is still in its box for the next try.
void LoginWindow::okClicked() {
    if (!connectDatabase()) return;
    const QString name = userBox_->text();
    // Stays false unless the check itself says otherwise. A check that could not be carried out
    // leaves through the return below, so it is not reported as a wrong name or password.
    bool valid = false;
    {
        // The box's text shares its characters with this copy: wiping it clears both.
        QString password = passwordBox_->text();
        // The inner block ends the password's lifetime before any message about a wrong login
        // appears, so the text is not kept while that message waits for an answer.
        const secret::Wiped wiped(password);
        passwordBox_->clear();
        if (!form::attempt(this, [&] { valid = Users::checkLogin(session_.db(), name, password); })) return;
    }
    if (!valid) {
        desk::error(this, QStringLiteral("Kullanıcı Giriş Hatası"),
                    QStringLiteral("Girmiş olduğunuz Kullanıcı Adı veya Parola yanlış. Lütfen Kullanıcı Adını ve "
                                   "Parolasını giriniz..."));
        userBox_->setFocus();
        return;
    }
    QString error;
    // Failing to remember the name is reported but does not stop the login; it only affects what
    // the next start fills in.
    if (!LastUser::write(session_.home(), name, &error)) showFileError(this, LastUser::file(session_.home()), error);
    accept();
}
