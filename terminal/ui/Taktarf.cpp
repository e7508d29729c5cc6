/*
 * Builds the import window and receives the calls of a running import. The import runs in the
 * window's own thread, inside startImport(): accepted(), rejected() and done() only store rows and
 * numbers, and stopRequested() shows them at intervals and lets waiting events through. Other
 * handlers can therefore run in the middle of an import; running_, the disabled import button and
 * a copy of the profile guard against a close, a second start and a change of profile. profile_
 * and the file name shown are set together when a profile is loaded, and a file picked by hand
 * replaces only the name.
 */
#include "Taktarf.h"

#include "terminal/ImportLogs.h"
#include "terminal/TransferImport.h"

#include "app/core/Session.h"
#include "app/core/Settings.h"
#include "app/core/Users.h"
#include "app/ui/Desktop.h"
#include "data/DbError.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace terminal;

namespace {

// Every reason a line can be rejected with: the reason column fits the longest.
const QStringList kReasons{
    QStringLiteral("Geçersiz Saat"),     QStringLiteral("Geçersiz Tarih"),      QStringLiteral("Tanımsız Kart"),
    QStringLiteral("Geçersiz Terminal"), QStringLiteral("Geçersiz M. Kartı"),   QStringLiteral("Kart Tekrarı"),
    QStringLiteral("Kart Tekrarı (M)"),  QStringLiteral("M. Kartı Süre Aşımı"), QStringLiteral("Geçersiz Karakter")};

// Push buttons in a QDialog are auto-default unless told otherwise, so Enter in a text field could
// press one of them, for instance the import. The object name lets a button be found by
// findChild().
QPushButton* button(const QString& caption, const char* name, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// buildWindow() comes first because the widget pointers have no value before it, and each later
// step writes to a widget. clearRun() needs both list models as well as the counter labels.
Taktarf::Taktarf(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    buildWindow();
    const Settings settings(session_.home());
    lastImportEdit->setText(settings.loadedDate());
    toleranceEdit->setText(settings.tolerance());
    loadProfiles();
    clearRun();
    profilesButton->setEnabled(session_.user() == Users::kAdmin);
}

void Taktarf::buildWindow() {
    setObjectName(QStringLiteral("Taktarf"));
    setWindowTitle(QStringLiteral("Terminalden Gelen Bilgileri Aktar"));
    auto* main = new QVBoxLayout(this);

    auto* fields = new QFormLayout;
    fileNameEdit = new QLineEdit(this);
    fileNameEdit->setObjectName(QStringLiteral("fileNameEdit"));
    fileNameEdit->setReadOnly(true);
    lastImportEdit = new QLineEdit(this);
    lastImportEdit->setObjectName(QStringLiteral("lastImportEdit"));
    lastImportEdit->setReadOnly(true);
    profileBox = new QComboBox(this);
    profileBox->setObjectName(QStringLiteral("profileBox"));
    profileBox->setToolTip(QStringLiteral("Verilerin Aktarilacagi Saat Tipi"));
    toleranceEdit = new QLineEdit(this);
    toleranceEdit->setObjectName(QStringLiteral("toleranceEdit"));
    // The mask takes at most two digits and neither demands them, so the box holds 0 to 99 or
    // nothing.
    toleranceEdit->setInputMask(QStringLiteral("99"));
    toleranceEdit->setMaximumWidth(40);
    toleranceEdit->setToolTip(QStringLiteral("Bir Önceki Giris veya Çikisla Arasindaki Fark"));
    fields->addRow(QStringLiteral("Dosya Adi"), fileNameEdit);
    fields->addRow(QStringLiteral("En son Aktarma Tarihi ve Saati"), lastImportEdit);
    fields->addRow(QStringLiteral("Aktarma Isleminde Kullanilacak Saat"), profileBox);
    fields->addRow(QStringLiteral("Tolerans"), toleranceEdit);
    main->addLayout(fields);

    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    main->addWidget(progressBar);

    auto* counters = new QGridLayout;
    for (int i = 0; i < kCounterCount; ++i) {
        // Three counters to a row, each taking two grid columns for caption and value: counter 4
        // (from 0) has its caption in row 1, column 2 and its value in column 3.
        counters->addWidget(new QLabel(counterCaptions()[size_t(i)], this), i / 3, (i % 3) * 2);
        auto* value = new QLabel(this);
        value->setObjectName(QStringLiteral("counter%1").arg(i + 1));
        counterLabels[size_t(i)] = value;
        counters->addWidget(value, i / 3, (i % 3) * 2 + 1);
    }
    main->addLayout(counters);

    // A view does not own its model, so both models get the window as parent and are deleted with
    // it.
    acceptedLines = new PackedTableModel({QStringLiteral("Aktarilan Kayit")}, this);
    acceptedList = new QListView(this);
    acceptedList->setObjectName(QStringLiteral("acceptedList"));
    acceptedList->setModel(acceptedLines);
    // With uniform sizes the view measures one item instead of asking for the size of each row,
    // which counts when a run appends very many.
    acceptedList->setUniformItemSizes(true);
    acceptedList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    main->addWidget(acceptedList);
    rejectedLines = new PackedTableModel(
        {QStringLiteral("Hatali Kayit"), QStringLiteral("Hatanin Sebebi"), QStringLiteral("Hatali Bilgi")}, this);
    rejectedGrid = new QTableView(this);
    rejectedGrid->setObjectName(QStringLiteral("rejectedGrid"));
    rejectedGrid->setModel(rejectedLines);
    rejectedGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rejectedGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    rejectedGrid->setWordWrap(false);
    rejectedGrid->verticalHeader()->hide();
    // Fixed rows of one text height spare the grid from measuring contents; the font's height plus
    // 6 pixels suits the single unwrapped line.
    rejectedGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    rejectedGrid->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    rejectedGrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    rejectedGrid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Interactive);
    rejectedGrid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Interactive);
    // About a dozen rows in sight.
    rejectedGrid->setMinimumHeight(rejectedGrid->horizontalHeader()->sizeHint().height() +
                                   12 * rejectedGrid->verticalHeader()->defaultSectionSize());
    fitRejectedColumns();
    main->addWidget(rejectedGrid, 1);
    notesList = new QListWidget(this);
    notesList->setObjectName(QStringLiteral("notesList"));
    notesList->setMaximumHeight(60);
    main->addWidget(notesList);

    auto* buttons = new QHBoxLayout;
    importButton = button(QStringLiteral("&Aktar"), "importButton", this);
    readTerminalButton = button(QStringLiteral("Term. Okut"), "readTerminalButton", this);
    openTransferButton = button(QStringLiteral("Bilgilerin Aktarilacagi Dosyayi Aç"), "openTransferButton", this);
    openErrorsButton = button(QStringLiteral("Hatali Kayitlar Dosyasini Aç"), "openErrorsButton", this);
    profilesButton = button(QStringLiteral("Saat Aktarim Ayarlari"), "profilesButton", this);
    helpButton = button(QStringLiteral("Yardim Almak Için Tiklayiniz"), "helpButton", this);
    closeButton = button(QStringLiteral("Kapa&t"), "closeButton", this);
    for (QPushButton* b : {importButton, readTerminalButton, openTransferButton, openErrorsButton, profilesButton,
                           helpButton, closeButton})
        buttons->addWidget(b);
    main->addLayout(buttons);

    // activated is sent for a choice by the user only, so setCurrentIndex() in
    // selectDefaultProfile() does not come back here and load a profile a second time.
    connect(profileBox, &QComboBox::activated, this, [this](int i) { chooseProfile(profileBox->itemText(i)); });
    connect(importButton, &QPushButton::clicked, this, &Taktarf::startImport);
    connect(readTerminalButton, &QPushButton::clicked, this, &Taktarf::readTerminal);
    connect(openTransferButton, &QPushButton::clicked, this, [this] { openInEditor(fileNameEdit->text()); });
    // The date is taken at the click, so a window left open past the end of a month opens the file
    // of the new month.
    connect(openErrorsButton, &QPushButton::clicked, this,
            [this] { openInEditor(monthlyRejectedFile(session_.home(), QDate::currentDate())); });
    connect(profilesButton, &QPushButton::clicked, this, &Taktarf::openProfiles);
    connect(helpButton, &QPushButton::clicked, this, [this] {
        if (showHelp_) showHelp_(QStringLiteral("SGBA"));
    });
    // Goes through closeEvent(), as the title bar's close button does, so the check for a running
    // import and the saving of the tolerance apply here too.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
}

void Taktarf::loadProfiles() {
    profileBox->clear();
    profileBox->addItems(profileNames(session_.db()));
    selectDefaultProfile();
}

// Filling an empty combo box selects its first entry, so the selection is taken away first.
// Without a default profile the box stays blank, profile_ is empty and so is the file name;
// startImport() and readTerminal() both test for that.
void Taktarf::selectDefaultProfile() {
    profileBox->setCurrentIndex(-1);
    profile_ = loadDefaultProfile(session_.db());
    if (profile_) profileBox->setCurrentIndex(profileBox->findText(profile_->name));
    fileNameEdit->setText(profile_ ? profile_->transferFile : QString());
}

// Reads the profile from the database anew and puts its transfer file in the box, replacing a file
// picked by hand in startImport(). An unknown name empties both.
void Taktarf::chooseProfile(const QString& name) {
    profile_ = loadProfile(session_.db(), name);
    fileNameEdit->setText(profile_ ? profile_->transferFile : QString());
}

void Taktarf::fitRejectedColumns() {
    const QFontMetrics fm = rejectedGrid->fontMetrics();
    const int pad = 2 * fm.horizontalAdvance(QLatin1Char('M'));
    // The reason column fits the widest of its header and kReasons, measured in pixels because a
    // text with fewer characters can be the wider one.
    int reason = fm.horizontalAdvance(rejectedLines->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString());
    for (const QString& r : kReasons) reason = std::max(reason, fm.horizontalAdvance(r));
    rejectedGrid->setColumnWidth(1, reason + pad);
    // The value column is measured in zeros, between 12 and 40 of them: a longest text of 5
    // characters gives 12, one of 25 gives 25 and one of 90 gives 40.
    const int chars = std::clamp(rejectedLines->longest(2), 12, 40);
    rejectedGrid->setColumnWidth(2, fm.horizontalAdvance(QString(chars, QLatin1Char('0'))) + pad);
}

// Puts the lists, counters, notes and bar back to the state before a run. The maximum of 100 is a
// placeholder until started() or total() brings the real number.
void Taktarf::clearRun() {
    rejectedLines->clear();
    acceptedLines->clear();
    counts_ = {};
    linesDone_ = 0;
    notesList->clear();
    progressBar->setMaximum(100);
    progressBar->setValue(0);
    showCounts({});
}

void Taktarf::showCounts(const ImportCounts& counts) {
    for (int i = 0; i < kCounterCount; ++i)
        counterLabels[size_t(i)]->setText(QString::number(counts.values[size_t(i)]));
}

// An empty box gives 0, since toInt() returns 0 for text that is no number.
int Taktarf::tolerance() const { return toleranceEdit->text().trimmed().toInt(); }

void Taktarf::startImport() {
    const QString file = session_.home().path(fileNameEdit->text());
    if (!QFileInfo(file).isFile()) {
        desk::error(this, importText::kFileTitle, importText::fileMissing(fileNameEdit->text()));
        const QString chosen =
            Desktop::current().openFileName(this, QString(), QFileInfo(file).absolutePath(),
                                            QStringLiteral("*.txt (*.txt);;*.dat (*.dat);;*.hst (*.hst)"));
        // The chosen file only goes into the box; the user presses the import button again, and
        // the checks start over with the new name.
        if (!chosen.isEmpty()) fileNameEdit->setText(chosen);
        return;
    }
    if (!profile_) {
        desk::error(this, importText::kProfileTitle, importText::kProfileMissing);
        return;
    }
    clearRun();
    // Both are set before the run because it lets events through: the button then cannot start a
    // second import inside the first, and closeEvent() refuses to close the window under it.
    importButton->setEnabled(false);
    running_ = true;
    sinceShown_.start();
    listsShown_.start();
    ImportOptions options;
    // Handed over as a function, so the box is read when the import asks for the tolerance and not
    // when the run starts.
    options.tolerance = [this] { return tolerance(); };
    options.confirmEmptying = [this] {
        // Brings the held-back rows and counters into view first, so the user answers the question
        // with the rejected lines in sight.
        showProgress();
        return desk::ask(this, importText::kTitle, importText::kNothingAccepted);
    };
    ImportRun run;
    try {
        // The run reads its own copy: the window answers events meanwhile, and a
        // profile chosen in the lookup then is for the next run.
        const TransferProfile profile = *profile_;
        run = runTransferImport(session_.home(), session_.db(), session_.user(), profile, file, options, this, *this);
    } catch (const db::DbError& e) {
        // An exception is turned into the same kind of result as a failure the run reports itself,
        // so the code below handles both.
        run.status = ImportRun::DatabaseError;
        run.outcome = run::Outcome::failed(importText::kDatabaseTitle, e.message());
    }
    running_ = false;
    counts_ = run.counts;
    // Rows added since the last timed display are still held back in the models; this call appends
    // them and shows the final counters.
    showProgress();
    const run::Outcome& o = run.outcome;
    if (!o.logError.isEmpty()) notesList->addItem(o.logError);
    if (run.status == ImportRun::DatabaseError) {
        // "&Aktar" stays disabled until the window is opened again.
        desk::error(this, o.title, o.message);
        return;
    }
    if (run.status == ImportRun::Completed) {
        lastImportEdit->setText(Settings(session_.home()).loadedDate());
        progressBar->setValue(progressBar->maximum());
    }
    if (!o.completed()) desk::error(this, o.title.isEmpty() ? importText::kTitle : o.title, o.message);
    importButton->setEnabled(true);
}

void Taktarf::readTerminal() {
    // Loads the selected profile again, so changes to its row since it was chosen count. This also
    // sets the file name back to the profile's own.
    if (profileBox->currentIndex() >= 0) chooseProfile(profileBox->currentText());
    // The quotes hold a path with spaces together as one word of the command line.
    if (profile_ && !profile_->programPath.trimmed().isEmpty())
        Desktop::current().startProgram(QLatin1Char('"') + profile_->programPath + QLatin1Char('"'));
}

void Taktarf::openInEditor(const QString& file) {
    const QString editor = Settings(session_.home()).editor();
    if (!editor.trimmed().isEmpty()) Desktop::current().startProgram(editor, {session_.home().path(file)});
}

void Taktarf::openProfiles() {
    if (showProfiles_) showProfiles_();
    // The names may have changed, so the box is filled again even if no window was set. The
    // selection returns to the default profile, whatever was chosen before.
    loadProfiles();
}

void Taktarf::closeEvent(QCloseEvent* e) {
    // startImport() is still on the call stack while a close event arrives during a run, and it
    // goes on using the window afterwards.
    if (running_) {
        e->ignore();
        return;
    }
    QString error;
    // An empty box keeps the stored tolerance: "Tolerans=" would be no number.
    const QString text = toleranceEdit->text().trimmed();
    // A failed save is reported but does not keep the window open.
    if (!text.isEmpty() &&
        !Settings(session_.home()).setText(QStringLiteral("Transfer"), QStringLiteral("Tolerans"), text, &error))
        desk::error(this, importText::kFileTitle, error);
    QDialog::closeEvent(e);
}

// At least 1, because a QProgressBar whose minimum and maximum are both 0 shows a busy animation
// instead of progress.
void Taktarf::started(int lineCount) { progressBar->setMaximum(std::max(lineCount, 1)); }

// Called for each rejected line, so it draws nothing: the row waits in the model for flush() and
// the counts for showProgress().
void Taktarf::rejected(const RejectedLine& line, const ImportCounts& counts) {
    rejectedLines->addRow({line.line, line.why.reason, line.why.value});
    counts_ = counts;
}

void Taktarf::accepted(const QString& line, const ImportCounts& counts) {
    acceptedLines->addRow({line});
    counts_ = counts;
}

void Taktarf::total(int count) { progressBar->setMaximum(std::max(count, 1)); }
void Taktarf::done(int count) { linesDone_ = count; }
void Taktarf::note(const QString& line) {
    notesList->addItem(line);
    // A note appears at once instead of waiting for the next timed display; events are handled
    // here too, with the same effects as in stopRequested().
    QApplication::processEvents();
}

void Taktarf::showProgress(bool withLists) {
    if (withLists) {
        acceptedLines->flush();
        rejectedLines->flush();
        listsShown_.restart();
    }
    showCounts(counts_);
    // QProgressBar ignores a value beyond its maximum, so a larger count is cut to it and the bar
    // ends full.
    progressBar->setValue(std::min(linesDone_, progressBar->maximum()));
}

bool Taktarf::stopRequested() {
    // Asked between two lines: the window shows the run at a bounded rate.
    if (sinceShown_.elapsed() >= showEvery_) {
        // A list lays all its rows out anew when rows are added: past 100,000 lines
        // the lists are shown less often, so that a line of a long file costs what
        // one of a short file does. The counters and the bar keep their pace.
        const qint64 listsEvery = qint64(showEvery_) * std::max(1, linesDone_ / 100000);
        // With the preset 100 ms the lists follow every 100 ms below 200,000 lines, every 200 ms
        // from there and about once a second at a million.
        showProgress(listsShown_.elapsed() >= listsEvery);
        QApplication::processEvents();
        // Restarted after the events are handled, so the time they take is not counted and the
        // import gets a full interval before the next display.
        sinceShown_.restart();
    }
    // The import is never asked to stop from here; the call serves only to keep the window alive.
    return false;
}
