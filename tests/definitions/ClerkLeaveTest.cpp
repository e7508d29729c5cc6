// A leave entered by a clerk is credited by the daily computation exactly as the same
// leave booked by a leave card at the terminal.

#include "tests/timesheet/TimesheetData.h"

#include "definitions/Leaves.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

namespace timesheet::test {
namespace {

const QDate kFriday(2024, 3, 8);  // then Saturday 9 (a "3" day type), Sunday 10 (a holiday), Monday 11

class ClerkLeaveTest : public ::testing::Test {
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
        insertRow(db(), "TATIL", {{"KOD", 1}, {"AD", "Cumartesi"}, {"HSURE", 450}, {"HSBALAN", 4}, {"HTUR", "3"}});
        insertRow(db(), "TATIL", {{"KOD", 2}, {"AD", "Bayram"}, {"HSURE", 480}, {"HSBALAN", 6}, {"HTUR", "1"}});
        insertRow(db(), "PLANG", {{"TARIH", kFriday.addDays(1)}, {"GKOD", 1}, {"TTKOD", 1}});
        insertRow(db(), "PLANG", {{"TARIH", kFriday.addDays(2)}, {"GKOD", 1}, {"TTKOD", 2}});
        insertPerson(db(), "00001", 1);  // the clerk's leaves
        insertPerson(db(), "00002", 1);  // the same leaves from leave cards
    }

    void daily() {
        connection.reset();
        ASSERT_EQ(runCli({"--home", t.home().root(), "--user", "ADMIN", "daily", "--from", "08.03.2024", "--to",
                          "12.03.2024"},
                         {}, &out, {"TIRVELA_PASSWORD=" + TestHome::adminPassword()}),
                  0)
            << out.toStdString();
    }

    // Every column of the person's rows but the card, day by day.
    QStringList rowsOf(const QString& card) {
        QStringList out;
        for (const db::Row& r : timesheetRows(db(), card)) {
            QStringList values;
            for (int i = 0; i < r.size(); ++i) values << r.at(i).toString();
            values.removeAt(0);  // PKNO is the first column
            out << values.join(QLatin1Char('|'));
        }
        return out;
    }
};

// As the import books a full-day leave card: no start or end, the card's duration.
void cardFullDay(db::Connection& db, int sira, const QString& card, const QDate& day, int minutes) {
    insertRow(db, "OZELIZIN",
              {{"SIRA", sira},
               {"PKNO", card},
               {"EBALAN", 8},
               {"SUREDAKIKA", minutes},
               {"SURESAAT", TimeValues::MinutesToTimeText(minutes)},
               {"TARIH", day},
               {"TIP", "Ücretli"},
               {"MAZERET", "Yıllık İzin"}});
}

TEST_F(ClerkLeaveTest, AFullDayLeaveOverAWeekendAndAHoliday) {
    leaves::Leave l;
    l.fullDay = true;
    l.day = kFriday;
    l.lastDay = kFriday.addDays(3);
    l.durationMinute = 480;
    l.payrollField = 8;
    l.excuse = QStringLiteral("Yıllık İzin");
    l.paid = true;
    ASSERT_EQ(leaves::add(db(), {"00001"}, l).rows, 4);
    for (int d = 0; d < 4; ++d) cardFullDay(db(), 100 + d, "00002", kFriday.addDays(d), 480);

    daily();
    const QStringList clerk = rowsOf("00001");
    ASSERT_EQ(clerk.size(), 5);  // Friday to Tuesday
    EXPECT_EQ(clerk, rowsOf("00002"));
    const auto rows = timesheetRows(db(), "00001");
    EXPECT_EQ(rows[0].integer("DAKIKA8"), 480) << "the leave's duration on the working Friday";
    EXPECT_EQ(rows[4].integer("DEVAMSIZLIKD"), 480) << "Tuesday has no leave";
}

TEST_F(ClerkLeaveTest, AnHourlyLeaveWithTheAutomaticExit) {
    // The person came in, left at 14:00 on leave and did not come back.
    insertPass(db(), "00001", kFriday.addDays(3), "08:00", kFriday.addDays(3), "14:00");
    insertPass(db(), "00002", kFriday.addDays(3), "08:00", kFriday.addDays(3), "14:00");
    leaves::Leave l;
    l.day = kFriday.addDays(3);
    l.lastDay = l.day;
    l.startMinute = 14 * 60;
    l.endMinute = 15 * 60;
    l.payrollField = 8;
    l.excuse = QStringLiteral("Hasta");
    l.paid = true;
    ASSERT_EQ(leaves::add(db(), {"00001"}, l).rows, 1);
    const int number = db().selectOne("select SIRA from OZELIZIN where PKNO = '00001'")->at(0).toInt();
    l.autoExit = true;
    l.endMinute = -1;
    ASSERT_FALSE(leaves::change(db(), "00001", number, l));
    // An hourly leave card with the automatic exit, as the import books it.
    insertRow(db(), "OZELIZIN",
              {{"SIRA", 200},
               {"PKNO", "00002"},
               {"EBALAN", 8},
               {"TARIH", l.day},
               {"TIP", "Ücretli"},
               {"MAZERET", "Hasta"},
               {"BASSAAT", "14:00"},
               {"BASDAKIKA", 840},
               {"OTOCIK", "-1"}});

    daily();
    EXPECT_EQ(rowsOf("00001"), rowsOf("00002"));
    const auto rows = timesheetRows(db(), "00001");
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[3].integer("DAKIKA8"), 180) << "14:00 to the schedule's exit at 17:00";
}

}  // namespace
}  // namespace timesheet::test
