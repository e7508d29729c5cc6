// The data module against a real database: values round-trip with their types,
// user text never changes a statement, errors carry the server's message, and two
// connections cannot store the same key.

#include "support/TestHome.h"

#include "data/Connection.h"

#include <QFile>

using db::DbError;
using db::Value;

namespace {

// Sends values through real statements and reads them back, so a check covers parameter binding,
// the engine and the typed reading of a row together. Fixture tests work on db(), and the one
// about clashing keys opens a second connection with t.connect(). Statements given straight to
// db() need no commit here, while work done on a db::Transaction is lost unless commit() is
// called. Several tests count on BOLUM or GOREV being empty at the start, so rows must not carry
// over between them. The two plain TEST cases use no fixture: one opens connections that must
// fail, the other only classifies strings.
class ConnectionTest : public DatabaseTest {};

TEST_F(ConnectionTest, TextAndNumbersRoundTripWithTheirTypes) {
    const QString turkish = QStringLiteral("ğüşıöçİĞÜŞÖÇ");
    db().execute(QStringLiteral("insert into BOLUM (KOD, AD) values (?, ?)"), {7, turkish});
    auto row = db().selectOne(QStringLiteral("select KOD, AD from BOLUM where AD = ?"), {turkish});
    ASSERT_TRUE(row);
    EXPECT_EQ(row->integer("KOD"), 7);
    EXPECT_EQ(row->text("AD"), turkish);
    EXPECT_TRUE((*row)["KOD"].isInteger());

    db().execute(QStringLiteral("insert into YUVARLA (SAAT, UYON, SYON, UCRET) values (?, ?, ?, ?)"),
                 {15, "+", "-", 1002.30});
    auto y = db().selectOne(QStringLiteral("select UCRET, SAAT from YUVARLA where SAAT = 15"));
    ASSERT_TRUE(y);
    // 1002.30 has no exact binary form, so the comparison allows the few last-bit steps that
    // EXPECT_DOUBLE_EQ tolerates.
    EXPECT_DOUBLE_EQ(y->number("UCRET"), 1002.30);
    EXPECT_TRUE((*y)["UCRET"].isDouble());
}

TEST_F(ConnectionTest, NullIsAnEmptyValueBothWays) {
    // Null goes in by two routes: an empty Value for a text and a date column, and an empty
    // std::optional for a number.
    db().execute(QStringLiteral("insert into KIMLIK (PS, PKNO, AD, ICTARIH, MAAS) values (?, ?, ?, ?, ?)"),
                 {1, "1", Value(), Value(), std::optional<double>()});
    auto row = db().selectOne(QStringLiteral("select AD, ICTARIH, MAAS from KIMLIK where PKNO = ?"), {"1"});
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->isNull("AD"));
    EXPECT_TRUE(row->isNull("ICTARIH"));
    EXPECT_TRUE(row->isNull("MAAS"));
    // Qt treats a null and an empty QString as equal, so only the isNull checks above tell a null
    // column from an empty text.
    EXPECT_EQ(row->text("AD"), QString());
    EXPECT_FALSE(row->date("ICTARIH").isValid());
}

TEST_F(ConnectionTest, DatesAndTimestampsKeepTheirDay) {
    // Both values sit on an edge: 29 February exists only in leap years, and a shift of two
    // seconds forward from 23:59:58 would change the day, the month and the year.
    const QDate d(2024, 2, 29);
    const QDateTime ts(QDate(1999, 12, 31), QTime(23, 59, 58));
    db().execute(QStringLiteral("insert into AVANS (PKNO, TARIH, VTARIH, MIKTAR) values (?, ?, ?, ?)"),
                 {"5", d, ts, 10.5});
    auto row = db().selectOne(QStringLiteral("select TARIH, VTARIH, KOD from AVANS where TARIH = ?"), {d});
    ASSERT_TRUE(row);
    EXPECT_EQ(row->date("TARIH"), d);
    // Day and clock time are compared separately, because comparing whole QDateTime values
    // compares instants and would bring the time zone in.
    EXPECT_EQ((*row)["VTARIH"].toDateTime().date(), ts.date());
    EXPECT_EQ((*row)["VTARIH"].toDateTime().time(), ts.time());
    EXPECT_EQ(row->text("TARIH"), QStringLiteral("29.02.2024"));
    // The identity gives the entry its number.
    EXPECT_GE(row->integer("KOD"), 1);
    // A date given as dd.mm.yyyy text goes in as that day whatever the locale.
    auto byText = db().selectOne(QStringLiteral("select count(*) as N from AVANS where TARIH = ?"), {"29.02.2024"});
    // A count(*) without grouping gives one row even when nothing matches, so the result is read
    // without checking that a row came.
    EXPECT_EQ(byText->integer("N"), 1);
}

TEST_F(ConnectionTest, QuotesAndSqlInValuesAreStoredAsTyped) {
    // Both kinds of quote are tried, since this database also reads double-quoted text as a string
    // literal. The last entry is a text of two double quotes, which must not turn into an empty
    // one.
    const QStringList nasty = {QStringLiteral("O\"Brien"), QStringLiteral("x' or '1'='1"),
                               QStringLiteral("a\"; delete from BOLUM; --"), QStringLiteral("\"\"")};
    int code = 1;
    // The codes run from 1 to 4 in list order, so ordering by KOD below lines the rows up with the
    // list by index.
    for (const QString& name : nasty)
        db().execute(QStringLiteral("insert into BOLUM (KOD, AD) values (?, ?)"), {code++, name});
    auto rows = db().select(QStringLiteral("select AD from BOLUM order by KOD"));
    ASSERT_EQ(rows.size(), size_t(nasty.size()));
    for (int i = 0; i < nasty.size(); ++i) EXPECT_EQ(rows[size_t(i)].text("AD"), nasty[i]);
    EXPECT_TRUE(db().selectOne(QStringLiteral("select KOD from BOLUM where AD = ?"), {nasty[1]}));
}

TEST_F(ConnectionTest, ABadNumberOrDateIsRefusedBeforeTheStatementRuns) {
    // "12abc" must not be shortened to 12, 31 February must not roll over into March, and a ?
    // without a value must not pass as null. The select at the end shows that no BOLUM row was
    // left behind.
    EXPECT_THROW(db().execute(QStringLiteral("insert into BOLUM (KOD, AD) values (?, ?)"), {"12abc", "x"}), DbError);
    EXPECT_THROW(db().execute(QStringLiteral("insert into AVANS (PKNO, TARIH) values (?, ?)"), {"1", "31.02.2024"}),
                 DbError);
    EXPECT_THROW(db().execute(QStringLiteral("insert into BOLUM (KOD) values (?)"), {}), DbError);
    EXPECT_FALSE(db().selectOne(QStringLiteral("select KOD from BOLUM")));
}

TEST_F(ConnectionTest, ServerErrorsCarryTheServersMessage) {
    try {
        db().execute(QStringLiteral("insert into BOLUM (KOD, NOSUCHCOLUMN) values (1, 2)"));
        // FAIL() records the failure and returns from the test; it throws nothing, so the catch
        // below cannot swallow it.
        FAIL() << "no error";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("NOSUCHCOLUMN"))) << e.message().toStdString();
        EXPECT_NE(e.code(), 0);
    }
    // A text longer than its column is refused by the engine, not cut.
    EXPECT_THROW(
        db().execute(QStringLiteral("insert into BOLUM (KOD, AD) values (1, ?)"), {QString(31, QLatin1Char('x'))}),
        DbError);
}

TEST_F(ConnectionTest, NextCodeIsHighestPlusOne) {
    EXPECT_EQ(db().nextCode("GOREV"), 1);
    for (int k : {1, 2, 5})
        db().execute(QStringLiteral("insert into GOREV (KOD, AD) values (?, ?)"), {k, QString::number(k)});
    // Codes 1, 2 and 5 give 6: the gap at 3 and 4 is not filled. The empty table above starts at
    // 1.
    EXPECT_EQ(db().nextCode("GOREV"), 6);
}

TEST_F(ConnectionTest, TransactionRollsBackUnlessCommitted) {
    {
        // The block ends the transaction without a commit, and its destructor must undo the
        // insert. Key 1 is then free for the second insert below.
        db::Transaction tr = db().begin();
        db().statement(QStringLiteral("insert into GOREV (KOD, AD) values (?, ?)")).execute(tr, {1, "a"});
    }
    EXPECT_FALSE(db().selectOne(QStringLiteral("select KOD from GOREV")));
    db::Transaction tr = db().begin();
    auto& ins = db().statement(QStringLiteral("insert into GOREV (KOD, AD) values (?, ?)"));
    EXPECT_EQ(ins.executeCounted(tr, {1, "a"}), 1);
    tr.commit();
    EXPECT_TRUE(db().selectOne(QStringLiteral("select KOD from GOREV")));
}

TEST_F(ConnectionTest, TwoWorkstationsCannotStoreTheSameKey) {
    auto second = t.connect();
    // Both take the same "next code" before either inserts.
    const int a = db().nextCode("BOLUM");
    const int b = second->nextCode("BOLUM");
    ASSERT_EQ(a, b);
    db().execute(QStringLiteral("insert into BOLUM (KOD, AD) values (?, ?)"), {a, "Üretim"});
    try {
        second->execute(QStringLiteral("insert into BOLUM (KOD, AD) values (?, ?)"), {b, "Paketleme"});
        FAIL() << "duplicate stored";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.isDuplicateKey()) << e.message().toStdString();
    }
    // Only the first connection's row may remain, with its own text: the refused insert neither
    // adds a row nor overwrites one.
    auto rows = db().select(QStringLiteral("select AD from BOLUM"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].text("AD"), QStringLiteral("Üretim"));
    // Card numbers clash as numbers: "0012" is person 12.
    db().execute(QStringLiteral("insert into KIMLIK (PS, PKNO) values (?, ?)"), {12, "12"});
    EXPECT_THROW(second->execute(QStringLiteral("insert into KIMLIK (PS, PKNO) values (?, ?)"), {12, "0012"}), DbError);
}

TEST_F(ConnectionTest, BlobsRoundTrip) {
    // 70,000 bytes is more than a 16-bit length can count (65,535), so a blob handled as one short
    // piece would come back cut.
    QByteArray photo(70000, '\0');
    // Because 7 and 256 share no factor, i * 7 cut to a byte takes all 256 values before it
    // repeats. Zero bytes therefore occur throughout, and code that stops at a zero would lose
    // data.
    for (int i = 0; i < photo.size(); ++i) photo[i] = char(i * 7);
    db().execute(QStringLiteral("insert into KIMLIK (PS, PKNO, RESIM) values (?, ?, ?)"), {3, "3", photo});
    auto row = db().selectOne(QStringLiteral("select RESIM from KIMLIK where PKNO = ?"), {"3"});
    ASSERT_TRUE(row);
    EXPECT_EQ((*row)["RESIM"].toBytes(), photo);
}

TEST_F(ConnectionTest, UnknownColumnNameIsAnError) {
    auto row = db().selectOne(QStringLiteral("select KOD from BORDRO where KOD = 1"));
    ASSERT_TRUE(row);
    // A misspelled name has to throw; if it gave an empty value, it would look like a null column.
    EXPECT_THROW((void)(*row)["KODX"], DbError);
}

TEST_F(ConnectionTest, ParametersReachTheirColumnsExactly) {
    db().execute(QStringLiteral("create table BIND_CASES (K integer, T varchar(6000), N numeric(15,2), I integer)"));
    db().clearStatements();
    const QString insert = QStringLiteral("insert into BIND_CASES (K, T, N, I) values (?, ?, ?, ?)");
    // Long texts of several bytes a character: the message holds at most the column's bytes.
    const QString longTurkish = QString(2900, QChar(0x011F));  // "ğ": 5,800 bytes
    // Values need not have the column's own type: the integer 7 goes into a numeric column, and
    // the text " 42 " into an integer one with its blanks ignored.
    db().execute(insert, {1, longTurkish, 7, QStringLiteral(" 42 ")});
    // 0.1 + 0.2 differs from 0.3 in the last bit, which the comparison below allows. 12.6 must be
    // rounded to 13 in the integer column, not cut to 12.
    db().execute(insert, {2, QStringLiteral("x"), 0.1 + 0.2, 12.6});
    db().execute(insert, {3, QString(), QStringLiteral("1002.35"), std::int64_t(-5)});
    const auto rows = db().select(QStringLiteral("select T, N, I from BIND_CASES order by K"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].text("T"), longTurkish);
    EXPECT_DOUBLE_EQ(rows[0].number("N"), 7.0);
    EXPECT_EQ(rows[0].integer("I"), 42);
    EXPECT_DOUBLE_EQ(rows[1].number("N"), 0.3);
    EXPECT_EQ(rows[1].integer("I"), 13);
    EXPECT_EQ(rows[2].text("T"), QString());
    EXPECT_DOUBLE_EQ(rows[2].number("N"), 1002.35);
    EXPECT_EQ(rows[2].integer("I"), -5);
    // Too long for the column (the engine's check), or longer in bytes than the column
    // could ever hold (refused before it is sent): nothing stored.
    EXPECT_THROW(db().execute(insert, {4, QString(6001, QLatin1Char('a')), 1, 1}), DbError);
    // 6,001 characters of two bytes make 12,002 bytes, one character too many but below 24,000,
    // which is 6,000 characters at UTF-8's four-byte maximum. The next text, at 26,000 bytes, is
    // above even that.
    EXPECT_THROW(db().execute(insert, {5, QString(6001, QChar(0x011F)), 1, 1}), DbError);
    EXPECT_THROW(db().execute(insert, {6, QString(13000, QChar(0x011F)), 1, 1}), DbError);
    EXPECT_EQ(db().selectOne(QStringLiteral("select count(*) as C from BIND_CASES"))->integer("C"), 3);
}

TEST_F(ConnectionTest, CountedStatementsTellHowManyRowsChanged) {
    for (int k = 1; k <= 3; ++k)
        db().execute(QStringLiteral("insert into GOREV (KOD, AD) values (?, ?)"), {k, QStringLiteral("g%1").arg(k)});
    // KOD >= 2 matches rows 2 and 3, so the count is 2. The delete after it matches nothing and
    // reports 0 instead of throwing.
    EXPECT_EQ(db().executeCounted(QStringLiteral("update GOREV set AD = 'x' where KOD >= ?"), {2}), 2);
    EXPECT_EQ(db().executeCounted(QStringLiteral("delete from GOREV where KOD = ?"), {9}), 0);
    db::Transaction tr = db().begin();
    auto& del = db().statement(QStringLiteral("delete from GOREV where KOD <= ?"));
    // All three rows go here, and the transaction sees its own deletions, so the last count must
    // be 0 and not a leftover 3.
    EXPECT_EQ(del.executeCounted(tr, {3}), 3);
    del.execute(tr, {3});  // uncounted, and the next count is its own
    EXPECT_EQ(del.executeCounted(tr, {3}), 0);
    tr.commit();
}

TEST(ConnectionOpen, MissingFileOrServerNamesTheConnectionString) {
    try {
        db::Connection::open({QStringLiteral("/nonexistent/dir/Database.gdb")});
        FAIL();
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("/nonexistent/dir/Database.gdb")));
    }
    EXPECT_FALSE(QFile::exists(QStringLiteral("/nonexistent/dir/Database.gdb")));
    try {
        // Port 1 on loopback: nobody answers.
        db::Connection::open({QStringLiteral("inet://127.0.0.1:1//tmp/x.gdb")});
        FAIL();
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("127.0.0.1"))) << e.message().toStdString();
    }
}

TEST(ConnectionString, FilePathsAreLocalAndHostPrefixesRemote) {
    struct Case {
        const char* s;
        bool remote;
    };
    // A colon alone does not make a path remote: in "C:\\Data" it follows a drive letter. In the
    // last case the host ends at the first colon and the drive letter comes after it.
    const Case cases[] = {
        {"/home/x/Data/Database.gdb", false},
        {"Data/Database.gdb", false},
        {"C:\\Data\\Database.gdb", false},
        {"server:/data/db.gdb", true},
        {"server/3051:/data/db.gdb", true},
        {"inet://host:3050//db.gdb", true},
        {"192.168.1.5:C:\\Movrane\\Data\\Database.gdb", true},
    };
    for (const Case& c : cases) EXPECT_EQ(db::isRemote(QString::fromLatin1(c.s)), c.remote) << c.s;
}

}  // namespace

namespace {

TEST_F(ConnectionTest, RepeatedColumnNamesAreAllListed) {
    db().execute(QStringLiteral("insert into BOLUM (KOD, AD) values (1, 'Üretim')"));
    db().execute(QStringLiteral("insert into GRUP (KOD, AD) values (1, 'Gündüz')"));
    auto& s = db().statement(QStringLiteral("select B.AD, G.AD from BOLUM B, GRUP G"));
    EXPECT_EQ(s.columnNames(), (std::vector<QString>{"AD", "AD"}));
    db::Transaction tr = db().begin(db::Transaction::ReadOnly);
    auto row = s.selectOne(tr);
    ASSERT_TRUE(row);
    // Reading by name gives the first of two columns called AD; the second is reached by position,
    // counted from 0.
    EXPECT_EQ(row->text("AD"), QStringLiteral("Üretim"));
    EXPECT_EQ(row->at(1).toString(), QStringLiteral("Gündüz"));
}

}  // namespace
