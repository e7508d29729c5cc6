#pragma once
// Faults of the set-up that make the computations quietly wrong: groups whose
// sub-group windows leave gaps in the day, schedules whose entry lies outside the
// window of the sub-group that uses them, plans naming a schedule or day type that no
// longer exists, active persons without a group, and overlapping periods of a group.
// Each finding says what to change and where.

#include <QString>

#include <vector>

namespace db {
class Connection;
}

namespace findings {

struct SetupFinding {
    QString subject;  // what it is about: "Grup Vardiya", "Kart 00012"...
    QString text;     // what is wrong and what to change where
};

std::vector<SetupFinding> setupFindings(db::Connection& db);

}  // namespace findings
