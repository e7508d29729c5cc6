#pragma once
// The entry/exit rounding rules (SAATYUV): a raw pass minute inside a rule's range
// is moved into the rule's target range.

#include "data/Connection.h"

#include <QString>

#include <optional>
#include <vector>

namespace terminal {

enum class PassKind { Entry, Exit };  // TUR "G" and "C"

struct RoundingRule {
    std::optional<int> from, to;                // DAKBAS, DAKBIT: the raw range, both ends included
    std::optional<int> targetStart, targetEnd;  // DEGBASDAK, DEGBITDAK
    QString kind;                               // TUR
};

// All rules in the order they are tried: by DAKBAS, then DAKBIT.
std::vector<RoundingRule> loadRoundingRules(db::Connection& db);

// The first rule of the kind whose range holds m decides: m becomes
// targetStart + (m mod (targetEnd - targetStart)). A rule whose target range is empty,
// reversed or incomplete leaves the minute as it is (it still decides, so later
// rules are not tried). Without a matching rule the minute is unchanged.
int roundPassMinute(const std::vector<RoundingRule>& rules, int m, PassKind kind);

}  // namespace terminal
