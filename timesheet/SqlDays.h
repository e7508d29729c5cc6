#pragma once
// The day of a date column read by a run.

#include "ClockMath.h"

#include "data/Value.h"

#include <optional>

namespace timesheet {

// The day number of a date value; empty for NULL.
std::optional<DayNumber> dayFrom(const db::Value& value);

}  // namespace timesheet
