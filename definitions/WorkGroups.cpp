/*
 * Keeps work groups in the GRUP table, with the five sub-groups of each laid out in numbered
 * columns, and finds the sub-group or day-turn that a minute belongs to. add() and change() share
 * check() and the column table. Sub-groups are numbered from 1 for callers, though the array
 * starts at 0. Removing a group also clears its code from the tables that refer to it.
 */
#include "WorkGroups.h"

#include "Columns.h"

#include "data/Connection.h"

#include <type_traits>

namespace workgroups {

namespace {

const QString kEmpty = QStringLiteral("Grup adı alanını boş bırakamazsınız. Lütfen grup adını giriniz...");
const QString kClash =
    QStringLiteral("Girmiş olduğunuz isimle kayıtlı başka bir grup adı tanımlı. Lütfen grup adını değiştirin...");
const QString kNoTimes =
    QStringLiteral("\"Dönemlik çalışma saati\" veya \"Günlük çalışma saati\" alanlarını boş bırakamazsınız...");

const records::Columns<Group>& columns() {
    static const records::Columns<Group> c = [] {
        using namespace records;
        std::vector<Column<Group>> cols{integer("KOD", &Group::code, true), text("AD", &Group::name)};
        // One column of each sub-group's field, VAD1..VAD5, then BASSAAT1..5 and so on.
        auto perShift = [&cols](const char* prefix, auto member) {
            for (size_t i = 0; i < 5; ++i) {
                cols.push_back({QString::fromLatin1(prefix) + QString::number(i + 1),
                                [i, member](const Group& g) { return db::Value(g.shifts[i].*member); },
                                [i, member](Group& g, const db::Value& v) {
                                    // Applying a member pointer yields an lvalue, so the type to
                                    // compare is QString&; plain QString would not match. The
                                    // branch is chosen at compile time because one lambda serves
                                    // text and number members. A NULL number becomes -1, which
                                    // keeps an empty time apart from 0, midnight.
                                    if constexpr (std::is_same_v<decltype(g.shifts[i].*member), QString&>)
                                        g.shifts[i].*member = v.toString();
                                    else g.shifts[i].*member = v.isNull() ? -1 : v.toInt();
                                }});
            }
        };
        perShift("VAD", &Shift::name);
        perShift("BASSAAT", &Shift::entry);
        perShift("BITSAAT", &Shift::exit);
        perShift("GDSAAT", &Shift::dayTurn);
        cols.push_back(integer("TSAAT", &Group::periodMinutes));
        cols.push_back(integer("GSAAT", &Group::dailyMinutes));
        // Trimmed before it is cut to 10 characters, so leading blanks do not use up the room.
        cols.push_back({QStringLiteral("MKOD"),
                        [](const Group& g) { return db::Value(g.terminalCode.trimmed().left(10)); },
                        [](Group& g, const db::Value& v) { g.terminalCode = v.toString().trimmed(); }});
        return Columns<Group>(QStringLiteral("GRUP"), std::move(cols));
    }();
    return c;
}

// The title for an empty name comes from the caller, as add() and change() word it differently.
// except is the group's present name, or null for a new group.
Check check(db::Connection& db, const Group& g, const QString& emptyTitle, const QString* except) {
    if (g.name.trimmed().isEmpty()) return Refusal{emptyTitle, kEmpty, Name};
    if (except ? records::taken(db, "GRUP", "AD", g.name, "AD", *except) : records::taken(db, "GRUP", "AD", g.name))
        return Refusal{titles::kNameClash, kClash, Name};
    // Either value being 0 refuses the group, and both cases point to the period box.
    if (g.periodMinutes == 0 || g.dailyMinutes == 0) return Refusal{titles::kMissing, kNoTimes, PeriodTime};
    return std::nullopt;
}

}  // namespace

const QString kRemoveQuestion = QStringLiteral("Seçili olan grup tanımlamasını silmek istediğinizden emin misiniz ? ");
const QString kRemoveAllQuestion = QStringLiteral("Tüm grup tanımlamalarını silmek istediğinizden emin misiniz ? ");

// An exit before the entry falls on the next day: entry 1320 and exit 360 give 1800. Equal times
// stay as they are, so 480 and 480 give 480.
int storedExit(int entry, int exit) { return exit < entry ? exit + 1440 : exit; }

// Gives the 1-based number of the sub-group holding minute m, or 0 for none. Where named
// sub-groups overlap, the lowest number wins.
int subGroupOf(const Shifts& shifts, int m) {
    bool othersBlank = true;
    for (size_t n = 1; n < shifts.size(); ++n) othersBlank = othersBlank && shifts[n].name.trimmed().isEmpty();
    // With sub-groups 2 to 5 unnamed the group counts as undivided, so the answer is 1 without
    // looking at m or at the first one's name.
    if (othersBlank) return 1;
    for (size_t n = 0; n < shifts.size(); ++n)
        if (!shifts[n].name.trimmed().isEmpty() && shifts[n].holds(m)) return int(n) + 1;
    return 0;
}

// Unlike subGroupOf(), this ignores names: an unnamed sub-group that holds m supplies its
// day-turn. A result of 0 can mean a turn at midnight or that none holds m.
int dayTurnOf(const Shifts& shifts, int m) {
    for (const Shift& s : shifts)
        if (s.holds(m)) return s.dayTurn;
    return 0;
}

// Names decide, not times: with the first and third named the result is 1 and 3, so the numbers
// may have gaps.
std::vector<int> Group::namedSubGroups() const {
    std::vector<int> out;
    for (size_t n = 0; n < shifts.size(); ++n)
        if (!shifts[n].name.trimmed().isEmpty()) out.push_back(int(n) + 1);
    return out;
}

std::vector<Group> list(db::Connection& db) { return columns().readAll(db, QStringLiteral("order by KOD")); }

std::vector<Group> list(db::Connection& db, db::Transaction& tr) {
    return columns().readAll(db, tr, QStringLiteral("order by KOD"));
}

std::optional<Group> byCode(db::Connection& db, db::Transaction& tr, int code) {
    return columns().readOne(db, tr, QStringLiteral("where KOD = ?"), {code});
}

std::optional<Group> byCode(db::Connection& db, int code) {
    return columns().readOne(db, QStringLiteral("where KOD = ?"), {code});
}

std::optional<Group> byName(db::Connection& db, const QString& name) {
    return columns().readOne(db, QStringLiteral("where AD = ? order by KOD"), {name});
}

Check add(db::Connection& db, const Group& g) {
    if (auto refused = check(db, g, titles::kMissing, nullptr)) return refused;
    db::Transaction tr = db.begin();
    columns().insertNext(db, tr, g, &Group::code);
    tr.commit();
    return std::nullopt;
}

// selected supplies the code that finds the row and the name that may stay; g supplies the new
// values.
Check change(db::Connection& db, const Group& selected, const Group& g) {
    if (auto refused = check(db, g, QStringLiteral("Ekisik Alan Bilgisi"), &selected.name)) return refused;
    db.execute(columns().update(QStringLiteral("where KOD = ?")), columns().updateValues(g, {selected.code}));
    return std::nullopt;
}

// The plan rows of the group are deleted, but KIMLIK rows stay and just lose their group. One
// commit covers all four statements, so no row is left pointing to a code that is gone.
void remove(db::Connection& db, int code) {
    db::Transaction tr = db.begin();
    db.statement(QStringLiteral("delete from GRUP where KOD = ?")).execute(tr, {code});
    db.statement(QStringLiteral("delete from PLANA where GKOD = ?")).execute(tr, {code});
    db.statement(QStringLiteral("delete from PLANG where GKOD = ?")).execute(tr, {code});
    db.statement(QStringLiteral("update KIMLIK set GRUP = null where GRUP = ?")).execute(tr, {code});
    tr.commit();
}

// Clears the group of every KIMLIK row and empties both plan tables, whether or not the code they
// hold still exists in GRUP.
void removeAll(db::Connection& db) {
    db::Transaction tr = db.begin();
    for (const char* sql :
         {"delete from GRUP", "delete from PLANA", "delete from PLANG", "update KIMLIK set GRUP = null"})
        db.statement(QString::fromLatin1(sql)).execute(tr);
    tr.commit();
}

}  // namespace workgroups
