/*
 * Prices the chosen pay period for the selected persons and replaces their UCRETLER rows for it.
 * run() writes the log entry, takes the run lock when the input is sound and hands over to
 * compute(), which works in a single transaction: persons first, then the lookup tables and the
 * set-based sums, extras and payments, then the delete, the inserts and the commit. The reads are
 * keyed by card or group in hashes, so the loop over persons joins them in memory and leaves the
 * arithmetic to computeWages(). The order of the payroll fields ties the SQL columns, the sums and
 * the written row together.
 */
#include "MonthlyRun.h"

#include "MonthlyComputation.h"
#include "RunGuard.h"

#include "SqlDays.h"
#include "WageRow.h"
#include "data/IndexStatistics.h"
#include "data/IndexedStatement.h"

#include "app/core/ActivityLog.h"
#include "app/core/Session.h"
#include "app/core/TimeValues.h"
#include "definitions/PayPeriods.h"
#include "definitions/PenaltyFields.h"
#include "definitions/Rounding.h"
#include "definitions/WorkGroups.h"

#include <QHash>
#include <QStringList>

#include <map>

namespace timesheet {

namespace {

// The number of fixed columns that sumsBlock() lists before the per-field pairs. Field i has its
// minutes at 14 + 2i and its days at 15 + 2i, so field 2 is read from 18 and 19. Adding a fixed
// sum means changing this number, the list and readSums() together.
constexpr int kFixedSums = 14;

struct Person {
    QString card;
    // An invalid date means the column was empty: employment is then open on that side.
    QDate hired, left;
    int group;
    WagePerson wages;
};

// The midnight of a date column's day: hire and leaving dates count by their day,
// whatever time of day they were stored with.
QString dayOf(const char* column) {
    // DATEDIFF by DAY counts calendar days and ignores the time, so adding the count back to the
    // same base date gives midnight. A hire date stored as 10 March 14:30 becomes 10 March 00:00,
    // and that day's rows still count. NULL stays NULL.
    return QStringLiteral(
               "DATEADD(DATEDIFF(DAY FROM CAST('17.11.1858' AS TIMESTAMP) TO %1) DAY TO"
               " CAST('17.11.1858' AS TIMESTAMP))")
        .arg(QLatin1String(column));
}

// Rows of the selected persons joined to another table, restricted to each person's
// employed part of the period (dates [start, end + 1) of the statement).
QString employedRows(const QString& table, const QString& alias, const PersonSelection& selection) {
    // The leaving day itself is worked, hence the + 1 with a strict comparison: someone leaving on
    // the 20th keeps rows up to the end of the 20th. The person table must be called K here,
    // because the selection's conditions are written for that alias.
    QString sql = QStringLiteral(
                      " FROM KIMLIK K JOIN %1 %2 ON %2.PKNO = K.PKNO"
                      " WHERE %2.TARIH >= ? AND %2.TARIH < ?"
                      " AND (K.IGTARIH IS NULL OR %2.TARIH >= %3)"
                      " AND (K.ICTARIH IS NULL OR %2.TARIH < %4 + 1)")
                      .arg(table, alias, dayOf("K.IGTARIH"), dayOf("K.ICTARIH"));
    if (!selection.conditions().isEmpty()) sql += QStringLiteral(" AND ") + selection.conditions();
    return sql;
}

// Parameters are bound by position: the two dates of employedRows() come first, then those of the
// selection's conditions. The end is passed as the following midnight, since the statement
// compares with "less than".
db::Params withRange(const QDate& start, const QDate& end, const PersonSelection& selection) {
    db::Params p{start, end.addDays(1)};
    p.insert(p.end(), selection.params().begin(), selection.params().end());
    return p;
}

// The period totals of every selected person with rows in the employed part of the
// period: one statement that takes each person's employed range once and sums the
// person's rows through the (card, date) index.
QString sumsBlock(const PayrollFieldSet& fields, const QString& declarations, const QString& conditions, bool planned) {
    // The order is a contract with readSums(), which picks these up by index 0 to 13.
    QStringList sums{QStringLiteral("DEVAMSIZLIKD"), QStringLiteral("DEVCEZAD"),     QStringLiteral("EKSIKD"),
                     QStringLiteral("EKCEZAD"),      QStringLiteral("GECD"),         QStringLiteral("GECCEZAD"),
                     QStringLiteral("ERKEND"),       QStringLiteral("ERCEZAD"),      QStringLiteral("GIRCIK"),
                     QStringLiteral("SSKD"),         QStringLiteral("DEVAMSIZLIKG"), QStringLiteral("EKSIKG"),
                     QStringLiteral("GECG"),         QStringLiteral("ERKENG")};
    for (const auto& f : fields.fields())
        sums << QStringLiteral("DAKIKA%1").arg(f.code) << QStringLiteral("GUN%1").arg(f.code);
    QStringList outputs, selects, into;
    for (int i = 0; i < sums.size(); ++i) {
        // Outputs are numbered rather than named after their columns, so A0 is DEVAMSIZLIKD and
        // A14 the minutes of the first payroll field.
        outputs << QStringLiteral("A%1 DOUBLE PRECISION").arg(i);
        selects << QStringLiteral("SUM(%1)").arg(sums[i]);
        into << QStringLiteral(":A%1").arg(i);
    }
    // F and T are the person's own half-open range. For a March period (S = 1 March, E = 1 April),
    // someone hired on the 10th and leaving on the 20th gets F = 10 March and T = 21 March. If the
    // employment misses the period, F is not before T and nothing matches. An aggregate without
    // GROUP BY still returns one row then, so the test on N is what keeps such persons out of the
    // result.
    return QStringLiteral(
               "EXECUTE BLOCK (S TIMESTAMP = ?, E TIMESTAMP = ?%1)"
               " RETURNS (PKNO TYPE OF COLUMN KIMLIK.PKNO, %2) AS"
               " DECLARE H TIMESTAMP; DECLARE L TIMESTAMP; DECLARE F TIMESTAMP; DECLARE T TIMESTAMP; DECLARE N INTEGER;"
               " BEGIN FOR SELECT PKNO, %7, %8 FROM KIMLIK%3 INTO :PKNO, :H, :L DO BEGIN"
               "  F = S; IF (H IS NOT NULL AND H > F) THEN F = H;"
               "  T = E; IF (L IS NOT NULL AND L + 1 < T) THEN T = L + 1;"
               "  SELECT COUNT(*), %4 FROM PUANTAJ WHERE PKNO = :PKNO AND TARIH >= :F AND TARIH < :T%5 INTO :N, %6;"
               "  IF (N > 0) THEN SUSPEND;"
               " END END")
        .arg(declarations.isEmpty() ? QString() : QStringLiteral(", ") + declarations,
             outputs.join(QStringLiteral(", ")),
             conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditions,
             selects.join(QStringLiteral(", ")),
             planned ? QStringLiteral(" PLAN (PUANTAJ INDEX (PUANTAJ_PKNO_TARIH))") : QString(),
             into.join(QStringLiteral(", ")), dayOf("IGTARIH"), dayOf("ICTARIH"));
}

// Persons without timesheet rows in their employed range are absent from the result; the caller
// substitutes zero sums. The selection is built anew without an alias because the block reads
// KIMLIK unaliased.
QHash<QString, TimesheetSums> readSums(db::Connection& db, db::Transaction& tr, const PayrollFieldSet& fields,
                                       const QDate& start, const QDate& end, const PersonFilter& filter) {
    const PersonSelection selection(filter);
    QStringList declarations;
    const QString conditions = selection.blockConditions(declarations);
    // blockConditions() fills declarations, so the join has to come after that call.
    const QString joined = declarations.join(QStringLiteral(", "));
    // Same order as the block's header: S, E, then the declared selection parameters.
    db::Params params{start, end.addDays(1)};
    params.insert(params.end(), selection.params().begin(), selection.params().end());
    QHash<QString, TimesheetSums> out;
    // The two texts differ only in the PLAN clause that names the (card, date) index.
    db::Cursor c = db::indexedStatement(db, sumsBlock(fields, joined, conditions, true),
                                        sumsBlock(fields, joined, conditions, false))
                       .open(tr, params);
    while (c.next()) {
        const db::Row& r = c.row();
        // Column 0 of the row is the card, so sum i sits at column i + 1.
        auto v = [&](int i) { return int(r.at(i + 1).toInt64()); };
        TimesheetSums s;
        s.absence = v(0);
        s.absencePenalty = v(1);
        s.missing = v(2);
        s.missingPenalty = v(3);
        s.late = v(4);
        s.latePenalty = v(5);
        s.earlyLeave = v(6);
        s.earlyLeavePenalty = v(7);
        s.daysWithPasses = v(8);
        s.socialSecurityDays = v(9);
        s.absenceDays = v(10);
        s.missingDays = v(11);
        s.lateDays = v(12);
        s.earlyLeaveDays = v(13);
        for (int i = 0; i < fields.size(); ++i) {
            s.minutes.push_back(v(kFixedSums + 2 * i));
            s.days.push_back(v(kFixedSums + 2 * i + 1));
        }
        out.insert(r.at(0).toString(), std::move(s));
    }
    return out;
}

// One entry per card and extra type, summed over the employed part. A NULL type forms a group of
// its own and is kept as an empty optional.
QHash<QString, std::vector<Extra>> readExtras(db::Connection& db, db::Transaction& tr, const QDate& start,
                                              const QDate& end, const PersonSelection& selection) {
    const QString sql = QStringLiteral("SELECT A.PKNO, A.TURKOD, SUM(A.MIKTAR)") +
                        employedRows(QStringLiteral("AVANS"), QStringLiteral("A"), selection) +
                        QStringLiteral(" GROUP BY A.PKNO, A.TURKOD");
    QHash<QString, std::vector<Extra>> out;
    db::Cursor c = db.statement(sql).open(tr, withRange(start, end, selection));
    while (c.next()) out[c.row().at(0).toString()].push_back({c.row().at(1).optInt(), c.row().at(2).toDouble()});
    return out;
}

struct Payment {
    double normal = 0, overtime = 0;
};

// A payment counts only when its start and end are exactly those of the chosen period; one stored
// for a different span is not found. With several rows for a card, the first one read is used.
QHash<QString, Payment> readPayments(db::Connection& db, db::Transaction& tr, const QDate& start, const QDate& end,
                                     const PersonSelection& selection) {
    QString sql = QStringLiteral(
        "SELECT O.PKNO, O.NODENEN, O.FMODENEN FROM KIMLIK K JOIN ODEME O ON O.PKNO = K.PKNO"
        " WHERE O.BASTAR = ? AND O.BITTAR = ?");
    if (!selection.conditions().isEmpty()) sql += QStringLiteral(" AND ") + selection.conditions();
    db::Params p{start, end};
    p.insert(p.end(), selection.params().begin(), selection.params().end());
    QHash<QString, Payment> out;
    db::Cursor c = db.statement(sql).open(tr, p);
    while (c.next()) {
        const QString card = c.row().at(0).toString();
        if (!out.contains(card)) out.insert(card, {c.row().at(1).toDouble(), c.row().at(2).toDouble()});
    }
    return out;
}

PenaltyFields readPenaltyFields(db::Connection& db, db::Transaction& tr) {
    const penaltyfields::Fields f = penaltyfields::read(db, tr);
    return {f.deductFrom, f.absenceFrom, f.collectInto};
}

MoneyRounding readMoneyRounding(db::Connection& db, db::Transaction& tr) {
    const rounding::Steps s = rounding::stored(db, tr);
    MoneyRounding m;
    m.direction = s.amountDirection;
    m.step = s.amountStep;
    return m;
}

}  // namespace

MonthlyRun::MonthlyRun(db::Connection& db, Home home, QString user)
    : db_(db), home_(std::move(home)), user_(std::move(user)) {}

MonthlyRun::MonthlyRun(const Session& s) : MonthlyRun(s.db(), s.home(), s.user()) {}

// A failed log entry does not stop the run: its error text travels in the outcome beside the
// result, whatever that result is.
run::Outcome MonthlyRun::run(const MonthlyRequest& req, run::Progress& progress) {
    summary_ = {};
    QString logError;
    ActivityLog::write(home_, user_, 4,
                       QStringLiteral("Aylık Puantaj. %1 ile %2 tarihleri arası.")
                           .arg(TimeValues::formatDate(req.periodStart), TimeValues::formatDate(req.periodEnd)),
                       &logError);
    run::Outcome outcome;
    // Refused input writes nothing and needs no lock; compute() tells why.
    const bool sound = req.periodStart.isValid() && req.periodEnd.isValid() && req.periodStart <= req.periodEnd &&
                       req.persons.cardOrderValid();
    try {
        // The lock is held by this variable to the end of the try block, so it covers the whole of
        // compute(), commit included.
        const auto lock = sound ? takeRunLock(db_, kLockName, req.lockWaitSeconds, progress, messages::kMonthlyWaiting)
                                : std::nullopt;
        // Reads as (not sound, or lock held): unsound input goes to compute() without a lock to be
        // refused there, and only sound input without a lock is reported as busy.
        outcome = !sound || lock ? compute(req, progress)
                                 : run::Outcome::refused(messages::kRunTitle, messages::kMonthlyBusy);
    } catch (const db::DbError& e) {
        // compute() may already have counted or skipped persons before the failure; none of that
        // was stored, so the summary must not show it.
        summary_ = {};
        outcome = failedRun(e);
    }
    outcome.logError = logError;
    return outcome;
}

run::Outcome MonthlyRun::compute(const MonthlyRequest& req, run::Progress& progress) {
    const PersonSelection selection(req.persons, QStringLiteral("K"));
    db::Transaction tr = db_.begin();
    std::vector<Person> persons;
    {
        db::Cursor c =
            db_.statement(
                   QStringLiteral("SELECT K.PKNO, K.IGTARIH, K.ICTARIH, K.GRUP, K.MAAS, K.MSUCRET, K.GYEMUCRET,"
                                  " K.GYUCRET, K.EKUCRET FROM KIMLIK K") +
                   (selection.conditions().isEmpty() ? QString() : QStringLiteral(" WHERE ") + selection.conditions()) +
                   QStringLiteral(" ORDER BY K.PKNO"))
                .open(tr, selection.params());
        while (c.next()) {
            const db::Row& r = c.row();
            auto date = [&](int i) {
                const auto d = dayFrom(r.at(i));
                return d ? dateOf(*d) : QDate();
            };
            Person p{r.at(0).toString(), date(1), date(2), r.at(3).toInt(), {}};
            // Filled by position in the order of WagePerson's fields. The closing 0 is
            // periodMinutes, which comes from the group and is set in the loop below.
            p.wages = {r.at(4).toDouble(), r.at(5).toDouble(), r.at(6).toDouble(),
                       r.at(7).toDouble(), r.at(8).toDouble(), 0};
            persons.push_back(std::move(p));
        }
    }
    progress.total(int(persons.size()));
    progress.done(0);
    // These checks repeat the condition tested in run(), which took no lock for such input. They
    // must therefore stay ahead of the delete, and a new rule belongs in both places.
    if (!req.periodStart.isValid() || !req.periodEnd.isValid() || req.periodStart > req.periodEnd)
        return run::Outcome::refused(messages::kDateTitle, messages::kDateOrder);
    if (!req.persons.cardOrderValid()) return run::Outcome::refused(messages::kDateTitle, messages::kCardOrder);

    // This one set builds the sums query, the column list and the row values, so positions in the
    // per-field vectors mean the same field throughout.
    const PayrollFieldSet fields(db::payroll::fields(db_));
    const PenaltyFields penalties = readPenaltyFields(db_, tr);
    const MoneyRounding rounding = readMoneyRounding(db_, tr);
    const QDate start = req.periodStart, end = req.periodEnd;

    QHash<int, int> periodMinutes;  // TSAAT per group
    for (const workgroups::Group& g : workgroups::list(db_, tr)) periodMinutes.insert(g.code, g.periodMinutes);
    QHash<int, PeriodAdjustment> adjustments;  // the group's DONEM row of the period; the first one read
    for (const payperiods::Period& d : payperiods::ofSpan(db_, tr, start, end)) {
        if (adjustments.contains(d.group)) continue;
        adjustments.insert(d.group,
                           {d.code, d.addMinutes, d.addDays, d.removeMinutes, d.removeDays, d.addField, d.removeField});
    }
    const QHash<QString, TimesheetSums> sums = readSums(db_, tr, fields, start, end, req.persons);
    const QHash<QString, std::vector<Extra>> extras = readExtras(db_, tr, start, end, selection);
    const QHash<QString, Payment> payments = readPayments(db_, tr, start, end, selection);

    // The selected persons' rows of this period are replaced.
    {
        // Only rows with exactly these period dates go; rows of an overlapping period stay. The
        // delete covers all selected persons, including those skipped below as not employed, who
        // thus lose an earlier row and get no new one.
        QString sql = QStringLiteral(
            "DELETE FROM UCRETLER WHERE BASTAR = ? AND BITTAR = ?"
            " AND EXISTS (SELECT 1 FROM KIMLIK K WHERE K.PKNO = UCRETLER.PKNO");
        if (!selection.conditions().isEmpty()) sql += QStringLiteral(" AND ") + selection.conditions();
        db::Params p{start, end};
        p.insert(p.end(), selection.params().begin(), selection.params().end());
        db_.statement(sql + QLatin1Char(')')).execute(tr, p);
    }

    RowBatch rows(db_, QStringLiteral("UCRETLER"), wageColumns(fields));
    std::map<int, RunSummary::PeriodUsed> periodsUsed;  // by group
    // Stands in for persons without timesheet rows. Its vectors need one zero per payroll field,
    // as the ones from readSums() have.
    TimesheetSums none;
    none.minutes.assign(size_t(fields.size()), 0);
    none.days.assign(size_t(fields.size()), 0);
    int done = 0;
    for (const Person& p : persons) {
        // Both edges count as employed: for a March period, a hire on 31 March or a leaving date
        // of 1 March is still computed, while a leaving date of 28 February is skipped.
        if ((p.hired.isValid() && p.hired > end) || (p.left.isValid() && p.left < start)) {
            summary_.skipped.push_back({p.card, messages::kNotEmployed});
            progress.done(++done);
            continue;
        }
        WageInput in;
        in.person = p.wages;
        in.person.periodMinutes = periodMinutes.value(p.group, 0);
        in.periodStart = start;
        in.periodEnd = end;
        // Clips the period to the employment, in step with the range used by the SQL sums: hired
        // 10 March and still employed gives 10 to 31 March.
        in.first = p.hired.isValid() && p.hired > start ? p.hired : start;
        in.last = p.left.isValid() && p.left < end ? p.left : end;
        in.sums = sums.value(p.card, none);
        auto adjustment = adjustments.constFind(p.group);
        if (adjustment != adjustments.constEnd()) in.adjustment = *adjustment;
        in.extras = extras.value(p.card);
        const Payment paid = payments.value(p.card);
        in.paidNormal = paid.normal;
        in.paidOvertime = paid.overtime;

        const WageResult w = computeWages(in, fields, penalties, rounding);
        const WageRowKey key{p.card, start, end, in.adjustment ? in.adjustment->code : 0};
        rows.add(tr, wageRowValues(fields, key, in, w));
        // The adjustment's code goes into the row of partly employed persons too, but the summary
        // counts only those employed for the whole period.
        if (in.adjustment && in.first == start && in.last == end) {
            RunSummary::PeriodUsed& used = periodsUsed[p.group];
            used.group = p.group;
            used.code = in.adjustment->code;
            ++used.persons;
        }
        ++summary_.persons;
        progress.done(++done);
    }
    // Rows still waiting in the batch have to be written before the commit, or they would not be
    // part of it.
    rows.flush(tr);
    tr.commit();
    db::refreshIndexStatistics(db_, {QStringLiteral("UCRETLER_DONEM")}, summary_.persons);
    // Added only once the commit has succeeded, in ascending group order because the map is sorted
    // by its key.
    for (const auto& [group, used] : periodsUsed) summary_.periods.push_back(used);
    return {};
}

}  // namespace timesheet
