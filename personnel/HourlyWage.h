#pragma once
// The normal hourly wage derived from the monthly salary and the working time of the
// person's group.

#include <optional>

namespace db {
class Connection;
}

namespace personnel {

// salary ÷ (periodMinutes ÷ 60). Without a group, or with a group whose working time
// per period (TSAAT) is 0 or empty, the wage is the salary itself. A salary of 0
// gives none: the wage shown stays as it is.
std::optional<double> hourlyWage(double salary, std::optional<int> periodMinutes);

// The same for a group code, reading the group's TSAAT; a code without a row counts
// as no group.
std::optional<double> hourlyWage(db::Connection& db, double salary, std::optional<int> groupCode);

}  // namespace personnel
