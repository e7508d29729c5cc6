#pragma once
// One person's passes and leaves for a range of days, read with one query each and
// handed out per day as the day queries would return them.
//
// The passes of day D are those whose (entry date, exit date) is one of
// (D-2, D-1), (D-1, D-1), (D-1, D), (D, D), (D, D+1), (D+1, D+1), (D+1, D+2),
// (D-1, -), (D, -), (D+1, -), (-, D-1), (-, D), (-, D+1), in pass order. The leaves
// of D are its first full-day leave and the hourly leaves dated D-1 to D+1.

#include "Leave.h"
#include "Pass.h"

#include "data/Connection.h"

#include <vector>

namespace timesheet {

// The two statements of a person's range, prepared once for a run.
struct PersonRangeQueries {
    explicit PersonRangeQueries(db::Connection& db);
    db::Statement& passes;
    db::Statement& leaves;
};

class PersonRange {
public:
    void load(PersonRangeQueries& queries, db::Transaction& tr, const QString& card, DayNumber first, DayNumber last);
    // For tests: the rows given, in the order the database would return them.
    void set(std::vector<Pass> passes, std::vector<Leave> leaves, DayNumber first, DayNumber last);

    void passesOf(DayNumber day, std::vector<const Pass*>& out) const;
    const Leave* fullDayLeaveOf(DayNumber day) const;
    void hourlyLeavesOf(DayNumber day, std::vector<const Leave*>& out) const;

    int passCount() const { return int(passes_.size()); }

private:
    void index();

    DayNumber first_ = 0, last_ = -1;
    std::vector<Pass> passes_;                   // in pass order
    std::vector<std::vector<int>> passesByDay_;  // per day of the range: positions in passes_
    std::vector<Leave> leaves_;                  // in the order read
    std::vector<const Leave*> fullDay_;          // per day of the range: the first full-day leave
    std::vector<const Leave*> hourly_;           // in leave order
};

}  // namespace timesheet
