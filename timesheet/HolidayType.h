#pragma once
// A day type (a TATIL row): what a person earns on such a day and how work on it counts.

#include <QString>

namespace daytypes {
struct DayType;
}

namespace timesheet {

struct HolidayType {
    // HTUR. Any value other than "1", "2" and "3" (also "0", no option chosen)
    // counts as "4".
    enum Rule {
        CreditOnly = 1,      // "1": the work is ignored, only the credit is given
        CreditAndPlan = 2,   // "2": the credit, and the work against the plan
        WorkOnly = 3,        // "3": the credit only when the person does not come
        CreditIfWorked = 4,  // "4": the work, and the credit when the person came
    };

    int code = 0;
    QString name;     // AD: the row's status on such a day
    int minutes = 0;  // HSURE
    int field = 0;    // HSBALAN
    Rule rule = CreditIfWorked;

    static HolidayType from(const daytypes::DayType& stored);
    static Rule ruleOf(const QString& htur);
};

}  // namespace timesheet
