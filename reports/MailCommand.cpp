#include "MailCommand.h"

#include "app/Home.h"
#include "app/Settings.h"

#include <QFileInfo>

namespace report {

MailCommand mailCommand(const Home& home, const QString& templateFile, const QString& pageFile) {
    const Settings settings(home);
    MailCommand m;
    m.commandLine = settings.text(QStringLiteral("Tools"), QStringLiteral("MailProgram")).trimmed();
    if (m.commandLine.isEmpty())
        m.commandLine = u'"' + home.path(QStringLiteral("email/Postavin")) + u'"';
    const auto full = [](const QString& f) { return f.isEmpty() ? f : QFileInfo(f).absoluteFilePath(); };
    m.arguments = {settings.text(QStringLiteral("Tools"), QStringLiteral("SupportMail")).trimmed(), kMailVersion,
                   full(templateFile), full(pageFile)};
    return m;
}

QString mailPageFile(const Home& home) { return home.path(QStringLiteral("Temp/RPreview.frp")); }

}  // namespace report
