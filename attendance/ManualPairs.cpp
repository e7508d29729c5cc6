/*
 * Decides whether passes typed by hand may be written, and writes them to GIRCIK. The check
 * functions only judge the input and return a refusal or nothing; add() and correct() do not call
 * them, so a caller has to check first. add() handles all its cards in one transaction and either
 * completes a half pair or inserts a row, while correct() is a single update of one known row. In
 * an inserted or corrected row, an absent half is null in its date, minute, time text, kind and
 * key alike.
 */
#include "ManualPairs.h"

#include "app/core/Settings.h"
#include "app/core/TimeValues.h"
#include "data/Connection.h"

namespace manualpairs {

namespace {

const QString kDateTitle = QStringLiteral("Tarih Giriş Hatası");
const QString kTimeTitle = QStringLiteral("Saat Hatası");
const QString kTooLate = QStringLiteral(
    "Giriş tarihi çıkış tarihinden en fazla 1 (bir) gün fazla olabilir. Lütfen giriş ve çıkış tarihlerini kontrol "
    "ediniz..!");
const QString kBefore =
    QStringLiteral("Giriş tarihi çıkış tarihinden küçük olamaz. Lütfen giriş ve çıkış tarihlerini kontrol ediniz..!");

// Leaves only an exit on the entry date or on the day after. For an entry on 5 January, an exit on
// the 7th gives 2 days and is refused by the first test, and an exit on the 4th is refused by the
// second.
Check checkDates(const QDate& entry, const QDate& exit) {
    if (entry.daysTo(exit) > 1) return Refusal{kDateTitle, kTooLate, EntryDate};
    if (exit < entry) return Refusal{kDateTitle, kBefore, EntryDate};
    return std::nullopt;
}

db::Value text(const std::optional<int>& minute) {
    return minute ? db::Value(TimeValues::MinutesToTimeText(*minute)) : db::Value();
}

// The date follows the minute: a half without a minute gets a null date even though the window
// supplied one, and a null date is what the searches take as a missing half.
db::Value dayOf(const std::optional<int>& minute, const QDate& d) { return minute ? db::Value(d) : db::Value(); }

db::Value key(const std::optional<int>& minute) { return minute ? db::Value("0") : db::Value(); }

}  // namespace

// Blanks around the setting are cut before the first character is taken, so " EX" gives "E" and a
// setting of blanks alone gives none.
std::optional<QString> marker(const Settings& settings) {
    const QString m = settings.manualCharacter().trimmed();
    if (m.isEmpty()) return std::nullopt;
    return m.left(1);
}

int spread(int minute, int tolerance, std::mt19937& random) {
    if (tolerance <= 0) return minute;
    // Both ends of the distribution are included, hence the - 1: minute 480 with tolerance 5 draws
    // 0 to 9 and gives 475 to 484.
    return minute - tolerance + int(std::uniform_int_distribution<int>(0, 2 * tolerance - 1)(random));
}

// The first failed check decides the one refusal returned, so wrong dates are reported before
// blank times, and those before an empty choice of persons. add() relies on the second check,
// since it reads a minute without testing that one exists.
Check checkAddition(const Addition& a, int chosenPersons) {
    if (Check c = checkDates(a.entryDate, a.exitDate)) return c;
    if (!a.entryMinute && !a.exitMinute)
        return Refusal{kTimeTitle,
                       QStringLiteral("Giriş çıkış saatleri alanlarının her ikisini birden boş bırakamazsınız.\n"
                                      " Lütfen giriş veya çıkış saati alanlarından birisini giriniz..!"),
                       EntryTime};
    if (chosenPersons == 0)
        return Refusal{QStringLiteral("Eksik Bilgi"),
                       QStringLiteral("Ekleme işleminin başlatılabilmesi için en az bir tane personel seçilmelidir. "
                                      "Seçili personel bulunamadığı için ekleme yapılamıyor."),
                       Persons};
    return std::nullopt;
}

Check checkCorrection(const QDate& entryDate, const QDate& exitDate, bool entryBlank, bool exitBlank) {
    if (Check c = checkDates(entryDate, exitDate)) return c;
    if (entryBlank && exitBlank)
        return Refusal{kTimeTitle,
                       QStringLiteral("Giriş çıkış saatleri alanlarının her ikisini birden boş bırakamazsınız. Lütfen "
                                      "giriş veya çıkış saati alanlarından birisini giriniz..!"),
                       EntryTime};
    return std::nullopt;
}

int add(db::Connection& db, const Addition& a, const QStringList& cards, std::mt19937& random,
        const std::function<void(int, int)>& progress) {
    db::Transaction tr = db.begin();
    // Highest + 1, read once: the rows of this addition are written in its transaction.
    int nextSira = db.nextCode(tr, "GIRCIK", "SIRA");
    int written = 0, done = 0;
    for (const QString& raw : cards) {
        const QString card = raw.trimmed();
        // Counted before the blank test, so that the progress is measured against all the cards
        // given, though a blank one neither reports progress nor adds to the rows written.
        ++done;
        if (card.isEmpty()) continue;
        // Drawn anew for each card, so persons of one addition get different minutes within the
        // tolerance.
        const std::optional<int> in =
            a.entryMinute ? std::optional<int>(spread(*a.entryMinute, a.entryTolerance, random)) : std::nullopt;
        const std::optional<int> out =
            a.exitMinute ? std::optional<int>(spread(*a.exitMinute, a.exitTolerance, random)) : std::nullopt;
        // A half pair to complete: an open entry on the exit date, or an exit-only row
        // on the entry date; the lowest SIRA when several qualify.
        QString find;
        db::Params params{card};
        if (!in) {
            find = QStringLiteral("GTARIH = ? and CTARIH is null");
            params.push_back(a.exitDate);
        } else if (!out) {
            find = QStringLiteral("GTARIH is null and CTARIH = ?");
            params.push_back(a.entryDate);
        } else {
            // With both times given, either kind of half pair qualifies. The entry date is bound
            // first and the exit date second, as the placeholders stand.
            find = QStringLiteral("((GTARIH = ? and CTARIH is null) or (GTARIH is null and CTARIH = ?))");
            params.push_back(a.entryDate);
            params.push_back(a.exitDate);
        }
        const std::optional<db::Row> half =
            db.statement(QStringLiteral("select first 1 SIRA, GTARIH from GIRCIK where PKNO = ? and ") + find +
                         QStringLiteral(" order by SIRA"))
                .selectOne(tr, params);
        if (half) {
            const int sira = half->integer("SIRA");
            // Only the missing half is written and the stored one stays as it is. If 08:00 and
            // 17:00 are given and an open entry of 08:10 is found, the row gets the exit 17:00 and
            // the given 08:00 is not used.
            if (!half->isNull("GTARIH")) {
                // It has its entry: the exit half is written, whichever time gives it.
                const std::optional<int> m = out ? out : in;
                db.statement(QStringLiteral("update GIRCIK set CTARIH = ?, CDAKIKA = ?, CTUR = ?, TUS2 = '0', CSAAT = ?"
                                            " where PKNO = ? and SIRA = ?"))
                    .execute(tr, {out ? a.exitDate : a.entryDate, *m, a.marker, text(m), card, sira});
            } else {
                const std::optional<int> m = in ? in : out;
                db.statement(QStringLiteral("update GIRCIK set GTARIH = ?, GDAKIKA = ?, GTUR = ?, TUS1 = '0', GSAAT = ?"
                                            " where PKNO = ? and SIRA = ?"))
                    .execute(tr, {in ? a.entryDate : a.exitDate, *m, a.marker, text(m), card, sira});
            }
        } else {
            // Only an inserted row takes a number from nextSira; a completed pair keeps its own
            // SIRA.
            db.statement(
                  QStringLiteral("insert into GIRCIK (SIRA, PKNO, GTARIH, GDAKIKA, GSAAT, GTUR, TUS1, CTARIH, CDAKIKA,"
                                 " CSAAT, CTUR, TUS2, MKOD) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'Bilinmiyor')"))
                .execute(tr,
                         {nextSira++, card, dayOf(in, a.entryDate), in, text(in), in ? a.marker : std::nullopt, key(in),
                          dayOf(out, a.exitDate), out, text(out), out ? a.marker : std::nullopt, key(out)});
        }
        ++written;
        if (progress) progress(done, int(cards.size()));
    }
    tr.commit();
    return written;
}

long correct(db::Connection& db, const passlist::Pair& former, const Correction& c) {
    // Chooses the kind of a corrected half. If the entry goes from 480 to 485 it gets the marker,
    // while an exit left at 1020 keeps its former kind, with an empty one stored as null. A half
    // that had no minute before counts as changed, because an empty optional differs from any
    // value.
    const auto kind = [&](const std::optional<int>& minute, const std::optional<int>& before, const QString& was) {
        if (!minute) return db::Value();
        if (minute != before) return db::Value(c.marker);
        return was.isEmpty() ? db::Value() : db::Value(was);
    };
    // The values are bound by position: ten for the set list, then the card and SIRA, and last the
    // date pushed with the matching condition below.
    db::Params p{dayOf(c.entryMinute, c.entryDate),
                 c.entryMinute,
                 text(c.entryMinute),
                 kind(c.entryMinute, former.entryMinute, former.entryKind),
                 key(c.entryMinute),
                 dayOf(c.exitMinute, c.exitDate),
                 c.exitMinute,
                 text(c.exitMinute),
                 kind(c.exitMinute, former.exitMinute, former.exitKind),
                 key(c.exitMinute),
                 former.card,
                 former.sira};
    QString where;
    // The former date is part of the search, so if the row has been given another date since it
    // was listed, nothing is updated and 0 is returned. A null date needs "is null", as "= ?"
    // never matches null.
    if (former.entryDate.isValid()) {
        where = QStringLiteral("GTARIH = ?");
        p.push_back(former.entryDate);
    } else {
        where = QStringLiteral("GTARIH is null and CTARIH = ?");
        p.push_back(former.exitDate);
    }
    return db.executeCounted(QStringLiteral("update GIRCIK set GTARIH = ?, GDAKIKA = ?, GSAAT = ?, GTUR = ?, TUS1 = ?,"
                                            " CTARIH = ?, CDAKIKA = ?, CSAAT = ?, CTUR = ?, TUS2 = ?"
                                            " where PKNO = ? and SIRA = ? and ") +
                                 where,
                             p);
}

}  // namespace manualpairs
