#pragma once
// Storing one pass of a person's card: deciding whether it is an entry or an exit,
// which pair it completes or whether it opens a new one, rounding it and refusing
// repeats.

#include "PassPairs.h"
#include "PassRounding.h"
#include "WorkGroup.h"

#include <optional>
#include <vector>

namespace terminal {

struct PersonPass {
    QString person;         // the person's card number
    QDate date;             // d
    int minute = 0;         // t, as read
    QString terminal;       // the pass's terminal code
    bool entryKey = false;  // the pressed key is one of the profile's entry codes
};

struct PassRules {
    bool keyDirection = false;  // the key decides; else the direction is inferred
    const std::vector<RoundingRule>* rounding = nullptr;
    const WorkGroup* group = nullptr;  // the loaded work group (day-turn minutes)
    int tolerance = 0;                 // minutes, for the repeat check
};

struct StoredPass {
    bool repeat = false;        // refused: the person already has a pass this near
    int roundedMinute = 0;      // t': the minute after one rounding
    std::optional<int> newRow;  // SIRA of the row inserted; none when a row was completed
};

// Key direction: an entry completes the first exit-only row of d or d+1 (by date,
// latest exit first) whose exit is not before the pass, an exit the first open
// entry of d-1 or d (by date, latest entry first). Inferred direction: the first
// candidate that passes its day-turn test decides (open entries of d-1 and d by
// date and minute, then exit-only rows of d and d+1 by date, latest exit first);
// without one the pass opens a new pair. An exit is stored rounded twice.
StoredPass storePersonPass(db::Transaction& tr, PassPairs& pairs, const PersonPass& pass, const PassRules& rules);

}  // namespace terminal
