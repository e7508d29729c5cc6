/*
 * Turns the stored rounding rules into a list and applies the first one that fits a pass minute,
 * so the order of that list decides between overlapping rules.
 */
#include "PassRounding.h"

#include "definitions/Rounding.h"

namespace terminal {

std::vector<RoundingRule> loadRoundingRules(db::Connection& db) {
    auto time = [](int m) { return m < 0 ? std::nullopt : std::optional<int>(m); };
    std::vector<RoundingRule> rules;
    for (const rounding::Rule& r : rounding::rulesInTryOrder(db))
        rules.push_back({time(r.from), time(r.to), time(r.targetFrom), time(r.targetTo), r.kind});
    return rules;
}

int roundPassMinute(const std::vector<RoundingRule>& rules, int m, PassKind kind) {
    const QLatin1String letter(kind == PassKind::Entry ? "G" : "C");
    for (const RoundingRule& r : rules) {
        if (r.kind != letter || !r.from || !r.to || *r.from > m || m > *r.to) continue;
        if (!r.targetStart || !r.targetEnd || *r.targetEnd <= *r.targetStart) return m;
        // The target end itself is never reached: with a target of 480 to 490, minute 473 becomes
        // 480 + 473 % 10 = 483.
        return *r.targetStart + m % (*r.targetEnd - *r.targetStart);
    }
    return m;
}

}  // namespace terminal
