#pragma once
// A progress receiver that keeps what a run reported and can ask it to stop.

#include "app/core/Run.h"

#include <QStringList>

namespace timesheet::test {

struct RecordedProgress : run::Progress {
    int personsMax = -1, daysMax = -1, persons = 0, days = 0;
    QStringList memoLines;
    int stopAfterPersons = -1;  // asks to stop once this many persons are done

    void total(int n) override { personsMax = n; }
    void done(int n) override { persons = n; }
    void innerTotal(int n) override { daysMax = n; }
    void innerDone(int n) override { days = n; }
    void clearNotes() override { memoLines.clear(); }
    void note(const QString& line) override { memoLines << line; }
    bool stopRequested() override { return stopAfterPersons >= 0 && persons >= stopAfterPersons; }
};

}  // namespace timesheet::test
