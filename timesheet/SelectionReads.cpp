#include "SelectionReads.h"

#include "SqlDays.h"

#include "data/IndexedStatement.h"

namespace timesheet {

namespace {

// The kinds of row the block returns, in its column KIND.
enum Kind { kPerson = 0, kPass = 1, kLeave = 2, kScheduleEntry = 3, kDayTypeEntry = 4 };

// Columns: KIND, PKNO (of the person row only), D1, D2 (dates), I1..I5, GSAAT, CSAAT, MAZERET, OTOCIK.
//   person:  D1 hire day, D2 leaving day, I1 GRUP, I2 BOLUM
//   pass:    D1 GTARIH, I1 GDAKIKA, GSAAT, D2 CTARIH, I2 CDAKIKA, CSAAT, I3 BOLUM
//   leave:   D1 TARIH, I1 BASDAKIKA, I2 BITDAKIKA, I3 1 when SURESAAT is empty, I4 SUREDAKIKA,
//            I5 EBALAN, MAZERET, OTOCIK
//   plan:    D1 TARIH, I1 the code
QString blockSql(const QString& declarations, const QString& conditions, bool planned) {
    auto plan = [&](const char* table, const char* index) {
        return planned ? QStringLiteral(" PLAN (%1 INDEX (%2))").arg(QLatin1String(table), QLatin1String(index))
                       : QString();
    };
    return QStringLiteral(
               "EXECUTE BLOCK (F TIMESTAMP = ?, T TIMESTAMP = ?, F2 TIMESTAMP = ?, F1 TIMESTAMP = ?, T2 TIMESTAMP = ?%1)"
               " RETURNS (KIND INTEGER, PKNO TYPE OF COLUMN KIMLIK.PKNO, D1 TIMESTAMP, D2 TIMESTAMP, I1 INTEGER, I2 INTEGER,"
               " I3 INTEGER, I4 INTEGER, I5 INTEGER, GSAAT TYPE OF COLUMN GIRCIK.GSAAT, CSAAT TYPE OF COLUMN GIRCIK.CSAAT,"
               " MAZERET TYPE OF COLUMN OZELIZIN.MAZERET, OTOCIK TYPE OF COLUMN OZELIZIN.OTOCIK)"
               " AS DECLARE C TYPE OF COLUMN KIMLIK.PKNO; DECLARE E TIMESTAMP;"
               " BEGIN E = CAST('17.11.1858' AS TIMESTAMP);"
               " FOR SELECT PKNO, IGTARIH, ICTARIH, GRUP, BOLUM FROM KIMLIK%2 ORDER BY GRUP, PKNO"
               " INTO :C, :D1, :D2, :I1, :I2 DO BEGIN"
               // The hire and leaving days at midnight, whatever time of day they were stored with.
               "  D1 = DATEADD(DATEDIFF(DAY FROM E TO D1) DAY TO E); D2 = DATEADD(DATEDIFF(DAY FROM E TO D2) DAY TO E);"
               "  PKNO = C;"
               "  DELETE FROM PUANTAJ WHERE PKNO = :C AND (TARIH < :D1 OR TARIH >= :D2 + 1"
               "   OR (TARIH >= :F AND TARIH < :T))%3;"
               "  KIND = 0; SUSPEND;"
               "  PKNO = NULL; MAZERET = NULL; OTOCIK = NULL; KIND = 1;"
               "  FOR SELECT GTARIH, GDAKIKA, GSAAT, CTARIH, CDAKIKA, CSAAT, BOLUM FROM GIRCIK"
               "   WHERE PKNO = :C AND ((GTARIH >= :F2 AND GTARIH < :T2)"
               "    OR (CTARIH >= :F1 AND CTARIH < :T2 AND GTARIH IS NULL))%4"
               "   INTO :D1, :I1, :GSAAT, :D2, :I2, :CSAAT, :I3 DO SUSPEND;"
               "  GSAAT = NULL; CSAAT = NULL; KIND = 2;"
               "  FOR SELECT TARIH, BASDAKIKA, BITDAKIKA, IIF(SURESAAT IS NULL, 1, 0), SUREDAKIKA, EBALAN, MAZERET, OTOCIK"
               "   FROM OZELIZIN WHERE PKNO = :C AND TARIH >= :F1 AND TARIH < :T2%5"
               "   INTO :D1, :I1, :I2, :I3, :I4, :I5, :MAZERET, :OTOCIK DO SUSPEND;"
               "  MAZERET = NULL; OTOCIK = NULL; KIND = 3;"
               "  FOR SELECT TARIH, MESAIKOD FROM PERPLANMES WHERE PKNO = :C AND TARIH >= :F AND TARIH < :T%6"
               "   INTO :D1, :I1 DO SUSPEND;"
               "  KIND = 4;"
               "  FOR SELECT TARIH, TATILKOD FROM PERPLANTAT WHERE PKNO = :C AND TARIH >= :F AND TARIH < :T%7"
               "   INTO :D1, :I1 DO SUSPEND;"
               " END END")
        .arg(declarations.isEmpty() ? QString() : QStringLiteral(", ") + declarations,
             conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditions,
             plan("PUANTAJ", "PUANTAJ_PKNO_TARIH"), plan("GIRCIK", "GIRCIK_PKNO_GTARIH, GIRCIK_PKNO_CTARIH"),
             plan("OZELIZIN", "OZELIZIN_PKNO_TARIH"), plan("PERPLANMES", "PERPLANMES_PKNO_TARIH"),
             plan("PERPLANTAT", "PERPLANTAT_PKNO_TARIH"));
}

db::Cursor openBlock(db::Connection& db, db::Transaction& tr, const PersonFilter& filter, DayNumber from,
                     DayNumber to) {
    const PersonSelection selection(filter);
    QStringList declarations;
    const QString conditions = selection.blockConditions(declarations);
    const QString joined = declarations.join(QStringLiteral(", "));
    db::Params p{dateOf(from), dateOf(to + 1), dateOf(from - 2), dateOf(from - 1), dateOf(to + 2)};
    p.insert(p.end(), selection.params().begin(), selection.params().end());
    return db::indexedStatement(db, blockSql(joined, conditions, true), blockSql(joined, conditions, false))
        .open(tr, p);
}

std::optional<DayNumber> day(const db::Value& v) { return dayFrom(v); }

}  // namespace

SelectionReads::SelectionReads(db::Connection& db, db::Transaction& tr, const PersonFilter& filter, DayNumber from,
                               DayNumber to)
    : cursor_(openBlock(db, tr, filter, from, to)) {
    more_ = cursor_.next();
}

bool SelectionReads::next(RunPerson& person) {
    // Rows of the previous person not taken (a person without a computation).
    while (more_ && cursor_.row().at(0).toInt() != kPerson) more_ = cursor_.next();
    if (!more_) return false;
    const db::Row& r = cursor_.row();
    auto date = [](const db::Value& v) {
        const auto d = day(v);
        return d ? dateOf(*d) : QDate();
    };
    person = {r.at(1).toString(), date(r.at(2)), date(r.at(3)), r.at(4).toInt(), r.at(5).toInt()};
    more_ = cursor_.next();
    return true;
}

void SelectionReads::load(DayNumber first, DayNumber last, PersonRange& range, PersonPlan& plan) {
    std::vector<Pass> passes;
    std::vector<Leave> leaves;
    plan.setRange(first, last);
    for (; more_; more_ = cursor_.next()) {
        const db::Row& r = cursor_.row();
        const int kind = r.at(0).toInt();
        if (kind == kPerson) break;
        if (kind == kPass) {
            Pass p;
            p.entryDay = day(r.at(2));
            p.entryMinute = r.at(4).optInt();
            p.entryText = r.at(9).toString();
            p.exitDay = day(r.at(3));
            p.exitMinute = r.at(5).optInt();
            p.exitText = r.at(10).toString();
            p.department = r.at(6).optInt();
            passes.push_back(std::move(p));
        } else if (kind == kLeave) {
            Leave l;
            l.date = day(r.at(2)).value_or(0);
            l.start = r.at(4).optInt();
            l.end = r.at(5).optInt();
            l.hourly = r.at(6).toInt() == 1;
            l.fullDayMinutes = r.at(7).toInt();
            l.field = r.at(8).toInt();
            l.reason = r.at(11).toString();
            l.autoExit = r.at(12).toString().trimmed() == QLatin1String("-1");
            leaves.push_back(std::move(l));
        } else if (kind == kScheduleEntry) {
            if (const auto d = day(r.at(2))) plan.setSchedule(*d, r.at(4).optInt());
        } else if (kind == kDayTypeEntry) {
            if (const auto d = day(r.at(2))) plan.setDayType(*d, r.at(4).optInt());
        }
    }
    range.set(std::move(passes), std::move(leaves), first, last);
}

}  // namespace timesheet
