#pragma once
// The working state of one person for one day and department: what one PUANTAJ
// row will hold.

#include "PayrollFieldSet.h"

#include <QString>

namespace timesheet {

struct DayRecord {
    explicit DayRecord(const PayrollFieldSet& fields) : minutes(fields), dayFlags(fields) {}

    int absence = 0;            // DEVAMSIZLIKD
    int absencePenalty = 0;     // DEVCEZAD
    int earlyLeave = 0;         // ERKEND
    int earlyLeavePenalty = 0;  // ERCEZAD
    int missing = 0;            // EKSIKD
    int missingPenalty = 0;     // EKCEZAD
    int late = 0;               // GECD
    int latePenalty = 0;        // GECCEZAD
    QString entryText;          // GIRIS: clock text of the first evaluated entry
    QString exitText;           // CIKIS: clock text of the last evaluated exit
    QString status;             // STATUS
    bool firstPass = true;      // the next evaluated pass is the row's first
    int department = -1;        // BOLUM
    bool attended = false;      // a pass of the day was found
    CodeValues minutes;         // minutes credited per payroll field code
    CodeValues dayFlags;        // 1 where the day counts as a full day for the field

    void reset();
};

}  // namespace timesheet
