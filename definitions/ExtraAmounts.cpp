/*
 * Stores, changes and reads dated, typed amounts in AVANS, and reads the persons from KIMLIK that
 * they belong to. An amount gets its sign from the earning type looked up by code, is rounded to
 * the kuruş by stored(), and only then is bound to kInsert or the update. The single-entry
 * functions share checked(), while the two batch functions do their own checks before the first
 * write. addBatch stores person by person and can end part way, reporting how many rows it wrote;
 * addTyped works in one transaction that is committed only after its last row.
 */
#include "ExtraAmounts.h"

#include "EarningTypes.h"

#include "data/Connection.h"
#include "data/DayRange.h"

#include <QRegularExpression>

#include <cmath>
#include <variant>

namespace extraamounts {

namespace {

const QString kMissingTitle = QStringLiteral("Eksik Alan Bilgisi");
const QString kNoAmount = QStringLiteral("Miktarı alanını boş bırakamazsınız. Lütfen miktarı alanını giriniz..!");
const QString kNoType = QStringLiteral("Türü alanını boş bırakamazsınız. Lütfen türünü belirtiniz..!");
const QString kBatchNoType = QStringLiteral("Türü alnını boş bırakamazsınız. Lütfen tür seçiniz..!");
const QString kNoPercent = QStringLiteral("Oranı alnını boş bırakamazsınız. Lütfen oran giriniz..!");
const QString kBadPercent = QStringLiteral("Girmiş olduğunuz oran geçersiz. Lütfen oranı düzeltiniz..!");
const QString kBatchNoAmount =
    QStringLiteral("Verilecek Miktar alnını boş bırakamazsınız. Lütfen Verilecek Miktarı giriniz..!");
const QString kNoPerson = QStringLiteral("Eklem işleminin yapılabilmesi için enaz bir tane Personel seçmelisiniz..!");
const QString kBadAmountTitle = QStringLiteral("Geçersiz Miktar");
const QString kBadAmount = QStringLiteral(
    "%1 kart numaralı personelin miktarı (\"%2\") geçerli bir sayı değil. Hiçbir giriş yapılmadı. Lütfen miktarı "
    "düzeltiniz..!");
const QString kFailedTitle = QStringLiteral("Hata");
// addBatch keeps the rows stored before a failure, so its message gives their number as %3;
// addTyped keeps none, so kTypedFailed has no such count.
const QString kFailed =
    QStringLiteral("%1 kart numaralı personelin girişi yapılamadı: %2\nBu personelden önceki %3 giriş kaydedildi.");
const QString kTypedFailed =
    QStringLiteral("%1 kart numaralı personelin girişi yapılamadı: %2\nHiçbir giriş yapılmadı.");

// personOf reads these columns by position, so the order here and the indexes there must change
// together.
const QString kPersonColumns = QStringLiteral("select PKNO, AD, SOYAD, IGTARIH, MAAS from KIMLIK");

Person personOf(const db::Row& r) {
    return {r.at(0).toString(), r.at(1).toString(), r.at(2).toString(), r.at(3).toDate(),
            r.at(4).isNull() ? 0.0 : r.at(4).toDouble()};
}

// The amount as stored for the type: signed, to the kuruş, never -0.
double stored(const earningtypes::Type& t, double amount) { return roundToKurus(t.signedAmount(amount)) + 0.0; }

// Shared by the single entry and both batches. The values are bound in the order card, entry date,
// type code, signed amount, issue date.
const QString kInsert =
    QStringLiteral("insert into AVANS (PKNO, TARIH, TURKOD, MIKTAR, VTARIH) values (?, ?, ?, ?, ?)");

}  // namespace

const QString kDoneTitle = QStringLiteral("İşlem Sonucu");

QString doneMessage(const QString& typeName) {
    return QStringLiteral("Personel ") + typeName + QStringLiteral(" giriş işlemi başarıyla tamamlandı..!");
}

std::optional<Person> person(db::Connection& db, const QString& card) {
    const auto r = db.selectOne(kPersonColumns + QStringLiteral(" where PKNO = ?"), {card});
    if (!r) return std::nullopt;
    return personOf(*r);
}

// Builds one statement from fragments that each begin with a space; State::All adds no condition.
// PKNO closes the name orders so that persons with equal names keep a fixed sequence.
std::vector<Person> persons(db::Connection& db, State state, Order order) {
    QString sql = kPersonColumns;
    if (state == State::Active) sql += QStringLiteral(" where ICTARIH is null");
    if (state == State::Left) sql += QStringLiteral(" where ICTARIH is not null");
    switch (order) {
    case Order::Card: sql += QStringLiteral(" order by PKNO"); break;
    case Order::Name: sql += QStringLiteral(" order by AD, SOYAD, PKNO"); break;
    case Order::Surname: sql += QStringLiteral(" order by SOYAD, AD, PKNO"); break;
    }
    std::vector<Person> out;
    for (const db::Row& r : db.select(sql)) out.push_back(personOf(r));
    return out;
}

// The scaled amount is first read to 15 significant digits, so that 1.005 (stored as
// 1.00499999...) rounds as the 1.005 that was meant.
double roundToKurus(double amount) {
    // 1.005 * 100 comes out as 100.49999999999999, which llround alone would take to 100. Read at
    // 15 digits it is 100.5, which rounds to 101 and returns 1.01. A negative amount mirrors this:
    // -1.005 gives -1.01.
    const double scaled = QString::number(amount * 100.0, 'g', 15).toDouble();
    return double(std::llround(scaled)) / 100.0;
}

// Only the final result is rounded: 12.5 percent of 1000.20 is 125.025, which gives 125.03.
double percentOf(double percent, double salary) { return roundToKurus(percent * salary / 100.0); }

// Accepts digits with at most one separator, so "12", "12,5", "12," and ",5" pass, while
// "1.250,50", "-5" and an empty text give none. A lone dot is a decimal point even before three
// digits: "1.250" reads as 1.25, not 1250.
std::optional<double> parseAmount(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    QString t = text.trimmed();
    if (!number.match(t).hasMatch()) return std::nullopt;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    // The pattern sets no limit on length; a number too large for a double leaves ok false and
    // gives none instead of infinity.
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

std::optional<Stored> byCode(db::Connection& db, int code) {
    const auto r = db.selectOne(
        QStringLiteral("select KOD, PKNO, TARIH, VTARIH, TURKOD, MIKTAR from AVANS where KOD = ?"), {code});
    if (!r) return std::nullopt;
    return Stored{r->at(0).toInt(),  r->at(1).toString(), r->at(2).toDate(),
                  r->at(3).toDate(), r->at(4).toInt(),    r->at(5).toDouble()};
}

// KOD ends the order so that entries of the same type and date come back in a fixed sequence.
std::vector<Stored> ofPerson(db::Connection& db, const QString& card, const QDate& from, const QDate& to) {
    std::vector<Stored> out;
    for (const db::Row& r : db.select(QStringLiteral("select KOD, PKNO, TARIH, VTARIH, TURKOD, MIKTAR from AVANS"
                                                     " where PKNO = ? and TARIH >= ? and TARIH <= ?"
                                                     " order by TURKOD, TARIH, KOD"),
                                      {card, db::dayStart(from), db::dayEnd(to)}))
        out.push_back({r.at(0).toInt(), r.at(1).toString(), r.at(2).toDate(), r.at(3).toDate(), r.at(4).toInt(),
                       r.at(5).toDouble()});
    return out;
}

namespace {

// The dialog's checks; the type to sign the amount by when they pass.
std::variant<Refusal, earningtypes::Type> checked(db::Connection& db, const Entry& e) {
    // Written as a negated comparison so that NaN is refused along with zero and negative amounts.
    // This check comes before the type lookup, so a missing amount is reported first and costs no
    // query.
    if (!(e.amount > 0)) return Refusal{kMissingTitle, kNoAmount, Amount};
    std::optional<earningtypes::Type> type;
    // A code that no longer has a type ends up like no choice at all: type stays empty and the
    // entry is refused.
    if (e.type) type = earningtypes::byCode(db, *e.type);
    if (!type) return Refusal{kMissingTitle, kNoType, Type};
    return *type;
}

}  // namespace

Check add(db::Connection& db, const QString& card, const Entry& e) {
    const auto result = checked(db, e);
    if (const auto* refused = std::get_if<Refusal>(&result)) return *refused;
    const auto& type = std::get<earningtypes::Type>(result);
    db.execute(kInsert, {card, e.date, type.code, stored(type, e.amount), e.issued});
    return std::nullopt;
}

// The sign is taken afresh from the chosen type: an entry of 50 moved from a "+" type to a "-"
// type becomes -50. PKNO is not among the updated columns, so the entry stays with its person.
Check change(db::Connection& db, int code, const Entry& e) {
    const auto result = checked(db, e);
    if (const auto* refused = std::get_if<Refusal>(&result)) return *refused;
    const auto& type = std::get<earningtypes::Type>(result);
    db.execute(QStringLiteral("update AVANS set TARIH = ?, MIKTAR = ?, VTARIH = ?, TURKOD = ? where KOD = ?"),
               {e.date, stored(type, e.amount), e.issued, type.code, code});
    return std::nullopt;
}

void remove(db::Connection& db, int code) { db.execute(QStringLiteral("delete from AVANS where KOD = ?"), {code}); }

BatchResult addBatch(db::Connection& db, const Batch& batch, run::Progress& progress) {
    const auto refuse = [](const QString& text, Field field) {
        return BatchResult{run::Outcome::refused(kMissingTitle, text), 0, field};
    };
    // The type is looked up once and held for the whole run, so its code, sign and name are the
    // same for every person and for the closing message.
    std::optional<earningtypes::Type> type;
    if (batch.entry.type) type = earningtypes::byCode(db, *batch.entry.type);
    if (!type) return refuse(kBatchNoType, Type);
    std::optional<double> percent;
    // Only the input of the chosen mode is checked: in percentage mode entry.amount is ignored,
    // otherwise the percentage text is. percent holds a value only in percentage mode, and the
    // loop below relies on that to tell the modes apart.
    if (batch.byPercent) {
        if (batch.percent.trimmed().isEmpty()) return refuse(kNoPercent, Percent);
        if (!(percent = parseAmount(batch.percent))) return refuse(kBadPercent, Percent);
    } else if (!(batch.entry.amount > 0)) {
        return refuse(kBatchNoAmount, Amount);
    }
    QStringList cards;
    for (const QString& c : batch.cards)
        if (!c.trimmed().isEmpty()) cards << c;
    if (cards.isEmpty()) return refuse(kNoPerson, Persons);

    progress.total(int(batch.cards.size()));
    BatchResult result;
    int done = 0;
    for (const QString& card : cards) {
        // Declared outside the try so that the handler can add the person's name to the message.
        // It is still empty when the lookup itself failed, and then the card number stands alone.
        std::optional<Person> p;
        try {
            p = person(db, card);
            // In amount mode everyone gets this fixed amount and the person read above serves only
            // the failure message, so the insert is tried even for a card with no KIMLIK row.
            std::optional<double> amount = batch.entry.amount;
            if (percent) {
                const double salary = p ? p->salary : 0.0;
                // 10 percent of a salary of 5000 gives 500, stored as -500 for a deduction. An
                // unknown person or a salary of 0 leaves amount empty: no row is written, yet
                // progress still moves on.
                amount = salary > 0 ? std::optional<double>(percentOf(*percent, salary)) : std::nullopt;
            }
            if (amount) {
                db.execute(kInsert, {card, batch.entry.date, type->code, stored(*type, *amount), batch.entry.issued});
                ++result.written;
            }
        } catch (const db::DbError& e) {
            const QString who =
                p ? card + QStringLiteral(" (") + p->firstName + QLatin1Char(' ') + p->surname + QLatin1Char(')')
                  : card;
            // The first failure ends the run. If the third of five persons fails and the first two
            // got rows, written is 2 and the last two are not tried.
            result.outcome = run::Outcome::failed(kFailedTitle, kFailed.arg(who, e.message()).arg(result.written));
            return result;
        }
        progress.done(++done);
    }
    result.outcome = {run::Outcome::Completed, kDoneTitle, doneMessage(type->name), {}};
    return result;
}

BatchResult addTyped(db::Connection& db, const Entry& entry, const std::vector<Typed>& rows, run::Progress& progress) {
    std::optional<earningtypes::Type> type;
    if (entry.type) type = earningtypes::byCode(db, *entry.type);
    if (!type) return {run::Outcome::refused(kMissingTitle, kBatchNoType), 0, Type};
    // Every amount is read before anything is written.
    std::vector<std::pair<QString, double>> amounts;
    // Rows with a blank card or amount are passed over. The first unreadable amount refuses the
    // whole entry while the table is still untouched.
    for (const Typed& r : rows) {
        if (r.card.trimmed().isEmpty() || r.amount.trimmed().isEmpty()) continue;
        const auto amount = parseAmount(r.amount);
        if (!amount)
            return {run::Outcome::refused(kBadAmountTitle, kBadAmount.arg(r.card, r.amount.trimmed())), 0, Amount};
        amounts.emplace_back(r.card, *amount);
    }
    // The total counts all grid rows, but the loop reports only the stored ones; the last progress
    // call after the commit brings it to the full count.
    progress.total(int(rows.size()));
    // Follows the row being inserted, for the failure message; it is empty if the transaction
    // could not be opened.
    QString card;
    try {
        db::Transaction tr = db.begin();
        db::Statement& insert = db.statement(kInsert);
        int done = 0;
        for (const auto& [c, amount] : amounts) {
            card = c;
            insert.execute(tr, {c, entry.date, type->code, stored(*type, amount), entry.issued});
            progress.done(++done);
        }
        tr.commit();
    } catch (const db::DbError& e) {
        return {run::Outcome::failed(kFailedTitle, kTypedFailed.arg(card, e.message())), 0, 0};
    }
    progress.done(int(rows.size()));
    return {{run::Outcome::Completed, kDoneTitle, doneMessage(type->name), {}}, int(amounts.size()), 0};
}

}  // namespace extraamounts
