#pragma once
// Writing a day record as a PUANTAJ row, by the value rules of the daily timesheet:
// - a minute value below 1 is written as 0 minutes and an empty (NULL) text; otherwise
//   its text column holds the duration text;
// - DEVAMSIZLIKG, GECG, EKSIKG and ERKENG are 1 when their minutes are at least 1;
// - STATUS is "Devamsız" when the absence is at least 1 minute;
// - GIRCIK is 1 when the entry or the exit text is set, else NULL;
// - overtime fields (kind "M") are rounded by YUVARLA's minute rule and get a NULL
//   GUN; the other fields get their day flag.
// Empty entry, exit and status texts are written as NULL.

#include "ClockMath.h"
#include "DayRecord.h"
#include "RowBatch.h"

#include "data/Connection.h"

#include <QString>

namespace timesheet {

// YUVARLA's rule for overtime minutes (SYON, SAAT). An empty table gives an empty
// direction and step 0: the minutes stay as they are.
struct MinuteRounding {
    QString direction;
    int step = 0;

    static MinuteRounding read(db::Connection& db, db::Transaction& tr);
};

// The columns of PUANTAJ the run writes: the fixed ones, then SAATk, DAKIKAk, GUNk of
// every field.
QStringList timesheetColumns(const PayrollFieldSet& fields);
// The statement's parameters in column order, appended to out. Texts travel as
// their UTF-8 bytes (the connection's character set), the card's as given, the
// durations' from a table made once.
void appendTimesheetRow(db::Params& out, const PayrollFieldSet& fields, const MinuteRounding& rounding,
                        const QByteArray& card, DayNumber day, const DayRecord& record);
db::Params timesheetRowValues(const PayrollFieldSet& fields, const MinuteRounding& rounding, const QString& card,
                              DayNumber day, const DayRecord& record);

class TimesheetRowWriter {
public:
    TimesheetRowWriter(db::Connection& db, const PayrollFieldSet& fields, MinuteRounding rounding);
    void write(db::Transaction& tr, const QString& card, DayNumber day, const DayRecord& record);
    // Writes the rows still waiting to go with others into one statement.
    void flush(db::Transaction& tr) { rows_.flush(tr); }

private:
    const PayrollFieldSet& fields_;
    MinuteRounding rounding_;
    RowBatch rows_;
    QString card_;  // the card of the last row written
    QByteArray cardBytes_;
};

}  // namespace timesheet
