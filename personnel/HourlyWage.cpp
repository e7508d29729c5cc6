/*
 * Reads the group's working time when a group code is given, then leaves the arithmetic to the
 * overload without a database.
 */
#include "HourlyWage.h"

#include "definitions/WorkGroups.h"

namespace personnel {

std::optional<double> hourlyWage(double salary, std::optional<int> periodMinutes) {
    if (salary == 0) return std::nullopt;
    if (!periodMinutes || *periodMinutes <= 0) return salary;
    // Dividing by 60.0 keeps part hours: 22500 over 13500 minutes is 22500 / 225 = 100.
    return salary / (*periodMinutes / 60.0);
}

std::optional<double> hourlyWage(db::Connection& db, double salary, std::optional<int> groupCode) {
    std::optional<int> minutes;
    if (groupCode) {
        if (const auto group = workgroups::byCode(db, *groupCode)) minutes = group->periodMinutes;
    }
    return hourlyWage(salary, minutes);
}

}  // namespace personnel
