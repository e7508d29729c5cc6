#pragma once
// What every program of the system does first: find the program folder from the
// one --home option, keep passwords out of core files, speak Turkish in Qt's own
// texts and refuse to run on a settings file it cannot read.

#include "Home.h"

#include <QString>
#include <QStringList>

#include <optional>

class QCoreApplication;

namespace programStart {

// Takes "--home DIR" or "--home=DIR" out of args (the last one given wins).
// nullopt when absent; *error is set when the option has no folder.
std::optional<QString> takeHome(QStringList& args, QString* error = nullptr);
// The program folder: --home DIR, else TIRVELA_HOME, else fallback (the
// executable's folder, or its parent for the programs in a subfolder).
Home home(QStringList args, const QString& fallback);
// The folder above the executable's own: the programs shipped in a subfolder.
QString parentOfProgramFolder();

// Turns core dumps off for this process, so a crash never leaves the passwords
// it held in a file.
void protectSecrets();
// Installs Qt's own Turkish texts (buttons of its dialogs, file dialogs). False
// when the translation files are not installed.
bool loadQtTranslations(QCoreApplication& app);

// A settings file that exists but cannot be read: the message naming it.
std::optional<QString> settingsProblem(const Home& home);

}  // namespace programStart
