/*
 * Builds the import's lookup from group code to shift bands and terminal code.
 */
#include "WorkGroup.h"

namespace terminal {

QHash<int, WorkGroup> loadWorkGroups(db::Connection& db) {
    QHash<int, WorkGroup> groups;
    for (const workgroups::Group& g : workgroups::list(db)) groups.insert(g.code, {g.shifts, g.terminalCode});
    return groups;
}

}  // namespace terminal
