#pragma once
// Which schedule and day type apply on a date: the per-person plan (PERPLANMES,
// PERPLANTAT) before the group's yearly plan (PLANA per sub-group, PLANG). Each is
// read for a whole range of dates in one query. When a table holds two rows for one
// date (and sub-group), the first one read counts, as a look-up of that date would
// find it.

#include "ClockMath.h"
#include "DayComputation.h"
#include "RunCatalog.h"

#include "data/Connection.h"

#include <array>
#include <optional>
#include <vector>

namespace timesheet {

// The yearly plan of one work group over a range of dates.
class GroupPlan {
public:
    GroupPlan() = default;
    void load(db::Connection& db, db::Transaction& tr, int group, DayNumber from, DayNumber to);

    // PLANA's MTKOD of the sub-group (0..5) on the day; 0 when there is none.
    int scheduleCode(DayNumber day, int subGroup) const;
    // PLANG's TTKOD on the day; 0 when there is none.
    int dayTypeCode(DayNumber day) const;

    // For tests: plan rows set directly.
    void setRange(DayNumber from, DayNumber to);
    void setSchedule(DayNumber day, int subGroup, int code);
    void setDayType(DayNumber day, int code);

private:
    static constexpr int kUnset = -1;
    DayNumber from_ = 0;
    std::vector<std::array<int, 6>> schedules_;  // per day, per sub-group 0..5
    std::vector<int> dayTypes_;
};

// One person's plan entries over a range of dates.
class PersonPlan {
public:
    void load(db::Connection& db, db::Transaction& tr, const QString& card, DayNumber from, DayNumber to);

    // The entry's code when the person has an entry with a code for the day.
    std::optional<int> scheduleCode(DayNumber day) const;
    std::optional<int> dayTypeCode(DayNumber day) const;

    void setRange(DayNumber from, DayNumber to);
    void setSchedule(DayNumber day, std::optional<int> code);
    void setDayType(DayNumber day, std::optional<int> code);

private:
    struct Entry {
        bool seen = false;
        std::optional<int> code;
    };
    DayNumber from_ = 0;
    std::vector<Entry> schedules_, dayTypes_;
};

// The schedule and day type of one person on the days of a run.
class DayPlan : public ScheduleLookup {
public:
    DayPlan(const RunCatalog& catalog, const GroupPlan& group, const PersonPlan& person)
        : catalog_(catalog), group_(group), person_(person) {}

    // A per-person schedule applies to every sub-group; otherwise the sub-group's plan.
    int scheduleCode(DayNumber day, int subGroup) const;
    const Schedule* scheduleFor(DayNumber day, int subGroup) const override;
    const HolidayType* dayTypeFor(DayNumber day) const;

private:
    const RunCatalog& catalog_;
    const GroupPlan& group_;
    const PersonPlan& person_;
};

}  // namespace timesheet
