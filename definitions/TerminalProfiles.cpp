/*
 * Keeps terminal profiles in the SAAT table, turning typed texts into whole numbers where the
 * columns need them. The column getters throw NotWhole for a bad number, so add() and change()
 * build all their parameters first and turn the exception into a refusal before write() touches
 * the table. write() then saves the row and moves the default mark in one transaction.
 */
#include "TerminalProfiles.h"

#include "Columns.h"

#include "data/Connection.h"

namespace terminalprofiles {

// Pairs of start and count. The index here is the index into Profile::positions, so a change of
// order must also be made in the list of newProfile().
const std::array<const char*, 14> kPositionColumns{"PKNOBAS", "PKNOBIT", "YILBAS", "YILBIT", "AYBAS",
                                                   "AYBIT",   "GUNBAS",  "GUNBIT", "TUSBAS", "TUSBIT",
                                                   "SAATBAS", "SAATBIT", "MKBAS",  "MKBIT"};

namespace {

const QString kEmpty = QStringLiteral("Saat tipi kısmını boş bırakamazsının. Lütfen bir saat tipi giriniz");
const QString kClash = QStringLiteral("Girmiş olduğunuz saat tipi zaten var. Lütfen saat tipini değiştirin...");

// Carries the offending text out of a column getter, which can return just a database value, up to
// add() or change().
struct NotWhole {
    QString text;
};

// Blanks around the number are ignored, so " 01 " gives 1. An empty text, "1.5" or a number too
// large for an int throws.
int whole(const QString& text) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok) throw NotWhole{text};
    return v;
}

// The start/count values are written as whole numbers (values() throws NotWhole for one
// that is not), the minute start and count as typed: the database takes or refuses them.
const records::Columns<Profile>& columns() {
    static const records::Columns<Profile> c = [] {
        using namespace records;
        std::vector<Column<Profile>> cols{text("TIP", &Profile::name)};
        // A typed "05" is written as 5 and therefore shows as "5" when the profile is read again.
        for (size_t i = 0; i < kPositionColumns.size(); ++i)
            cols.push_back({QString::fromLatin1(kPositionColumns[i]),
                            [i](const Profile& p) { return db::Value(whole(p.positions[i])); },
                            [i](Profile& p, const db::Value& v) { p.positions[i] = QString::number(v.toInt()); }});
        for (auto [name, m] : {std::pair{"DAKIKABAS", &Profile::minuteStart}, {"DAKIKABIT", &Profile::minuteCount}})
            cols.push_back({QString::fromLatin1(name), [m](const Profile& p) { return db::Value(p.*m); },
                            [m](Profile& p, const db::Value& v) { p.*m = QString::number(v.toInt()); }});
        // The first key column of each kind has no number: GIRIS, GIRIS1, GIRIS2, GIRIS3 for index
        // 0 to 3, and CIKIS likewise.
        for (auto [prefix, m] : {std::pair{"GIRIS", &Profile::entryKeys}, {"CIKIS", &Profile::exitKeys}})
            for (size_t i = 0; i < 4; ++i)
                cols.push_back({QString::fromLatin1(prefix) + (i ? QString::number(i) : QString()),
                                [m, i](const Profile& p) { return db::Value((p.*m)[i]); },
                                [m, i](Profile& p, const db::Value& v) { (p.*m)[i] = v.toString(); }});
        // A profile that is not the default is written with NULL, and on reading anything other
        // than "*" counts as not default.
        cols.push_back({QStringLiteral("AKTIF"),
                        [](const Profile& p) { return p.isDefault ? db::Value("*") : db::Value(); },
                        [](Profile& p, const db::Value& v) { p.isDefault = v.toString() == QLatin1String("*"); }});
        cols.push_back(text("EXEPATH", &Profile::programPath));
        cols.push_back(text("TRANSFILE", &Profile::transferFile));
        return Columns<Profile>(QStringLiteral("SAAT"), std::move(cols));
    }();
    return c;
}

// Reported against Positions whichever value failed, including a first key refused in add(); the
// quoted text tells the user which one it was.
Refusal notWhole(const NotWhole& e) {
    return {QStringLiteral("Hata"), QStringLiteral("'%1' geçerli bir tam sayı değil").arg(e.text), Positions};
}

// except is the present name of the profile being changed, which it may keep; null means a new
// profile, for which any existing name clashes.
Check checkName(db::Connection& db, const QString& name, const QString* except) {
    if (name.trimmed().isEmpty()) return Refusal{titles::kMissing, kEmpty, Name};
    if (except ? records::taken(db, "SAAT", "TIP", name, "TIP", *except) : records::taken(db, "SAAT", "TIP", name))
        return Refusal{titles::kNameClash, kClash, Name};
    return std::nullopt;
}

// Clears the old default when p is the new one, then runs the statement, in one step.
void write(db::Connection& db, const Profile& p, const QString& sql, const db::Params& params) {
    db::Transaction tr = db.begin();
    // The old mark must go before the statement runs; clearing afterwards would also wipe the mark
    // just written. When p is not the default, other rows keep their mark.
    if (p.isDefault) db.statement(QStringLiteral("update SAAT set AKTIF = null where AKTIF = '*'")).execute(tr);
    db.statement(sql).execute(tr, params);
    tr.commit();
}

}  // namespace

const QString kRemoveQuestion = QStringLiteral("Seçili olan saat ayarlarını silmek istediğinizden emin misiniz ? ");
const QString kRemoveAllQuestion = QStringLiteral("Tüm saat kayıtlarını silmek istediğinizden emin misiniz ? ");

// The numbers start as "0" rather than empty because whole() and checkMinutes() refuse an empty
// text.
Profile blankProfile() {
    Profile p;
    p.positions.fill(QStringLiteral("0"));
    p.minuteStart = p.minuteCount = QStringLiteral("0");
    return p;
}

// The list holds start and count in turn, in the order of kPositionColumns: card number from 1
// with 5 characters, year from 1 with 4, and so on. Name and default mark are not taken from the
// profile shown, so the user has to enter a name before add() accepts it.
Profile newProfile(const Profile& shown) {
    Profile p;
    p.positions = {QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("4"),
                   QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("2"),
                   QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("5"),
                   QStringLiteral("1"), QStringLiteral("5")};
    p.entryKeys[0] = QStringLiteral("1");
    p.exitKeys[0] = QStringLiteral("2");
    p.minuteStart = shown.minuteStart;
    p.minuteCount = shown.minuteCount;
    p.programPath = shown.programPath;
    p.transferFile = shown.transferFile;
    return p;
}

// count(TIP) leaves out rows whose TIP is NULL.
int count(db::Connection& db) {
    const auto row = db.selectOne(QStringLiteral("select count(TIP) from SAAT"));
    return row ? row->at(0).toInt() : 0;
}

QStringList names(db::Connection& db) {
    QStringList out;
    for (const Profile& p : columns().readAll(db)) out << p.name;
    return out;
}

QString defaultName(db::Connection& db) {
    const auto p = defaultProfile(db);
    return p ? p->name : QString();
}

std::optional<Profile> byName(db::Connection& db, const QString& name) {
    // A name longer than the column is no profile (and never a database error).
    return columns().readOne(db, QStringLiteral("where TIP = cast(? as varchar(255))"), {name});
}

// Relies on write() clearing the earlier mark, which keeps a second "*" from appearing when
// profiles are saved here.
std::optional<Profile> defaultProfile(db::Connection& db) {
    return columns().readOne(db, QStringLiteral("where AKTIF = '*'"));
}

Check add(db::Connection& db, const Profile& p) {
    if (auto refused = checkName(db, p.name, nullptr)) return refused;
    db::Params params;
    try {
        // A new profile's first entry and exit keys are stored as whole numbers too.
        Profile stored = p;
        // Works on a copy, leaving the caller's profile as typed. An empty first entry or exit key
        // stops the save, while the other three of each kind are stored as they are.
        for (auto* keys : {&stored.entryKeys, &stored.exitKeys}) (*keys)[0] = QString::number(whole((*keys)[0]));
        params = columns().values(stored);
    } catch (const NotWhole& e) {
        return notWhole(e);
    }
    // p can stand in for the converted copy because write() reads nothing but its default mark;
    // the converted values are already in params.
    write(db, p, columns().insert(), params);
    return std::nullopt;
}

Check change(db::Connection& db, const QString& loadedName, const Profile& p) {
    if (auto refused = checkName(db, p.name, &loadedName)) return refused;
    db::Params params;
    try {
        // The row is found by the name it was loaded under, since p.name may already be the new
        // one. That old name goes in as the value for the where clause.
        params = columns().updateValues(p, {loadedName});
    } catch (const NotWhole& e) {
        return notWhole(e);
    }
    write(db, p, columns().update(QStringLiteral("where TIP = ?")), params);
    return std::nullopt;
}

// Removing the default profile does not pass the mark on; defaultName() is then empty until
// another profile is saved as default.
void removeNamed(db::Connection& db, const QString& name) {
    db.execute(QStringLiteral("delete from SAAT where TIP = ?"), {name});
}

void removeAll(db::Connection& db) { db.execute(QStringLiteral("delete from SAAT")); }

}  // namespace terminalprofiles
