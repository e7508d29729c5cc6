/*
 * Lays out one computed day as the parameter list of a PUANTAJ row and queues it in a RowBatch.
 * Values are matched to columns by position alone, so timesheetColumns() and appendTimesheetRow()
 * must change together: first the fixed columns, then three for each payroll field. The writer
 * appends straight into the batch's pending list, while timesheetRowValues() builds the same
 * values as a list of their own.
 */
#include "TimesheetRow.h"

#include "app/core/TimeValues.h"
#include "definitions/Rounding.h"

#include <QStringList>

namespace timesheet {

namespace {

const char* const kFixedColumns =
    "PKNO,TARIH,GIRIS,CIKIS,STATUS,SSKD,BOLUM,DEVAMSIZLIKS,DEVAMSIZLIKD,DEVAMSIZLIKG,GECS,GECD,GECG,EKSIKS,EKSIKD,"
    "EKSIKG,ERKENS,ERKEND,ERKENG,DEVCEZAS,DEVCEZAD,GECCEZAS,GECCEZAD,EKCEZAS,EKCEZAD,ERCEZAS,ERCEZAD,GIRCIK";
// The number of names in kFixedColumns; it sizes the reservation in timesheetRowValues().
constexpr int kFixedCount = 28;

db::Value textOrNull(const QString& s) { return s.isEmpty() ? db::Value() : db::Value(s.toUtf8()); }

// The duration texts of the minutes of two days, made once; longer ones when asked.
QByteArray durationBytes(int minutes) {
    // The table has 2881 entries, so that a minute count from 0 to 2880 is its own index; entry 0
    // stays empty. Negative minutes must not get here, and addMinutes() keeps them out.
    constexpr int kTable = 2 * 24 * 60;
    static const std::vector<QByteArray> table = [] {
        std::vector<QByteArray> t(kTable + 1);
        for (int m = 1; m <= kTable; ++m) t[size_t(m)] = TimeValues::MinutesToDurationText(m).toUtf8();
        return t;
    }();
    return minutes <= kTable ? table[size_t(minutes)] : TimeValues::MinutesToDurationText(minutes).toUtf8();
}

// A text column and its minute column.
void addMinutes(db::Params& p, int minutes) {
    // Zero and negative minutes are stored as an empty text with the number 0; 90 is stored as its
    // duration text with the number 90.
    if (minutes < 1) {
        p.emplace_back();
        p.emplace_back(0);
    } else {
        p.emplace_back(durationBytes(minutes));
        p.emplace_back(minutes);
    }
}

// A text column, its minute column and the flag of at least one minute.
void addMinutesWithFlag(db::Params& p, int minutes) {
    addMinutes(p, minutes);
    p.emplace_back(minutes >= 1 ? 1 : 0);
}

}  // namespace

MinuteRounding MinuteRounding::read(db::Connection& db, db::Transaction& tr) {
    const rounding::Steps s = rounding::stored(db, tr);
    MinuteRounding r;
    r.step = s.minuteStep;
    r.direction = s.minuteDirection;
    return r;
}

QStringList timesheetColumns(const PayrollFieldSet& fields) {
    return QString::fromLatin1(kFixedColumns).split(QLatin1Char(',')) + db::payroll::puantajColumns(fields.fields());
}

void appendTimesheetRow(db::Params& p, const PayrollFieldSet& fields, const MinuteRounding& rounding,
                        const QByteArray& card, DayNumber day, const DayRecord& r) {
    static const QByteArray absent = QStringLiteral("Devamsız").toUtf8();
    p.emplace_back(card);
    p.emplace_back(dateOf(day));
    p.push_back(textOrNull(r.entryText));
    p.push_back(textOrNull(r.exitText));
    // An absence of at least one minute replaces the day's own status text.
    p.push_back(r.absence >= 1 ? db::Value(absent) : textOrNull(r.status));
    p.emplace_back(0);  // SSKD
    p.emplace_back(r.department);
    addMinutesWithFlag(p, r.absence);
    addMinutesWithFlag(p, r.late);
    addMinutesWithFlag(p, r.missing);
    addMinutesWithFlag(p, r.earlyLeave);
    addMinutes(p, r.absencePenalty);
    addMinutes(p, r.latePenalty);
    addMinutes(p, r.missingPenalty);
    addMinutes(p, r.earlyLeavePenalty);
    // GIRCIK is 1 when the day has an entry or an exit text, and NULL when it has neither.
    p.push_back(r.entryText.isEmpty() && r.exitText.isEmpty() ? db::Value() : db::Value(1));
    for (int i = 0; i < fields.size(); ++i) {
        // Fields of kind M are rounded before the test for less than one minute, so a value
        // rounded to 0 gets an empty text; their third column stays NULL. Other kinds keep their
        // exact minutes and store the day flag there.
        if (fields.kindAt(i) == 'M') {
            addMinutes(p, int(TimeValues::RoundMinutes(rounding.direction, r.minutes.atIndex(i), rounding.step)));
            p.emplace_back();
        } else {
            addMinutes(p, r.minutes.atIndex(i));
            p.emplace_back(r.dayFlags.atIndex(i));
        }
    }
}

db::Params timesheetRowValues(const PayrollFieldSet& fields, const MinuteRounding& rounding, const QString& card,
                              DayNumber day, const DayRecord& r) {
    db::Params p;
    p.reserve(size_t(kFixedCount + 3 * fields.size()));
    appendTimesheetRow(p, fields, rounding, card.toUtf8(), day, r);
    return p;
}

TimesheetRowWriter::TimesheetRowWriter(db::Connection& db, const PayrollFieldSet& fields, MinuteRounding rounding)
    : fields_(fields), rounding_(std::move(rounding)), rows_(db, QStringLiteral("PUANTAJ"), timesheetColumns(fields)) {}

void TimesheetRowWriter::write(db::Transaction& tr, const QString& card, DayNumber day, const DayRecord& r) {
    // The card is converted again just when it changes, which saves work when a person's days come
    // one after another.
    if (card != card_) {
        card_ = card;
        cardBytes_ = card.toUtf8();
    }
    // The whole row must be appended before added() counts it, because added() may send the batch
    // at once.
    appendTimesheetRow(rows_.next(), fields_, rounding_, cardBytes_, day, r);
    rows_.added(tr);
}

}  // namespace timesheet
