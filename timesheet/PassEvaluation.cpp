/*
 * Turns one pass into changes of the day's record: texts, attendance, lateness, early leave and
 * minutes per payroll field. The caller feeds the passes of a day in order into the same record,
 * since firstPass and the running minutes carry over from one call to the next.
 */
#include "PassEvaluation.h"

#include "app/core/TimeValues.h"

#include <QDate>

#include <algorithm>

namespace timesheet {

namespace {

// The hourly leaves of the day placed in the window of the pass's schedule.
std::vector<Span> placedLeaves(const DayWindow& window, const std::vector<const Leave*>& leaves) {
    std::vector<Span> out;
    for (const Leave* l : leaves)
        if (auto span = window.place(*l)) out.push_back(*span);
    return out;
}

}  // namespace

// Each end is snapped on its own. With an entry at 480 and tolerances 470 to 490, a start of 485
// becomes 480 and one of 495 stays.
Span snapToSchedule(Span p, const Schedule& s) {
    if (s.earlyTolerance <= p.start && p.start <= s.lateTolerance) p.start = s.entry;
    if (s.earlyExitTolerance <= p.end && p.end <= s.lateExitTolerance) p.end = s.exit;
    return p;
}

void evaluateCompletePass(DayRecord& r, const Pass& pass, Span span, const DayWindow& window,
                          const std::vector<const Leave*>& hourlyLeaves, int personDepartment) {
    if (r.firstPass) r.entryText = pass.entryText;
    // Overwritten by each pass, so the day keeps the last exit text.
    r.exitText = pass.exitText;
    r.department = pass.department.value_or(personDepartment);
    r.attended = true;
    if (!window.hasSchedule()) {
        r.firstPass = false;
        return;
    }
    const Schedule& s = window.schedule();
    const auto [e, x] = snapToSchedule(span, s);
    if (r.firstPass && s.normalBand) r.late = e - s.entry;
    // Set anew by each pass, so the last one decides. For a schedule of 480 to 1080, leaving at
    // 1000 gives 80; leaving at 400, before the schedule begins, gives its length of 600 and not
    // 680.
    if (s.exit > x && s.normalBand) r.earlyLeave = s.entry > x ? s.exit - s.entry : s.exit - x;
    else r.earlyLeave = 0;

    const std::vector<Span> leaves = placedLeaves(window, hourlyLeaves);
    bool earlyLeaveReduced = false;
    for (const Band& band : s.bands) {
        if (band.start < x && band.end > e) {
            const int from = std::max(e, band.start);
            const int to = std::min(x, band.end);
            int credit = s.minusBreaks(from, to);
            const bool reduceEarlyLeave = !earlyLeaveReduced;
            earlyLeaveReduced = true;
            for (const Break& b : s.breaks) {
                if (r.firstPass && r.late > 0) r.late -= overlap(s.entry, e, b.start, b.end);
                if (reduceEarlyLeave && r.earlyLeave > 0) r.earlyLeave -= overlap(x, s.exit, b.start, b.end);
            }
            for (const Span& l : leaves) {
                // Breaks are left out of the leave's share too, because the credit already
                // excludes them and they would otherwise be deducted twice.
                if (l.end > from && l.start < to) credit -= s.minusBreaks(std::max(l.start, from), std::min(l.end, to));
                if (r.late > 0 && r.firstPass && s.entry < l.end && l.start < e)
                    r.late -= s.minusBreaks(std::max(l.start, s.entry), std::min(l.end, e));
                if (reduceEarlyLeave && r.earlyLeave > 0 && l.end > x && s.exit > l.start)
                    r.earlyLeave -= s.minusBreaks(std::max(l.start, x), std::min(l.end, s.exit));
            }
            // A credit below the minimum is dropped, not raised. With limits 30 and 480, 20
            // minutes give 0 and 500 give 480. Bands with the same field add up.
            if (credit < band.min) credit = 0;
            else if (credit > band.max) credit = band.max;
            r.minutes[band.field] += credit;
        }
        r.firstPass = false;
        r.late = std::min(r.late, band.max);
        r.earlyLeave = std::min(r.earlyLeave, band.max);
    }
}

// The pass must have at least one side, since the exit day is read unchecked when there is no
// entry. No minutes are credited, and firstPass is left alone, so a later complete pass can still
// set the entry text.
void evaluateLonePass(DayRecord& r, const Pass& pass, const QString& card, QStringList* memo) {
    const bool entry = pass.hasEntry();
    const DayNumber date = entry ? *pass.entryDay : *pass.exitDay;
    const QString status = entry ? QStringLiteral("Çıkış Eksik") : QStringLiteral("Giriş Eksik");
    if (memo) *memo << card + QLatin1Char(' ') + TimeValues::formatDate(dateOf(date)) + QLatin1Char(' ') + status;
    if (entry) r.entryText = pass.entryText;
    else r.exitText = pass.exitText;
    r.status = status;
    r.attended = true;
}

}  // namespace timesheet
