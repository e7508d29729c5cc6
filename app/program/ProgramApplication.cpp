/*
 * Catches db::DbError around event delivery, hands its message to desk::error and returns false;
 * other exception types pass through.
 */
#include "ProgramApplication.h"

#include "app/ui/Desktop.h"
#include "data/DbError.h"

bool ProgramApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const db::DbError& e) {
        desk::error(activeWindow(), applicationDisplayName(), e.message());
        return false;
    }
}
