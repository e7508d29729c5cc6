/*
 * Reads one person's passes and leaves for a span of days with two queries and sorts them into
 * per-day lists, so that asking for a day needs no further query. Loading also fetches some days
 * around the span, because a day takes in passes and leaves of its neighbours, and then builds the
 * lists from the stored rows. The lookups hand out pointers into those stored rows, so their
 * results hold only until the next load or set.
 */
#include "PersonRange.h"

#include "SqlDays.h"
#include "data/IndexedStatement.h"

#include <QDate>

#include <algorithm>

namespace timesheet {

namespace {

// Complete and entry-only passes by their entry date (a pass of one of D's date pairs
// has its entry on D-2 .. D+1), exit-only passes by their exit date.
QString passColumns() {
    return QStringLiteral("SELECT GTARIH, GDAKIKA, GSAAT, CTARIH, CDAKIKA, CSAAT, BOLUM FROM GIRCIK");
}

const char* const kByEntry = " WHERE PKNO = ? AND GTARIH >= ? AND GTARIH < ?";
// The IS NULL test keeps the two halves of the UNION ALL apart: a row found by its entry date
// cannot come back through its exit date.
const char* const kExitOnly = " WHERE PKNO = ? AND CTARIH >= ? AND CTARIH < ? AND GTARIH IS NULL";

QString leavesQuery() {
    return QStringLiteral(
        "SELECT TARIH, BASDAKIKA, BITDAKIKA, SURESAAT, SUREDAKIKA, EBALAN, MAZERET, OTOCIK"
        " FROM OZELIZIN WHERE PKNO = ? AND TARIH >= ? AND TARIH < ?");
}

// The first and last day D whose day query returns the pass; empty when none does.
std::optional<std::pair<DayNumber, DayNumber>> daysOf(const Pass& p) {
    // Inverts the list of date pairs in the header. A pass entered on day 100 and left on 101 is
    // (D+1, D+2) for D = 99 and (D-2, D-1) for D = 102, hence 99 to 102. One that ends before it
    // starts, or lasts two days or more, belongs to no day.
    if (p.complete()) {
        const int length = *p.exitDay - *p.entryDay;
        if (length == 0) return std::pair{*p.entryDay - 1, *p.entryDay + 1};
        if (length == 1) return std::pair{*p.entryDay - 1, *p.entryDay + 2};
        return std::nullopt;
    }
    if (p.hasEntry()) return std::pair{*p.entryDay - 1, *p.entryDay + 1};
    if (p.hasExit()) return std::pair{*p.exitDay - 1, *p.exitDay + 1};
    return std::nullopt;
}

}  // namespace

// Both texts must select the same rows; they differ only in the PLAN clauses that name the
// indexes.
PersonRangeQueries::PersonRangeQueries(db::Connection& db)
    : passes(db::indexedStatement(db,
                                  passColumns() + QLatin1String(kByEntry) +
                                      QStringLiteral(" PLAN (GIRCIK INDEX (GIRCIK_PKNO_GTARIH)) UNION ALL ") +
                                      passColumns() + QLatin1String(kExitOnly) +
                                      QStringLiteral(" PLAN (GIRCIK INDEX (GIRCIK_PKNO_CTARIH))"),
                                  passColumns() + QLatin1String(kByEntry) + QStringLiteral(" UNION ALL ") +
                                      passColumns() + QLatin1String(kExitOnly))),
      leaves(db::indexedStatement(db, leavesQuery() + QStringLiteral(" PLAN (OZELIZIN INDEX (OZELIZIN_PKNO_TARIH))"),
                                  leavesQuery())) {}

void PersonRange::load(PersonRangeQueries& q, db::Transaction& tr, const QString& card, DayNumber first,
                       DayNumber last) {
    std::vector<Pass> passes;
    {
        // Upper bounds are exclusive. For day 100 alone this reads entries of 98 to 101 and lone
        // exits of 99 to 101, the widest reach daysOf can need.
        db::Cursor c =
            q.passes.open(tr, {card, dateOf(first - 2), dateOf(last + 2), card, dateOf(first - 1), dateOf(last + 2)});
        while (c.next()) passes.push_back(Pass::fromRow(c.row()));
    }
    std::vector<Leave> leaves;
    {
        db::Cursor c = q.leaves.open(tr, {card, dateOf(first - 1), dateOf(last + 2)});
        while (c.next()) leaves.push_back(Leave::fromRow(c.row()));
    }
    set(std::move(passes), std::move(leaves), first, last);
}

void PersonRange::set(std::vector<Pass> passes, std::vector<Leave> leaves, DayNumber first, DayNumber last) {
    first_ = first;
    last_ = last;
    passes_ = std::move(passes);
    leaves_ = std::move(leaves);
    index();
}

void PersonRange::index() {
    const size_t days = last_ >= first_ ? size_t(last_ - first_ + 1) : 0;
    // Sorting before the positions are handed out leaves every day's list in pass order without a
    // sort of its own.
    std::stable_sort(passes_.begin(), passes_.end(), passBefore);
    passesByDay_.assign(days, {});
    for (int i = 0; i < int(passes_.size()); ++i) {
        const auto range = daysOf(passes_[size_t(i)]);
        if (!range) continue;
        // Clamping to the range keeps the subscript valid: in a range starting at 10, a pass of
        // day 9 covers 8 to 10 and is listed under 10 only.
        for (DayNumber d = std::max(range->first, first_); d <= std::min(range->second, last_); ++d)
            passesByDay_[size_t(d - first_)].push_back(i);
    }
    fullDay_.assign(days, nullptr);
    hourly_.clear();
    for (const Leave& l : leaves_) {
        // The first leave read for a day wins. The dates are checked because the rows include the
        // days next to the range, read for the hourly leaves.
        if (l.fullDay() && l.date >= first_ && l.date <= last_ && !fullDay_[size_t(l.date - first_)])
            fullDay_[size_t(l.date - first_)] = &l;
        if (l.hourly) hourly_.push_back(&l);
    }
    std::stable_sort(hourly_.begin(), hourly_.end(),
                     [](const Leave* a, const Leave* b) { return leaveBefore(*a, *b); });
}

void PersonRange::passesOf(DayNumber day, std::vector<const Pass*>& out) const {
    out.clear();
    if (day < first_ || day > last_) return;
    for (int i : passesByDay_[size_t(day - first_)]) out.push_back(&passes_[size_t(i)]);
}

const Leave* PersonRange::fullDayLeaveOf(DayNumber day) const {
    return day < first_ || day > last_ ? nullptr : fullDay_[size_t(day - first_)];
}

void PersonRange::hourlyLeavesOf(DayNumber day, std::vector<const Leave*>& out) const {
    out.clear();
    // The binary search needs hourly_ in ascending date order, so leaveBefore has to compare dates
    // first.
    auto from = std::lower_bound(hourly_.begin(), hourly_.end(), day - 1,
                                 [](const Leave* l, DayNumber d) { return l->date < d; });
    for (auto it = from; it != hourly_.end() && (*it)->date <= day + 1; ++it) out.push_back(*it);
}

}  // namespace timesheet
