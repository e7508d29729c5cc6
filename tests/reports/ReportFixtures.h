#pragma once
// Small data sets and reports for the engine's tests.

#include "reports/DataSet.h"
#include "reports/Report.h"
#include "reports/ReportEngine.h"

#include <QLocale>

namespace fixture {

inline report::PrepareOptions options() {
    report::PrepareOptions o;
    o.now = QDateTime(QDate(2005, 3, 14), QTime(9, 41, 7));
    o.locale = QLocale(QLocale::Turkish, QLocale::Turkey);
    return o;
}

// Persons with a department, a name and a salary, in department order.
inline report::DataSet staff(int perDepartment, const QStringList& departments) {
    report::DataSet d({QStringLiteral("PKNO"), QStringLiteral("AD"), QStringLiteral("AD2"), QStringLiteral("MAAS"),
                       QStringLiteral("IGTARIH")});
    int n = 0;
    for (const QString& dept : departments)
        for (int i = 0; i < perDepartment; ++i) {
            ++n;
            d.addRow({QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0')), QStringLiteral("Kişi %1").arg(n), dept,
                      double(1000 * n), QDate(2000, 1, 1).addDays(n)});
        }
    return d;
}

// The text of one expression evaluated on the first row of data.
inline QString evaluate(const QString& expression, const report::DataSet& data = report::DataSet(),
                        const report::Report& base = report::Report()) {
    report::Report r = base;
    r.detail.height = 20;
    r.detail.controls.clear();
    r.detail.add(report::Control::field(expression, 0, 0, 400));
    report::DataSets sets;
    report::DataSet rows = data;
    if (rows.rowCount() == 0) {
        rows = report::DataSet({QStringLiteral("X")});
        rows.addRow({});
    }
    sets.bind(QStringLiteral("Veri"), rows);
    const report::PreparedReport p = report::prepare(r, sets, options());
    const QStringList t = p.texts(0);
    return t.isEmpty() ? QString() : t.front();
}

}  // namespace fixture
