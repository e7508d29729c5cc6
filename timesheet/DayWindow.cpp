/*
 * Decides whether passes and leaves belong to a working day and converts their clock times to that
 * day's scale. Dates become offsets from the day, and each offset has its own branch because the
 * scale starts a day earlier for next-day schedules. Times dated one day after the scale's start
 * gain 1440 minutes before they are compared with the window.
 */
#include "DayWindow.h"

#include <algorithm>

namespace timesheet {

std::optional<Span> DayWindow::attribute(const Pass& pass) const {
    int e = pass.entryMinute.value_or(0);
    int x = pass.exitMinute.value_or(0);
    // Both days must be present, since they are read unchecked; an absent minute counts as
    // midnight.
    const int entryOffset = *pass.entryDay - day_;
    const int exitOffset = *pass.exitDay - day_;
    if (!schedule_) {
        if (entryOffset != 0) return std::nullopt;
        return Span{e, x};
    }
    const int gd = schedule_->dayTurn;
    const int gb = schedule_->dayEnd;
    if (!schedule_->nextDay) {
        // An entry from an earlier day starts at the day-turn, so only the part after it counts
        // for D.
        if (entryOffset < 0) {
            if (exitOffset != 0 || x <= gd) return std::nullopt;
            return Span{gd, x};
        }
        if (entryOffset == 0) {
            if (exitOffset == 0) {
                if (e > gb || x <= gd) return std::nullopt;
                return Span{std::max(e, gd), std::min(x, gb)};
            }
            if (exitOffset > 0) {
                if (e > gb) return std::nullopt;
                return Span{std::max(e, gd), std::min(x + 1440, gb)};
            }
            return std::nullopt;
        }
        // An entry dated after D still belongs to it when the window reaches past midnight: with a
        // day end of 1800, 01:00 becomes 1500 and is inside.
        if (e + 1440 >= gb) return std::nullopt;
        return Span{e + 1440, std::min(x + 1440, gb)};
    }
    // The scale starts at the previous day's midnight.
    if (entryOffset < 0) {
        if (exitOffset < 0) {
            if (x <= gd) return std::nullopt;
            return Span{std::max(e, gd), x};
        }
        // For a window of 1200 to 1920, an entry at 22:00 the day before and an exit at 06:00 on D
        // give 1320 to 1800.
        return Span{std::max(e, gd), std::min(x + 1440, gb)};
    }
    if (entryOffset == 0) {
        if (exitOffset < 0 || e + 1440 >= gb) return std::nullopt;
        if (exitOffset == 0) return Span{e + 1440, std::min(x + 1440, gb)};
        return Span{e + 1440, gb};
    }
    return std::nullopt;
}

bool DayWindow::holdsLone(DayNumber date, int minute) const {
    if (!schedule_) return date == day_;
    const DayNumber base = schedule_->nextDay ? day_ - 1 : day_;
    // On a next-day schedule 06:00 on D is 360 + 1440 = 1800, as the base is the day before.
    const int position = minute + 1440 * (date - base);
    return schedule_->dayTurn < position && position < schedule_->dayEnd;
}

std::optional<Span> DayWindow::place(const Leave& leave) const {
    const Schedule& s = schedule();
    const int gd = s.dayTurn;
    const int gb = s.dayEnd;
    int a = leave.start.value_or(0);
    int b = leave.autoExit ? s.exit : leave.end.value_or(0);
    // Minutes of the leave's own date move to D's scale; the schedule's exit is there already.
    const int shiftEnd = leave.autoExit ? 0 : 1440;
    const int offset = leave.date - day_;
    std::optional<Span> span;
    if (!s.nextDay) {
        if (offset == 0) {
            if (a < gb && b > gd) span = Span{std::max(a, gd), std::min(b, gb)};
        } else if (offset > 0) {
            a += 1440;
            b += shiftEnd;
            if (a < gb) span = Span{std::max(a, gd), std::min(b, gb)};
        }
    } else {
        if (offset < 0) {
            if (b > gd) span = Span{std::max(a, gd), b};
        } else if (offset == 0) {
            if (a + 1440 < gb) span = Span{a + 1440, std::min(b + shiftEnd, gb)};
        }
    }
    if (span && span->end <= span->start) return std::nullopt;
    return span;
}

}  // namespace timesheet
