#pragma once
// "Terminalden Gelen Bilgileri Aktar": imports a terminal's transfer file by a
// chosen terminal profile and shows the counters, the accepted lines and the
// rejected lines with their reasons while the run goes on.
//
// The window opens after the SGBA permission check of its caller. The terminal
// profiles window and the help page are the caller's: setProfilesWindow() and
// setHelp() give the window what "Saat Aktarim Ayarlari" and
// "Yardim Almak Için Tiklayiniz" open.
//
// The lists fill while the run goes on: the lines are appended in batches and the
// counters and the progress bar shown a few times a second, so the window imports
// about as fast as the command line does.

#include "ImportLists.h"

#include "app/core/Run.h"
#include "terminal/ImportEngine.h"
#include "terminal/TransferProfile.h"

#include <QDialog>
#include <QElapsedTimer>

#include <array>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTableView;
class Session;

class Taktarf : public QDialog, private terminal::ImportListener, private run::Progress {
    Q_OBJECT
public:
    explicit Taktarf(Session& session, QWidget* parent = nullptr);

    // Shows the terminal profiles window modally ("Saat Aktarim Ayarlari", ADMIN only).
    void setProfilesWindow(std::function<void()> show) { showProfiles_ = std::move(show); }
    // How often the lists, the counters and the progress bar are shown during a run.
    void setShowInterval(int ms) { showEvery_ = ms; }
    // Opens the help topic ("SGBA").
    void setHelp(std::function<void(const QString& topic)> show) { showHelp_ = std::move(show); }

    QLineEdit* fileNameEdit;    // "Dosya Adi"
    QLineEdit* lastImportEdit;  // "En son Aktarma Tarihi ve Saati"
    QComboBox* profileBox;      // "Aktarma Isleminde Kullanilacak Saat"
    QLineEdit* toleranceEdit;   // "Tolerans"
    QProgressBar* progressBar;
    std::array<QLabel*, terminal::kCounterCount> counterLabels;  // in the order of terminal::Counter
    QListView* acceptedList;
    terminal::PackedTableModel* acceptedLines;
    QTableView* rejectedGrid;  // raw line, reason, offending value
    terminal::PackedTableModel* rejectedLines;
    QListWidget* notesList;           // what the terminal library and the run's files had to say
    QPushButton* importButton;        // "&Aktar"
    QPushButton* readTerminalButton;  // "Term. Okut"
    QPushButton* openTransferButton;  // "Bilgilerin Aktarilacagi Dosyayi Aç"
    QPushButton* openErrorsButton;    // "Hatali Kayitlar Dosyasini Aç"
    QPushButton* profilesButton;      // "Saat Aktarim Ayarlari"
    QPushButton* helpButton;          // "Yardim Almak Için Tiklayiniz"
    QPushButton* closeButton;         // "Kapa&t"

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildWindow();
    void loadProfiles();
    void selectDefaultProfile();
    void chooseProfile(const QString& name);
    void clearRun();
    void startImport();
    void readTerminal();
    void openInEditor(const QString& file);
    void openProfiles();
    int tolerance() const;
    void showCounts(const terminal::ImportCounts& counts);
    void showProgress(bool withLists = true);
    void fitRejectedColumns();

    // The import's listener.
    void started(int lineCount) override;
    void rejected(const terminal::RejectedLine& line, const terminal::ImportCounts& counts) override;
    void accepted(const QString& line, const terminal::ImportCounts& counts) override;
    // The run's progress.
    void total(int count) override;
    void done(int count) override;
    void note(const QString& line) override;
    bool stopRequested() override;

    Session& session_;
    std::optional<terminal::TransferProfile> profile_;
    bool running_ = false;
    terminal::ImportCounts counts_;
    int linesDone_ = 0;
    QElapsedTimer sinceShown_, listsShown_;
    int showEvery_ = 100;  // ms
    std::function<void()> showProfiles_;
    std::function<void(const QString&)> showHelp_;
};
