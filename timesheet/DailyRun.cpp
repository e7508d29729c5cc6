#include "DailyRun.h"

#include "DayComputation.h"
#include "data/IndexedStatement.h"
#include "PersonRange.h"
#include "PlanCalendar.h"
#include "RunCatalog.h"
#include "TimesheetRow.h"

#include "app/core/ActivityLog.h"
#include "app/core/Session.h"
#include "app/core/TimeValues.h"

#include <QDateTime>

#include <algorithm>

namespace timesheet {

namespace {

QString timeNow() { return QTime::currentTime().toString(QStringLiteral("HH:mm:ss")); }

struct Person {
    QString card;
    QDate hired;   // IGTARIH; invalid when empty
    QDate left;    // ICTARIH; invalid when empty
    int group;     // GRUP; 0 when empty
    int department;  // BOLUM
};

// Clears the person's rows dated before the hire date, after the leaving date and in
// the employed part of the range, in one statement (an empty date matches no row).
class RowClearer {
public:
    explicit RowClearer(db::Connection& db)
        : delete_(db::indexedStatement(db, kSql + QStringLiteral(" PLAN (PUANTAJ INDEX (PUANTAJ_PKNO_TARIH))"), kSql)) {}

    void clear(db::Transaction& tr, const Person& p, DayNumber first, DayNumber last) {
        const bool range = first <= last;
        delete_.execute(tr, {p.card, p.hired, p.card, p.left.isValid() ? p.left.addDays(1) : QDate(), p.card,
                             range ? db::Value(dateOf(first)) : db::Value(), range ? db::Value(dateOf(last + 1)) : db::Value()});
    }

private:
    inline static const QString kSql = QStringLiteral(
        "DELETE FROM PUANTAJ WHERE (PKNO = ? AND TARIH < ?) OR (PKNO = ? AND TARIH >= ?)"
        " OR (PKNO = ? AND TARIH >= ? AND TARIH < ?)");
    db::Statement& delete_;
};

}  // namespace

DailyRun::DailyRun(db::Connection& db, Home home, QString user)
    : db_(db), home_(std::move(home)), user_(std::move(user)) {}

DailyRun::DailyRun(const Session& s) : DailyRun(s.db(), s.home(), s.user()) {}

RunOutcome DailyRun::run(const DailyRequest& req, RunProgress& progress) {
    RunOutcome outcome;
    ActivityLog::write(home_, user_, 4,
                       QStringLiteral("Günlük Puantaj. %1 ile %2 tarihleri arası.")
                           .arg(TimeValues::formatDate(req.from), TimeValues::formatDate(req.to)),
                       &outcome.logError);
    if (!req.from.isValid() || !req.to.isValid() || req.from > req.to)
        return RunOutcome::refused(messages::kDateTitle, messages::kDateOrder);
    if (!req.persons.cardOrderValid()) return RunOutcome::refused(messages::kDateTitle, messages::kCardOrder);

    const PayrollFieldSet fields(db::payroll::fields(db_));
    const PersonSelection selection(req.persons);
    db::Transaction tr = db_.begin();

    std::vector<Person> persons;
    {
        db::Cursor c = db_.statement(QStringLiteral("SELECT PKNO, IGTARIH, ICTARIH, GRUP, BOLUM FROM KIMLIK") +
                                     selection.whereClause() + QStringLiteral(" ORDER BY GRUP, PKNO"))
                           .open(tr, selection.params());
        while (c.next()) {
            const db::Row& r = c.row();
            persons.push_back({r.at(0).toString(), r.at(1).toDate(), r.at(2).toDate(), r.at(3).toInt(), r.at(4).toInt()});
        }
    }
    progress.daysToDo(TimeValues::DayCount(req.from, req.to));
    progress.personsToDo(int(persons.size()));
    progress.personsDone(0);
    progress.daysDone(0);

    const MinuteRounding rounding = MinuteRounding::read(db_, tr);
    progress.clearMemo();
    progress.memo(QStringLiteral("*** Hesaplama İşlemi Başladı ***"));
    progress.memo(QStringLiteral("İşlem Tarihi : ") + TimeValues::formatDate(QDate::currentDate()));
    progress.memo(QStringLiteral("İşlem Yapılan Personel Sayısı = ") + QString::number(persons.size()));
    progress.memo(QStringLiteral("Hesaplama Başlangıcı : ") + timeNow());

    const RunCatalog catalog(db_, tr, fields);
    TimesheetRowWriter writer(db_, fields, rounding);
    RowClearer clearer(db_);
    PersonRangeQueries rangeQueries(db_);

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

    for (const Person& p : persons) {
        if (p.group != currentGroup) {
            // A group code without a GRUP row (a deleted group) has no sub-group
            // names: every pass is of sub-group 1.
            if (p.group >= 1) {
                const auto stored = workgroups::byCode(db_, tr, p.group);
                group = stored ? WorkGroup::from(*stored) : WorkGroup{};
                groupPlan.load(db_, tr, p.group, from, to);
            }
            currentGroup = p.group;
        }
        const DayNumber first = p.hired.isValid() ? std::max(from, dayNumber(p.hired)) : from;
        const DayNumber last = p.left.isValid() ? std::min(to, dayNumber(p.left)) : to;
        clearer.clear(tr, p, first, last);
        progress.daysDone(0);

        if (p.group < 1) {
            progress.memo(p.card + QStringLiteral(" Grubu Bulunamadı..."));
        } else if (first <= last) {
            range.load(rangeQueries, tr, p.card, first, last);
            personPlan.load(db_, tr, p.card, first, last);
            const DayPlan plan(catalog, groupPlan, personPlan);
            day.card = p.card;
            day.personDepartment = p.department;
            day.group = &group;
            day.schedules = &plan;
            for (DayNumber d = first; d <= last; ++d) {
                day.day = d;
                day.dayType = plan.dayTypeFor(d);
                day.fullDayLeave = range.fullDayLeaveOf(d);
                range.hourlyLeavesOf(d, day.hourlyLeaves);
                range.passesOf(d, day.passes);
                computeDay(day, fields, record, [&](const DayRecord& r) { writer.write(tr, p.card, d, r); }, &memo);
                for (const QString& line : memo) progress.memo(line);
                memo.clear();
                progress.daysDone(d - first + 1);
            }
            writer.flush(tr);
        }
        progress.personsDone(++outcome.persons);
        if (progress.stopRequested()) {
            progress.memo(QStringLiteral("*** Hesaplama İşlemi İptal Edildi ***"));
            progress.memo(QStringLiteral("Hesaplama Bitişi : ") + timeNow());
            tr.rollback();
            outcome.kind = RunOutcome::Stopped;
            return outcome;
        }
    }
    tr.commit();
    progress.memo(QStringLiteral("*** Hesaplama İşlemi Tamamlandı ***"));
    progress.memo(QStringLiteral("Hesaplama Bitişi : ") + timeNow());
    return outcome;
}

}  // namespace timesheet
