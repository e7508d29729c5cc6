// The payroll after the monthly computation: the run's UCRETLER rows feed the general
// payroll, the slips, the Logo export and the carry-over; a new run of the target
// period clears what was carried into it.

#include "PayrollFixture.h"
#include "app/core/Run.h"

#include "payroll/CarryOver.h"
#include "payroll/LogoExport.h"
#include "payroll/PaySlips.h"
#include "payroll/PayrollQuery.h"

#include "timesheet/MonthlyRun.h"

namespace {

using namespace payroll;

class PayrollAfterMonthlyRunTest : public DatabaseTest {
protected:
    void SetUp() override {
        db().execute(QStringLiteral("insert into GRUP (KOD, AD, TSAAT) values (1, 'Gündüz', 12000)"));
        payrolltest::insertCode(db(), "BOLUM", 1, "Üretim");
        payrolltest::insertPerson(db(),
                                  {"00001", "Ali", "Kaya", 1, QDate(2020, 1, 1), {}, "S1", "001002003", 12000.0, 1});
        payrolltest::insertPerson(db(),
                                  {"00002", "Veli", "Ak", 9, QDate(2020, 1, 1), {}, "S2", "001002004", 6000.0, 1});
        for (const char* card : {"00001", "00002"})
            for (int d = 0; d < 2; ++d)
                db().execute(
                    QStringLiteral("insert into PUANTAJ (PKNO, TARIH, SAAT1, DAKIKA1, GUN1, SAAT2, DAKIKA2, GIRCIK)"
                                   " values (?, ?, '08:00', 480, 1, '01:30', 90, 1)"),
                    {card, march.from.addDays(d)});
    }
    void monthly(const carry::Period& p) {
        run::Progress none;
        run::Outcome o = timesheet::MonthlyRun(db(), t.home(), QStringLiteral("ADMIN")).run({p.from, p.to, {}}, none);
        ASSERT_EQ(o.kind, run::Outcome::Completed) << o.message.toStdString();
    }
    const carry::Period feb{QDate(2024, 2, 1), QDate(2024, 2, 29)};
    const carry::Period march{QDate(2024, 3, 1), QDate(2024, 3, 31)};
};

TEST_F(PayrollAfterMonthlyRunTest, PayrollSlipsExportAndCarryOverReadTheComputedPeriod) {
    monthly(march);
    Filters f;
    f.from = march.from;
    f.to = march.to;
    const report::DataSet rows = payrollRows(db(), f);
    ASSERT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(rows.value(0, rows.columnIndex(QStringLiteral("SAAT1"))).toString(), QStringLiteral("16:00"));
    EXPECT_EQ(rows.value(0, rows.columnIndex(QStringLiteral("SAAT2"))).toString(), QStringLiteral("03:00"));
    EXPECT_GT(rows.value(0, rows.columnIndex(QStringLiteral("NET"))).toDouble(), 0);
    // A period of other dates was never computed: an empty payroll.
    Filters other = f;
    other.to = QDate(2024, 3, 30);
    EXPECT_EQ(payrollRows(db(), other).rowCount(), 0);
    // The slips cover the same persons, the one without a department included.
    EXPECT_EQ(slips::rows(db(), f).rowCount(), 2);

    std::vector<logo::FigureRow> figures = logo::figureRows(db::payroll::fields(db()));
    figures[0].day = figures[0].hour = true;
    figures[0].code = QStringLiteral("N1");
    logo::Filters lf;
    lf.from = march.from;
    lf.to = march.to;
    logo::Settings ls;
    run::Progress none;
    const QByteArray file = logo::exportBytes(db(), lf, ls, figures, none);
    EXPECT_TRUE(file.contains("@2  1      2                    16                                        N1    \r\n"))
        << file.toStdString();

    // Carried from March into April, then April computed again: the carried amount goes.
    const carry::Period april{QDate(2024, 4, 1), QDate(2024, 4, 30)};
    monthly(april);
    ASSERT_FALSE(carry::carry(db(), carry::list(db(), march), april, carry::Remainder::Total, none));
    const auto devir = [&] {
        return db()
            .selectOne(QStringLiteral("select DEVIR from UCRETLER where PKNO = '00001' and BASTAR = ?"), {april.from})
            ->at(0)
            .toDouble();
    };
    EXPECT_DOUBLE_EQ(devir(), rows.value(0, rows.columnIndex(QStringLiteral("NET"))).toDouble());
    monthly(april);
    EXPECT_DOUBLE_EQ(devir(), 0);
}

}  // namespace
