/*
 * Builds the main window from the MainMenu tables and runs the session from login to exit. Menu
 * items and tool buttons lead to run(), which checks the permission and calls the opener stored by
 * setCommand(); the automatic backup item is a tick box with its own slot. The first show
 * schedules startSession(), which may create a database, asks for the login and then either closes
 * the window or goes on to completeLogin(). The flags started_, loggedIn_ and closed_ keep the
 * login, the user-dependent locks and the exit work from running twice or too early. The session
 * is held by reference and must outlive the window, whose destructor still uses it.
 */
#include "TAnaf.h"

#include "AboutWindow.h"
#include "HoverLink.h"
#include "LogEvent.h"
#include "LoginWindow.h"
#include "UsersWindow.h"
#include "app/core/DatabaseAccess.h"
#include "app/core/ProductTexts.h"
#include "app/core/Secret.h"
#include "app/core/Session.h"
#include "app/core/Settings.h"
#include "app/core/TurkishTexts.h"
#include "app/core/Users.h"
#include "app/shell/ExitBackup.h"
#include "app/shell/RunMarker.h"
#include "app/ui/Desktop.h"
#include "app/ui/FileError.h"
#include "app/ui/Help.h"
#include "app/ui/Permission.h"
#include "app/ui/widgets/Form.h"
#include "definitions/Companies.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPrinter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QString kNotYet = QStringLiteral("Bu pencere henüz kullanılamıyor.");
const QString kAbnormalEnd = QStringLiteral(
    "Bir önceki girişinizde programı normal olmayan yollardan sonlandırdığınızı tespit edildi.!!!\n"
    "Bu durum veriler üzerinde ciddi hatalara neden olmuş olabilir. Programı kullanmadan önce yedek almanız "
    "önerilir.\nAksi halde verileriniz geri alınamayacak şekilde zarar görebilir.\n"
    "Lütfen daha fazla bilgi için sistem yöneticiniz ile görüşünüz.\n\nHata Kodu : KIVREL");
const QString kNewDatabase = QStringLiteral("Yeni Veri Tabanı");

// For command lines: the quotes keep a path with spaces together as one word.
QString quoted(const QString& path) { return QStringLiteral("\"%1\"").arg(path); }

}  // namespace

// The menus and the tool bar must exist before wireOwnCommands(), which looks their actions up to
// enable or disable them. Restoring the backup tick with setChecked() does not emit triggered, so
// it does not write the setting back.
TAnaf::TAnaf(Session& session, QWidget* parent) : QMainWindow(parent), session_(session) {
    setObjectName(QStringLiteral("TAnaf"));
    buildMenus();
    buildToolBar();
    buildStatusBar();
    buildCentre();
    wireOwnCommands();

    // Dates are written and read as dd.MM.yyyy everywhere by the program's own
    // formats, so no process-wide date separator is set here.
    menuActions_.at(Command::AutoBackup)->setChecked(Settings(session_.home()).autoBackup());
    // The marker left by the previous run has to be read before markRunning() sets the one for
    // this run. A marker that cannot be written is reported, and the start goes on.
    if (RunMarker::previousRunEndedAbnormally(session_.home()))
        desk::error(this, QStringLiteral("Uyarı"), kAbnormalEnd);
    QString error;
    if (!RunMarker::markRunning(session_.home(), &error)) showFileError(this, RunMarker::file(session_.home()), error);
    setWindowTitle(product::kTitle);
    resize(1024, 700);
}

// The end is marked here and not in closeEvent(), so a process that is killed never marks it. The
// error box gets no parent because this window is already being destroyed.
TAnaf::~TAnaf() {
    QString error;
    if (!RunMarker::markEnded(session_.home(), &error)) showFileError(nullptr, RunMarker::file(session_.home()), error);
}

void TAnaf::buildMenus() {
    for (const MainMenu::Menu& m : MainMenu::menus()) {
        QMenu* menu = menuBar()->addMenu(m.caption);
        // QMenu hides the tool tips of its actions by default; without this the reasons given on
        // disabled items would not be seen.
        menu->setToolTipsVisible(true);
        for (Command c : m.items) {
            QAction* a = menu->addAction(MainMenu::item(c).caption);
            // The name comes from the enum position, so WorkGroups is "menu7" here and "tool7" on
            // the bar. Inserting a command earlier in the enum shifts the names after it.
            a->setObjectName(QStringLiteral("menu%1").arg(int(c)));
            menuActions_[c] = a;
            if (c == Command::Help) a->setShortcut(Qt::Key_F1);
            // This item is a setting, not something to open: its new tick state goes straight to
            // setAutoBackup(), and it needs no opener.
            if (c == Command::AutoBackup) {
                a->setCheckable(true);
                connect(a, &QAction::triggered, this, &TAnaf::setAutoBackup);
            } else {
                connect(a, &QAction::triggered, this, [this, c] { run(c); });
            }
        }
    }
}

void TAnaf::buildToolBar() {
    QToolBar* bar = addToolBar(QStringLiteral("Araç Çubuğu"));
    bar->setObjectName(QStringLiteral("toolBar"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const MainMenu::ToolButton& b : MainMenu::toolButtons()) {
        QAction* a = bar->addAction(b.caption);
        a->setObjectName(QStringLiteral("tool%1").arg(int(b.command)));
        a->setToolTip(b.hint);
        toolActions_[b.command] = a;
        connect(a, &QAction::triggered, this, [this, c = b.command] { run(c); });
    }
}

void TAnaf::buildStatusBar() {
    for (int i = 0; i < 5; ++i) {
        panels_[i] = new QLabel(this);
        panels_[i]->setObjectName(QStringLiteral("panel%1").arg(i));
        panels_[i]->setFrameShape(QFrame::StyledPanel);
        panels_[i]->setContentsMargins(4, 0, 4, 0);
        // Only the last panel stretches, taking the width that the others leave for the connection
        // string.
        statusBar()->addWidget(panels_[i], i == 4 ? 1 : 0);
    }
}

void TAnaf::buildCentre() {
    auto* centre = new QWidget(this);
    auto* title = new QLabel(product::kTitle, centre);
    title->setObjectName(QStringLiteral("titleLabel"));
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    QFont f = title->font();
    f.setPointSizeF(f.pointSizeF() * 2.2);
    f.setBold(true);
    title->setFont(f);
    title->setStyleSheet(QStringLiteral("color: #1f4e8c;"));

    auto* side = new QWidget(centre);
    side->setObjectName(QStringLiteral("sidePanel"));
    side->setFixedWidth(300);
    // The link: blue and plain; red, bold and underlined under the mouse.
    linkLabel_ = new HoverLink(product::kWebAddress, product::kWebAddress, {Qt::blue, false, false},
                               {Qt::red, true, true}, side);
    linkLabel_->setObjectName(QStringLiteral("linkLabel"));
    webView_ = new QTextBrowser(side);
    webView_->setObjectName(QStringLiteral("webView"));
    // With this off a clicked link only emits anchorClicked, which passes it to the desktop, and
    // the panel keeps its own page.
    webView_->setOpenLinks(false);
    webView_->hide();
    connect(webView_, &QTextBrowser::anchorClicked, this,
            [](const QUrl& url) { Desktop::current().openWithDefault(url.toString()); });
    connect(webView_, &QTextBrowser::sourceChanged, this, &TAnaf::sidePanelLoaded);
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(8, 8, 8, 8);
    sideLayout->addWidget(linkLabel_);
    sideLayout->addWidget(webView_, 1);

    auto* layout = new QHBoxLayout(centre);
    layout->addWidget(title, 1);
    layout->addWidget(side);
    setCentralWidget(centre);
}

// Connects the commands this window can serve itself; other parts add theirs later through
// setCommand().
void TAnaf::wireOwnCommands() {
    setCommand(Command::PrinterSetup, [this](QWidget*) { printerSetup(); });
    // The key is copied by name into the lambda because C++17 does not let a lambda capture a
    // structured binding. desktopProgram() runs at each click, so a settings program installed
    // meanwhile is found.
    for (const auto& [command, key] : controlPanelItems())
        setCommand(command, [this, key = key](QWidget*) { startFromSettings(key, desktopProgram(key)); });
    setCommand(Command::Users, [this](QWidget* parent) {
        UsersWindow w(session_, parent);
        // A user who changes their own name would otherwise still see the old one in the status
        // bar.
        connect(&w, &UsersWindow::currentUserRenamed, this, &TAnaf::showUser);
        w.exec();
    });
    setCommand(Command::Calculator, [this](QWidget*) { startFromSettings(QStringLiteral("Calculator")); });
    setCommand(Command::Editor, [this](QWidget*) { startFromSettings(QStringLiteral("Editor")); });
    setCommand(Command::Backup, [this](QWidget*) { startBackupTool(); });
    setCommand(Command::DataTransfer, [this](QWidget*) {
        startFromSettings(QStringLiteral("Transfer"), quoted(session_.home().path(QStringLiteral("transfer"))));
    });
    setCommand(Command::About, [](QWidget* parent) {
        AboutWindow w(parent);
        w.exec();
    });
    setCommand(Command::Help, [this](QWidget* parent) { help::show(parent, session_.home(), QStringLiteral("MENU")); });
    setCommand(Command::Kestrom, [this](QWidget*) { startKestrom(); });
    // Visits the commands that have no opener yet, so that they start disabled with the kNotYet
    // hint. Kestrom is not in this map, but its setCommand() call has already updated its button.
    for (const auto& [c, a] : menuActions_) updateCommand(c);
    // Has to come after the loop: updateCommand() enables any wired command, and these three are
    // wired even when no program exists for them.
    updateControlPanelItems();
}

// A second call for the same command replaces its opener. The opener must be callable, since an
// empty one would still count as wired and enable the item.
void TAnaf::setCommand(Command c, Opener open) {
    openers_[c] = std::move(open);
    updateCommand(c);
}

void TAnaf::updateCommand(Command c) {
    // The tick box has no opener, so the code below would take it for unwired and disable it.
    if (c == Command::AutoBackup) return;
    const bool wired = openers_.count(c) != 0;
    // "Terminal Ayarları" belongs to ADMIN alone from the login on.
    const bool locked = c == Command::TerminalSettings && loggedIn_ && session_.user() != Users::kAdmin;
    // A command may be in one map only: Users has no tool button and Kestrom no menu item.
    for (auto* actions : {&menuActions_, &toolActions_}) {
        auto it = actions->find(c);
        if (it == actions->end()) continue;
        it->second->setEnabled(wired && !locked);
        if (!wired) it->second->setToolTip(kNotYet);
    }
    // Takes back the kNotYet hint that an earlier pass may have set. The at() below finds its
    // action because the bar was built from the same list.
    if (wired) {
        if (auto it = menuActions_.find(c); it != menuActions_.end()) it->second->setToolTip(MainMenu::item(c).caption);
        for (const MainMenu::ToolButton& b : MainMenu::toolButtons())
            if (b.command == c) toolActions_.at(c)->setToolTip(b.hint);
    }
}

// Shared by menu and tool bar, so both meet the same check. A refused permission ends here before
// the opener is looked up, and a command without an opener does nothing. The key is read inside
// form::attempt, together with the opener's own work.
void TAnaf::run(Command c) {
    form::attempt(this, [&] {
        const QString& key = MainMenu::item(c).permission;
        if (!key.isEmpty() && !permitted(this, session_, key)) return;
        auto it = openers_.find(c);
        if (it != openers_.end()) it->second(this);
    });
}

QAction* TAnaf::menuAction(Command c) const {
    auto it = menuActions_.find(c);
    return it == menuActions_.end() ? nullptr : it->second;
}

QAction* TAnaf::toolAction(Command c) const {
    auto it = toolActions_.find(c);
    return it == toolActions_.end() ? nullptr : it->second;
}

// The index must be 0 to 4; it is not checked.
QString TAnaf::panelText(int panel) const { return panels_[panel]->text(); }

// Made on first use and then kept, so what the user picks in printerSetup() applies to each later
// caller.
QPrinter& TAnaf::printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>();
    return *printer_;
}

// When the file cannot be written the tick stays as the user set it, and closeEvent() goes by the
// tick, so the choice still holds for this run. Another spelling of the key would leave the value
// stored so far behind.
void TAnaf::setAutoBackup(bool on) {
    QString error;
    if (!Settings(session_.home()).setBoolean(QStringLiteral("Options"), QStringLiteral("AuotoBackup"), on, &error))
        showFileError(this, Settings(session_.home()).file(), error);
}

void TAnaf::printerSetup() {
    if (!Desktop::current().printerAvailable()) {
        desk::info(this, QStringLiteral("Yazıcı Hatası"),
                   QStringLiteral("Sisteminizde tanımlı bir yazıcı bulunamadı..."));
        return;
    }
    Desktop::current().printerSetup(this, printer());
}

// An outside program from Tools/<key>; an empty command line does nothing, and
// whether it started is not checked.
void TAnaf::startFromSettings(const QString& key, const QString& fallback) {
    // Trimming makes an entry of blanks count as empty, so it starts nothing. Calculator and
    // Editor pass no fallback and depend on the settings entry.
    const QString commandLine = Settings(session_.home()).text(QStringLiteral("Tools"), key, fallback).trimmed();
    if (!commandLine.isEmpty()) Desktop::current().startProgram(commandLine);
}

// The backup tool below the program folder; a missing tool reports nothing.
void TAnaf::startBackupTool() {
    const QString tool = session_.home().path(QStringLiteral("yedek/yedekle"));
    if (QFileInfo(tool).isExecutable()) Desktop::current().startProgram(quoted(tool));
}

// Shared by wireOwnCommands() and updateControlPanelItems(), so the key that starts a program is
// also the key that decides whether its item is enabled.
const std::vector<std::pair<TAnaf::Command, QString>>& TAnaf::controlPanelItems() {
    static const std::vector<std::pair<Command, QString>> items = {
        {Command::DateTimeSettings, QStringLiteral("DateTime")},
        {Command::RegionalSettings, QStringLiteral("Regional")},
        {Command::DatabaseServerSettings, QStringLiteral("DatabaseServer")},
    };
    return items;
}

// This platform's settings program for Tools/DateTime and Tools/Regional, from the
// desktop found on the path; none for the database server, which has no panel here.
QString TAnaf::desktopProgram(const QString& key) {
    struct Panel {
        const char* program;
        const char* dateTime;
        const char* regional;
    };
    // The order is the preference: the first program found wins. A null page means that the row
    // offers nothing for that key.
    static const Panel panels[] = {{"gnome-control-center", "datetime", "region"},
                                   {"systemsettings", "kcm_clock", "kcm_regionandlang"},
                                   {"xfce4-settings-manager", nullptr, nullptr}};
    for (const Panel& p : panels) {
        // For Regional with only systemsettings installed in /usr/bin, the first row finds no
        // program and the second gives "/usr/bin/systemsettings" kcm_regionandlang, with the path
        // in quotes. Any other key, such as DatabaseServer, gets a null page in each row and ends
        // with an empty string.
        const char* page = key == QLatin1String("DateTime")   ? p.dateTime
                           : key == QLatin1String("Regional") ? p.regional
                                                              : nullptr;
        if (!page) continue;
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(p.program));
        if (!program.isEmpty()) return quoted(program) + QLatin1Char(' ') + QString::fromLatin1(page);
    }
    return {};
}

// The control-panel items are off, with a hint, while neither Tools/<key> nor the
// desktop offers a program.
void TAnaf::updateControlPanelItems() {
    for (const auto& [command, key] : controlPanelItems()) {
        QAction* a = menuAction(command);
        if (!a) continue;
        // The settings entry is tried first, and the path is searched only when that is blank.
        // This runs at construction and again at login, so an entry added later enables its item
        // at the next start.
        const bool available = !Settings(session_.home()).text(QStringLiteral("Tools"), key).trimmed().isEmpty() ||
                               !desktopProgram(key).isEmpty();
        a->setEnabled(available);
        a->setToolTip(available
                          ? MainMenu::item(command).caption
                          : QStringLiteral("Bu sistemde bunun için bir ayar programı bulunamadı: Data/Settings.ini "
                                           "dosyasının [Tools] bölümüne %1= ile programın komut satırını yazınız.")
                                .arg(key));
    }
}

void TAnaf::startKestrom() {
    Desktop::current().startProgram(quoted(session_.home().path(QStringLiteral("Kestrom100/Kestrom"))),
                                    {product::kKestromId});
}

// Qt sends a show event again when a hidden window returns, so the flags let only the first one
// start the login. The zero timer puts the login off until the event loop runs; its modal dialog
// would otherwise block inside this handler. started_ is tested again in the timer because
// startSession() or completeLogin() may have been called directly in between.
void TAnaf::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (started_ || startScheduled_) return;
    startScheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        if (!started_) startSession();
    });
}

// False covers several cases: no local file is missing, the user declines or cancels, or the
// creation fails. startSession() opens the login in each of them.
bool TAnaf::offerNewDatabase() {
    if (!DatabaseAccess::localDatabaseMissing(session_.home())) return false;
    const QString path = Settings(session_.home()).databasePath();
    if (!desk::ask(this, kNewDatabase,
                   QStringLiteral("Veri tabanı dosyası bulunamadı:\n%1\n\nBu yolda yeni, boş bir veri tabanı "
                                  "oluşturulsun mu?")
                       .arg(QDir::toNativeSeparators(path))))
        return false;
    const QString label = QStringLiteral(
                              "Bütün yetkileri olan ADMIN kullanıcısının parolasını iki kez yazınız "
                              "(en az %1, en çok %2 karakter).")
                              .arg(Users::kPasswordMinimum)
                              .arg(Users::kPasswordLength);
    // Only a password that is too short asks again. With exactly kPasswordMinimum characters it is
    // accepted, with one fewer the warning appears and the dialog returns. The upper limit is left
    // to the dialog.
    for (;;) {
        auto password = Desktop::current().newPassword(this, kNewDatabase, label, Users::kPasswordLength);
        if (!password) return false;
        // Declared after the password, so it is destroyed first and still refers to a live string,
        // on continue as well as on return.
        const secret::Wiped wiped(*password);
        if (password->size() < Users::kPasswordMinimum) {
            desk::warning(this, kNewDatabase,
                          QStringLiteral("Parola en az %1 karakter olmalı.").arg(Users::kPasswordMinimum));
            continue;
        }
        return form::attempt(this, [&] { DatabaseAccess::create(session_.home(), *password, false); });
    }
}

void TAnaf::startSession() {
    // Set before any dialog opens, because their nested event loops can deliver another show
    // event.
    started_ = true;
    const bool created = offerNewDatabase();
    LoginWindow login(session_, this);
    if (created) login.setUserName(Users::kAdmin);
    if (login.exec() != QDialog::Accepted) {
        showMinimized();
        // loggedIn_ is still false here, so closeEvent() takes no backup and logs no exit.
        close();
        return;
    }
    completeLogin(login.userName());
}

// The order matters: the session gets its user first, because the status bar, the TerminalSettings
// lock and the log entry depend on it. loggedIn_ must be set before updateCommand(), which applies
// that lock only after a login. Slots on loggedIn() run with user and panels ready, but before the
// entry is logged.
void TAnaf::completeLogin(const QString& user) {
    started_ = true;
    session_.setUser(user);
    loggedIn_ = true;
    panels_[1]->setText(QStringLiteral("Bugün : ") + turkish::longDate(QDate::currentDate()));
    refreshCompanyPanel();
    showUser(session_.user());
    panels_[4]->setText(session_.db().connectionString());
    updateCommand(Command::TerminalSettings);
    updateControlPanelItems();
    emit loggedIn();
    logEvent(this, session_, 1, QStringLiteral("Programa Girdi..."));
    loadSidePanel();
}

void TAnaf::refreshCompanyPanel() {
    // If the text cannot be read, setText() is not reached and the panel keeps what it showed.
    form::attempt(this, [&] { panels_[2]->setText(companies::statusText(session_.db())); });
}

void TAnaf::showUser(const QString& user) { panels_[3]->setText(QStringLiteral("Kullanıcı : ") + user); }

// The side panel's page stays hidden unless the page that loads is the product's own.
void TAnaf::loadSidePanel() {
    webView_->hide();
    webView_->setSource(QUrl::fromLocalFile(session_.home().path(product::kPanelPage)));
}

void TAnaf::sidePanelLoaded() { webView_->setVisible(webView_->documentTitle() == product::kPanelTitle); }

// The exit work runs once per login, however many close events arrive; closed_ is set first
// because the backup may show messages that process further events. The tick in the menu decides,
// not the stored setting. The event is accepted whatever the backup did, so a failure does not
// keep the window open.
void TAnaf::closeEvent(QCloseEvent* e) {
    if (loggedIn_ && !closed_) {
        closed_ = true;
        if (menuActions_.at(Command::AutoBackup)->isChecked()) {
            showMinimized();
            form::attempt(this, [&] { ExitBackup::run(session_.home(), QDate::currentDate()); });
        }
        logEvent(this, session_, 1, QStringLiteral("Programdan Çıktı..."));
    }
    e->accept();
}
