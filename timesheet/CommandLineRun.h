#pragma once
// What the command-line commands of the timesheet runs share: reading their date
// and card arguments, and printing the run's memo and progress.

#include "PersonSelection.h"
#include "RunOutcome.h"
#include "RunProgress.h"

#include <QDate>
#include <QElapsedTimer>
#include <QTextStream>

#include <atomic>

namespace timesheet {

struct RunArguments {
    QDate from, to;
    PersonFilter persons;
    QString error;  // why the arguments were refused; empty when they are sound
};

// Dates as dd.mm.yyyy; card numbers of up to five digits, either may be empty.
RunArguments readRunArguments(const QString& from, const QString& to, const QString& cardFrom, const QString& cardTo);

// Memo lines as lines of text. On a terminal the gauges are one line rewritten in
// place (at most ten times a second); elsewhere they are not printed.
class TextProgress : public RunProgress {
public:
    TextProgress(QTextStream& out, bool terminal, const std::atomic<bool>* stop = nullptr)
        : out_(out), terminal_(terminal), stop_(stop) {}
    ~TextProgress() override;

    void personsToDo(int n) override { personsMax_ = n; }
    void personsDone(int n) override;
    void daysToDo(int n) override { daysMax_ = n; }
    void daysDone(int n) override;
    void memo(const QString& line) override;
    bool stopRequested() override { return stop_ && stop_->load(); }

private:
    void showGauges(bool now);
    void clearLine();

    QTextStream& out_;
    bool terminal_;
    const std::atomic<bool>* stop_;
    int personsMax_ = 0, persons_ = 0, daysMax_ = 0, days_ = 0;
    bool lineShown_ = false;
    QElapsedTimer sinceShown_;
};

// The refusal as the window shows it: "title: message".
QString refusalText(const RunOutcome& outcome);

}  // namespace timesheet
