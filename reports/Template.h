#pragma once
// Report templates: the files of the program folder's Report/ (GirisCikisTarih.frf,
// Pusula.frf ...), XML in a form of our own that users may edit (Report/README
// describes it). Reading a template gives the same Report a window could build in
// code; its data sets are bound by name when it is prepared.

#include "Report.h"

#include <QByteArray>
#include <QString>

class Home;

namespace report {

// Reads a template file. Throws ReportError naming the file (and the line, for a
// fault inside it) when the file is missing, unreadable or malformed.
Report loadTemplate(const QString& file);
// The same from text already in memory; file names it in messages.
Report parseTemplate(const QByteArray& xml, const QString& file);

// The path of a template of the program folder's Report/ folder. The name is
// matched without regard to letter case; when nothing matches, the path it would
// have (so that the missing file is named in the message).
QString templatePath(const Home& home, const QString& name);

}  // namespace report
