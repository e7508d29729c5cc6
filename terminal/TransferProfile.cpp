#include "TransferProfile.h"

#include "definitions/TerminalProfiles.h"

namespace terminal {

namespace {

// The positions of a stored profile, in the order of terminalprofiles::kPositionColumns.
FieldSpan span(const terminalprofiles::Profile& p, size_t first) {
    return {p.positions[first].toInt(), p.positions[first + 1].toInt()};
}

TransferProfile fromProfile(const terminalprofiles::Profile& p) {
    TransferProfile t;
    t.name = p.name;
    t.card = span(p, 0);
    t.year = span(p, 2);
    t.month = span(p, 4);
    t.day = span(p, 6);
    t.key = span(p, 8);
    t.hour = span(p, 10);
    t.terminal = span(p, 12);
    t.minute = {p.minuteStart.toInt(), p.minuteCount.toInt()};
    for (const QString& k : p.entryKeys) t.entryKeys << k;
    t.programPath = p.programPath;
    t.transferFile = p.transferFile;
    t.isDefault = p.isDefault;
    return t;
}

}  // namespace

std::optional<TransferProfile> loadProfile(db::Connection& db, const QString& name) {
    const auto p = terminalprofiles::byName(db, name);
    if (!p) return std::nullopt;
    return fromProfile(*p);
}

std::optional<TransferProfile> loadDefaultProfile(db::Connection& db) {
    const auto p = terminalprofiles::defaultProfile(db);
    if (!p) return std::nullopt;
    return fromProfile(*p);
}

QStringList profileNames(db::Connection& db) { return terminalprofiles::names(db); }

}  // namespace terminal
