#pragma once
// Writing a person's wages for a period as a UCRETLER row. A duration column holds the
// duration text of its minutes, or NULL below 1 minute; the EX columns of types
// without entries stay NULL.

#include "MonthlyComputation.h"
#include "RowBatch.h"

#include "data/Connection.h"

namespace timesheet {

struct WageRowKey {
    QString card;
    QDate periodStart, periodEnd;
    int period = 0;  // DONEM: the KOD of the matching DONEM row, 0 when none
};

// The columns of UCRETLER the run writes, in the order of wageRowValues.
QStringList wageColumns(const PayrollFieldSet& fields);
db::Params wageRowValues(const PayrollFieldSet& fields, const WageRowKey& key, const WageInput& in,
                         const WageResult& w);

}  // namespace timesheet
