#pragma once
// A progress receiver that keeps what a run reported and can ask it to stop.

#include "timesheet/RunProgress.h"

#include <QStringList>

namespace timesheet::test {

struct RecordedProgress : RunProgress {
    int personsMax = -1, daysMax = -1, persons = 0, days = 0;
    QStringList memoLines;
    int stopAfterPersons = -1;  // asks to stop once this many persons are done

    void personsToDo(int n) override { personsMax = n; }
    void personsDone(int n) override { persons = n; }
    void daysToDo(int n) override { daysMax = n; }
    void daysDone(int n) override { days = n; }
    void clearMemo() override { memoLines.clear(); }
    void memo(const QString& line) override { memoLines << line; }
    bool stopRequested() override { return stopAfterPersons >= 0 && persons >= stopAfterPersons; }
};

}  // namespace timesheet::test
