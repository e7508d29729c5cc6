/*
 * Writes test rows with plain SQL on the connection it is given, so a test starts from known data
 * that the code under test has not produced. Codes and groups go in under a number, and persons
 * refer to them by it. session() stands apart: it makes its own connection when first asked.
 */
#include "PersonnelFixture.h"

#include "app/core/Users.h"

// PS is the card as a number: "00300" gives 300, and a card that is not numeric gives 0.
void insertPerson(db::Connection& db, const TestPerson& p) {
    db.execute(QStringLiteral("insert into KIMLIK (PS, PKNO, AD, SOYAD, GRUP, BOLUM, IGTARIH, ICTARIH)"
                              " values (?, ?, ?, ?, ?, ?, ?, ?)"),
               {p.card.toInt(), p.card, p.firstName, p.surname, p.group, p.department, p.hired, p.left});
}

// The table name goes into the text itself, as a ? can stand for a value alone.
void insertCode(db::Connection& db, const char* table, int code, const QString& name) {
    db.execute(QStringLiteral("insert into %1 (KOD, AD) values (?, ?)").arg(QLatin1String(table)), {code, name});
}

void insertGroup(db::Connection& db, int code, const QString& name, std::optional<int> periodMinutes) {
    db.execute(QStringLiteral("insert into GRUP (KOD, AD, TSAAT) values (?, ?, ?)"), {code, name, periodMinutes});
}

void insertOwnedRows(db::Connection& db, const QString& card) {
    const QDate d(2024, 3, 1);
    // Shared by all calls in the process, so each call gets a new SIRA.
    static int sira = 0;
    ++sira;
    db.execute(QStringLiteral("insert into GIRCIK (SIRA, PKNO, GTARIH, GSAAT, GDAKIKA) values (?, ?, ?, '08:00', 480)"),
               {sira, card, d});
    db.execute(QStringLiteral("insert into PUANTAJ (PKNO, TARIH) values (?, ?)"), {card, d});
    db.execute(QStringLiteral("insert into AVANS (PKNO, TARIH, MIKTAR, TURKOD) values (?, ?, 100, 1)"), {card, d});
    db.execute(QStringLiteral("insert into UCRETLER (PKNO, BASTAR, BITTAR) values (?, ?, ?)"),
               {card, d, d.addDays(30)});
    db.execute(QStringLiteral("insert into OZELIZIN (PKNO, TARIH, SIRA) values (?, ?, ?)"), {card, d, sira});
    db.execute(QStringLiteral("insert into PERPLANMES (PKNO, TARIH, MESAIKOD) values (?, ?, 1)"), {card, d});
    db.execute(QStringLiteral("insert into PERPLANTAT (PKNO, TARIH, TATILKOD) values (?, ?, 1)"), {card, d});
    db.execute(QStringLiteral("insert into ODEME (PKNO, BASTAR, BITTAR, NODENEN) values (?, ?, ?, 50)"),
               {card, d, d.addDays(30)});
}

int rowsOf(db::Connection& db, const QString& table, const QString& card) {
    const auto row = db.selectOne(QStringLiteral("select count(*) from %1 where PKNO = ?").arg(table), {card});
    return row ? row->at(0).toInt() : 0;
}

// The trigger raises the exception before a row is changed. Both names are fixed, so call this
// once for a database.
void failOn(db::Connection& db, const char* table, const char* event) {
    db.execute(QStringLiteral("create exception TEST_FAILURE 'injected failure'"));
    db.execute(QStringLiteral("create trigger TEST_FAILS for %1 before %2 as begin exception TEST_FAILURE; end")
                   .arg(QLatin1String(table), QLatin1String(event)));
}

// Built on the first call; later calls return the same object.
Session& PersonnelTest::session() {
    if (!session_) {
        session_ = std::make_unique<Session>(t.home());
        session_->setConnection(t.connect());
        session_->setUser(Users::kAdmin);
    }
    return *session_;
}
