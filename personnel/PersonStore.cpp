/*
 * Keeps a person's KIMLIK row and the rows in the per-person tables in step. A save runs the
 * checks first, then write() puts the record, any change of card number and the photo into one
 * transaction, and the activity log is written once that has committed. A removal takes the same
 * path through erase(). Both directions walk ownedTables(), so a table added there is renamed and
 * emptied with the others.
 */
#include "PersonStore.h"

#include "PersonChecks.h"
#include "app/core/Session.h"
#include "data/Connection.h"

namespace personnel {

namespace {

QString insertSql() {
    const QStringList& cols = columnNames();
    QStringList marks;
    // The bound is inclusive on purpose: the extra mark is for PS, which follows the listed
    // columns. With n columns this gives n + 1 marks.
    for (qsizetype i = 0; i <= cols.size(); ++i) marks << QStringLiteral("?");
    return QStringLiteral("insert into KIMLIK (%1, PS) values (%2)")
        .arg(cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
}

QString updateSql() {
    // The marks stand in the order columns, PS, old card number, and write() must push its
    // parameters in that same order.
    QStringList sets;
    for (const QString& c : columnNames()) sets << c + QStringLiteral(" = ?");
    return QStringLiteral("update KIMLIK set %1, PS = ? where PKNO = ?").arg(sets.join(QStringLiteral(", ")));
}

QString personText(const QString& card, const QString& firstName, const QString& surname) {
    return card + QLatin1Char(' ') + firstName + QLatin1Char(' ') + surname;
}

void log(const Session& s, const QString& message, QString* logError) {
    // A failed log entry is reported through logError and does not throw, because the database
    // change has already been committed by then.
    QString error;
    if (!s.log(kLogCode, message, &error) && logError) *logError = error;
}

}  // namespace

const QStringList& ownedTables() {
    // These names are pasted into the SQL text, so they must stay fixed identifiers and never come
    // from input.
    static const QStringList tables{
        QStringLiteral("GIRCIK"),     QStringLiteral("PUANTAJ"),  QStringLiteral("AVANS"),
        QStringLiteral("UCRETLER"),   QStringLiteral("OZELIZIN"), QStringLiteral("PERPLANMES"),
        QStringLiteral("PERPLANTAT"), QStringLiteral("ODEME"),
    };
    return tables;
}

void write(db::Connection& db, const Person& p, const std::optional<QString>& currentCard, const PhotoChange& photo) {
    const QString card = storedCard(p.card);
    const std::optional<int> ps = cardValue(card);
    // Thrown before the transaction begins, so a card number without a numeric value changes
    // nothing.
    if (!ps) throw db::DbError(QStringLiteral("Geçersiz kart numarası: ") + card);

    db::Params params = columnValues(p);
    params.push_back(*ps);

    db::Transaction tr = db.begin();
    if (currentCard) {
        params.push_back(*currentCard);
        db.statement(updateSql()).execute(tr, params);
        // The record itself already carries the new number here; the owned rows still hold the old
        // one and are moved by it.
        if (card != *currentCard) {
            for (const QString& table : ownedTables())
                db.statement(QStringLiteral("update %1 set PKNO = ? where PKNO = ?").arg(table))
                    .execute(tr, {card, *currentCard});
        }
    } else {
        db.statement(insertSql()).execute(tr, params);
    }
    // The row is found by PS, which was just written from the card number, so this works alike
    // after an insert, an update and a renumbering. Keep matches neither branch and leaves RESIM
    // alone.
    if (photo.kind == PhotoChange::Replace)
        db.statement(QStringLiteral("update KIMLIK set RESIM = ? where PS = ?")).execute(tr, {photo.bytes, *ps});
    else if (photo.kind == PhotoChange::Remove)
        db.statement(QStringLiteral("update KIMLIK set RESIM = null where PS = ?")).execute(tr, {*ps});
    tr.commit();
}

void erase(db::Connection& db, const QString& card) {
    db::Transaction tr = db.begin();
    db.statement(QStringLiteral("delete from KIMLIK where PKNO = ?")).execute(tr, {card});
    for (const QString& table : ownedTables())
        db.statement(QStringLiteral("delete from %1 where PKNO = ?").arg(table)).execute(tr, {card});
    tr.commit();
}

Check save(const Session& s, const Person& p, const std::optional<QString>& currentCard, const PhotoChange& photo,
           QString* logError) {
    // A Check that holds a value is a refusal, and it is handed back before anything is written or
    // logged.
    if (Check r = check(s.db(), p, currentCard)) return r;
    write(s.db(), p, currentCard, photo);
    const QString what = currentCard ? QStringLiteral("Kart Bilgisi Değiştirme. Kart No : ")
                                     : QStringLiteral("Yeni Kart Açma. Kart No : ");
    log(s, what + personText(storedCard(p.card), p.firstName, p.surname), logError);
    return std::nullopt;
}

void remove(const Session& s, const QString& card, QString* logError) {
    // The names must be read before erase(), since the log text needs them and the row is gone
    // afterwards. Without a row the entry has the card number alone.
    const auto names = s.db().selectOne(QStringLiteral("select AD, SOYAD from KIMLIK where PKNO = ?"), {card});
    erase(s.db(), card);
    log(s,
        QStringLiteral("Personel Kartı Silme. Kart No : ") +
            personText(card, names ? names->text("AD") : QString(), names ? names->text("SOYAD") : QString()),
        logError);
}

QByteArray photo(db::Connection& db, const QString& card) {
    const auto row = db.selectOne(QStringLiteral("select RESIM from KIMLIK where PKNO = ?"), {card});
    return row ? row->at(0).toBytes() : QByteArray();
}

}  // namespace personnel
