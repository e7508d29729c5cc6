#include "Schedule.h"

#include "ClockMath.h"

#include "data/Statement.h"

namespace timesheet {

namespace {

int number(const db::Row& row, const QString& column) { return row[column].toInt(); }

bool flagSet(const db::Row& row, const char* column) { return row.text(column).trimmed() == QLatin1String("-1"); }

}  // namespace

Schedule Schedule::fromRow(const db::Row& row, const PayrollFieldSet& fields) {
    Schedule s;
    s.code = row.integer("KOD");
    s.entry = row.integer("IGIRISS");
    s.lateTolerance = row.integer("GGTOL");
    s.earlyTolerance = row.integer("EGTOL");
    s.exit = row.integer("DCIKISS");
    s.earlyExitTolerance = row.integer("ECTOL");
    s.lateExitTolerance = row.integer("GCTOL");
    for (int n = 1; n <= 6; ++n) {
        const QString k = QString::number(n);
        if (row[QStringLiteral("CSEBA") + k].isNull()) continue;
        s.bands.push_back({number(row, QStringLiteral("CSEBA") + k), number(row, QStringLiteral("BASLAMAS") + k),
                           number(row, QStringLiteral("BITISS") + k), number(row, QStringLiteral("MINSURE") + k),
                           number(row, QStringLiteral("MAKSURE") + k)});
    }
    for (int n = 1; n <= 8; ++n) {
        const QString k = QString::number(n);
        if (row[QStringLiteral("MAD") + k].isNull()) continue;
        s.breaks.push_back({number(row, QStringLiteral("MBAS") + k), number(row, QStringLiteral("MBIT") + k)});
    }
    s.fullDayField = row.integer("SSKBA");
    s.fullDayThreshold = row.integer("SSKSURE");
    s.dayTurn = row.integer("GDSAAT");
    s.dayEnd = row.integer("GUNBIT");
    s.earlyExitPercent = row.integer("ERCEZA");
    s.latePercent = row.integer("GECCEZA");
    s.missingPercent = row.integer("EKSIKCEZA");
    s.required = row.integer("DEVAMSIZLIK");
    s.absencePenalty = row.integer("DEVCEZA");
    s.pooled = flagSet(row, "HESTUR");
    s.nextDay = flagSet(row, "GUNKAY");
    for (const Band& b : s.bands)
        if (fields.kindOf(b.field) == 'N') s.normalBand = true;
    return s;
}

const Schedule& Schedule::none() {
    static const Schedule empty;
    return empty;
}

int Schedule::minusBreaks(int s, int e) const {
    int minutes = e - s;
    for (const Break& b : breaks) minutes -= overlap(s, e, b.start, b.end);
    return minutes;
}

}  // namespace timesheet
