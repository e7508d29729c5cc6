// tirvela-cli daily and monthly on a database filled by SQL.

#include "TimesheetData.h"

#include "app/core/PasswordHash.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

namespace timesheet::test {
namespace {

const QStringList kPassword{"TIRVELA_PASSWORD=testtest"};

// The command opens the embedded database itself, so the test's connection is open
// only between the commands.
class TimesheetCli : public ::testing::Test {
protected:
    TestHome t;
    std::unique_ptr<db::Connection> connection;
    QString out;

    db::Connection& db() {
        if (!connection) connection = t.connect();
        return *connection;
    }

    void SetUp() override {
        insertGroup(db(), 1);
        insertOfficeSchedule(db(), 1);
        planSchedule(db(), 1, QDate(2024, 3, 1), QDate(2024, 3, 31), 1);
        insertPerson(db(), "00001", 1, {{"MAAS", 12000.0}});
        insertPerson(db(), "00002", 1, {{"MAAS", 24000.0}});
        insertPass(db(), "00001", QDate(2024, 3, 11), "08:00", QDate(2024, 3, 11), "17:00");
        insertPass(db(), "00002", QDate(2024, 3, 12), "08:10", QDate(2024, 3, 12), nullptr);
    }

    int cli(const QStringList& args, const QString& user = "ADMIN") {
        connection.reset();
        return runCli(QStringList{"--home", t.home().root(), "--user", user} + args, {}, &out, kPassword);
    }
};

TEST_F(TimesheetCli, DailyThenMonthly) {
    ASSERT_EQ(cli({"daily", "--from", "11.03.2024", "--to", "12.03.2024"}), 0) << out.toStdString();
    EXPECT_TRUE(out.contains("*** Hesaplama İşlemi Başladı ***"));
    EXPECT_TRUE(out.contains("İşlem Yapılan Personel Sayısı = 2"));
    EXPECT_TRUE(out.contains("00002 12.03.2024 Çıkış Eksik"));
    EXPECT_TRUE(out.contains("*** Hesaplama İşlemi Tamamlandı ***"));
    EXPECT_FALSE(out.contains("Personel 1/2")) << "no progress line when the output is not a terminal";
    auto rows = timesheetRows(db(), "00001");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].integer("DAKIKA1"), 480);
    EXPECT_EQ(rows[1].integer("DEVAMSIZLIKD"), 480);

    ASSERT_EQ(cli({"monthly", "--from", "01.03.2024", "--to", "31.03.2024", "--card-from", "00001", "--card-to", "00001"}), 0)
        << out.toStdString();
    const auto wages = db().select("SELECT * FROM UCRETLER");
    ASSERT_EQ(wages.size(), 1u);
    EXPECT_EQ(wages[0].text("PKNO"), "00001");
    // The delivered penalty settings take the absence penalty (60 + 480) from normal
    // work, which had 480 minutes.
    EXPECT_TRUE(wages[0].isNull("SAAT1"));
    EXPECT_DOUBLE_EQ(wages[0].number("NCUCRET"), 0.0);
    EXPECT_EQ(wages[0].text("DEVS"), "08:00");
    EXPECT_DOUBLE_EQ(wages[0].number("DEVU"), -480.0);
    EXPECT_DOUBLE_EQ(wages[0].number("DEVCEZAU"), -540.0);
}

TEST_F(TimesheetCli, RefusedInputExitsWithTheMessage) {
    EXPECT_NE(cli({"daily", "--from", "12.03.2024", "--to", "11.03.2024"}), 0);
    EXPECT_TRUE(out.contains("Tarih Hatası: Bitiş tarihi başlangıç tarihinden büyük olamaz.")) << out.toStdString();
    EXPECT_NE(cli({"daily", "--from", "11.03.2024", "--to", "12.03.2024", "--card-from", "00002", "--card-to", "00001"}), 0);
    EXPECT_TRUE(out.contains("Kart no başlangıç Kart no bitişten büyük olamaz.")) << out.toStdString();
    EXPECT_NE(cli({"monthly", "--from", "31.03.2024", "--to", "01.03.2024"}), 0);
    EXPECT_TRUE(out.contains("Tarih Hatası")) << out.toStdString();
    EXPECT_EQ(cli({"daily", "--from", "2024-03-11", "--to", "12.03.2024"}), 2);
    EXPECT_EQ(cli({"daily", "--from", "11.03.2024", "--to", "12.03.2024", "--card-from", "1'; --"}), 2);
    EXPECT_TRUE(timesheetRows(db(), "00001").empty());
    EXPECT_TRUE(db().select("SELECT * FROM UCRETLER").empty());
}

TEST_F(TimesheetCli, NeedsThePuantajRight) {
    insertRow(db(), "KULLANICI", {{"KAD", "AYSE"}, {"PASS", PasswordHash::hash("testtest")}, {"PUANTAJ", 0}});
    EXPECT_NE(cli({"daily", "--from", "11.03.2024", "--to", "12.03.2024"}, "AYSE"), 0);
    EXPECT_TRUE(out.contains("Yetki Kısıtlaması")) << out.toStdString();
    EXPECT_NE(cli({"monthly", "--from", "01.03.2024", "--to", "31.03.2024"}, "AYSE"), 0);
    EXPECT_TRUE(timesheetRows(db(), "00001").empty());
    db().execute("UPDATE KULLANICI SET PUANTAJ = -1 WHERE KAD = 'AYSE'");
    EXPECT_EQ(cli({"daily", "--from", "11.03.2024", "--to", "11.03.2024"}, "AYSE"), 0) << out.toStdString();
}

}  // namespace
}  // namespace timesheet::test
