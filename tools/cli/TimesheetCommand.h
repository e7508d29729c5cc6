#pragma once
// What the daily and the monthly command share: the date and card arguments, the
// PUANTAJ right, the progress on the terminal and the report of the outcome.

#include "Cli.h"

#include "timesheet/CommandLineRun.h"
#include "timesheet/RunOutcome.h"

#include <atomic>
#include <functional>

// run computes with the arguments read; stop, when given, is raised by Ctrl+C and
// stops the run after the current person.
int runTimesheetCommand(
    CliContext& c, std::atomic<bool>* stop,
    const std::function<timesheet::RunOutcome(db::Connection&, const timesheet::RunArguments&, timesheet::TextProgress&)>& run);
