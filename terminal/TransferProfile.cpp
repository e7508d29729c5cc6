/*
 * Reads terminal profiles from the SAAT table. The two loaders differ only in how they pick the
 * row; both pass it to profileFromRow(), which looks columns up by name, so their queries must
 * return every column it reads.
 */
#include "TransferProfile.h"

namespace terminal {

namespace {

FieldSpan span(const db::Row& row, const char* start, const char* count) {
    return {row.integer(start), row.integer(count)};
}

}  // namespace

TransferProfile profileFromRow(const db::Row& row) {
    TransferProfile p;
    p.name = row.text("TIP");
    p.card = span(row, "PKNOBAS", "PKNOBIT");
    p.year = span(row, "YILBAS", "YILBIT");
    p.month = span(row, "AYBAS", "AYBIT");
    p.day = span(row, "GUNBAS", "GUNBIT");
    p.key = span(row, "TUSBAS", "TUSBIT");
    p.hour = span(row, "SAATBAS", "SAATBIT");
    p.minute = span(row, "DAKIKABAS", "DAKIKABIT");
    p.terminal = span(row, "MKBAS", "MKBIT");
    // Empty columns stay in the list as "", so an empty key counts as an entry when one of the
    // four codes is empty.
    for (const char* c : {"GIRIS", "GIRIS1", "GIRIS2", "GIRIS3"}) p.entryKeys << row.text(c);
    p.programPath = row.text("EXEPATH");
    p.transferFile = row.text("TRANSFILE");
    p.isDefault = row.text("AKTIF") == QLatin1String("*");
    return p;
}

std::optional<TransferProfile> loadProfile(db::Connection& db, const QString& name) {
    // A name longer than the column is no profile (and never a database error).
    auto row = db.selectOne(QStringLiteral("select * from SAAT where TIP = cast(? as varchar(255))"), {name});
    if (!row) return std::nullopt;
    return profileFromRow(*row);
}

std::optional<TransferProfile> loadDefaultProfile(db::Connection& db) {
    auto row = db.selectOne(QStringLiteral("select * from SAAT where AKTIF = '*'"));
    if (!row) return std::nullopt;
    return profileFromRow(*row);
}

QStringList profileNames(db::Connection& db) {
    QStringList names;
    // No order is asked for, so the names come as the database returns them.
    for (const db::Row& r : db.select(QStringLiteral("select TIP from SAAT"))) names << r.text("TIP");
    return names;
}

}  // namespace terminal
