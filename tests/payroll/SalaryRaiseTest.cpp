/*
 * Runs the percentage raise against a test database: persons go into KIMLIK, raise::apply changes
 * them or raise::previewRows lists them, and the outcome is compared with hand-worked figures. The
 * fixture seeds two wage groups and two departments before a test inserts its persons. Writes go
 * through the session's own connection, while stored() reads the rows back through db(), so what
 * apply leaves in the database is what gets compared. The preview test goes on to render the
 * report and checks the printed texts.
 */
#include "PayrollFixture.h"

#include "payroll/SalaryRaise.h"

#include "app/core/ActivityLog.h"
#include "app/core/Session.h"
#include "reports/PageRenderer.h"
#include "reports/ReportEngine.h"

using namespace payroll;
using namespace payrolltest;

namespace {

class SalaryRaiseTest : public DatabaseTest {
protected:
    // The user name matters: the first test reads the activity log back under ADMIN.
    SalaryRaiseTest() : session(t.home()) {
        session.setConnection(t.connect());
        session.setUser(QStringLiteral("ADMIN"));
    }
    void SetUp() override {
        // TSAAT holds minutes: 13500 / 60 = 225 hours, the divisor behind the hourly wages
        // expected below.
        db().execute(QStringLiteral("insert into GRUP (KOD, AD, TSAAT) values (1, 'Gündüz', 13500)"));
        // A group with 0 minutes gives the raise no hours to divide by, the case person 00002
        // stands for.
        db().execute(QStringLiteral("insert into GRUP (KOD, AD, TSAAT) values (2, 'Sıfır', 0)"));
        insertCode(db(), "BOLUM", 1, "Üretim");
        insertCode(db(), "BOLUM", 2, "Ambar");
    }
    // Optionals keep an empty column apart from 0, which the tests for cleared values depend on.
    struct Stored {
        std::optional<double> salary, previous, hourly;
    };
    // The card must exist in KIMLIK, because the selected row is dereferenced straight away.
    Stored stored(const char* card) {
        const auto r = db().selectOne(QStringLiteral("select MAAS, EMAAS, NSUCRET from KIMLIK where PKNO = ?"), {card});
        const auto opt = [](const db::Value& v) {
            return v.isNull() ? std::nullopt : std::optional<double>(v.toDouble());
        };
        return {opt(r->at(0)), opt(r->at(1)), opt(r->at(2))};
    }
    void setPrevious(const char* card, double v) {
        db().execute(QStringLiteral("update KIMLIK set EMAAS = ? where PKNO = ?"), {v, card});
    }
    Session session;
    run::Progress none;
};

TEST_F(SalaryRaiseTest, ARaiseOfADepartmentUpdatesSalaryPreviousSalaryAndHourlyWageAndIsLogged) {
    insertPerson(db(), {"00001", "Ali", "Kaya", 1, QDate(2020, 1, 1), {}, {}, {}, 10000.0, 1});
    insertPerson(db(), {"00002", "Veli", "Ak", 1, QDate(2020, 1, 1), {}, {}, {}, 2000.0, 2});  // TSAAT 0
    insertPerson(db(), {"00003", "Can", "Er", 2, QDate(2020, 1, 1), {}, {}, {}, 3000.0, 1});   // other department
    insertPerson(db(), {"00004", "Nur", "Gitti", 1, QDate(2020, 1, 1), QDate(2023, 1, 1), {}, {}, 4000.0, 1});
    insertPerson(db(), {"00005", "Boş", "Maaş", 1, QDate(2020, 1, 1), {}, {}, {}, {}, 1});
    // A previous salary is planted so that the test can see it being emptied.
    setPrevious("00005", 500);
    raise::Selection s;
    s.department = QStringLiteral("Üretim");
    // The three are 00001, 00002 and 00005. The last has no salary to raise but still counts,
    // whereas 00003 is in another department and 00004 left in 2023.
    EXPECT_EQ(raise::apply(session, s, 15, none), 3);

    const Stored a = stored("00001");
    EXPECT_DOUBLE_EQ(*a.salary, 11500);
    EXPECT_DOUBLE_EQ(*a.previous, 10000);
    // 10000 raised by 15 % is 11500, and 11500 / 225 hours is about 51.11.
    EXPECT_DOUBLE_EQ(*a.hourly, 11500 / 225.0);
    const Stored b = stored("00002");
    EXPECT_DOUBLE_EQ(*b.salary, 2300);
    EXPECT_DOUBLE_EQ(*b.hourly, 2300);  // no working time: the salary itself, and the run goes on
    EXPECT_DOUBLE_EQ(*stored("00003").salary, 3000);
    EXPECT_DOUBLE_EQ(*stored("00004").salary, 4000);  // has left
    const Stored e = stored("00005");
    EXPECT_FALSE(e.salary || e.previous || e.hourly);  // no salary: all three empty

    const auto log = ActivityLog::read(t.home(), QStringLiteral("ADMIN"));
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().code, 3);
    // The count in the message is the same 3 that apply returned.
    EXPECT_EQ(log.back().message, QStringLiteral("Maaş Zammı. Zam Oranı : % 15 Personel Sayısı : 3"));
}

TEST_F(SalaryRaiseTest, TheZeroBoxOnlyDerivesTheHourlyWagesAnew) {
    insertPerson(db(), {"00001", "Ali", "Kaya", 1, QDate(2020, 1, 1), {}, {}, {}, 9000.0, 1});
    insertPerson(db(), {"00002", "Veli", "Ak", 1, QDate(2020, 1, 1), {}, {}, {}, 4500.0, 1});
    setPrevious("00001", 8000);
    setPrevious("00002", -1);
    // The percentage arrives as typed text, and "000" has to be read as 0 rather than rejected.
    EXPECT_EQ(raise::percentOf(QStringLiteral("000")), 0);
    // An empty selection sets no limit, so both persons are processed.
    raise::apply(session, {}, raise::percentOf(QStringLiteral("000")), none);
    const Stored a = stored("00001");
    EXPECT_DOUBLE_EQ(*a.salary, 9000);
    // With 0 % the salary must not be copied into the previous salary: 8000 stays instead of
    // becoming 9000.
    EXPECT_DOUBLE_EQ(*a.previous, 8000);
    // 9000 / 225 hours = 40.
    EXPECT_DOUBLE_EQ(*a.hourly, 40);
    // A stored previous salary of -1 comes out of the run as an empty column.
    EXPECT_FALSE(stored("00002").previous);
}

TEST_F(SalaryRaiseTest, SelectionByCardRangeAndEntryDate) {
    for (const char* c : {"00000", "00150", "00200", "00201"})
        insertPerson(db(), {c, "A", c, 1, QDate(2004, 12, 31), {}, {}, {}, 100.0, 1});
    insertPerson(db(), {"00050", "B", "Geç", 1, QDate(2005, 1, 1), {}, {}, {}, 100.0, 1});
    raise::Selection s;
    s.cardTo = QStringLiteral("00200");
    // The upper card is included: 00000, 00050, 00150 and 00200 match, 00201 does not.
    EXPECT_EQ(raise::previewRows(db(), s, 10).rowCount(), 4);
    s.hiredBy = QDate(2004, 12, 31);
    // The hiring limit includes its own day, so 00050, hired one day later, is the one that drops
    // out.
    EXPECT_EQ(raise::previewRows(db(), s, 10).rowCount(), 3);
    s.cardTo.clear();
    s.cardFrom = QStringLiteral("00150");
    // The hiring limit is still set here. From 00150 upwards that leaves 00150, 00200 and 00201.
    EXPECT_EQ(raise::previewRows(db(), s, 10).rowCount(), 3);
}

TEST_F(SalaryRaiseTest, AFailureLeavesEveryPersonAsHeWas) {
    insertPerson(db(), {"00001", "Ali", "Kaya", 1, QDate(2020, 1, 1), {}, {}, {}, 1000.0, 1});
    insertPerson(db(), {"00002", "Veli", "Ak", 1, QDate(2020, 1, 1), {}, {}, {}, 2000.0, 1});
    db().execute(QStringLiteral("create exception TEST_FAILURE 'injected failure'"));
    // The trigger rejects the update of the second card, so the run breaks off inside the
    // database.
    db().execute(QStringLiteral(
        "create trigger TEST_FAILS for KIMLIK before update as begin if (new.PKNO = '00002') then exception TEST_FAILURE; end"));
    session.db().clearStatements();
    EXPECT_THROW(raise::apply(session, {}, 10, none), db::DbError);
    // A salary of 1100 here would mean that part of the run had been kept. The raise has to be all
    // or nothing.
    EXPECT_DOUBLE_EQ(*stored("00001").salary, 1000);
    EXPECT_DOUBLE_EQ(*stored("00002").salary, 2000);
}

TEST_F(SalaryRaiseTest, ThePreviewListsOldAndNewSalariesWithTheirSums) {
    insertPerson(db(), {"00001", "Zeki", "Kaya", 1, QDate(2020, 1, 1), {}, {}, {}, 10000.0, 1});
    insertPerson(db(), {"00002", "Ali", "Ak", 1, QDate(2020, 2, 3), {}, {}, {}, 2000.0, 1});
    report::DataSets data;
    data.bind(raise::kPreviewData, raise::previewRows(db(), {}, 10));
    report::PrepareOptions o;
    // The Turkish locale decides the number format expected below: dots between thousands and a
    // decimal comma.
    o.locale = QLocale(QLocale::Turkish, QLocale::Turkey);
    const report::PreparedReport pages = report::prepare(
        raise::previewReport(QStringLiteral("010"), QDateTime(QDate(2024, 3, 5), QTime(8, 30))), data, o);
    report::writePdf(pages, QStringLiteral("/tmp/TRPerZamF.pdf"));
    const QStringList texts = pages.texts(0);
    EXPECT_TRUE(texts.contains(QStringLiteral("Rapor Tarihi ve Saati :05.03.2024 - 08:30:00")));
    // The percentage is printed as the text passed in, leading zero included.
    EXPECT_TRUE(texts.contains(QStringLiteral("Zam Oranı : % 010")));
    // The list is ordered by name, not by card: Ali Ak has the higher card number.
    EXPECT_LT(texts.indexOf(QStringLiteral("Ali Ak")), texts.indexOf(QStringLiteral("Zeki Kaya")));
    EXPECT_TRUE(texts.contains(QStringLiteral("03.02.2020")));
    EXPECT_TRUE(texts.contains(QStringLiteral("11.000,00")));
    // 10000 and 2000 become 11000 and 2200, which makes 13200. The differences of 1000 and 200
    // make 1200.
    EXPECT_TRUE(texts.contains(QStringLiteral("13.200,00")));  // sum of the new salaries
    EXPECT_TRUE(texts.contains(QStringLiteral("1.200,00")));   // sum of the differences
    EXPECT_TRUE(texts.contains(QStringLiteral("2")));          // persons listed
}

}  // namespace
