/*
 * A tree view over a file system model that shows folders by name. The constructor sets up the
 * model before it asks for the desktop's index, and both a click and select() give paths with
 * native separators.
 */
#include "FolderTree.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QStandardPaths>

namespace {

QString desktopFolder() {
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // A desktop location that is not an existing folder gives way to the home folder.
    return QFileInfo(desktop).isDir() ? desktop : QDir::homePath();
}

}  // namespace

FolderTree::FolderTree(QWidget* parent) : QTreeView(parent), folders_(new QFileSystemModel(this)) {
    setObjectName(QStringLiteral("folderTree"));
    folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    folders_->setRootPath(QDir::rootPath());
    setModel(folders_);
    // Column 0 is the name. The header has no sections to hide until setModel has run.
    for (int c = 1; c < folders_->columnCount(); ++c) hideColumn(c);
    header()->hide();
    // The desktop's folder opened and in sight, the whole tree above it reachable.
    const QModelIndex desktop = folders_->index(desktopFolder());
    setCurrentIndex(desktop);
    scrollTo(desktop);
    expand(desktop);
    connect(this, &QTreeView::clicked, this,
            [this](const QModelIndex& i) { emit folderClicked(QDir::toNativeSeparators(folders_->filePath(i))); });
}

QString FolderTree::select(const QString& folder) {
    const QModelIndex i = folders_->index(folder);
    // An unknown folder leaves the current one as it was. A successful select() does not emit
    // folderClicked, which follows mouse clicks only.
    if (!i.isValid()) return {};
    setCurrentIndex(i);
    return QDir::toNativeSeparators(folders_->filePath(i));
}
