#pragma once
// What a timesheet run tells the one who started it: the two gauges (persons, and the
// days of the current person), the memo lines, and whether it should stop. The
// computation window shows them; the command line prints them. Every call has a
// default that does nothing.

#include <QString>

namespace timesheet {

class RunProgress {
public:
    virtual ~RunProgress() = default;

    virtual void personsToDo(int count) {}    // the persons gauge's maximum
    virtual void personsDone(int count) {}
    virtual void daysToDo(int count) {}       // the days gauge's maximum
    virtual void daysDone(int count) {}
    virtual void clearMemo() {}
    virtual void memo(const QString& line) {}
    // Asked after each person: the window processes its pending events here and
    // answers whether its stop button was pressed. True ends the run at once; what
    // the run changed is not stored.
    virtual bool stopRequested() { return false; }
};

}  // namespace timesheet
