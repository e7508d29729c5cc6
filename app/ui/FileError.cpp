/*
 * Reports a failed file in an error box, with the path in the platform's separators above the
 * reason.
 */
#include "FileError.h"

#include "Desktop.h"

#include <QDir>

void showFileError(QWidget* parent, const QString& path, const QString& reason) {
    desk::error(parent, QStringLiteral("Dosya Hatası"), QDir::toNativeSeparators(path) + QStringLiteral("\n") + reason);
}
