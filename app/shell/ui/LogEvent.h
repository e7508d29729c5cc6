#pragma once
// Writes an activity-log entry for the current user. When the log file cannot be
// written the file system's reason is shown ("Dosya Hatası"); the work that logged
// is done either way.

#include <QString>

class QWidget;
class Session;

void logEvent(QWidget* parent, const Session& session, int code, const QString& message);
