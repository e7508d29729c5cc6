#pragma once
// The boxes the personnel windows show about the session: the permission refusal
// and an activity log that could not be written.

#include <QString>

class QWidget;
class Session;

namespace personnel::ui {

// The permission check; a refusal is shown ("Yetki Kısıtlaması") and false returned.
bool permitted(QWidget* parent, const Session& session, const QString& key);

// "Dosya Hatası" naming the user's log file and the file system's reason.
void showLogError(QWidget* parent, const Session& session, const QString& reason);

}  // namespace personnel::ui
