#pragma once
// Pay slips ("Maaş Pusulası"): one data row per person of a computed period for the
// template Report/Pusula.frf. The slips cover the same persons as the general
// payroll: a person without a department or work group row gets a slip too, with
// those names empty.

#include "PayrollQuery.h"

#include "data/PayrollColumns.h"
#include "reports/DataSet.h"

namespace db {
class Connection;
}

namespace payroll::slips {

inline const QString kTemplate = QStringLiteral("Pusula.frf");
inline const QString kDataSet = QStringLiteral("Pusula");

// The filters and the order of the general payroll (departmentReport is ignored).
// Columns: the person's, BOLUMAD, GRUPAD, the period's figures, NET and per payroll
// field SAATk, GUNk, UCRETk.
report::DataSet rows(db::Connection& db, const Filters& f);

// The template's data set: for every person row one row per payroll field, holding
// all the person's columns and ALANKOD, ALANAD, ALANGUN, ALANSAAT, ALANUCRET.
report::DataSet slipLines(const report::DataSet& persons, const std::vector<db::payroll::Field>& fields);

}  // namespace payroll::slips
