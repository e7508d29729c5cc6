#pragma once
// Rows kept in memory are ordered as the database orders them: an empty value comes
// first in ascending order and last in descending order.

#include <optional>

namespace db {

// -1, 0 or 1 as a is ordered before, with or after b.
template <class T> int compareNullsFirst(const std::optional<T>& a, const std::optional<T>& b) {
    if (a.has_value() != b.has_value()) return a.has_value() ? 1 : -1;
    if (!a) return 0;
    return *a < *b ? -1 : (*b < *a ? 1 : 0);
}

inline bool sortsBefore(const std::optional<int>& a, const std::optional<int>& b, bool descending) {
    if (!descending) return a < b;  // std::nullopt is the smallest
    if (!a || !b) return a && !b;
    return *a > *b;
}

}  // namespace db
