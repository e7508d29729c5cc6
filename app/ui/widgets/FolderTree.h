#pragma once
// The folder tree of the backup and restore windows: every drive and folder of
// the machine, names only, opened at the user's desktop. A click gives the
// folder in the machine's own separators.

#include <QTreeView>

class QFileSystemModel;

class FolderTree : public QTreeView {
    Q_OBJECT
public:
    explicit FolderTree(QWidget* parent = nullptr);

    // Marks folder as the current one when the tree holds it and gives its path
    // in the machine's separators; empty when the tree has no such folder.
    QString select(const QString& folder);

signals:
    void folderClicked(const QString& nativePath);

private:
    QFileSystemModel* folders_;
};
