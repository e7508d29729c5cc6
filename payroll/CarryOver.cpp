/*
 * Moves unpaid remainders from one pay period to another. sourcePeriod() and currentMonth() work
 * out periods from a given day, list() reads the totals rows of a period, and carry() writes the
 * remainder picked by carried() into the target rows. carry() checks the listed persons before its
 * first write, so a refusal leaves the table untouched.
 */
#include "CarryOver.h"

#include "app/core/TurkishTexts.h"
#include "data/Connection.h"

namespace payroll::carry {

// Both ends of a period count as inside it. For 15 March 2024 the day looked up is 14 February
// 2024, so a period from 1 to 29 February is found.
std::optional<Period> sourcePeriod(db::Connection& db, const QDate& today) {
    const QDate day = today.addDays(-30);
    const auto row = db.selectOne(
        QStringLiteral("select first 1 BASTAR, BITTAR from DONEM where BASTAR <= ? and BITTAR >= ?"), {day, day});
    if (!row) return std::nullopt;
    return Period{row->date("BASTAR"), row->date("BITTAR")};
}

Period currentMonth(const QDate& today) {
    return {QDate(today.year(), today.month(), 1), QDate(today.year(), today.month(), today.daysInMonth())};
}

// Both dates must equal those of the stored rows; a period that merely overlaps them yields
// nothing.
std::vector<Row> list(db::Connection& db, const Period& source) {
    std::vector<Row> out;
    for (const auto& r :
         db.select(QStringLiteral("select K.PKNO, K.AD, K.SOYAD, K.GRUP, U.NCMAAS, U.NCODENEN, U.NCKALAN,"
                                  " U.FMUCRET, U.FMODENEN, U.FMKALAN from UCRETLER U"
                                  " join KIMLIK K on K.PKNO = U.PKNO"
                                  " where U.BASTAR = ? and U.BITTAR = ? order by K.PS"),
                   {source.from, source.to}))
        out.push_back({r.text("PKNO"), r.text("AD"), r.text("SOYAD"), r["GRUP"].optInt(), r.number("NCMAAS"),
                       r.number("NCODENEN"), r.number("NCKALAN"), r.number("FMUCRET"), r.number("FMODENEN"),
                       r.number("FMKALAN")});
    return out;
}

// Total leaves the switch and takes the sum below, so the function returns a value on every path.
double carried(const Row& r, Remainder what) {
    switch (what) {
    case Remainder::Normal: return r.ncKalan;
    case Remainder::Overtime: return r.fmKalan;
    case Remainder::Total: break;
    }
    return r.total();
}

Check carry(db::Connection& db, const std::vector<Row>& rows, const Period& target, Remainder what,
            run::Progress& progress) {
    db::Transaction tr = db.begin();
    db::Statement& has =
        db.statement(QStringLiteral("select count(*) from UCRETLER where PKNO = ? and BASTAR = ? and BITTAR = ?"));
    QStringList missing;
    for (const Row& r : rows) {
        // A person with nothing to carry cannot block the run, even without a target row. A
        // negative remainder is not zero and does need one.
        if (carried(r, what) == 0) continue;
        if (has.selectOne(tr, {r.card, target.from, target.to})->at(0).toInt() == 0) missing << r.card;
    }
    // The count covers all missing persons but at most five cards are named: with seven missing,
    // the text says 7 and lists five cards followed by " ...".
    if (!missing.isEmpty())
        return Refusal{QStringLiteral("Dönem Devir İşlemi"),
                       QStringLiteral("Devredilecek dönemin (%1 - %2) ücret hesabı %3 personel için henüz yapılmamış "
                                      "(Kart No : %4). Devredilecek tutarlar kaybolmasın diye hiçbir kayıt "
                                      "değiştirilmedi. Önce bu dönemin aylık puantajını hesaplayınız.")
                           .arg(turkish::shortDate(target.from), turkish::shortDate(target.to))
                           .arg(missing.size())
                           .arg(missing.mid(0, 5).join(QStringLiteral(", ")) +
                                (missing.size() > 5 ? QStringLiteral(" ...") : QString())),
                       0};
    db::Statement& write =
        db.statement(QStringLiteral("update UCRETLER set DEVIR = ? where PKNO = ? and BASTAR = ? and BITTAR = ?"));
    progress.total(int(rows.size()));
    int done = 0;
    // Zero remainders are written as well, so a DEVIR left by an earlier run is reset to 0. For a
    // person without a target row the update simply matches nothing.
    for (const Row& r : rows) {
        write.execute(tr, {carried(r, what), r.card, target.from, target.to});
        progress.done(++done);
    }
    // The single commit comes after the last row, so the carried amounts become permanent
    // together.
    tr.commit();
    return std::nullopt;
}

}  // namespace payroll::carry
