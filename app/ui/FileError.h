#pragma once
// "Dosya Hatası": a file that could not be written or found, with the reason.

#include <QString>

class QWidget;

void showFileError(QWidget* parent, const QString& path, const QString& reason);
