#pragma once
// What the daily run reads for its persons, in one statement for the whole
// selection: an EXECUTE BLOCK that walks the selected persons in the run's order
// (group, card) and returns, for each, the person, the passes, the leaves and the
// per-person plan entries of the range, each through the person's (card, date)
// index. It runs on an attachment of its own in a thread of its own, a few persons
// ahead of the computation, so that reading and writing go on at the same time; no
// statement per person crosses from the program to the database for the reading.
// Handing out a person clears the person's old PUANTAJ rows (dated before the hire
// day, after the leaving day, or in the range) in the run's transaction.
//
// A day reads only the rows of its own dates and neighbours (see PersonRange and
// PersonPlan), so reading the run's whole range for every person gives the same days
// as reading each person's employed part alone.

#include "PersonRange.h"
#include "PersonSelection.h"
#include "PlanCalendar.h"

#include "data/Connection.h"

#include <QDate>

#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace timesheet {

struct RunPerson {
    QString card;
    QDate hired;         // IGTARIH; invalid when empty
    QDate left;          // ICTARIH; invalid when empty
    int group = 0;       // GRUP; 0 when empty
    int department = 0;  // BOLUM
};

class SelectionReads {
public:
    // filter: the run's persons; from, to: the run's first and last day; tr: the
    // run's transaction, in which old rows are cleared.
    SelectionReads(db::Connection& db, db::Transaction& tr, const PersonFilter& filter, DayNumber from, DayNumber to);
    // Stops the reading; before the run's transaction ends.
    ~SelectionReads();
    SelectionReads(const SelectionReads&) = delete;
    SelectionReads& operator=(const SelectionReads&) = delete;

    // The next person, whose old rows are cleared now; false after the last. A
    // failure of the reading is thrown here.
    bool next(RunPerson& person);
    // The current person's rows; first and last: the employed part of the range.
    void load(DayNumber first, DayNumber last, PersonRange& range, PersonPlan& plan);

private:
    struct PersonRows {
        RunPerson person;
        std::vector<Pass> passes;
        std::vector<Leave> leaves;
        std::vector<std::pair<DayNumber, std::optional<int>>> schedules, dayTypes;
    };
    void read(const PersonFilter& filter);  // the reading thread

    db::Connection& db_;
    db::Transaction& tr_;
    const DayNumber from_, to_;
    std::unique_ptr<db::Connection> reader_;
    PersonRows current_;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<PersonRows> ready_;
    bool done_ = false, stop_ = false;
    std::exception_ptr error_;
    std::thread thread_;
};

}  // namespace timesheet
