/*
 * Streams the selected persons' rows from a reading thread to the computing thread through a
 * bounded queue. The reader groups the block's flat rows into one PersonRows per person and queues
 * each when complete; next() takes the front one, clears its old PUANTAJ rows and keeps the rest
 * for load(). One mutex guards the queue and the done, stop and error state, and one condition
 * variable serves both directions. Call next() first, then load() for that person.
 */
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
    // The PLAN clause names the indexes to use; with planned false it is left out and the rest of
    // the statement is the same.
    auto plan = [&](const char* table, const char* index) {
        return planned ? QStringLiteral(" PLAN (%1 INDEX (%2))").arg(QLatin1String(table), QLatin1String(index))
                       : QString();
    };
    // Output columns keep their values from one SUSPEND to the next, so the text columns are set
    // to NULL once their kind is finished. The dates and integers are not reset: a row may carry
    // leftovers in columns its kind does not use, and the reader must take just those listed above
    // for the kind. C keeps the card for the inner queries after PKNO is set to NULL.
    return QStringLiteral(
               "EXECUTE BLOCK (F TIMESTAMP = ?, T TIMESTAMP = ?, F2 TIMESTAMP = ?, F1 TIMESTAMP = ?, T2 TIMESTAMP = ?%1)"
               " RETURNS (KIND INTEGER, PKNO TYPE OF COLUMN KIMLIK.PKNO, D1 TIMESTAMP, D2 TIMESTAMP, I1 INTEGER, I2 INTEGER,"
               " I3 INTEGER, I4 INTEGER, I5 INTEGER, GSAAT TYPE OF COLUMN GIRCIK.GSAAT, CSAAT TYPE OF COLUMN GIRCIK.CSAAT,"
               " MAZERET TYPE OF COLUMN OZELIZIN.MAZERET, OTOCIK TYPE OF COLUMN OZELIZIN.OTOCIK)"
               " AS DECLARE C TYPE OF COLUMN KIMLIK.PKNO;"
               " BEGIN"
               " FOR SELECT PKNO, IGTARIH, ICTARIH, GRUP, BOLUM FROM KIMLIK%2 ORDER BY GRUP, PKNO"
               " INTO :C, :D1, :D2, :I1, :I2 DO BEGIN"
               "  PKNO = C;"
               "  KIND = 0; SUSPEND;"
               "  PKNO = NULL; MAZERET = NULL; OTOCIK = NULL; KIND = 1;"
               "  FOR SELECT GTARIH, GDAKIKA, GSAAT, CTARIH, CDAKIKA, CSAAT, BOLUM FROM GIRCIK"
               "   WHERE PKNO = :C AND ((GTARIH >= :F2 AND GTARIH < :T2)"
               "    OR (CTARIH >= :F1 AND CTARIH < :T2 AND GTARIH IS NULL))%3"
               "   INTO :D1, :I1, :GSAAT, :D2, :I2, :CSAAT, :I3 DO SUSPEND;"
               "  GSAAT = NULL; CSAAT = NULL; KIND = 2;"
               "  FOR SELECT TARIH, BASDAKIKA, BITDAKIKA, IIF(SURESAAT IS NULL, 1, 0), SUREDAKIKA, EBALAN, MAZERET, OTOCIK"
               "   FROM OZELIZIN WHERE PKNO = :C AND TARIH >= :F1 AND TARIH < :T2%4"
               "   INTO :D1, :I1, :I2, :I3, :I4, :I5, :MAZERET, :OTOCIK DO SUSPEND;"
               "  MAZERET = NULL; OTOCIK = NULL; KIND = 3;"
               "  FOR SELECT TARIH, MESAIKOD FROM PERPLANMES WHERE PKNO = :C AND TARIH >= :F AND TARIH < :T%5"
               "   INTO :D1, :I1 DO SUSPEND;"
               "  KIND = 4;"
               "  FOR SELECT TARIH, TATILKOD FROM PERPLANTAT WHERE PKNO = :C AND TARIH >= :F AND TARIH < :T%6"
               "   INTO :D1, :I1 DO SUSPEND;"
               " END END")
        .arg(declarations.isEmpty() ? QString() : QStringLiteral(", ") + declarations,
             conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditions,
             plan("GIRCIK", "GIRCIK_PKNO_GTARIH, GIRCIK_PKNO_CTARIH"), plan("OZELIZIN", "OZELIZIN_PKNO_TARIH"),
             plan("PERPLANMES", "PERPLANMES_PKNO_TARIH"), plan("PERPLANTAT", "PERPLANTAT_PKNO_TARIH"));
}

db::Cursor openBlock(db::Connection& db, db::Transaction& tr, const PersonFilter& filter, DayNumber from,
                     DayNumber to) {
    const PersonSelection selection(filter);
    QStringList declarations;
    const QString conditions = selection.blockConditions(declarations);
    const QString joined = declarations.join(QStringLiteral(", "));
    // The order is that of F, T, F2, F1, T2 in the block's header. For a run from day 10 to day
    // 12, plan entries cover 10 to 12, passes with an entry day 8 to 13, and exit-only passes and
    // leaves 9 to 13. The selection's own values come last because its declarations follow T2.
    db::Params p{dateOf(from), dateOf(to + 1), dateOf(from - 2), dateOf(from - 1), dateOf(to + 2)};
    p.insert(p.end(), selection.params().begin(), selection.params().end());
    // Firebird rejects a PLAN naming an index the database lacks, so the same statement is also
    // supplied without one.
    return db::indexedStatement(db, blockSql(joined, conditions, true), blockSql(joined, conditions, false))
        .open(tr, p);
}

// A person's old rows: dated before the hire day, after the leaving day, or in the range.
const char* const kClear =
    "DELETE FROM PUANTAJ WHERE PKNO = ? AND (TARIH < ? OR TARIH >= ? OR (TARIH >= ? AND TARIH < ?))";

// Persons read ahead of the computation at most.
constexpr size_t kPersonsAhead = 32;

}  // namespace

SelectionReads::SelectionReads(db::Connection& db, db::Transaction& tr, const PersonFilter& filter, DayNumber from,
                               DayNumber to)
    : db_(db), tr_(tr), from_(from), to_(to), reader_(db.openAnother()) {
    // The filter is captured by copy, since the caller's object may be gone while the thread still
    // reads. The thread starts after the second connection is open and uses that one, leaving db_
    // and tr_ to the computing thread.
    thread_ = std::thread([this, filter] { read(filter); });
}

SelectionReads::~SelectionReads() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the mutex, so that the reader cannot miss the wake-up between testing stop_
        // and going to sleep. The reader tests stop_ when it hands over a person, so the join may
        // wait until it gets that far. The join must come before the members the thread uses are
        // destroyed.
        stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

// A person's rows follow the person row, so a person is known to be complete when the next person
// row arrives or the cursor ends.
void SelectionReads::read(const PersonFilter& filter) {
    try {
        db::Transaction tr = reader_->begin(db::Transaction::ReadOnly);
        {
            db::Cursor c = openBlock(*reader_, tr, filter, from_, to_);
            PersonRows person;
            bool started = false;  // person holds a person's rows
            // Queues the finished person, waiting while 32 are already there; false means the
            // reading is to stop. The reset afterwards gives the next person empty lists, which a
            // moved-from object does not promise.
            auto hand = [&]() {
                std::unique_lock<std::mutex> lock(mutex_);
                changed_.wait(lock, [&] { return stop_ || ready_.size() < kPersonsAhead; });
                if (stop_) return false;
                ready_.push_back(std::move(person));
                person = {};
                changed_.notify_all();
                return true;
            };
            while (c.next()) {
                const db::Row& r = c.row();
                const int kind = r.at(0).toInt();
                if (kind == kPerson) {
                    if (started && !hand()) break;
                    // Going through the day number leaves a whole day; NULL becomes an invalid
                    // date.
                    auto date = [](const db::Value& v) {
                        const auto d = dayFrom(v);
                        return d ? dateOf(*d) : QDate();
                    };
                    started = true;
                    person.person = {r.at(1).toString(), date(r.at(2)), date(r.at(3)), r.at(4).toInt(),
                                     r.at(5).toInt()};
                } else if (!started) {
                    continue;
                } else if (kind == kPass) {
                    Pass p;
                    p.entryDay = dayFrom(r.at(2));
                    p.entryMinute = r.at(4).optInt();
                    p.entryText = r.at(9).toString();
                    p.exitDay = dayFrom(r.at(3));
                    p.exitMinute = r.at(5).optInt();
                    p.exitText = r.at(10).toString();
                    p.department = r.at(6).optInt();
                    person.passes.push_back(std::move(p));
                } else if (kind == kLeave) {
                    Leave l;
                    // The block's date condition already leaves out leaves without a date, so the
                    // 0 is merely a fallback.
                    l.date = dayFrom(r.at(2)).value_or(0);
                    l.start = r.at(4).optInt();
                    l.end = r.at(5).optInt();
                    l.hourly = r.at(6).toInt() == 1;
                    l.fullDayMinutes = r.at(7).toInt();
                    l.field = r.at(8).toInt();
                    l.reason = r.at(11).toString();
                    l.autoExit = r.at(12).toString().trimmed() == QLatin1String("-1");
                    // Both plan kinds end here. An entry without a code is kept as a day with an
                    // empty code, not dropped.
                    person.leaves.push_back(std::move(l));
                } else if (const auto d = dayFrom(r.at(2))) {
                    (kind == kScheduleEntry ? person.schedules : person.dayTypes).push_back({*d, r.at(4).optInt()});
                }
            }
            // The last person has no following person row to trigger the hand-over. After a stop
            // this call returns at once without queuing anything.
            if (started) hand();
        }
        tr.commit();
    } catch (...) {
        // The person being read when the failure came is discarded; those already queued stay
        // available to next().
        std::lock_guard<std::mutex> lock(mutex_);
        error_ = std::current_exception();
    }
    std::lock_guard<std::mutex> lock(mutex_);
    // Reached after success, a stop and a failure alike, so next() cannot wait forever for a
    // reader that has ended.
    done_ = true;
    changed_.notify_all();
}

bool SelectionReads::next(RunPerson& person) {
    {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [&] { return !ready_.empty() || done_; });
        // The queue is emptied before an error is rethrown, so persons read completely before the
        // failure are still handed out first.
        if (ready_.empty()) {
            if (error_) std::rethrow_exception(error_);
            return false;
        }
        current_ = std::move(ready_.front());
        ready_.pop_front();
    }
    // A place in the queue is free now, which may wake the reader. The lock is already released,
    // so the deletion below does not hold the reader up.
    changed_.notify_all();
    person = current_.person;
    // The person's days are whole days (midnight), whatever time a date was stored with.
    auto dayOrNull = [](const QDate& d) { return d.isValid() ? db::Value(d) : db::Value(); };
    // The second bound is exclusive: for a leaving day of 15 March it is 16 March, so a row of the
    // 15th is deleted just when it lies in the run's range.
    db::indexedStatement(db_,
                         QString::fromLatin1(kClear) + QStringLiteral(" PLAN (PUANTAJ INDEX (PUANTAJ_PKNO_TARIH))"),
                         QString::fromLatin1(kClear))
        .execute(tr_,
                 {person.card, dayOrNull(person.hired),
                  dayOrNull(person.left.isValid() ? person.left.addDays(1) : QDate()), dateOf(from_), dateOf(to_ + 1)});
    return true;
}

// Call it once per person, as the passes and leaves are moved out of current_. The plan entries
// were read for the whole run, so some may lie outside first to last.
void SelectionReads::load(DayNumber first, DayNumber last, PersonRange& range, PersonPlan& plan) {
    plan.setRange(first, last);
    for (const auto& [d, code] : current_.schedules) plan.setSchedule(d, code);
    for (const auto& [d, code] : current_.dayTypes) plan.setDayType(d, code);
    range.set(std::move(current_.passes), std::move(current_.leaves), first, last);
}

}  // namespace timesheet
