/*
 * Answers a permission question from the session and reports a log file failure, both through the
 * shared message box calls.
 */
#include "SessionMessages.h"

#include "app/ActivityLog.h"
#include "app/Session.h"
#include "app/Users.h"
#include "app/ui/Desktop.h"
#include "app/ui/widgets/Form.h"
#include "data/DbError.h"

namespace personnel::ui {

bool permitted(QWidget* parent, const Session& session, const QString& key) {
    bool allowed = false;
    // A check that fails counts as not permitted and returns before the refusal text, which is
    // kept for an answered no.
    if (!form::attempt(parent, [&] { allowed = session.allowed(key); })) return false;
    if (!allowed) desk::error(parent, Users::kRefusalTitle, Users::kRefusalText);
    return allowed;
}

void showLogError(QWidget* parent, const Session& session, const QString& reason) {
    desk::error(parent, QStringLiteral("Dosya Hatası"),
                ActivityLog::fileFor(session.home(), session.user()) + QStringLiteral("\n") + reason);
}

}  // namespace personnel::ui
