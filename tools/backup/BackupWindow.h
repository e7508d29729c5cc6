#pragma once
// "Veri Tabanı Yedekleme": the last backup's time, a folder tree, the backup file's
// name and the chosen place; "Yedekle" backs up and waits for the service,
// "Kapat" closes. Closing writes Backup/LoadDateTime.

#include "app/core/Home.h"

#include <QDialog>

class FolderTree;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class BackupWindow : public QDialog {
    Q_OBJECT
public:
    explicit BackupWindow(Home home, QWidget* parent = nullptr);

    // Chooses a folder as a click in the tree would.
    void chooseFolder(const QString& folder);

public slots:
    void backupClicked();

protected:
    void done(int result) override;

private:
    void writeLoadDateTime();

    Home home_;
    QLabel* lastBackupLabel_;
    FolderTree* folderTree_;
    QLineEdit* fileNameEdit_;
    QLineEdit* placeEdit_;
    QProgressBar* progressBar_;
    QLabel* noteLabel_;
    QPushButton* backupButton_;
    QPushButton* closeButton_;
    bool closing_ = false;
};
