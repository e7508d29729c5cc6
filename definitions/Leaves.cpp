/*
 * Writes, reads, changes and removes leaves in OZELIZIN, one row per person and day. leaveValues
 * turns a Leave into column values for both the insert and the update, and readLeave turns a row
 * back into a Leave. add and change start with check() and write nothing when it refuses. add
 * expands the cards and days into rows inside one transaction, while change and remove address a
 * single row by card and number.
 */
#include "Leaves.h"

#include "app/core/Run.h"
#include "app/core/TimeValues.h"
#include "data/Connection.h"
#include "data/NumberedInsert.h"

namespace leaves {

namespace {

const QString kMissing = QStringLiteral("Eksik Alan Bilgisi");

// Gives NULL when the time does not apply or is negative, the mark for no time. Minute 0 is a real
// time, midnight, and is stored. minutes() tests the same condition, so the text and minute
// columns are filled or NULL together.
db::Value timeText(bool set, int minutes) {
    return set && minutes >= 0 ? db::Value(TimeValues::MinutesToTimeText(minutes)) : db::Value();
}
db::Value minutes(bool set, int minutes) { return set && minutes >= 0 ? db::Value(minutes) : db::Value(); }

// The columns of a leave after PKNO, in the order of the statements below.
db::Params leaveValues(const Leave& l, const QDate& day) {
    // The kind of leave decides which columns are filled. An hourly leave from 540 to 600 stores
    // those two minutes and leaves the duration NULL; with autoExit the end is NULL too. A
    // full-day leave stores only the duration, even if l still holds a start or an end.
    const bool hourly = !l.fullDay;
    const bool hasEnd = hourly && !l.autoExit;
    return {day,
            timeText(hourly, l.startMinute),
            minutes(hourly, l.startMinute),
            timeText(hasEnd, l.endMinute),
            minutes(hasEnd, l.endMinute),
            timeText(l.fullDay, l.durationMinute),
            minutes(l.fullDay, l.durationMinute),
            l.payrollField,
            l.excuse.left(15),
            l.paid ? kPaid : kUnpaid,
            QString::fromLatin1(l.autoExit ? "-1" : "0")};
}

StoredLeave readLeave(const db::Row& r) {
    StoredLeave s;
    s.number = r.integer("SIRA");
    s.card = r.text("PKNO");
    Leave& l = s.leave;
    l.day = r.date("TARIH");
    l.lastDay = l.day;
    // No column holds the kind of leave. It is recognised by the duration text, which leaveValues
    // fills only for a full-day leave.
    l.fullDay = !r.text("SURESAAT").isEmpty();
    l.startMinute = r.isNull("BASDAKIKA") ? -1 : r.integer("BASDAKIKA");
    l.endMinute = r.isNull("BITDAKIKA") ? -1 : r.integer("BITDAKIKA");
    l.durationMinute = r.isNull("SUREDAKIKA") ? 0 : r.integer("SUREDAKIKA");
    l.payrollField = r["EBALAN"].optInt();
    l.excuse = r.text("MAZERET");
    l.paid = r.text("TIP") == kPaid;
    // Trimmed so that a value padded with blanks still matches.
    l.autoExit = r.text("OTOCIK").trimmed() == QLatin1String("-1");
    return s;
}

// The insert binds its thirteen values in this order: number and card first, then the eleven from
// leaveValues. A new column needs a place here, in leaveValues, in the insert's placeholders and
// in the update of change.
const char* const kColumns =
    "SIRA, PKNO, TARIH, BASSAAT, BASDAKIKA, BITSAAT, BITDAKIKA, SURESAAT, SUREDAKIKA, EBALAN, MAZERET, TIP, OTOCIK";

}  // namespace

Check check(const Leave& l) {
    if (l.fullDay && l.durationMinute <= 0)
        return Refusal{
            kMissing, QStringLiteral("Hakedilien süre alanını boş bırakamazsınız. Lütfen hakedilien süreyi giriniz..!"),
            Duration};
    // Minute 0 passes, as a leave may start at midnight; only a negative start counts as missing.
    if (!l.fullDay && l.startMinute < 0)
        return Refusal{
            kMissing,
            QStringLiteral("İzin başlangıç saati alanını boş bırakamazsınız. Lütfen başlangıç saatini giriniz..!"),
            Start};
    if (!l.fullDay && !l.autoExit && l.endMinute < 0)
        return Refusal{kMissing,
                       QStringLiteral("İzin bitiş saati alanını boş bırakamazsınız. Lütfen bitiş saatini giriniz..!"),
                       End};
    if (!l.payrollField)
        return Refusal{kMissing,
                       QStringLiteral("İzinin ekleneceği bordro alanını boş bırakamazsınız. Lütfen ekleneceği bordro "
                                      "alanını belirtiniz..!"),
                       PayrollField};
    return std::nullopt;
}

Added add(db::Connection& db, const QStringList& cards, const Leave& given, run::Progress* progress) {
    Added result;
    if ((result.refused = check(given))) return result;
    Leave l = given;
    l.autoExit = false;  // leaves entered by a clerk carry OTOCIK "0"

    QStringList chosen;
    for (const QString& c : cards)
        if (!c.trimmed().isEmpty()) chosen << c.trimmed();
    // Both ends count: from the 1st to the 3rd, daysTo gives 2 and the leave takes 3 days. A range
    // that runs backwards is held at 0, so the loop writes nothing and the progress total is not
    // negative.
    const int days = l.fullDay ? std::max<qint64>(0, l.day.daysTo(l.lastDay) + 1) : 1;
    if (progress) progress->total(int(chosen.size()) * days);

    db::Transaction tr = db.begin();
    db::Statement& insert =
        db.statement(QStringLiteral("insert into OZELIZIN (%1) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                         .arg(QLatin1String(kColumns)));
    // Declared outside both loops so that insertNumbered works on the same variable for every row
    // of the run.
    std::optional<int> next;
    for (const QString& card : chosen) {
        for (int d = 0; d < days; ++d) {
            db::Params values = leaveValues(l, l.day.addDays(d));
            // The number arrives as an argument, so the parameter list is built inside the
            // callback, with number and card ahead of the day's values.
            db::insertNumbered(db, tr, "OZELIZIN", next, [&](int number) {
                db::Params p{number, card};
                p.insert(p.end(), values.begin(), values.end());
                insert.execute(tr, p);
            });
            ++result.rows;
            if (progress) progress->done(result.rows);
        }
    }
    tr.commit();
    return result;
}

std::optional<StoredLeave> find(db::Connection& db, const QString& card, int number) {
    // The names come from subqueries rather than a join, so a leave whose card has no KIMLIK row
    // is still found, with no name from there. "first 1" keeps each subquery to a single value.
    auto row = db.selectOne(QStringLiteral("select %1, (select first 1 AD from KIMLIK K where K.PKNO = Z.PKNO) as AD,"
                                           " (select first 1 SOYAD from KIMLIK K where K.PKNO = Z.PKNO) as SOYAD"
                                           " from OZELIZIN Z where PKNO = ? and SIRA = ?")
                                .arg(QLatin1String(kColumns)),
                            {card, number});
    if (!row) return std::nullopt;
    StoredLeave s = readLeave(*row);
    s.firstName = row->text("AD");
    s.surname = row->text("SOYAD");
    return s;
}

std::vector<StoredLeave> ofPerson(db::Connection& db, const QString& card) {
    std::vector<StoredLeave> out;
    for (const db::Row& r : db.select(
             QStringLiteral("select %1 from OZELIZIN where PKNO = ? order by TARIH, SIRA").arg(QLatin1String(kColumns)),
             {card}))
        out.push_back(readLeave(r));
    return out;
}

// Rewrites one row, so only l.day counts and lastDay is ignored. Unlike add, it stores autoExit as
// given, so a leave with an automatic exit can keep it.
Check change(db::Connection& db, const QString& card, int number, const Leave& l) {
    if (Check r = check(l)) return r;
    db::Params p = leaveValues(l, l.day);
    // The key goes last because the where clause follows the eleven set values; card and number
    // must stay in this order.
    p.push_back(card);
    p.push_back(number);
    db.execute(QStringLiteral("update OZELIZIN set TARIH = ?, BASSAAT = ?, BASDAKIKA = ?, BITSAAT = ?, BITDAKIKA = ?,"
                              " SURESAAT = ?, SUREDAKIKA = ?, EBALAN = ?, MAZERET = ?, TIP = ?, OTOCIK = ?"
                              " where PKNO = ? and SIRA = ?"),
               p);
    return std::nullopt;
}

void remove(db::Connection& db, const QString& card, int number) {
    db.execute(QStringLiteral("delete from OZELIZIN where PKNO = ? and SIRA = ?"), {card, number});
}

}  // namespace leaves
