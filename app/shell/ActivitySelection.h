#pragma once
// What the activity viewer lists: a user's log, newest first, of one category
// (event code) and optionally within a date range.

#include "app/core/ActivityLog.h"

#include <QDate>
#include <QStringList>

#include <optional>
#include <vector>

namespace ActivitySelection {

struct Filter {
    int code = 0;                   // 0: every category
    std::optional<QDate> from, to;  // both inclusive; used when both are set
};

// The viewer's categories; item i is event code i, item 0 is every category.
const QStringList& categoryNames();

std::vector<ActivityLog::Entry> select(const std::vector<ActivityLog::Entry>& fileOrder, const Filter& filter);

}  // namespace ActivitySelection
