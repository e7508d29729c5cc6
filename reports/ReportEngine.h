#pragma once
// Lays a report out on pages over its data sets.
//
//   report::Report r;                       // or report::loadTemplate(file)
//   r.detail.height = 16;
//   r.detail.add(report::Control::field("PKNO", 0, 0, 50));
//   report::DataSets data;
//   data.bind("Liste", report::DataSet::fromQuery(db, sql, params));
//   report::PreparedReport pages = report::prepare(r, data);
//
// The detail band prints one row of the report's data set (Report::dataSet, or
// the first one bound) after another; each sub-detail prints the rows of its own
// data set that belong to the detail row. Expressions read the columns by name and
// the first row of any other bound data set as NAME.COLUMN.

#include "DataSet.h"
#include "PreparedReport.h"
#include "Report.h"

#include <QDateTime>
#include <QLocale>

namespace report {

struct PrepareOptions {
    QDateTime now = QDateTime::currentDateTime();  // what DATE and TIME print
    QLocale locale;                                // separators and month names of masks
};

// Throws ReportError (with the template's file and line where there is one) for a
// name no data set or variable has, a data set that is not bound, or a faulty
// expression.
PreparedReport prepare(const Report& report, const DataSets& data, const PrepareOptions& options = {});

}  // namespace report
