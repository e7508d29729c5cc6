/*
 * Gathers the mail program's command line and arguments from the settings; starting the program is
 * left to the caller.
 */
#include "MailCommand.h"

#include "app/core/Home.h"
#include "app/core/Settings.h"

#include <QFileInfo>

namespace report {

MailCommand mailCommand(const Home& home, const QString& templateFile, const QString& pageFile) {
    const Settings settings(home);
    MailCommand m;
    m.commandLine = settings.mailProgram();
    // Absolute paths hold whatever folder the program runs in; an empty name stays empty.
    const auto full = [](const QString& f) { return f.isEmpty() ? f : QFileInfo(f).absoluteFilePath(); };
    m.arguments = {settings.supportMail(), kMailVersion, full(templateFile), full(pageFile)};
    return m;
}

QString mailPageFile(const Home& home) { return home.path(QStringLiteral("Temp/RPreview.frp")); }

}  // namespace report
