#pragma once
// Temp/User.log: one line, the login name of the last successful login, in
// Windows-1254 like the files of the earlier installations.

#include "app/core/Home.h"

#include <QString>

namespace LastUser {

QString file(const Home& home);
// The first line of the file; empty when the file is missing or unreadable.
QString read(const Home& home);
// Writes the name as the only line. False with the file system's reason on failure.
bool write(const Home& home, const QString& name, QString* error = nullptr);

}  // namespace LastUser
