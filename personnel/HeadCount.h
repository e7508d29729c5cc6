#pragma once
// The head count: the number of persons per department, group, duty, service, state
// or company, for the active persons, the leavers or everyone.

#include "reports/DataSet.h"

#include <QString>

namespace db {
class Connection;
}

namespace personnel {

struct HeadCountChoice {
    QString caption;     // the window's radio button
    const char* column;  // KIMLIK's code column
    const char* table;   // the code table; its name + "S.frf" is the template
};

// In the window's order; the first is the default.
const std::vector<HeadCountChoice>& headCountChoices();

enum class WorkingState { Active, Left, All };

// Columns COUNT and AD, one row per code in use, ordered by name. Persons whose code
// matches no row of the table are not counted.
report::DataSet headCount(db::Connection& db, const HeadCountChoice& choice, WorkingState state);

// "BOLUMS.frf" for departments.
QString headCountTemplate(const HeadCountChoice& choice);

}  // namespace personnel
