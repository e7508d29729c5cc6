/*
 * Reads a work group from a GRUP row and tells which of its five shift windows a minute of the day
 * falls in.
 */
#include "WorkGroup.h"

#include "data/Statement.h"

namespace timesheet {

WorkGroup WorkGroup::fromRow(const db::Row& row) {
    WorkGroup g;
    g.code = row.integer("KOD");
    for (int n = 1; n <= 5; ++n) {
        const QString k = QString::number(n);
        auto& sg = g.subGroups[size_t(n - 1)];
        sg.name = row[QStringLiteral("VAD") + k].toString();
        sg.start = row[QStringLiteral("BASSAAT") + k].toInt();
        sg.end = row[QStringLiteral("BITSAAT") + k].toInt();
    }
    g.periodMinutes = row.integer("TSAAT");
    return g;
}

int WorkGroup::subGroupOf(int m) const {
    bool othersBlank = true;
    for (int n = 1; n < 5; ++n) othersBlank = othersBlank && subGroups[size_t(n)].name.trimmed().isEmpty();
    if (othersBlank) return 1;
    for (int n = 0; n < 5; ++n) {
        const SubGroupWindow& sg = subGroups[size_t(n)];
        if (sg.name.trimmed().isEmpty()) continue;
        // Both ends count. The second test finds the hours after midnight: in a window from 1320
        // to 1800, minute 120 fails as 120 but fits as 1560. Where windows overlap, the lowest
        // number wins.
        if ((sg.start <= m && m <= sg.end) || (sg.start <= m + 1440 && m + 1440 <= sg.end)) return n + 1;
    }
    return 0;
}

}  // namespace timesheet
