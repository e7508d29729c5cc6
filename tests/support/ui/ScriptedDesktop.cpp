/*
 * Records the split command line plus its arguments and starts no process; a blank one fails.
 */
#include "ScriptedDesktop.h"

#include <QProcess>

bool ScriptedDesktop::startProgram(const QString& commandLine, const QStringList& arguments) {
    QStringList parts = QProcess::splitCommand(commandLine);
    if (parts.isEmpty()) return false;
    started.push_back(parts + arguments);
    return true;
}
