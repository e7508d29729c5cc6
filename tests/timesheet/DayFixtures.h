#pragma once
// Building blocks for the day-evaluation tests: payroll fields, schedules, passes
// and leaves written as clock texts and day offsets from the day under test.

#include "timesheet/DayComputation.h"
#include "timesheet/PayrollFieldSet.h"

#include "app/core/TimeValues.h"

#include <QDate>

#include <map>
#include <optional>
#include <ostream>

// Readable test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace timesheet::test {

inline const DayNumber kDay = DayNumber(QDate(2024, 3, 12).toJulianDay());

// Minutes of a clock text; "30:00" is 06:00 of the next day on the working day's scale.
inline int at(const char* clock) { return TimeValues::TimeTextToMinutes(QString::fromLatin1(clock)); }

// Field 1 normal work, 2 overtime, 3 night overtime, 4 weekend (normal), 8 paid
// leave (normal), 9 unpaid leave (information).
inline PayrollFieldSet standardFields() {
    return PayrollFieldSet({{1, "Normal Çalışma", "N", "N", 0, 1},
                            {2, "Fazla Mesai", "FM", "M", 50, 2},
                            {3, "Gece", "G", "M", 25, 2},
                            {4, "Hafta Tatili", "HT", "N", 0, 1},
                            {8, "Ücretli İzin", "Üİ", "N", 0, 1},
                            {9, "Ücretsiz İzin", "ÜSİ", "B", 0, 1}});
}

// 08:00-17:00, on time 07:45-08:05 and 16:55-17:15, one normal band 08:00-17:00 of at
// most 09:00, lunch 12:00-13:00, day from 06:00 to 06:00 next day, 08:00 required.
inline Schedule office() {
    Schedule s;
    s.code = 1;
    s.entry = at("08:00");
    s.earlyTolerance = at("07:45");
    s.lateTolerance = at("08:05");
    s.exit = at("17:00");
    s.earlyExitTolerance = at("16:55");
    s.lateExitTolerance = at("17:15");
    s.bands = {{1, at("08:00"), at("17:00"), 0, at("09:00")}};
    s.breaks = {{at("12:00"), at("13:00")}};
    s.dayTurn = at("06:00");
    s.dayEnd = at("30:00");
    s.required = at("08:00");
    s.normalBand = true;
    return s;
}

// 22:00-06:00 counted on the day it ends: the scale starts the day before at midnight,
// day-turn 12:00, day end 12:00 next day (2160), one normal band 22:00-06:00.
inline Schedule nightCountedNextDay() {
    Schedule s;
    s.code = 2;
    s.entry = at("22:00");
    s.earlyTolerance = at("21:45");
    s.lateTolerance = at("22:05");
    s.exit = at("30:00");
    s.earlyExitTolerance = at("29:55");
    s.lateExitTolerance = at("30:15");
    s.bands = {{1, at("22:00"), at("30:00"), 0, at("08:00")}};
    s.dayTurn = at("12:00");
    s.dayEnd = at("36:00");
    s.required = at("08:00");
    s.nextDay = true;
    s.normalBand = true;
    return s;
}

inline std::optional<int> clock(const char* text) {
    if (!text) return std::nullopt;
    return at(text);
}

// A pass with entry and/or exit; a null clock leaves that part empty.
inline Pass pass(int entryOffset, const char* entry, int exitOffset, const char* exit,
                 std::optional<int> department = std::nullopt) {
    Pass p;
    if (entry) {
        p.entryDay = kDay + entryOffset;
        p.entryMinute = at(entry);
        p.entryText = QString::fromLatin1(entry);
    }
    if (exit) {
        p.exitDay = kDay + exitOffset;
        p.exitMinute = at(exit);
        p.exitText = QString::fromLatin1(exit);
    }
    p.department = department;
    return p;
}

inline Leave hourlyLeave(int offset, const char* start, const char* end, int field = 8, const char* reason = "Özel",
                         bool autoExit = false) {
    Leave l;
    l.date = kDay + offset;
    l.start = clock(start);
    l.end = clock(end);
    l.hourly = true;
    l.field = field;
    l.reason = QString::fromUtf8(reason);
    l.autoExit = autoExit;
    return l;
}

inline Leave fullDayLeave(int minutes, int field, const char* reason) {
    Leave l;
    l.date = kDay;
    l.fullDayMinutes = minutes;
    l.field = field;
    l.reason = QString::fromUtf8(reason);
    return l;
}

// A plan that gives each sub-group a schedule (or none) whatever the day.
class FixedSchedules : public ScheduleLookup {
public:
    FixedSchedules() = default;
    explicit FixedSchedules(const Schedule* all) : all_(all) {}
    FixedSchedules& set(int subGroup, const Schedule* s) {
        bySubGroup_[subGroup] = s;
        return *this;
    }
    const Schedule* scheduleFor(DayNumber, int subGroup) const override {
        auto it = bySubGroup_.find(subGroup);
        return it != bySubGroup_.end() ? it->second : all_;
    }

private:
    const Schedule* all_ = nullptr;
    std::map<int, const Schedule*> bySubGroup_;
};

}  // namespace timesheet::test
