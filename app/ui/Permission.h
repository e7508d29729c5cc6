#pragma once
// The permission check every command asks before it does anything.

#include <QString>

class QWidget;
class Session;

// ADMIN is always allowed; anyone else when the user's right (a KULLANICI column
// such as "GIRCIK") is set, read anew on each call. A refusal is shown here
// ("Yetki Kısıtlaması"); the caller only stops.
bool permitted(QWidget* parent, const Session& session, const QString& key);
