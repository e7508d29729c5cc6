#pragma once
// The minute row of a terminal profile ("Dakika": start character and count): each
// box must hold a whole number, and a refusal names the box.

#include "definitions/TerminalProfiles.h"

namespace terminalprofiles {

// The boxes of the minute row, numbered after Field.
enum MinuteField { MinuteStart = Positions + 1, MinuteCount };

Check checkMinutes(const Profile& p);

}  // namespace terminalprofiles
