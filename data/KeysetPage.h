#pragma once
// A page of a long ordered list read by keyset: the rows after the last one read,
// "where <condition> and (key) > (last seen) order by key rows n", with every value
// bound. The keys are ascending with empty values first; the last key is unique and
// never empty (the tie-breaker), so each row has one place and a page deep in the
// list costs what the first one costs.

#include "Value.h"

#include <QString>

#include <optional>
#include <vector>

namespace db {

struct SortKey {
    QString expression;    // the program's own SQL ("PS", "AD collate PXW_TURK")
    QString column;        // the selected column that holds its value ("AD")
    bool nullable = true;  // false for the tie-breaker and other keys never empty
};

class Row;

struct PageQuery {
    QString sql;
    Params params;
};

struct KeysetPage {
    QString selectFrom;  // "select PS, PKNO, AD from KIMLIK"
    QString condition;   // without "where"; empty for every row
    Params conditionParams;
    std::vector<SortKey> keys;  // the last one unique
};

// The rows after last (the values of the keys of the last row read; none for the
// first page), at most rows of them.
PageQuery pageAfter(const KeysetPage& page, const std::optional<Params>& last, int rows);

// The values of the keys in a row read by the page's select.
Params keyOf(const Row& row, const std::vector<SortKey>& keys);

// The condition "the row comes after (before) the row whose keys are values" in the
// keys' order; its parameters are appended to params.
QString after(const std::vector<SortKey>& keys, const Params& values, Params* params);
QString before(const std::vector<SortKey>& keys, const Params& values, Params* params);

// " order by k1 nulls first, k2 nulls first, ...".
QString orderBy(const std::vector<SortKey>& keys);

}  // namespace db
