/*
 * Lets the user point the program at a local database file or at a database on a server, try the
 * connection and store the choice. The constructor splits the stored path into the boxes, and the
 * two radio buttons decide which boxes count. Testing and saving both go through complete() and
 * then typed(), so they work on the same checked input. A test uses the typed location without
 * storing it; a save writes the settings and closes the window only on success.
 */
#include "DatabasePathWindow.h"

#include "DatabaseLocation.h"

#include "app/core/DatabaseAccess.h"
#include "app/core/Settings.h"
#include "app/ui/Desktop.h"
#include "data/Connection.h"

#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The settings section that saveClicked writes its keys to.
const QString kDatabase = QStringLiteral("Database");

QPushButton* button(const QString& caption, const char* name, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    // Keeps Enter in a text box from pressing a button, which in a QDialog would be auto-default.
    b->setAutoDefault(false);
    return b;
}

QLineEdit* box(const char* name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMinimumWidth(320);
    return e;
}

}  // namespace

DatabasePathWindow::DatabasePathWindow(Home home, QWidget* parent) : QDialog(parent), home_(std::move(home)) {
    setWindowTitle(QStringLiteral("Veri Tabanı Yolu"));
    const QString current = Settings(home_).databasePath();
    currentLabel_ = new QLabel(QStringLiteral("Şu anki yol: %1").arg(current), this);
    currentLabel_->setObjectName(QStringLiteral("currentLabel"));
    currentLabel_->setWordWrap(true);
    // Lets the user mark and copy the path.
    currentLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    localRadio_ = new QRadioButton(QStringLiteral("Bu bilgisayardaki veri tabanı dosyası"), this);
    localRadio_->setObjectName(QStringLiteral("localRadio"));
    serverRadio_ = new QRadioButton(QStringLiteral("Veri tabanı sunucusu (TCP/IP)"), this);
    serverRadio_->setObjectName(QStringLiteral("serverRadio"));

    fileBox_ = box("fileBox", this);
    browseButton_ = button(QStringLiteral("..."), "browseButton", this);
    browseButton_->setMaximumWidth(40);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(fileBox_, 1);
    fileRow->addWidget(browseButton_);

    serverBox_ = box("serverBox", this);
    serverBox_->setPlaceholderText(QStringLiteral("sunucu veya sunucu/port"));
    serverPathBox_ = box("serverPathBox", this);
    serverPathBox_->setPlaceholderText(QStringLiteral("/var/lib/firebird/data/Database.gdb"));
    auto* serverForm = new QFormLayout;
    serverForm->addRow(QStringLiteral("Sunucu"), serverBox_);
    serverForm->addRow(QStringLiteral("Sunucudaki yol"), serverPathBox_);

    auto* where = new QGroupBox(QStringLiteral(" Veri Tabanı "), this);
    auto* whereLayout = new QVBoxLayout(where);
    whereLayout->addWidget(localRadio_);
    whereLayout->addLayout(fileRow);
    whereLayout->addSpacing(8);
    whereLayout->addWidget(serverRadio_);
    whereLayout->addLayout(serverForm);

    testButton_ = button(QStringLiteral("Bağlantıyı &Dene"), "testButton", this);
    saveButton_ = button(QStringLiteral("&Kaydet"), "saveButton", this);
    closeButton_ = button(QStringLiteral("Kapa&t"), "closeButton", this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(testButton_);
    buttons->addStretch();
    buttons->addWidget(saveButton_);
    buttons->addWidget(closeButton_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(currentLabel_);
    layout->addWidget(where);
    layout->addLayout(buttons);

    // Decides the starting mode: "db1/3051:/data/a.gdb" selects the server button and fills both
    // server boxes, a plain file path selects the local button and leaves the server box empty.
    const DatabaseLocation location = DatabaseLocation::parse(current);
    (location.remote ? serverRadio_ : localRadio_)->setChecked(true);
    (location.remote ? serverPathBox_ : fileBox_)->setText(QDir::toNativeSeparators(location.path));
    serverBox_->setText(location.server);
    // Called by hand because the radio buttons were set before their signal was connected.
    showMode();

    // One button's signal is enough: the two exclude each other, so localRadio_ toggles at each
    // change of mode.
    connect(localRadio_, &QRadioButton::toggled, this, &DatabasePathWindow::showMode);
    connect(browseButton_, &QPushButton::clicked, this, &DatabasePathWindow::browseClicked);
    connect(testButton_, &QPushButton::clicked, this, &DatabasePathWindow::testClicked);
    connect(saveButton_, &QPushButton::clicked, this, [this] {
        // A save that was refused or failed leaves the window open with the input intact.
        if (saveClicked()) accept();
    });
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);
}

// Boxes of the other mode are disabled but not cleared, so switching back and forth loses no text.
void DatabasePathWindow::showMode() {
    const bool local = localRadio_->isChecked();
    fileBox_->setEnabled(local);
    browseButton_->setEnabled(local);
    serverBox_->setEnabled(!local);
    serverPathBox_->setEnabled(!local);
}

void DatabasePathWindow::browseClicked() {
    // The dialog opens at the file already typed, or in the home's Data folder when the box is
    // empty.
    const QString start = fileBox_->text().isEmpty() ? home_.path(QStringLiteral("Data")) : fileBox_->text();
    const QString file = Desktop::current().openFileName(
        this, QStringLiteral("Veri Tabanı Dosyası"), start,
        QStringLiteral("Veri tabanı dosyaları (*.gdb *.fdb *.GDB *.FDB);;Bütün dosyalar (*)"));
    // Empty means the dialog was cancelled, and the box keeps its text.
    if (!file.isEmpty()) fileBox_->setText(QDir::toNativeSeparators(file));
}

// Reads the boxes as they stand now, trimmed and with forward slashes. The server text is read in
// local mode too, where connectionString leaves it out.
DatabaseLocation DatabasePathWindow::typed() const {
    DatabaseLocation l;
    l.remote = serverRadio_->isChecked();
    l.server = serverBox_->text().trimmed();
    l.path = QDir::fromNativeSeparators((l.remote ? serverPathBox_ : fileBox_)->text().trimmed());
    return l;
}

// Checks that the chosen mode has what it needs: a server name only in server mode, a path in
// both. The first gap is reported and its box gets the focus, so the user can type at once.
bool DatabasePathWindow::complete() {
    const DatabaseLocation l = typed();
    const QString title = QStringLiteral("Eksik Alan Bilgisi");
    if (l.remote && l.server.isEmpty()) {
        desk::error(this, title, QStringLiteral("Sunucunun adını giriniz..!"));
        serverBox_->setFocus();
        return false;
    }
    if (l.path.isEmpty()) {
        desk::error(this, title, QStringLiteral("Veri tabanının yolunu giriniz..!"));
        (l.remote ? serverPathBox_ : fileBox_)->setFocus();
        return false;
    }
    return true;
}

bool DatabasePathWindow::testClicked() {
    if (!complete()) return false;
    const DatabaseLocation l = typed();
    // User and password come from the settings and only the path is replaced, which lets a new
    // location be tried before it is saved.
    db::ConnectionParams params = DatabaseAccess::connectionParams(home_);
    params.path = l.connectionString();
    // Asked only for a server when the settings hold no password; a local file is opened without a
    // question.
    if (l.remote && params.password.isEmpty()) {
        // Only for this test: the password is never written anywhere.
        const auto password =
            Desktop::current().text(this, QStringLiteral("Bağlantı Testi"),
                                    QStringLiteral("%1 kullanıcısının sunucu parolası").arg(params.user), true);
        // A cancelled question ends the test without a message. An empty answer is different: it
        // is used as the password.
        if (!password) return false;
        params.password = *password;
    }
    try {
        // The returned connection is not kept; the test only asks whether opening throws a
        // DbError.
        db::Connection::open(params);
    } catch (const db::DbError& e) {
        desk::error(this, QStringLiteral("Veri Tabanı Bağlantı Hatası"), e.message());
        return false;
    }
    desk::info(this, QStringLiteral("Bağlantı Testi"), QStringLiteral("Veri tabanına bağlanıldı."));
    return true;
}

bool DatabasePathWindow::saveClicked() {
    if (!complete()) return false;
    const DatabaseLocation l = typed();
    const Settings s(home_);
    // The writes below are joined with &&, so the first failure stops the rest and its text is
    // what the message shows. For the server "db1/3051" and the path "/data/a.gdb", Path becomes
    // "db1/3051:/data/a.gdb", ServerStatus 1, Server "db1/3051" and Folder "/data/a.gdb". A local
    // file gives ServerStatus 0 and leaves the Server key as it was.
    QString error;
    // Path for the connection; ServerStatus, Server and Folder name the same database
    // for the backup on exit and the backup tools.
    const bool written = s.setText(kDatabase, QStringLiteral("Path"), l.connectionString(), &error) &&
                         s.setInteger(kDatabase, QStringLiteral("ServerStatus"), l.remote ? 1 : 0, &error) &&
                         (!l.remote || s.setText(kDatabase, QStringLiteral("Server"), l.server, &error)) &&
                         s.setText(kDatabase, QStringLiteral("Folder"), l.path, &error);
    if (!written) {
        desk::error(this, QStringLiteral("Dosya Hatası"),
                    QDir::toNativeSeparators(s.file()) + QLatin1Char('\n') + error);
        return false;
    }
    // Reads the path again through a new Settings object, so the label shows what the settings now
    // give, not what was typed.
    currentLabel_->setText(QStringLiteral("Şu anki yol: %1").arg(Settings(home_).databasePath()));
    desk::info(this, QStringLiteral("Veri Tabanı Yolu"), QStringLiteral("Veri tabanının yolu kaydedildi."));
    return true;
}
