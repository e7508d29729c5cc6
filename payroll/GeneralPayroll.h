#pragma once
// What the settings window and the command line share: the layout read from
// Data/Options.ini over the current payroll fields and earning types, and the
// chosen report ("Genel Bordro" or a user layout) with its rows.

#include "PayrollColumns.h"
#include "PayrollQuery.h"
#include "PayrollReport.h"
#include "PayrollSettings.h"

#include "reports/DataSet.h"

class Home;
namespace db {
class Connection;
}

namespace payroll {

inline const QString kGeneralLayout = QStringLiteral("Genel Bordro");

struct GeneralPayroll {
    Catalog catalog;
    PayrollSettings settings;
    std::vector<UserLayout> layouts;

    // Reads the settings once for the widths, builds the offered columns, then
    // reads them again so that the ticks land on the grid rows and list items.
    static GeneralPayroll load(db::Connection& db, const QString& optionsFile);

    // "Rapor Tipi": "Genel Bordro" followed by the user layouts' captions.
    QStringList reportTypes() const;
    Layout layout() const { return chooseColumns(catalog, settings); }
    // The report of "Rapor Tipi" entry index (0 the general layout), its rows bound
    // to data. User layout files named relative to the program folder are found there.
    report::Report build(db::Connection& db, const Home& home, const Filters& f, int index,
                         report::DataSets& data) const;
};

}  // namespace payroll
