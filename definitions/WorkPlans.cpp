/*
 * Writes, reads and deletes dated plan rows in four tables through one shared set of routines.
 * Each public function builds a Target, which names the table, its code column and its owner
 * columns, and passes it to transfer, plan, removeDay or removeAllOf. Those put the Target's names
 * into the SQL text and bind the values as parameters. transfer alone opens a transaction here and
 * turns a DbError into an outcome; from the other functions the error goes on to the caller.
 */
#include "WorkPlans.h"

#include "app/core/TimeValues.h"
#include "data/Connection.h"
#include "data/DayRange.h"

namespace workplans {

namespace {

const QString kDateTitle = QStringLiteral("Geçersiz Tarih");
const QString kReversed =
    QStringLiteral("Başlangıç tarihi bitiş tarihinden sonra olamaz. Lütfen tarihleri değiştirin..!");
const QString kStopped = QStringLiteral("Aktarma işlemi durduruldu. Hiçbir tanımlama değiştirilmedi.");

// Where a transfer writes: the table, the column of its code, and the columns (with their
// values) that say whose plan it is. Identifiers of the program's own, never user text.
struct Target {
    const char* table;
    const char* codeColumn;
    // The order counts: ownerCondition binds the values in it, and transfer fills its insert row
    // in it from index 2 on.
    std::vector<std::pair<const char*, db::Value>> owner;
    const char* lookup;  // the table the code names, for the grids
};

Target groupDayTypes(int group) { return {"PLANG", "TTKOD", {{"GKOD", group}}, "TATIL"}; }
// AGKOD is part of the owner, so a transfer or a plan for sub-group 2 never touches the rows of
// sub-group 1 in the same group.
Target groupSchedules(int group, int subGroup) {
    return {"PLANA", "MTKOD", {{"GKOD", group}, {"AGKOD", subGroup}}, "PUANBILGI"};
}
Target personDayTypesOf(const QString& card) { return {"PERPLANTAT", "TATILKOD", {{"PKNO", card}}, "TATIL"}; }
Target personSchedulesOf(const QString& card) { return {"PERPLANMES", "MESAIKOD", {{"PKNO", card}}, "PUANBILGI"}; }

// "A = ? and B = ?" over the owner columns, with their values appended to p.
QString ownerCondition(const Target& t, db::Params& p, const QString& prefix = {}) {
    // For groupSchedules(4, 2) the result is "GKOD = ? and AGKOD = ?", with 4 and 2 appended to p.
    // The marks are positional, so a caller adds its own values to p in the order in which its
    // marks follow this condition.
    QStringList parts;
    for (const auto& [column, value] : t.owner) {
        parts << prefix + QLatin1String(column) + QStringLiteral(" = ?");
        p.push_back(value);
    }
    return parts.join(QStringLiteral(" and "));
}

// Clears the owner's rows in the span, then inserts one row per date whose weekday has a code, and
// commits last. A return or an exception before commit() leaves the transaction uncommitted, so
// the old rows stay.
run::Outcome transfer(db::Connection& db, const Target& t, const QDate& from, const QDate& to, const Week& week,
                      run::Progress& progress) {
    // Two null dates compare equal, so the order test alone would let them through. A span of one
    // day, from equal to to, is accepted.
    if (!from.isValid() || !to.isValid() || to < from) return run::Outcome::refused(kDateTitle, kReversed);
    // The loop below visits both from and to, so days must count both ends for the last report to
    // fall on done == days.
    const int days = TimeValues::DayCount(from, to);
    progress.total(days);
    progress.done(0);
    try {
        db::Transaction tr = db.begin();
        db::Params p;
        const QString owner = ownerCondition(t, p);
        p.push_back(db::dayStart(from));
        p.push_back(db::dayEnd(to));
        db.statement(QStringLiteral("delete from %1 where %2 and TARIH >= ? and TARIH <= ?")
                         .arg(QLatin1String(t.table), owner))
            .execute(tr, p);

        // The column order fixes the layout of row: date, code, then the owner columns. For PLANA
        // that is TARIH, MTKOD, GKOD, AGKOD with four marks.
        QStringList columns{QStringLiteral("TARIH"), QLatin1String(t.codeColumn)};
        for (const auto& o : t.owner) columns << QLatin1String(o.first);
        QStringList marks;
        for (int i = 0; i < columns.size(); ++i) marks << QStringLiteral("?");
        db::Statement& insert = db.statement(
            QStringLiteral("insert into %1 (%2) values (%3)")
                .arg(QLatin1String(t.table), columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
        db::Params row(size_t(columns.size()));
        // The owner values are the same for every date and are set once; the loop changes only
        // row[0] and row[1].
        for (size_t i = 0; i < t.owner.size(); ++i) row[i + 2] = t.owner[i].second;
        int done = 0;
        for (QDate d = from; d <= to; d = d.addDays(1)) {
            // dayOfWeek() runs from 1 for Monday to 7 for Sunday, so a Wednesday reads week[2]. A
            // weekday without a code inserts nothing, and as the delete above has cleared its
            // dates they end up empty. The optional is tested, not the number, so a code of 0 is
            // still written.
            if (const auto& code = week[size_t(d.dayOfWeek() - 1)]) {
                row[0] = d;
                row[1] = *code;
                insert.execute(tr, row);
            }
            // Reports come every 32 days and at the end: a span of 70 days reports 32, 64 and 70.
            // Dates without a code count as well.
            if (++done % 32 == 0 || done == days) {
                progress.done(done);
                // A stop is looked for only at a report before the last one, so a span of up to 32
                // days runs through, and a stop asked after the last row no longer prevents the
                // commit.
                if (done < days && progress.stopRequested()) return run::Outcome::stopped(kStopped);
            }
        }
        // This covers the whole table, not just this owner, and is undone with the rest if the
        // commit is not reached.
        db.statement(QStringLiteral("delete from %1 where TARIH is null").arg(QLatin1String(t.table))).execute(tr);
        tr.commit();
        return {};
    } catch (const db::DbError& e) {
        return run::Outcome::failed(QStringLiteral("Hata"), e.message());
    }
}

// The owner columns carry the prefix P. because the query joins a second table. The positions 0, 1
// and 2 read below follow the select list.
std::vector<PlanDay> plan(db::Connection& db, const Target& t) {
    db::Params p;
    const QString owner = ownerCondition(t, p, QStringLiteral("P."));
    std::vector<PlanDay> out;
    for (const db::Row& r :
         db.select(QStringLiteral("select P.TARIH, L.KOD, L.AD from %1 P join %2 L on L.KOD = P.%3"
                                  " where %4 order by P.TARIH")
                       .arg(QLatin1String(t.table), QLatin1String(t.lookup), QLatin1String(t.codeColumn), owner),
                   p))
        out.push_back({r.at(0).toDate(), r.at(1).toInt(), r.at(2).toString()});
    return out;
}

void removeDay(db::Connection& db, const Target& t, const QDate& date) {
    db::Params p;
    const QString owner = ownerCondition(t, p);
    // The day is matched as a range from its start to its end, and every row of the owner within
    // it goes.
    p.push_back(db::dayStart(date));
    p.push_back(db::dayEnd(date));
    db.execute(
        QStringLiteral("delete from %1 where %2 and TARIH >= ? and TARIH <= ?").arg(QLatin1String(t.table), owner), p);
}

void removeAllOf(db::Connection& db, const Target& t) {
    db::Params p;
    const QString owner = ownerCondition(t, p);
    db.execute(QStringLiteral("delete from %1 where %2").arg(QLatin1String(t.table), owner), p);
}

QString quoted(const QString& personName) { return QLatin1Char('"') + personName + QLatin1Char('"'); }

}  // namespace

const QString kGroupQuestionTitle = QStringLiteral("Movrane Uyarı");
const QString kDayTypeQuestion = QStringLiteral(
    "Seçmiş olduğunuz tarihler arasındaki tatil tanımlamalrı silinecek ve yerine seçmiş olduğunuz tatil "
    "tanımlamaları aktarılacak. İşlemi onaylıyor musunuz ?");
const QString kScheduleQuestion = QStringLiteral(
    "Seçmiş olduğunuz tarihler arasındaki mesai tabolusu tanımlamaları silinecekve yerine seçmiş olduğunuz mesai "
    "tablosu tanımlamaları eklenecek. İşlemi onaylıyor musunuz ?");

QString removePersonDayTypeQuestion(const QString& personName) {
    return quoted(personName) +
           QStringLiteral(" İsimli personelin seçili tarihdeki tatilini silmek istediğinizden emin misiniz ?");
}
QString removePersonDayTypesQuestion(const QString& personName) {
    return quoted(personName) +
           QStringLiteral(" İsimli personelin tüm tatil tanımlamalarını silmek istediğinizden emin misiniz ?");
}
QString removePersonScheduleQuestion(const QString& personName) {
    return quoted(personName) +
           QStringLiteral(" İsimli personelin seçili tarihdeki planını silmek istediğinizden emin misiniz ?");
}
QString removePersonSchedulesQuestion(const QString& personName) {
    return quoted(personName) +
           QStringLiteral(" İsimli personelin tüm çalışma planını silmek istediğinizden emin misiniz ?");
}

QStringList subGroupNames(const workgroups::Group& g) {
    QStringList out;
    // The numbers are 1-based and the array is 0-based. With only VAD1 and VAD3 named, the list
    // holds shifts[0] and shifts[2].
    for (int n : g.namedSubGroups()) out << g.shifts[size_t(n - 1)].name;
    return out;
}

int subGroupNumber(const workgroups::Group& g, int index) {
    const std::vector<int> named = g.namedSubGroups();
    if (named.empty()) return 1;
    // With VAD1 and VAD3 named, index 1 gives 3. An index outside the list, such as -1 for no
    // choice, gives 0, which is no sub-group.
    return index >= 0 && index < int(named.size()) ? named[size_t(index)] : 0;
}

run::Outcome transferDayTypes(db::Connection& db, int group, const QDate& from, const QDate& to, const Week& week,
                              run::Progress& progress) {
    return transfer(db, groupDayTypes(group), from, to, week, progress);
}

run::Outcome transferSchedules(db::Connection& db, int group, int subGroup, const QDate& from, const QDate& to,
                               const Week& week, run::Progress& progress) {
    return transfer(db, groupSchedules(group, subGroup), from, to, week, progress);
}

run::Outcome transferPersonDayTypes(db::Connection& db, const QString& card, const QDate& from, const QDate& to,
                                    const Week& week, run::Progress& progress) {
    return transfer(db, personDayTypesOf(card), from, to, week, progress);
}

run::Outcome transferPersonSchedules(db::Connection& db, const QString& card, const QDate& from, const QDate& to,
                                     const Week& week, run::Progress& progress) {
    return transfer(db, personSchedulesOf(card), from, to, week, progress);
}

std::vector<PlanDay> dayTypePlan(db::Connection& db, int group) { return plan(db, groupDayTypes(group)); }
std::vector<PlanDay> schedulePlan(db::Connection& db, int group, int subGroup) {
    return plan(db, groupSchedules(group, subGroup));
}
std::vector<PlanDay> personDayTypes(db::Connection& db, const QString& card) {
    return plan(db, personDayTypesOf(card));
}
std::vector<PlanDay> personSchedules(db::Connection& db, const QString& card) {
    return plan(db, personSchedulesOf(card));
}

int openingRow(const std::vector<PlanDay>& rows, const QDate& today) {
    // The days form the outer loop, so the nearest date wins whatever the order of the rows. With
    // today the 10th and rows of the 8th, 12th and 15th, the match comes at ahead = 2 and gives
    // row 1.
    for (int ahead = 0; ahead < 7; ++ahead) {
        const QDate d = today.addDays(ahead);
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].date == d) return int(i);
    }
    // An empty list gives 0 too, so the result does not prove that there is a row.
    return 0;
}

void removePersonDayType(db::Connection& db, const QString& card, const QDate& date) {
    removeDay(db, personDayTypesOf(card), date);
}
void removePersonDayTypes(db::Connection& db, const QString& card) { removeAllOf(db, personDayTypesOf(card)); }
void removePersonSchedule(db::Connection& db, const QString& card, const QDate& date) {
    removeDay(db, personSchedulesOf(card), date);
}
void removePersonSchedules(db::Connection& db, const QString& card) { removeAllOf(db, personSchedulesOf(card)); }

}  // namespace workplans
