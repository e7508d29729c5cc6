#include "PassRounding.h"

namespace terminal {

std::vector<RoundingRule> loadRoundingRules(db::Connection& db) {
    std::vector<RoundingRule> rules;
    for (const db::Row& r : db.select(QStringLiteral(
             "select DAKBAS, DAKBIT, DEGBASDAK, DEGBITDAK, TUR from SAATYUV order by DAKBAS, DAKBIT")))
        rules.push_back({r["DAKBAS"].optInt(), r["DAKBIT"].optInt(), r["DEGBASDAK"].optInt(),
                         r["DEGBITDAK"].optInt(), r.text("TUR")});
    return rules;
}

int roundPassMinute(const std::vector<RoundingRule>& rules, int m, PassKind kind) {
    const QLatin1String letter(kind == PassKind::Entry ? "G" : "C");
    for (const RoundingRule& r : rules) {
        if (r.kind != letter || !r.from || !r.to || *r.from > m || m > *r.to) continue;
        if (!r.targetStart || !r.targetEnd || *r.targetEnd <= *r.targetStart) return m;
        return *r.targetStart + m % (*r.targetEnd - *r.targetStart);
    }
    return m;
}

}  // namespace terminal
