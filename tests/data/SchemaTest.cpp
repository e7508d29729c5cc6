// A new database: every table with its columns in stored order, the delivered rows.

#include "support/TestHome.h"

#include "data/Schema.h"
#include "data/SchemaUpgrade.h"

namespace {

class SchemaTest : public DatabaseTest {
protected:
    // Lists are compared as a whole, so a test on them fails for a changed order as well as for a
    // missing or added column. An empty list stands for a table that is not there.
    QStringList columns(const char* table) { return db::schema::columns(db(), QString::fromLatin1(table)); }
};

TEST_F(SchemaTest, AllTablesExist) {
    // The described tables and those of the program's own.
    EXPECT_EQ(db::schema::countTables(db()), 29 + db::schema::ownTables().size());
    // The count above notices a surplus table; this loop names the one that is missing.
    for (const QString& t : db::schema::tableNames())
        EXPECT_FALSE(columns(t.toLatin1().constData()).isEmpty()) << t.toStdString();
}

TEST_F(SchemaTest, ColumnsInStoredOrder) {
    EXPECT_EQ(columns("GIRCIK"), QStringList({"SIRA", "PKNO", "GTARIH", "GSAAT", "GDAKIKA", "GTUR", "TUS1", "CTARIH",
                                              "CSAAT", "CDAKIKA", "CTUR", "TUS2", "MKOD", "BOLUM"}));
    EXPECT_EQ(columns("MKART"),
              QStringList({"KART", "ALAN", "ITUR", "MAZERET", "MAK", "TOLERANS", "KTUR", "ISURE", "ITIP", "CIKIS"}));
    const QStringList kimlik = columns("KIMLIK");
    EXPECT_EQ(kimlik.size(), 59);
    EXPECT_EQ(kimlik.first(), "PS");
    EXPECT_EQ(kimlik.last(), "EKUCRET");
    const QStringList puanbilgi = columns("PUANBILGI");
    EXPECT_EQ(puanbilgi.last(), "BASLAMAS5");
    EXPECT_EQ(puanbilgi.size(), 73);
    // The payroll-field columns come after the fixed ones, field by field.
    const QStringList puantaj = columns("PUANTAJ");
    // The 28 fixed columns have the indexes 0 to 27, so the first payroll field starts at 28. A
    // new fixed column moves this number and the one below.
    EXPECT_EQ(puantaj.mid(28, 3), QStringList({"SAAT1", "DAKIKA1", "GUN1"}));
    // Ten delivered payroll fields with three columns each make the 30.
    EXPECT_EQ(puantaj.size(), 28 + 30);
}

TEST_F(SchemaTest, DeliveredRows) {
    auto fields = db().select(QStringLiteral("select KOD, BKOD, CALAN from BORDRO order by KOD"));
    ASSERT_EQ(fields.size(), 10u);
    // Ten rows in code order with 1 first and 10 last leave no gap as long as codes do not repeat.
    EXPECT_EQ(fields.front().integer("KOD"), 1);
    EXPECT_EQ(fields.back().integer("KOD"), 10);
    EXPECT_EQ(db().selectOne(QStringLiteral("select count(*) from GCEZA"))->at(0).toInt(), 1);
    EXPECT_EQ(db().selectOne(QStringLiteral("select count(*) from YUVARLA"))->at(0).toInt(), 1);
    // ADMIN's password is kept only as a hash.
    auto admin = db().selectOne(QStringLiteral("select PASS, SGBA from KULLANICI where KAD = 'ADMIN'"));
    ASSERT_TRUE(admin);
    EXPECT_TRUE(admin->text("PASS").startsWith(QStringLiteral("$argon2id$")));
    EXPECT_FALSE(admin->text("PASS").contains(TestHome::adminPassword()));
}

TEST_F(SchemaTest, ProvincesAndTheirDistricts) {
    // In ILILCE a row with a PKOD is a province and one without is a district, whose KOD begins
    // with the code of its province.
    EXPECT_EQ(db().selectOne(QStringLiteral("select count(*) from ILILCE where PKOD is not null"))->at(0).toInt(), 81);
    auto istanbul =
        db().selectOne(QStringLiteral("select KOD from ILILCE where AD = ? and PKOD is not null"), {"İstanbul"});
    ASSERT_TRUE(istanbul);
    const QString code = istanbul->text("KOD");
    auto districts =
        db().select(QStringLiteral("select AD from ILILCE where PKOD is null and KOD starting with ?"), {code});
    EXPECT_EQ(districts.size(), 39u);
    bool kadikoy = false;
    // The name is compared besides the count, so Turkish letters must come back from the database
    // unchanged.
    for (const auto& r : districts) kadikoy |= r.text("AD") == QStringLiteral("Kadıköy");
    EXPECT_TRUE(kadikoy);
}

// NCMAAS is 1000 + 100 - 50 + 20 + 30 = 1100, with the deduction EKKES stored as a negative
// number. NCKALAN is 1100 - 600 = 500 and FMKALAN is 200 - 50 = 150. DEVIR is 0 here, so the
// figures say nothing about its part.
TEST_F(SchemaTest, ComputedPaymentColumns) {
    db().execute(
        QStringLiteral("insert into UCRETLER (PKNO, NCUCRET, EKKAZ, EKKES, YOLU, YEMEKU, DEVIR, NCODENEN,"
                       " FMUCRET, FMODENEN) values ('1', 1000, 100, -50, 20, 30, 0, 600, 200, 50)"));
    auto r = db().selectOne(QStringLiteral("select NCMAAS, NCKALAN, FMKALAN from UCRETLER"));
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->number("NCMAAS"), 1100);
    EXPECT_DOUBLE_EQ(r->number("NCKALAN"), 500);
    EXPECT_DOUBLE_EQ(r->number("FMKALAN"), 150);
    // The server works the column out itself and refuses a value written to it.
    EXPECT_THROW(db().execute(QStringLiteral("update UCRETLER set NCMAAS = 1")), db::DbError);
}

// In dialect 3 double quotes enclose a name, so the same statement would look for a column called
// Normal Çalışma and fail.
TEST_F(SchemaTest, DatabaseIsDialectOne) {
    // Dialect 1 reads double-quoted text as a string literal.
    auto r = db().selectOne(QStringLiteral("select count(*) from BORDRO where AD = \"Normal Çalışma\""));
    EXPECT_EQ(r->at(0).toInt(), 1);
}

}  // namespace

// A database made by an older program gets the program's own tables when opened, once.
TEST_F(SchemaTest, UpgradeAddsWhatIsMissingOnce) {
    db().execute(QStringLiteral("DROP TABLE CALISMAKILIDI"));
    db().clearStatements();
    db::schema::upgrade(db());
    // The second call finds the table in place and must pass over it; creating it again would
    // throw and fail the test.
    db::schema::upgrade(db());
    EXPECT_FALSE(columns("CALISMAKILIDI").isEmpty());
}

// An index that a newer one makes redundant goes from an older database when it is
// opened; while another workstation's statement relies on it, it stays and opening works.
TEST_F(SchemaTest, UpgradeDropsRedundantIndexesWhenItCan) {
    // Takes the connection as a parameter because the index is looked for through two of them.
    auto indexExists = [&](db::Connection& c) {
        return c.selectOne(QStringLiteral("select 1 from RDB$INDICES where RDB$INDEX_NAME = 'PUANTAJ_TARIH'"))
            .has_value();
    };
    auto other = t.connect();
    db().execute(QStringLiteral("CREATE INDEX PUANTAJ_TARIH ON PUANTAJ (TARIH)"));
    {
        // The PLAN clause forces the server to use the index, and the open transaction keeps the
        // statement active until the block ends. Without either, the index might be free to go and
        // the refusal would not be tested.
        db::Transaction busy = other->begin();
        other
            ->statement(
                QStringLiteral("select count(*) from PUANTAJ where TARIH > ? PLAN (PUANTAJ INDEX (PUANTAJ_TARIH))"))
            .selectOne(busy, {QDate(2024, 1, 1)});
        std::unique_ptr<db::Connection> opening;
        EXPECT_NO_THROW(opening = t.connect());
        ASSERT_TRUE(opening);
        EXPECT_TRUE(indexExists(*opening));
    }
    // The other connection has to go before the upgrade, since a statement it still keeps could
    // hold the index. The connection named opening has already closed with the block.
    other.reset();
    db::schema::upgrade(db());
    EXPECT_FALSE(indexExists(db()));
}
