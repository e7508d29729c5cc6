#pragma once
// The yearly working plan of the work groups and the per-person plan shifts. The plan
// gives every group and date a day type (PLANG) and every sub-group and date a daily
// schedule (PLANA); a person's own entries (PERPLANTAT, PERPLANMES) take their place.
// A plan is made from a weekly pattern, one choice per weekday, over a span of days:
// the span's rows are replaced in one transaction committed once.

#include "WorkGroups.h"

#include "app/core/Run.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace workplans {

// One choice per weekday, Monday first: the code of a day type or of a schedule; none
// leaves the dates of that weekday without a row.
using Week = std::array<std::optional<int>, 7>;

// Sub-groups. The "Alt Grup" list holds the names of VAD1..VAD5 that are not blank, in
// that order. The number stored for a choice is its column (VAD3 is 3), which is how the
// daily computation numbers the sub-group a pass falls in, so a gap in the names never
// moves a plan to another sub-group. A group without any named sub-group has one
// sub-group for the computation, number 1, and its list is empty.
QStringList subGroupNames(const workgroups::Group& g);
// The stored number of the list entry at index (0-based); 1 when the list is empty.
int subGroupNumber(const workgroups::Group& g, int index);

// The transfers. A span whose end is before its start, or a date that is no date, is
// refused and writes nothing. A stop asked through the progress rolls everything back.
run::Outcome transferDayTypes(db::Connection& db, int group, const QDate& from, const QDate& to, const Week& week,
                              run::Progress& progress);
run::Outcome transferSchedules(db::Connection& db, int group, int subGroup, const QDate& from, const QDate& to,
                               const Week& week, run::Progress& progress);
run::Outcome transferPersonDayTypes(db::Connection& db, const QString& card, const QDate& from, const QDate& to,
                                    const Week& week, run::Progress& progress);
run::Outcome transferPersonSchedules(db::Connection& db, const QString& card, const QDate& from, const QDate& to,
                                     const Week& week, run::Progress& progress);

// A row of the plan grids: a date and the day type or schedule it uses (rows whose code
// names no day type or schedule are not shown), by date.
struct PlanDay {
    QDate date;
    int code = 0;
    QString name;
};
std::vector<PlanDay> dayTypePlan(db::Connection& db, int group);
std::vector<PlanDay> schedulePlan(db::Connection& db, int group, int subGroup);
std::vector<PlanDay> personDayTypes(db::Connection& db, const QString& card);
std::vector<PlanDay> personSchedules(db::Connection& db, const QString& card);

// The row a grid opens on: the first dated today, failing that tomorrow, and so on up
// to today + 6 days; 0 when none is.
int openingRow(const std::vector<PlanDay>& rows, const QDate& today);

// A person's entry of one date, and all of a person's entries, each committed at once.
void removePersonDayType(db::Connection& db, const QString& card, const QDate& date);
void removePersonDayTypes(db::Connection& db, const QString& card);
void removePersonSchedule(db::Connection& db, const QString& card, const QDate& date);
void removePersonSchedules(db::Connection& db, const QString& card);

// The questions. The group plan's are titled kGroupQuestionTitle, the person's "Uyarı".
extern const QString kGroupQuestionTitle;
extern const QString kDayTypeQuestion;
extern const QString kScheduleQuestion;
// personName is the first name, a blank and the surname.
QString removePersonDayTypeQuestion(const QString& personName);
QString removePersonDayTypesQuestion(const QString& personName);
QString removePersonScheduleQuestion(const QString& personName);
QString removePersonSchedulesQuestion(const QString& personName);

}  // namespace workplans
