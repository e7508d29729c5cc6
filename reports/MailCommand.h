#pragma once
// The preview's "e-mail gönder": the outside mail program and its four arguments.
// Data/Settings.ini, section Tools: MailProgram is the program's command line
// (empty: email/Postavin in the program folder), SupportMail the support address
// handed to it (empty when not set).

#include <QString>
#include <QStringList>

class Home;

namespace report {

inline const QString kMailVersion = QStringLiteral("3.2.0");

struct MailCommand {
    QString commandLine;
    QStringList arguments;  // support address, version, template file, page file
};

MailCommand mailCommand(const Home& home, const QString& templateFile, const QString& pageFile);

// Temp/RPreview.frp: the prepared pages handed to the mail program.
QString mailPageFile(const Home& home);

}  // namespace report
