#pragma once
// Ordering as the database sorts ascending: an empty value comes before every other.

#include <optional>

namespace timesheet {

// -1, 0 or 1 as a is ordered before, with or after b.
template <class T> int compareNullsFirst(const std::optional<T>& a, const std::optional<T>& b) {
    if (a.has_value() != b.has_value()) return a.has_value() ? 1 : -1;
    if (!a) return 0;
    return *a < *b ? -1 : (*b < *a ? 1 : 0);
}

}  // namespace timesheet
