#pragma once
// What the daily and the monthly command share: the date, card, --wait and --json
// arguments, the PUANTAJ right, and the run's summary (persons computed, persons
// skipped and why, the period rows used) handed to the generic runner.

#include "Cli.h"

#include "timesheet/CommandLineRun.h"
#include "timesheet/RunSummary.h"

#include "app/core/Run.h"

#include <functional>

struct TimesheetCommandRun {
    db::Connection& db;
    const timesheet::RunArguments& arguments;
    int lockWaitSeconds;
    run::Progress& progress;
    timesheet::RunSummary& summary;  // filled by the run
};

// The daily run can be stopped (Ctrl+C, SIGTERM: after the current person); the
// monthly run cannot, and its summary names the period rows used.
enum class TimesheetKind { Daily, Monthly };

int runTimesheetCommand(CliContext& c, TimesheetKind kind,
                        const std::function<run::Outcome(TimesheetCommandRun&)>& run);
