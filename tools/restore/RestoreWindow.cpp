/*
 * Builds the restore dialog and runs the restore from it on the window's own thread. The boxes
 * hold the whole input: the file dialog and the folder tree only write text into them, and the
 * load step reads them when pressed. A load goes from disabling the button, through the question
 * about an existing file, to restoreTool::run, whose progress lines come back into the note label.
 * The button's enabled state guards against a second load while one is running.
 */
#include "RestoreWindow.h"

#include "RestoreTool.h"

#include "app/ui/Desktop.h"
#include "app/ui/Help.h"
#include "app/ui/widgets/FolderTree.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

RestoreWindow::RestoreWindow(Home home, QWidget* parent) : QDialog(parent), home_(std::move(home)) {
    setObjectName(QStringLiteral("RestoreWindow"));
    setWindowTitle(QStringLiteral("Veri Tabanı Geri Yükleme İşlemi"));

    backupFileEdit_ = new QLineEdit(this);
    backupFileEdit_->setObjectName(QStringLiteral("backupFileEdit"));
    backupFileEdit_->setReadOnly(true);
    browseButton_ = new QPushButton(QStringLiteral("..."), this);
    browseButton_->setObjectName(QStringLiteral("browseButton"));
    browseButton_->setFixedWidth(36);
    targetFolderEdit_ = new QLineEdit(this);
    targetFolderEdit_->setObjectName(QStringLiteral("targetFolderEdit"));

    folderTree_ = new FolderTree(this);

    pageSizeBox_ = new QComboBox(this);
    pageSizeBox_->setObjectName(QStringLiteral("pageSizeBox"));
    pageSizeBox_->addItems(restoreTool::pageSizes());
    pageSizeBox_->setCurrentText(restoreTool::kDefaultPageSize);
    fileNameEdit_ = new QLineEdit(restoreTool::kDefaultName, this);
    fileNameEdit_->setObjectName(QStringLiteral("fileNameEdit"));

    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName(QStringLiteral("progressBar"));
    // The range tells the bar's state: 0 to 1 is idle or finished, while 0 to 0 makes Qt show a
    // moving busy bar.
    progressBar_->setRange(0, 1);
    progressBar_->setValue(0);
    progressBar_->setTextVisible(false);
    noteLabel_ = new QLabel(this);
    noteLabel_->setObjectName(QStringLiteral("noteLabel"));

    loadButton_ = new QPushButton(QStringLiteral("&Yükle"), this);
    loadButton_->setObjectName(QStringLiteral("loadButton"));
    closeButton_ = new QPushButton(QStringLiteral("&Kapat"), this);
    closeButton_->setObjectName(QStringLiteral("closeButton"));
    // Buttons in a QDialog are auto-default, so Enter in a text box could press one of them; here
    // a button has to be pressed on purpose.
    for (QPushButton* b : {browseButton_, loadButton_, closeButton_}) b->setAutoDefault(false);

    auto* file = new QHBoxLayout;
    file->addWidget(backupFileEdit_, 1);
    file->addWidget(browseButton_);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Dosyayı Seçiniz"), file);
    form->addRow(QStringLiteral("Yükleneceği Yer"), targetFolderEdit_);
    form->addRow(QString(), folderTree_);
    form->addRow(QStringLiteral("Sayfa Sayısı"), pageSizeBox_);
    form->addRow(QStringLiteral("Dosya Adı"), fileNameEdit_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(noteLabel_, 1);
    buttons->addWidget(loadButton_);
    buttons->addWidget(closeButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(progressBar_);
    layout->addLayout(buttons);
    setFixedSize(580, 540);

    // Only the backup-file box decides whether "Yükle" may be pressed.
    connect(backupFileEdit_, &QLineEdit::textChanged, this, [this] {
        loadButton_->setEnabled(!backupFileEdit_->text().isEmpty() && !targetFolderEdit_->text().isEmpty());
    });
    // The tree writes into the same box the user can type in, so the box alone decides the target.
    connect(folderTree_, &FolderTree::folderClicked, targetFolderEdit_, &QLineEdit::setText);
    connect(browseButton_, &QPushButton::clicked, this, &RestoreWindow::chooseBackupFile);
    connect(loadButton_, &QPushButton::clicked, this, &RestoreWindow::loadClicked);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::close);
    desk::centreWhenShown(this);
    help::bindF1(this, home_, QStringLiteral("GERIYUKLE"));
}

// Fills the folder box itself instead of relying on the tree to report the selection as a click.
void RestoreWindow::chooseFolder(const QString& folder) {
    folderTree_->select(folder);
    targetFolderEdit_->setText(QDir::toNativeSeparators(folder));
}

void RestoreWindow::chooseBackupFile() {
    const QString file = Desktop::current().openFileName(this, QStringLiteral("Dosyayı Seçiniz"),
                                                         QFileInfo(backupFileEdit_->text()).absolutePath(),
                                                         QStringLiteral("*.gbk (*.gbk *.GBK *.Gbk)"));
    // A cancelled dialog gives an empty name and keeps the earlier choice. A different file
    // changes the text, and the textChanged handler then sets the state of "Yükle" again, also
    // after a failed restore.
    if (!file.isEmpty()) backupFileEdit_->setText(QDir::toNativeSeparators(file));
}

void RestoreWindow::loadClicked() {
    // Switched off before events are processed, so the disabled button is already painted when the
    // work starts.
    loadButton_->setEnabled(false);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // This name appears only in the question; the path to restore into is built separately by
    // targetFile, from the same trimmed text.
    const QString name = fileNameEdit_->text().trimmed() + QStringLiteral(".gdb");
    const QString folder = QDir::fromNativeSeparators(targetFolderEdit_->text().trimmed());
    const QString target = restoreTool::targetFile(folder, fileNameEdit_->text().trimmed());
    // Used twice: it triggers the question and is later passed as the replace argument. The
    // restore is therefore asked to replace a file only after the user has agreed.
    const bool exists = QFileInfo::exists(target);
    if (exists && !desk::askDefaultNo(
                      this, QStringLiteral("Movrane Uyarı"),
                      QStringLiteral("Belirtilen Konumda \"%1 \" adlı dosya var. Devam ederseniz eski dosya silinecek "
                                     "ve yerine yenisi eklenecek. Devam etmek istiyormusunuz ?")
                          .arg(name))) {
        // Nothing has been changed yet, so a "no" only gives the button back.
        loadButton_->setEnabled(true);
        return;
    }
    // The service reports lines of text and no percentage, so the bar just shows that work is
    // going on.
    progressBar_->setRange(0, 0);
    noteLabel_->setText(QStringLiteral("Yükleniyor..."));
    try {
        restoreTool::run(home_, QDir::fromNativeSeparators(backupFileEdit_->text()), target,
                         pageSizeBox_->currentText().toInt(), exists, [this](const QString& line) {
                             // The label has one short row in a window of fixed size, so a line is
                             // cut to 80 characters.
                             noteLabel_->setText(line.trimmed().left(80));
                             // The restore blocks this thread, and handling events at each line
                             // keeps the window painted. User input is left out so that no click
                             // or key acts on the dialog in the middle of a restore.
                             QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                         });
    } catch (const db::DbError& e) {
        // "Yükle" stays off until another backup file is chosen.
        progressBar_->setRange(0, 1);
        progressBar_->setValue(0);
        noteLabel_->clear();
        desk::error(this, QStringLiteral("Yükleme Sonucu"), e.message());
        return;
    }
    // Back from the busy state to a full bar; the range has to change first, because 0 to 0 has no
    // room for the value 1.
    progressBar_->setRange(0, 1);
    progressBar_->setValue(1);
    noteLabel_->setText(QDir::toNativeSeparators(target));
    desk::info(this, QStringLiteral("Yükleme Sonucu"), QStringLiteral("Yükleme işlemi başarıyla tamamlandı..."));
    loadButton_->setEnabled(true);
}
