/*
 * Keeps the company records and the single default mark among them. Lookups go by name or by the
 * mark, and the first row in code order is taken. Adding and changing share one sequence inside a
 * transaction: check the name, take the mark from all rows if the new record claims it, write the
 * record, commit. The order matters, because clearing the mark after the write would also wipe the
 * one just stored.
 */
#include "Companies.h"

#include "Columns.h"

#include "data/Connection.h"

namespace companies {

namespace {

const QString kEmptyTitle = QStringLiteral("Eksik Alan Adı");
const QString kEmpty = QStringLiteral("Firma adı alanını boş bırakamazsınız..!");
const QString kClash = QStringLiteral("Girmiş olduğunuz firma adı kayıtlı. Lütfen firma adını değiştirin..!");

const records::Columns<Company>& columns() {
    using namespace records;
    // Built once, as the table is fixed. AKTIF has its own pair of functions because false is
    // stored as NULL, whereas flag() would write a text; on reading, only exactly "*" counts as
    // the default. The column order here drives select, insert and update alike, so a column is
    // added in this one place.
    static const Columns<Company> c(
        QStringLiteral("FIRMA"),
        {integer("KOD", &Company::code, true),
         text("AD", &Company::name),
         text("ADRES", &Company::address),
         text("TEL1", &Company::phone1),
         text("TEL2", &Company::phone2),
         text("FAX", &Company::fax),
         text("SSK", &Company::socialSecurityNumber),
         {QStringLiteral("AKTIF"), [](const Company& c) { return c.isDefault ? db::Value("*") : db::Value(); },
          [](Company& c, const db::Value& v) { c.isDefault = v.toString() == QLatin1String("*"); }},
         text("IL", &Company::province),
         text("ILCE", &Company::district)});
    return c;
}

// The two checks of saving and changing; except is the name the change starts from.
Check check(db::Connection& db, db::Transaction& tr, const QString& name, const QString* except) {
    // A null except means a new company, where any row of that name is a clash.
    if (name.trimmed().isEmpty()) return Refusal{kEmptyTitle, kEmpty};
    // With except set, rows of the old name do not count, so a company can be saved with its name
    // unchanged.
    if (except ? records::taken(db, tr, "FIRMA", "AD", name, "AD", *except)
               : records::taken(db, tr, "FIRMA", "AD", name))
        return Refusal{titles::kNameClash, kClash};
    return std::nullopt;
}

// Touches every row and does not commit; the caller's transaction must go on to write the new
// default.
void clearDefault(db::Connection& db, db::Transaction& tr) {
    db.statement(QStringLiteral("update FIRMA set AKTIF = null")).execute(tr);
}

}  // namespace

QStringList names(db::Connection& db) {
    QStringList out;
    for (const Company& c : columns().readAll(db, QStringLiteral("order by KOD"))) out << c.name;
    return out;
}

QString defaultName(db::Connection& db) {
    // With no marked row the result is an empty string, and statusText then shows its label alone.
    const auto c = columns().readOne(db, QStringLiteral("where AKTIF = '*' order by KOD"));
    return c ? c->name : QString();
}

QString statusText(db::Connection& db) { return QStringLiteral("Firma : ") + defaultName(db); }

std::optional<Company> byName(db::Connection& db, const QString& name) {
    return columns().readOne(db, QStringLiteral("where AD = ? order by KOD"), {name});
}

Check add(db::Connection& db, const Company& c) {
    db::Transaction tr = db.begin();
    if (auto refused = check(db, tr, c.name, nullptr)) return refused;
    if (c.isDefault) clearDefault(db, tr);
    // insertNext works on its own copy of the record, so the code it assigns does not reach the
    // caller's c.
    columns().insertNext(db, tr, c, &Company::code);
    tr.commit();
    return std::nullopt;
}

Check change(db::Connection& db, const QString& loadedName, const Company& c) {
    db::Transaction tr = db.begin();
    if (auto refused = check(db, tr, c.name, &loadedName)) return refused;
    // When isDefault is false the other rows keep their marks, and the update below sets this
    // company's AKTIF to NULL. Unmarking the default company therefore leaves no default at all.
    if (c.isDefault) clearDefault(db, tr);
    // The row is found by the name it was loaded under, since c.name may already be the new one.
    // KOD is the key, so c.code is ignored and the stored code stays.
    columns().updateRow(db, tr, c, QStringLiteral("where AD = ?"), {loadedName});
    tr.commit();
    return std::nullopt;
}

void removeNamed(db::Connection& db, const QString& name) {
    db.execute(QStringLiteral("delete from FIRMA where AD = ?"), {name});
}

void removeAll(db::Connection& db) { db.execute(QStringLiteral("delete from FIRMA")); }

}  // namespace companies
