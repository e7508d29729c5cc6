/*
 * Keeps the special cards of table MKART: lists, adds, changes and deletes them. A card is either
 * a leave card, whose area is a payroll field, or a department card, whose area is a department.
 * Adding and changing both run check first and return its refusal without writing; an empty result
 * means the row was sent to the database. Both then take their parameters from values, which
 * relies on check having refused a card without an area.
 */
#include "CardDefinitions.h"

#include "Columns.h"

#include "data/Connection.h"

namespace specialcards {

namespace {

const QString kClashTitle = QStringLiteral("Alan Çakışması");

// Returns the first refusal found, with the field it concerns, or nullopt when the card may be
// written. The except argument is null for a new card; for a change it is the number the card had
// before, handed to the duplicate lookup as the exception.
Check check(db::Connection& db, const Card& c, const QString* except) {
    const QString number = c.number.trimmed();
    if (number.isEmpty())
        return Refusal{titles::kMissing,
                       QStringLiteral("Kart numarası alanını boş bırakamazsınız. Lütfen kart numarasını giriniz."),
                       Number};
    bool numeric = false;
    const int value = number.toInt(&numeric);
    // Persons are looked up by integer, so leading zeros do not matter: "0012" is compared as 12.
    // A number that does not parse as an int skips this lookup.
    if (numeric) {
        const auto persons = db.selectOne(QStringLiteral("select count(*) from KIMLIK where PS = ?"), {value});
        if (persons && persons->at(0).toInt() > 0)
            return Refusal{kClashTitle,
                           QStringLiteral("Girmiş olduğunuz kart numarası personel kartı olarak kayıtlı. Lütfen kart "
                                          "numarasını değiştirin."),
                           Number};
    }
    if (except ? records::taken(db, "MKART", "KART", c.number, "KART", *except)
               : records::taken(db, "MKART", "KART", c.number))
        return Refusal{kClashTitle,
                       QStringLiteral("Girmiş olduğunuz kart numarası daha önce mazeret kartı olarak tanımlanmış. "
                                      "Lütfen kart numarasını değiştirin."),
                       Number};
    // This refusal and the next differ only in message and field. Together they guarantee that
    // area is set once check succeeds.
    if (c.leave && !c.area)
        return Refusal{titles::kMissing,
                       QStringLiteral("İzinin ekleneceği bordro alanını boş bırakamazsınız. Lütfen izinin ekleneceği "
                                      "bir bordro alanı seçin"),
                       PayrollField};
    if (!c.leave && !c.area)
        return Refusal{
            titles::kMissing,
            QStringLiteral("Geçiş yapılacak bölümü boş bırakamazsınız. Lüttfen geçiş yapılacak bölümü seçin"),
            Department};
    return std::nullopt;
}

// KART, TOLERANS, KTUR, ALAN, MAK, ISURE, ITUR, MAZERET, ITIP, CIKIS.
db::Params values(const Card& c) {
    // The order here must match the column lists of both the insert and the update, since
    // parameters are bound by position. Dereferencing area is valid only after check has passed.
    const db::Value none;
    const db::Value exit = c.autoExit ? db::Value("-1") : db::Value("0");
    // A department card leaves the five leave columns NULL. They read back in list as 0 minutes,
    // unpaid, no excuse and not full day.
    if (!c.leave) return {c.number, c.tolerance, kDepartmentKind, *c.area, none, none, none, none, none, exit};
    // The maximum goes into both MAK and ISURE, so a limit of 90 is stored twice; list reads back
    // only MAK.
    return {c.number,
            c.tolerance,
            kLeaveKind,
            *c.area,
            c.maxMinutes,
            c.maxMinutes,
            c.paid ? QStringLiteral("Ücretli") : QStringLiteral("Ücretsiz"),
            c.excuse,
            c.fullDay ? QStringLiteral("T") : QStringLiteral("S"),
            exit};
}

// Accepts a flag stored as a number or as a word: "-1" and "1" are true, "0" is false, "TRUE" is
// true in either case. Empty or NULL text is false.
bool readsTrue(const QString& flag) {
    bool numeric = false;
    const int v = flag.trimmed().toInt(&numeric);
    return numeric ? v != 0 : flag.trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

}  // namespace

const QString kRemoveQuestion = QStringLiteral("Seçili olan mazeret kartını silmek istedğinizden emin misiniz ?");
const QString kRemoveAllQuestion = QStringLiteral("Tüm mazeret kartlarını silmek istedğinizden emin misiniz ?");

std::vector<Card> list(db::Connection& db) {
    std::vector<Card> out;
    for (const db::Row& r : db.select(QStringLiteral(
             "select KART, TOLERANS, KTUR, ALAN, MAK, ITUR, MAZERET, ITIP, CIKIS from MKART order by KART"))) {
        Card c;
        c.number = r.text("KART");
        c.tolerance = r.integer("TOLERANS");
        // Any kind other than the leave kind, NULL included, reads as a department card.
        c.leave = r.text("KTUR") == kLeaveKind;
        // Keeps a NULL area apart from area 0, which a plain integer read would merge.
        c.area = r["ALAN"].optInt();
        c.excuse = r.text("MAZERET");
        c.maxMinutes = r.integer("MAK");
        c.paid = r.text("ITUR") == QStringLiteral("Ücretli");
        c.fullDay = r.text("ITIP") == QLatin1String("T");
        c.autoExit = readsTrue(r.text("CIKIS"));
        out.push_back(std::move(c));
    }
    return out;
}

Check add(db::Connection& db, const Card& c) {
    if (auto refused = check(db, c, nullptr)) return refused;
    db.execute(QStringLiteral("insert into MKART (KART, TOLERANS, KTUR, ALAN, MAK, ISURE, ITUR, MAZERET, ITIP, CIKIS)"
                              " values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               values(c));
    return std::nullopt;
}

// The row is found by selectedNumber, not by the number in the card, so the card number itself can
// be changed.
Check change(db::Connection& db, const QString& selectedNumber, const Card& c) {
    if (auto refused = check(db, c, &selectedNumber)) return refused;
    db::Params p = values(c);
    // Becomes the eleventh parameter, for the where clause after the ten assigned columns.
    p.push_back(selectedNumber);
    db.execute(QStringLiteral("update MKART set KART = ?, TOLERANS = ?, KTUR = ?, ALAN = ?, MAK = ?, ISURE = ?,"
                              " ITUR = ?, MAZERET = ?, ITIP = ?, CIKIS = ? where KART = ?"),
               p);
    return std::nullopt;
}

void removeNumbered(db::Connection& db, const QString& number) {
    db.execute(QStringLiteral("delete from MKART where KART = ?"), {number});
}

void removeAll(db::Connection& db) { db.execute(QStringLiteral("delete from MKART")); }

}  // namespace specialcards
