/*
 * Joins the folder picked in the tree with the typed name and runs the backup on the window's own
 * thread. The progress callback repaints the window between the service's lines, so the call can
 * block without the window freezing. Both a finished backup and the closing of the window store
 * the time, and the label then shows what the settings hold.
 */
#include "BackupWindow.h"

#include "BackupTool.h"

#include "app/core/Settings.h"
#include "app/ui/Desktop.h"
#include "app/ui/FileError.h"
#include "app/ui/Help.h"
#include "app/ui/widgets/FolderTree.h"

#include <QApplication>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Stands above the service's own message for every failed backup.
const QString kPathWrong = QStringLiteral("Girmiş olduğunuz yol yanlış. Lütfen yolu düzeltiniz.");

}  // namespace

BackupWindow::BackupWindow(Home home, QWidget* parent) : QDialog(parent), home_(std::move(home)) {
    setObjectName(QStringLiteral("BackupWindow"));
    setWindowTitle(QStringLiteral("Veri Tabanı Yedekleme"));

    lastBackupLabel_ = new QLabel(Settings(home_).backupLoadDateTime(), this);
    lastBackupLabel_->setObjectName(QStringLiteral("lastBackupLabel"));

    folderTree_ = new FolderTree(this);

    fileNameEdit_ = new QLineEdit(backupTool::defaultName(QDate::currentDate()), this);
    fileNameEdit_->setObjectName(QStringLiteral("fileNameEdit"));
    fileNameEdit_->setMaxLength(255);
    placeEdit_ = new QLineEdit(this);
    placeEdit_->setObjectName(QStringLiteral("placeEdit"));
    placeEdit_->setReadOnly(true);

    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName(QStringLiteral("progressBar"));
    // At rest the bar knows two states, 0 for not done and 1 for done. backupClicked() sets an
    // empty range for the time in between.
    progressBar_->setRange(0, 1);
    progressBar_->setValue(0);
    progressBar_->setTextVisible(false);
    noteLabel_ = new QLabel(this);
    noteLabel_->setObjectName(QStringLiteral("noteLabel"));

    backupButton_ = new QPushButton(QStringLiteral("&Yedekle"), this);
    backupButton_->setObjectName(QStringLiteral("backupButton"));
    closeButton_ = new QPushButton(QStringLiteral("&Kapat"), this);
    closeButton_->setObjectName(QStringLiteral("closeButton"));
    // In a dialog, Enter in the name field would otherwise press one of these buttons and could
    // start a backup.
    for (QPushButton* b : {backupButton_, closeButton_}) b->setAutoDefault(false);

    auto* last = new QHBoxLayout;
    last->addWidget(new QLabel(QStringLiteral("Son Yedekleme Tarihi"), this));
    last->addWidget(lastBackupLabel_, 1);
    auto* name = new QHBoxLayout;
    name->addWidget(fileNameEdit_, 1);
    name->addWidget(new QLabel(QStringLiteral(".GBK"), this));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Klasör"), folderTree_);
    form->addRow(QStringLiteral("Yedek Dosya Adı"), name);
    form->addRow(QStringLiteral("Veri Tabanının Yedekleneceği Yer"), placeEdit_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(noteLabel_, 1);
    buttons->addWidget(backupButton_);
    buttons->addWidget(closeButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(last);
    layout->addLayout(form);
    layout->addWidget(progressBar_);
    layout->addLayout(buttons);
    setFixedSize(560, 520);

    // The place field is read-only, so a folder gets into it through the tree or through
    // chooseFolder().
    connect(folderTree_, &FolderTree::folderClicked, placeEdit_, &QLineEdit::setText);
    connect(backupButton_, &QPushButton::clicked, this, &BackupWindow::backupClicked);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::close);
    desk::centreWhenShown(this);
    help::bindF1(this, home_, QStringLiteral("YEDEKLE"));
}

void BackupWindow::chooseFolder(const QString& folder) {
    // When the tree returns nothing for the folder, the path given is shown instead, so the place
    // field is filled either way.
    const QString held = folderTree_->select(folder);
    placeEdit_->setText(held.isEmpty() ? QDir::toNativeSeparators(folder) : held);
}

void BackupWindow::backupClicked() {
    // Stays disabled until the end of the method, so a second backup cannot be started from the
    // button while this one runs.
    backupButton_->setEnabled(false);
    // A blank name falls back to today's date, so the file is never called just ".Gbk".
    if (fileNameEdit_->text().trimmed().isEmpty())
        fileNameEdit_->setText(backupTool::defaultName(QDate::currentDate()));
    // The field shows native separators; the path is built with "/" and turned back only for
    // display.
    const QString folder = QDir::fromNativeSeparators(placeEdit_->text());
    const QString file = backupTool::backupFile(folder, fileNameEdit_->text().trimmed());
    progressBar_->setRange(0, 0);  // busy until the service has ended
    noteLabel_->setText(QStringLiteral("Yedekleniyor..."));
    bool done = false;
    try {
        // Thrown inside the try, so a missing folder resets the bar and reports itself just as a
        // failed service does. The test is on folder because file always holds at least the name.
        if (folder.isEmpty()) throw db::DbError(QStringLiteral("Yedeğin yazılacağı klasör seçilmedi."));
        backupTool::run(home_, file, [this](const QString& line) {
            // The window has a fixed size, so a line of 120 characters is cut to its first 80.
            noteLabel_->setText(line.trimmed().left(80));
            // Lets the label and the bar repaint. Clicks and keys are held back, so the window
            // cannot be closed by the user in the middle of the callback.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
        done = true;
    } catch (const db::DbError& e) {
        progressBar_->setRange(0, 1);
        progressBar_->setValue(0);
        noteLabel_->clear();
        desk::error(this, QStringLiteral("Yedekleme İşlemi"), kPathWrong + QStringLiteral("\n\n") + e.message());
    }
    // Outside the try, so only the backup itself decides between the failure and the success
    // message.
    if (done) {
        progressBar_->setRange(0, 1);
        progressBar_->setValue(1);
        noteLabel_->setText(QDir::toNativeSeparators(file));
        // Before the message box, so the new time is already on the label when the user reads it.
        writeLoadDateTime();
        desk::info(this, QStringLiteral("Yedekleme İşlemi"),
                   QStringLiteral("Yedekleme işlemi başarıyla tamamlandı..."));
    }
    backupButton_->setEnabled(true);
}

void BackupWindow::writeLoadDateTime() {
    QString error;
    if (!backupTool::writeLoadDateTime(home_, QDateTime::currentDateTime(), &error))
        showFileError(this, Settings(home_).file(), error);
    // Read back from the settings instead of taken from the clock, so after a failed write the
    // label does not claim a time that was not stored.
    lastBackupLabel_->setText(Settings(home_).backupLoadDateTime());
}

void BackupWindow::done(int result) {
    // "Kapat", the close box and Escape all end here, once.
    if (!closing_) {
        // Set before the write, so another call of done() while an error is being shown does not
        // write a second time.
        closing_ = true;
        writeLoadDateTime();
    }
    QDialog::done(result);
}
