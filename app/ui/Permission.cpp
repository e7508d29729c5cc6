/*
 * Asks the session for the right and shows the refusal text when it is missing.
 */
#include "Permission.h"

#include "Desktop.h"
#include "app/core/Session.h"
#include "app/core/Users.h"

bool permitted(QWidget* parent, const Session& session, const QString& key) {
    if (session.allowed(key)) return true;
    desk::error(parent, Users::kRefusalTitle, Users::kRefusalText);
    return false;
}
