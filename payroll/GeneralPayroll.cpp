/*
 * Combines the payroll columns, the options file and the user layouts into one object, then builds
 * the chosen report from it. load() fills the members that reportTypes() and build() read, so it
 * comes first. build() queries the rows and binds them to data before it picks a report, so both
 * kinds of report find them there.
 */
#include "GeneralPayroll.h"

#include "app/core/Home.h"
#include "data/PayrollColumns.h"

#include <QFileInfo>

namespace payroll {

GeneralPayroll GeneralPayroll::load(db::Connection& db, const QString& optionsFile) {
    GeneralPayroll g;
    const auto fields = db::payroll::fields(db);
    const auto types = earningTypes(db);
    // Only the widths of this first reading are used, so zero counts will do; the real counts are
    // known once the catalog exists.
    const PayrollSettings first = readSettings(optionsFile, 0, 0, 0, 0);
    g.catalog = payroll::catalog(fields, types, first.widths);
    g.settings = readSettings(optionsFile, int(g.catalog.groups.size()), int(g.catalog.fixedItems.size()),
                              int(g.catalog.extraItems.size()), int(g.catalog.paymentItems.size()));
    g.layouts = userLayouts(optionsFile);
    return g;
}

QStringList GeneralPayroll::reportTypes() const {
    QStringList out{kGeneralLayout};
    for (const auto& l : layouts) out << l.caption;
    return out;
}

report::Report GeneralPayroll::build(db::Connection& db, const Home& home, const Filters& f, int index,
                                     report::DataSets& data) const {
    auto rows = std::make_shared<const report::DataSet>(payrollRows(db, f));
    data.bind(kDataSetName, rows);
    // Entry 0 is the general layout, so entry 1 is layouts[0]. An index outside the list also
    // gives the general report.
    if (index <= 0 || index > int(layouts.size()))
        return generalReport(fittedToFigures(layout(), *rows, settings.detailFontSize), settings, f);
    QString file = layouts[size_t(index - 1)].fileName;
    if (QFileInfo(file).isRelative()) file = home.path(file);
    return userLayoutReport(file, settings, f);
}

}  // namespace payroll
