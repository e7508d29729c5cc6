/*
 * Computes the daily timesheet rows of the selected persons for a range of dates, within one
 * transaction. run() logs the request, refuses wrong dates or card order, takes the run lock and
 * calls compute(). That walks the persons one by one, clips the period to their employment,
 * gathers each day's passes, leaves and plan, and writes the rows computeDay() hands back. A stop
 * request rolls back the rows of all persons; a finished run commits and then refreshes the index
 * statistics.
 */
#include "DailyRun.h"

#include "DayComputation.h"
#include "PersonRange.h"
#include "PlanCalendar.h"
#include "RunCatalog.h"
#include "RunGuard.h"
#include "SelectionReads.h"
#include "TimesheetRow.h"

#include "app/core/ActivityLog.h"
#include "app/core/Session.h"
#include "app/core/TimeValues.h"
#include "data/IndexStatistics.h"

#include <QDateTime>
#include <QSet>

#include <algorithm>

namespace timesheet {

namespace {

QString timeNow() { return QTime::currentTime().toString(QStringLiteral("HH:mm:ss")); }

}  // namespace

DailyRun::DailyRun(db::Connection& db, Home home, QString user)
    : db_(db), home_(std::move(home)), user_(std::move(user)) {}

DailyRun::DailyRun(const Session& s) : DailyRun(s.db(), s.home(), s.user()) {}

run::Outcome DailyRun::run(const DailyRequest& req, run::Progress& progress) {
    summary_ = {};
    QString logError;
    // Logged before the checks, so refused requests are recorded too. A failed log write does not
    // stop the run; its text travels with the outcome, whatever that is.
    ActivityLog::write(home_, user_, 4,
                       QStringLiteral("Günlük Puantaj. %1 ile %2 tarihleri arası.")
                           .arg(TimeValues::formatDate(req.from), TimeValues::formatDate(req.to)),
                       &logError);
    run::Outcome outcome;
    if (!req.from.isValid() || !req.to.isValid() || req.from > req.to)
        outcome = run::Outcome::refused(messages::kDateTitle, messages::kDateOrder);
    else if (!req.persons.cardOrderValid()) outcome = run::Outcome::refused(messages::kDateTitle, messages::kCardOrder);
    else {
        try {
            // The lock is held until the end of this block, so it covers the whole of compute()
            // including its commit. An empty result means it was not obtained, and the run is
            // refused.
            const auto lock = takeRunLock(db_, kLockName, req.lockWaitSeconds, progress, messages::kDailyWaiting);
            outcome = lock ? compute(req, progress) : run::Outcome::refused(messages::kRunTitle, messages::kDailyBusy);
        } catch (const db::DbError& e) {
            // compute() fills the summary as it goes, so an error midway would leave it counting
            // persons of a failed run.
            summary_ = {};
            outcome = failedRun(e);
        }
    }
    outcome.logError = logError;
    return outcome;
}

run::Outcome DailyRun::compute(const DailyRequest& req, run::Progress& progress) {
    const PayrollFieldSet fields(db::payroll::fields(db_));
    const PersonSelection selection(req.persons);
    db::Transaction tr = db_.begin();

    // A COUNT without grouping returns one row even when nobody matches, so the result can be
    // dereferenced directly.
    const int personCount = db_.statement(QStringLiteral("SELECT COUNT(*) FROM KIMLIK") + selection.whereClause())
                                .selectOne(tr, selection.params())
                                ->at(0)
                                .toInt();
    // The inner scale is the requested period, also for persons employed for only part of it:
    // someone hired on 16 April in a run for April ends at 15.
    progress.innerTotal(TimeValues::DayCount(req.from, req.to));
    progress.total(personCount);
    progress.done(0);
    progress.innerDone(0);

    const MinuteRounding rounding = MinuteRounding::read(db_, tr);
    progress.clearNotes();
    progress.note(QStringLiteral("*** Hesaplama İşlemi Başladı ***"));
    progress.note(QStringLiteral("İşlem Tarihi : ") + TimeValues::formatDate(QDate::currentDate()));
    progress.note(QStringLiteral("İşlem Yapılan Personel Sayısı = ") + QString::number(personCount));
    progress.note(QStringLiteral("Hesaplama Başlangıcı : ") + timeNow());

    const RunCatalog catalog(db_, tr, fields);
    TimesheetRowWriter writer(db_, fields, rounding);
    // Closed before the transaction ends.
    std::optional<SelectionReads> reads;
    reads.emplace(db_, tr, req.persons, dayNumber(req.from), dayNumber(req.to));

    const DayNumber from = dayNumber(req.from);
    const DayNumber to = dayNumber(req.to);
    int currentGroup = -1;
    WorkGroup group;
    GroupPlan groupPlan;
    PersonPlan personPlan;
    PersonRange range;
    DayRecord record(fields);
    PersonDay day;
    QStringList memo;
    QSet<QString> noted;  // the person's memo lines told so far
    int done = 0;
    long rowsWritten = 0;

    RunPerson p;
    while (reads->next(p)) {
        // Group data is loaded only when the group changes. Persons in another order would cost
        // more loads but give the same result.
        if (p.group != currentGroup) {
            // A group code without a GRUP row (a deleted group) has no sub-group
            // names: every pass is of sub-group 1.
            if (p.group >= 1) {
                const auto stored = workgroups::byCode(db_, tr, p.group);
                group = stored ? WorkGroup::from(*stored) : WorkGroup{};
                groupPlan.load(db_, tr, p.group, from, to);
            }
            // Also set for a code below 1, which loads nothing. The old group's data then stays in
            // place unused, and the next person with a valid group reloads it.
            currentGroup = p.group;
        }
        // A missing hire or leaving date leaves that end open. Hired on 16 April, a run for 1 to
        // 30 April starts at the 16th; hired on 1 May, first passes last and the person is skipped
        // below.
        const DayNumber first = p.hired.isValid() ? std::max(from, dayNumber(p.hired)) : from;
        const DayNumber last = p.left.isValid() ? std::min(to, dayNumber(p.left)) : to;
        progress.innerDone(0);

        if (p.group < 1) {
            progress.note(p.card + QStringLiteral(" Grubu Bulunamadı..."));
            summary_.skipped.push_back({p.card, messages::kNoGroup});
        } else if (first > last) {
            summary_.skipped.push_back({p.card, messages::kNotEmployed});
        } else {
            reads->load(first, last, range, personPlan);
            const DayPlan plan(catalog, groupPlan, personPlan);
            day.card = p.card;
            day.personDepartment = p.department;
            day.group = &group;
            // Points to a local of this branch, so it is valid only for this person and must be
            // set again for the next.
            day.schedules = &plan;
            // The requested period, not the person's clipped one.
            day.firstNamed = from;
            day.lastNamed = to;
            // Repeats are suppressed per person only.
            noted.clear();
            for (DayNumber d = first; d <= last; ++d) {
                day.day = d;
                day.dayType = plan.dayTypeFor(d);
                day.fullDayLeave = range.fullDayLeaveOf(d);
                range.hourlyLeavesOf(d, day.hourlyLeaves);
                range.passesOf(d, day.passes);
                computeDay(
                    day, fields, record,
                    [&](const DayRecord& r) {
                        // Called by computeDay() with the finished record, which is reused for the
                        // next day, so it is written here.
                        writer.write(tr, p.card, d, r);
                        ++rowsWritten;
                    },
                    &memo);
                // A lone pass may belong to two neighbouring days: it is told once.
                for (const QString& line : memo)
                    if (!noted.contains(line)) {
                        noted.insert(line);
                        progress.note(line);
                    }
                memo.clear();
                progress.innerDone(d - first + 1);
            }
            // Rows the writer still holds must go out before the commit.
            writer.flush(tr);
            ++summary_.persons;
        }
        // Skipped persons count as well, otherwise the bar would not reach the total.
        progress.done(++done);
        // Asked between persons, never between days, and also after the last one, when a stop
        // still discards the whole run.
        if (progress.stopRequested()) {
            progress.note(QStringLiteral("*** Hesaplama İşlemi İptal Edildi ***"));
            progress.note(QStringLiteral("Hesaplama Bitişi : ") + timeNow());
            reads.reset();
            tr.rollback();
            return run::Outcome::stopped();
        }
    }
    reads.reset();
    tr.commit();
    // Comes after the commit and gets the number of rows handed to the writer.
    db::refreshIndexStatistics(db_, {QStringLiteral("PUANTAJ_PKNO_TARIH"), QStringLiteral("PUANTAJ_TARIH_PKNO")},
                               rowsWritten);
    progress.note(QStringLiteral("*** Hesaplama İşlemi Tamamlandı ***"));
    progress.note(QStringLiteral("Hesaplama Bitişi : ") + timeNow());
    return {};
}

}  // namespace timesheet
