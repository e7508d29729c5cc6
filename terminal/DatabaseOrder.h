#pragma once
// Rows kept in memory are ordered as the database would order them: an empty value
// comes first in ascending order and last in descending order.

#include <optional>

namespace terminal {

inline bool sortsBefore(const std::optional<int>& a, const std::optional<int>& b, bool descending) {
    if (!descending) return a < b;  // std::nullopt is the smallest
    if (!a || !b) return a && !b;
    return *a > *b;
}

}  // namespace terminal
