/*
 * Answers which schedule and day type code holds on a date, from plan rows held in arrays with one
 * slot per day. Setting the range sizes and empties the arrays, and loading then fills them, the
 * first row for a slot winning. A day outside the range is ignored when stored and counts as
 * having no entry when read. The combined lookup asks the person's plan first, falls back to the
 * group's, and turns the code into a catalog entry.
 */
#include "PlanCalendar.h"

#include "SqlDays.h"

namespace timesheet {

// Must come before the setters: it discards the earlier plan, and until it has run there are no
// slots, so stored codes are dropped. A range that ends before it starts gets no slots either.
void GroupPlan::setRange(DayNumber from, DayNumber to) {
    from_ = from;
    const size_t days = to >= from ? size_t(to - from + 1) : 0;
    std::array<int, 6> unset;
    unset.fill(kUnset);
    schedules_.assign(days, unset);
    dayTypes_.assign(days, kUnset);
}

void GroupPlan::setSchedule(DayNumber day, int subGroup, int code) {
    const long i = long(day) - from_;
    if (i < 0 || i >= long(schedules_.size()) || subGroup < 0 || subGroup > 5) return;
    int& slot = schedules_[size_t(i)][size_t(subGroup)];
    // A code of 0 also fills the slot, so a later row for the same day cannot replace it.
    if (slot == kUnset) slot = code;
}

void GroupPlan::setDayType(DayNumber day, int code) {
    const long i = long(day) - from_;
    if (i < 0 || i >= long(dayTypes_.size())) return;
    if (dayTypes_[size_t(i)] == kUnset) dayTypes_[size_t(i)] = code;
}

void GroupPlan::load(db::Connection& db, db::Transaction& tr, int group, DayNumber from, DayNumber to) {
    setRange(from, to);
    // The end is exclusive, so the day after the last one is bound: days 100 to 102 are read as
    // from 100 to before 103.
    const db::Params range{group, dateOf(from), dateOf(to + 1)};
    db::Cursor a =
        db.statement(
              QStringLiteral("SELECT TARIH, AGKOD, MTKOD FROM PLANA WHERE GKOD = ? AND TARIH >= ? AND TARIH < ?"))
            .open(tr, range);
    while (a.next()) {
        const db::Row& r = a.row();
        // The date conditions let no row with a null TARIH through, which the unchecked
        // dereference relies on.
        setSchedule(*dayFrom(r.at(0)), r.at(1).toInt(), r.at(2).toInt());
    }
    db::Cursor g =
        db.statement(QStringLiteral("SELECT TARIH, TTKOD FROM PLANG WHERE GKOD = ? AND TARIH >= ? AND TARIH < ?"))
            .open(tr, range);
    while (g.next()) setDayType(*dayFrom(g.row().at(0)), g.row().at(1).toInt());
}

int GroupPlan::scheduleCode(DayNumber day, int subGroup) const {
    const long i = long(day) - from_;
    if (i < 0 || i >= long(schedules_.size()) || subGroup < 0 || subGroup > 5) return 0;
    const int code = schedules_[size_t(i)][size_t(subGroup)];
    return code == kUnset ? 0 : code;
}

int GroupPlan::dayTypeCode(DayNumber day) const {
    const long i = long(day) - from_;
    if (i < 0 || i >= long(dayTypes_.size())) return 0;
    return dayTypes_[size_t(i)] == kUnset ? 0 : dayTypes_[size_t(i)];
}

void PersonPlan::setRange(DayNumber from, DayNumber to) {
    from_ = from;
    const size_t days = to >= from ? size_t(to - from + 1) : 0;
    schedules_.assign(days, Entry{});
    dayTypes_.assign(days, Entry{});
}

namespace {

// A template because PersonPlan::Entry is private and cannot be named here, though it can be
// deduced. The seen mark is kept apart from the code so that a first row with a null code still
// shuts out later rows of that day.
template <class E> void setFirst(std::vector<E>& v, long i, std::optional<int> code) {
    if (i < 0 || i >= long(v.size()) || v[size_t(i)].seen) return;
    v[size_t(i)] = {true, code};
}

// Empty both for a day without an entry and for an entry whose code is null; callers treat the two
// alike.
template <class E> std::optional<int> codeAt(const std::vector<E>& v, long i) {
    if (i < 0 || i >= long(v.size())) return std::nullopt;
    return v[size_t(i)].code;
}

}  // namespace

void PersonPlan::setSchedule(DayNumber day, std::optional<int> code) { setFirst(schedules_, long(day) - from_, code); }
void PersonPlan::setDayType(DayNumber day, std::optional<int> code) { setFirst(dayTypes_, long(day) - from_, code); }
std::optional<int> PersonPlan::scheduleCode(DayNumber day) const { return codeAt(schedules_, long(day) - from_); }
std::optional<int> PersonPlan::dayTypeCode(DayNumber day) const { return codeAt(dayTypes_, long(day) - from_); }

void PersonPlan::load(db::Connection& db, db::Transaction& tr, const QString& card, DayNumber from, DayNumber to) {
    setRange(from, to);
    // Both tables in one statement: 1 marks a schedule entry, 2 a day-type entry.
    db::Cursor c =
        db.statement(
              QStringLiteral("SELECT 1, TARIH, MESAIKOD FROM PERPLANMES WHERE PKNO = ? AND TARIH >= ? AND TARIH < ?"
                             " UNION ALL SELECT 2, TARIH, TATILKOD FROM PERPLANTAT"
                             " WHERE PKNO = ? AND TARIH >= ? AND TARIH < ?"))
            .open(tr, {card, dateOf(from), dateOf(to + 1), card, dateOf(from), dateOf(to + 1)});
    while (c.next()) {
        const db::Row& r = c.row();
        if (r.at(0).toInt() == 1) setSchedule(*dayFrom(r.at(1)), r.at(2).optInt());
        else setDayType(*dayFrom(r.at(1)), r.at(2).optInt());
    }
}

int DayPlan::scheduleCode(DayNumber day, int subGroup) const {
    // Tests whether a code is present, not its value: a personal code of 0 still overrides the
    // group's plan, while an entry with a null code falls through to it.
    if (auto code = person_.scheduleCode(day)) return *code;
    return group_.scheduleCode(day, subGroup);
}

const Schedule* DayPlan::scheduleFor(DayNumber day, int subGroup) const {
    return catalog_.schedule(scheduleCode(day, subGroup));
}

const HolidayType* DayPlan::dayTypeFor(DayNumber day) const {
    // Same precedence as for schedules, but the group's day type does not depend on the sub-group.
    // With neither plan set, the catalog is asked for code 0.
    const std::optional<int> personal = person_.dayTypeCode(day);
    return catalog_.dayType(personal ? *personal : group_.dayTypeCode(day));
}

}  // namespace timesheet
