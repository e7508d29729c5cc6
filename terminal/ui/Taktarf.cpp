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
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace terminal;

namespace {

// The grid repaints at every rejected line; the progress bar this often.
constexpr int kRepaintEvery = 200;

QPushButton* button(const QString& caption, const char* name, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

}  // namespace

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
        counters->addWidget(new QLabel(counterCaptions()[size_t(i)], this), i / 3, (i % 3) * 2);
        auto* value = new QLabel(this);
        value->setObjectName(QStringLiteral("counter%1").arg(i + 1));
        counterLabels[size_t(i)] = value;
        counters->addWidget(value, i / 3, (i % 3) * 2 + 1);
    }
    main->addLayout(counters);

    acceptedList = new QListWidget(this);
    acceptedList->setObjectName(QStringLiteral("acceptedList"));
    main->addWidget(acceptedList);
    main->addWidget(new QLabel(
        QStringLiteral("Hatali Kayit                                      Hatanin Sebebi        Hatali Bilgi"), this));
    rejectedGrid = new QTableWidget(0, 3, this);
    rejectedGrid->setObjectName(QStringLiteral("rejectedGrid"));
    rejectedGrid->horizontalHeader()->hide();
    rejectedGrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    rejectedGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    main->addWidget(rejectedGrid);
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

    connect(profileBox, &QComboBox::activated, this, [this](int i) { chooseProfile(profileBox->itemText(i)); });
    connect(importButton, &QPushButton::clicked, this, &Taktarf::startImport);
    connect(readTerminalButton, &QPushButton::clicked, this, &Taktarf::readTerminal);
    connect(openTransferButton, &QPushButton::clicked, this, [this] { openInEditor(fileNameEdit->text()); });
    connect(openErrorsButton, &QPushButton::clicked, this,
            [this] { openInEditor(monthlyRejectedFile(session_.home(), QDate::currentDate())); });
    connect(profilesButton, &QPushButton::clicked, this, &Taktarf::openProfiles);
    connect(helpButton, &QPushButton::clicked, this, [this] {
        if (showHelp_) showHelp_(QStringLiteral("SGBA"));
    });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
}

void Taktarf::loadProfiles() {
    profileBox->clear();
    profileBox->addItems(profileNames(session_.db()));
    selectDefaultProfile();
}

void Taktarf::selectDefaultProfile() {
    profileBox->setCurrentIndex(-1);
    profile_ = loadDefaultProfile(session_.db());
    if (profile_) profileBox->setCurrentIndex(profileBox->findText(profile_->name));
    fileNameEdit->setText(profile_ ? profile_->transferFile : QString());
}

void Taktarf::chooseProfile(const QString& name) {
    profile_ = loadProfile(session_.db(), name);
    fileNameEdit->setText(profile_ ? profile_->transferFile : QString());
}

void Taktarf::clearRun() {
    rejectedGrid->setRowCount(0);
    acceptedList->clear();
    notesList->clear();
    progressBar->setMaximum(100);
    progressBar->setValue(0);
    showCounts({});
}

void Taktarf::showCounts(const ImportCounts& counts) {
    for (int i = 0; i < kCounterCount; ++i) counterLabels[size_t(i)]->setText(QString::number(counts.values[size_t(i)]));
}

int Taktarf::tolerance() const { return toleranceEdit->text().trimmed().toInt(); }

void Taktarf::startImport() {
    const QString file = session_.home().path(fileNameEdit->text());
    if (!QFileInfo(file).isFile()) {
        desk::error(this, importText::kFileTitle, importText::fileMissing(fileNameEdit->text()));
        const QString chosen = Desktop::current().openFileName(
            this, QString(), QFileInfo(file).absolutePath(), QStringLiteral("*.txt (*.txt);;*.dat (*.dat);;*.hst (*.hst)"));
        if (!chosen.isEmpty()) fileNameEdit->setText(chosen);
        return;
    }
    if (!profile_) {
        desk::error(this, importText::kProfileTitle, importText::kProfileMissing);
        return;
    }
    clearRun();
    importButton->setEnabled(false);
    running_ = true;
    ImportRun run;
    try {
        run = runTransferImport(session_.home(), session_.db(), session_.user(), *profile_, file,
                                [this] { return tolerance(); }, this, [this](const QString& n) { notesList->addItem(n); });
    } catch (const db::DbError& e) {
        run.status = ImportRun::DatabaseError;
        run.error = e.message();
    }
    running_ = false;
    showCounts(run.counts);
    switch (run.status) {
    case ImportRun::DatabaseError:
        // "&Aktar" stays disabled until the window is opened again.
        desk::error(this, QStringLiteral("Veri Tabanı Hatası"), run.error);
        return;
    case ImportRun::FileNotOpened:
        desk::error(this, importText::kOpenTitle, importText::fileNotOpened(file));
        break;
    case ImportRun::Completed:
        lastImportEdit->setText(Settings(session_.home()).loadedDate());
        progressBar->setValue(progressBar->maximum());
        break;
    }
    importButton->setEnabled(true);
}

void Taktarf::readTerminal() {
    if (profileBox->currentIndex() >= 0) chooseProfile(profileBox->currentText());
    if (profile_ && !profile_->programPath.trimmed().isEmpty())
        Desktop::current().startProgram(QLatin1Char('"') + profile_->programPath + QLatin1Char('"'));
}

void Taktarf::openInEditor(const QString& file) {
    const QString editor = Settings(session_.home()).editor();
    if (!editor.trimmed().isEmpty()) Desktop::current().startProgram(editor, {session_.home().path(file)});
}

void Taktarf::openProfiles() {
    if (showProfiles_) showProfiles_();
    loadProfiles();
}

void Taktarf::closeEvent(QCloseEvent* e) {
    if (running_) {
        e->ignore();
        return;
    }
    QString error;
    if (!Settings(session_.home()).setText(QStringLiteral("Transfer"), QStringLiteral("Tolerans"), toleranceEdit->text(), &error))
        desk::error(this, importText::kFileTitle, error);
    QDialog::closeEvent(e);
}

void Taktarf::started(int lineCount) { progressBar->setMaximum(std::max(lineCount, 1)); }

void Taktarf::rejected(const RejectedLine& line, const ImportCounts& counts) {
    const int row = rejectedGrid->rowCount();
    rejectedGrid->insertRow(row);
    rejectedGrid->setItem(row, 0, new QTableWidgetItem(line.line));
    rejectedGrid->setItem(row, 1, new QTableWidgetItem(line.why.reason));
    rejectedGrid->setItem(row, 2, new QTableWidgetItem(line.why.value));
    showCounts(counts);
    QApplication::processEvents();
}

void Taktarf::accepted(const QString& line, const ImportCounts& counts) {
    acceptedList->addItem(line);
    counterLabels[size_t(Counter::Accepted)]->setText(QString::number(counts[Counter::Accepted]));
}

void Taktarf::lineDone(int linesDone) {
    progressBar->setValue(std::min(linesDone, progressBar->maximum()));
    if (linesDone % kRepaintEvery == 0) QApplication::processEvents();
}
