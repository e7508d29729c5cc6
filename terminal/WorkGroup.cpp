#include "WorkGroup.h"

namespace terminal {

int WorkGroup::dayTurn(int m) const {
    for (const ShiftBand& b : bands) {
        if (!b.start || !b.end) continue;
        if ((*b.start <= m && m <= *b.end) || (*b.start <= m + 1440 && m + 1440 <= *b.end)) return b.dayTurn;
    }
    return 0;
}

QHash<int, WorkGroup> loadWorkGroups(db::Connection& db) {
    QHash<int, WorkGroup> groups;
    for (const db::Row& r : db.select(QStringLiteral("select * from GRUP"))) {
        WorkGroup g;
        for (int i = 0; i < 5; ++i) {
            const QString n = QString::number(i + 1);
            g.bands[size_t(i)] = {r[QStringLiteral("BASSAAT") + n].optInt(), r[QStringLiteral("BITSAAT") + n].optInt(),
                                  r[QStringLiteral("GDSAAT") + n].toInt()};
        }
        g.terminalCode = r.text("MKOD").trimmed();
        groups.insert(r.integer("KOD"), g);
    }
    return groups;
}

}  // namespace terminal
