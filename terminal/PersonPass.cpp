/*
 * Takes one pass from its raw minute to a database row. The person's rows are prepared first; then
 * the direction and the row to complete are picked from the raw minute, and only after that is the
 * minute rounded, because entries and exits have rules of their own. The repeat check comes before
 * any write, so a refused pass changes no row. Candidates travel as indexes into the PassPairs
 * list, which hold until its next prepare().
 */
#include "PersonPass.h"

#include "data/NullOrder.h"

#include <algorithm>

namespace terminal {

namespace {

// A missing minute is never at least v, so an exit-only row without one is passed over.
bool atLeast(const std::optional<int>& a, int v) { return a && *a >= v; }

struct Decision {
    PassKind kind = PassKind::Entry;
    std::optional<int> row;  // the row completed; none: a new row
};

std::vector<int> openEntries(const std::vector<PassPair>& rows, const QDate& d, bool latestFirst) {
    std::vector<int> v;
    for (int i = 0; i < int(rows.size()); ++i) {
        const PassPair& r = rows[size_t(i)];
        // Rows without a SIRA are left out because setEntry() and setExit() find the row to update
        // by it.
        if (r.sira && r.isOpenEntry() && (r.entryDate == d || r.entryDate == d.addDays(-1))) v.push_back(i);
    }
    std::stable_sort(v.begin(), v.end(), [&](int a, int b) {
        const PassPair &x = rows[size_t(a)], &y = rows[size_t(b)];
        if (x.entryDate != y.entryDate) return x.entryDate < y.entryDate;
        return db::sortsBefore(x.entryMinute, y.entryMinute, latestFirst);
    });
    return v;
}

std::vector<int> exitOnlyRows(const std::vector<PassPair>& rows, const QDate& d) {
    std::vector<int> v;
    for (int i = 0; i < int(rows.size()); ++i) {
        const PassPair& r = rows[size_t(i)];
        if (r.sira && r.isExitOnly() && (r.exitDate == d || r.exitDate == d.addDays(1))) v.push_back(i);
    }
    std::stable_sort(v.begin(), v.end(), [&](int a, int b) {
        const PassPair &x = rows[size_t(a)], &y = rows[size_t(b)];
        if (x.exitDate != y.exitDate) return x.exitDate < y.exitDate;
        return db::sortsBefore(x.exitMinute, y.exitMinute, true);
    });
    return v;
}

Decision byKey(const std::vector<PassPair>& rows, const PersonPass& p) {
    if (p.entryKey) {
        for (int i : exitOnlyRows(rows, p.date))
            if (atLeast(rows[size_t(i)].exitMinute, p.minute)) return {PassKind::Entry, i};
        return {PassKind::Entry, std::nullopt};
    }
    const std::vector<int> open = openEntries(rows, p.date, true);
    return {PassKind::Exit, open.empty() ? std::nullopt : std::optional<int>(open.front())};
}

Decision inferred(const std::vector<PassPair>& rows, const PersonPass& p, const WorkGroup& group) {
    const QDate& d = p.date;
    const int t = p.minute;
    for (int i : openEntries(rows, d, false)) {
        const PassPair& r = rows[size_t(i)];
        if (!r.entryMinute) continue;
        const int g = *r.entryMinute, T = group.dayTurn(g);
        const bool sameDay = r.entryDate == d;
        // Say dayTurn() gives 300: an entry at 480 is closed by a pass at 1020 the same day,
        // yesterday's entry at 1320 by one at 120, and an entry at 60 by one at 240. A pass at
        // exactly 300 closes none of them.
        if ((sameDay && g >= T && t > T && g < t) || (!sameDay && g >= T && t < T) ||
            (sameDay && g < T && t < T && g < t))
            return {PassKind::Exit, i};
    }
    // From here the turn belongs to the pass's own minute. If it is 300, a pass at 1320 takes
    // tomorrow's exit at 120 but not one at 360.
    const int T = group.dayTurn(t);
    for (int i : exitOnlyRows(rows, d)) {
        const PassPair& r = rows[size_t(i)];
        if (!r.exitMinute) continue;
        const int c = *r.exitMinute;
        if ((r.exitDate != d && c < T) || (r.exitDate == d && c >= t)) return {PassKind::Entry, i};
    }
    return {PassKind::Entry, std::nullopt};
}

}  // namespace

StoredPass storePersonPass(db::Transaction& tr, PassPairs& pairs, const PersonPass& p, const PassRules& rules) {
    static const WorkGroup kNoGroup;
    pairs.prepare(tr, p.person, p.date);
    const std::vector<PassPair>& rows = pairs.rows(p.person);
    const Decision dec = rules.keyDirection ? byKey(rows, p) : inferred(rows, p, rules.group ? *rules.group : kNoGroup);

    StoredPass out;
    out.roundedMinute = roundPassMinute(*rules.rounding, p.minute, dec.kind);
    if (pairs.isRepeat(p.person, p.date, out.roundedMinute, rules.tolerance)) {
        out.repeat = true;
        return out;
    }
    if (dec.kind == PassKind::Entry) {
        // Completing a row leaves its MKOD as it was; the pass's terminal is written only with a
        // new row.
        if (dec.row) pairs.setEntry(tr, p.person, *dec.row, p.date, out.roundedMinute);
        else out.newRow = pairs.insertEntry(tr, p.person, p.date, out.roundedMinute, p.terminal);
        return out;
    }
    // The repeat check and the caller see the first rounding, the row gets the second. With an
    // exit rule moving 1020..1039 to 1030..1037, minute 1022 is checked as 1030 and stored as
    // 1031.
    const int stored = roundPassMinute(*rules.rounding, out.roundedMinute, PassKind::Exit);
    if (dec.row) pairs.setExit(tr, p.person, *dec.row, p.date, stored);
    else out.newRow = pairs.insertExit(tr, p.person, p.date, stored, p.terminal);
    return out;
}

}  // namespace terminal
