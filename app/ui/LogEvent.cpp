/*
 * Writes an event through the session and, if that fails, shows the log file's path and the error
 * text.
 */
#include "LogEvent.h"

#include "Desktop.h"
#include "FileError.h"
#include "app/ActivityLog.h"
#include "app/Session.h"

void logEvent(QWidget* parent, const Session& session, int code, const QString& message) {
    QString error;
    if (!session.log(code, message, &error))
        showFileError(parent, ActivityLog::fileFor(session.home(), session.user()), error);
}
