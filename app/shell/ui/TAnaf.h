#pragma once
// The main window: menus, tool bar, status bar and the side panel. Its first show
// runs the login; closing it may take the database backup; its destruction marks an
// orderly end in the run marker.
//
// Windows of other parts are wired with one call each, e.g.
//     anaf.setCommand(TAnaf::Command::WorkGroups, [&](QWidget* p) { TGrupF w(session, p); w.exec(); });
// Until then their items are present but disabled. The permission check named in the
// menu table runs before the opener.

#include "MainMenu.h"

#include <QMainWindow>

#include <functional>
#include <map>
#include <memory>

class HoverLink;
class QAction;
class QLabel;
class QPrinter;
class QTextBrowser;
class Session;

class TAnaf : public QMainWindow {
    Q_OBJECT
public:
    using Command = MainMenu::Command;
    using Opener = std::function<void(QWidget* parent)>;

    explicit TAnaf(Session& session, QWidget* parent = nullptr);
    ~TAnaf() override;

    // Wires a command to what it opens and enables its menu item and tool button.
    void setCommand(Command c, Opener open);
    // What the menu item does: the permission check, then the opener.
    void run(Command c);

    QAction* menuAction(Command c) const;
    QAction* toolAction(Command c) const;  // nullptr when the command has no tool button
    QString panelText(int panel) const;    // status bar panels 0 to 4
    // The printer chosen with "Yazıcı Ayarları".
    QPrinter& printer();

public slots:
    // The first show's work: the new-database offer, the login, then completeLogin.
    // When the login is cancelled the window closes and the program ends.
    void startSession();
    // After a successful login: status bar, current user, the log entry, the side panel.
    void completeLogin(const QString& user);
    // Status bar panel 2, "Firma : " and the active company; the definitions windows
    // call it when the companies change.
    void refreshCompanyPanel();
    // Status bar panel 3.
    void showUser(const QString& user);

signals:
    // A user has logged in (Session::user() names them).
    void loggedIn();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void buildMenus();
    void buildToolBar();
    void buildStatusBar();
    void buildCentre();
    void wireOwnCommands();
    void updateCommand(Command c);
    void setAutoBackup(bool on);
    void printerSetup();
    void startFromSettings(const QString& key, const QString& fallback = {});
    void startBackupTool();
    static const std::vector<std::pair<Command, QString>>& controlPanelItems();
    static QString desktopProgram(const QString& key);
    void updateControlPanelItems();
    void startKestrom();
    // First start: a missing local database is offered and created; true when it was.
    bool offerNewDatabase();
    void loadSidePanel();
    void sidePanelLoaded();

    Session& session_;
    std::map<Command, QAction*> menuActions_;
    std::map<Command, QAction*> toolActions_;
    std::map<Command, Opener> openers_;
    QLabel* panels_[5] = {};
    HoverLink* linkLabel_ = nullptr;
    QTextBrowser* webView_ = nullptr;
    std::unique_ptr<QPrinter> printer_;
    bool startScheduled_ = false;
    bool started_ = false;  // the login has run or is running
    bool loggedIn_ = false;
    bool closed_ = false;
};
