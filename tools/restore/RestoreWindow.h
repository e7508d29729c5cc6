#pragma once
// "Veri Tabanı Geri Yükleme İşlemi": the backup file ("..." opens a file dialog),
// the target folder from a folder tree, the page size and the file name;
// "Yükle" restores after asking before an existing file is replaced.

#include "app/core/Home.h"

#include <QDialog>

class QComboBox;
class FolderTree;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class RestoreWindow : public QDialog {
    Q_OBJECT
public:
    explicit RestoreWindow(Home home, QWidget* parent = nullptr);

    // Chooses a target folder as a click in the tree would.
    void chooseFolder(const QString& folder);

public slots:
    void chooseBackupFile();
    void loadClicked();

private:
    Home home_;
    QLineEdit* backupFileEdit_;
    QPushButton* browseButton_;
    QLineEdit* targetFolderEdit_;
    FolderTree* folderTree_;
    QComboBox* pageSizeBox_;
    QLineEdit* fileNameEdit_;
    QProgressBar* progressBar_;
    QLabel* noteLabel_;
    QPushButton* loadButton_;
    QPushButton* closeButton_;
};
