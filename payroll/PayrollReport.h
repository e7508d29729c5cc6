#pragma once
// The general payroll as a banded report built in code: the title with the date
// range and the print time, the column header with the group captions, the
// department group header, one detail line per person, and the totals either in
// the department footer (the department cost report) or in the summary.
// A user layout from its own file takes the place of the chosen columns.

#include "PayrollColumns.h"
#include "PayrollQuery.h"

#include "reports/Report.h"

namespace payroll {

// The data set the payroll's bands read.
inline const QString kDataSetName = QStringLiteral("Bordro");

report::Report generalReport(const Layout& layout, const PayrollSettings& s, const Filters& f);

// The layout with every column at least as wide as its caption, its widest figure
// and its total need at the detail font size, so that no figure is cut. Fonts are
// measured, so a QGuiApplication must exist (the programs and the CLI have one).
Layout fittedToFigures(const Layout& layout, const report::DataSet& rows, int detailFontSize);

// A layout file of SpecicalReport: the labels of SubCaption, the fields of Fields
// and the totals of SubSum. A file that does not exist reads as one label, one
// field and one total built from the defaults.
report::Report userLayoutReport(const QString& layoutFile, const PayrollSettings& s, const Filters& f);

// The title font and colours of the settings.
report::FontSpec titleFont(const PayrollSettings& s);
// A stored colour value (0x00BBGGRR) as a colour; invalid for a negative value.
QColor colorOfValue(int value);
int valueOfColor(const QColor& c);

}  // namespace payroll
