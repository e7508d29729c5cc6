/*
 * Passes an entry to the session's log and, when that fails, shows the error together with the
 * path of the user's log file.
 */
#include "LogEvent.h"

#include "app/core/ActivityLog.h"
#include "app/core/Session.h"
#include "app/ui/Desktop.h"
#include "app/ui/FileError.h"

void logEvent(QWidget* parent, const Session& session, int code, const QString& message) {
    QString error;
    if (!session.log(code, message, &error))
        showFileError(parent, ActivityLog::fileFor(session.home(), session.user()), error);
}
