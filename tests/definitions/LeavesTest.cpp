// Leaves entered and corrected by a clerk: rows per day and person, the checks in
// order, the stored texts, and all persons or none.

#include "definitions/Leaves.h"

#include "tests/support/TestHome.h"

#include "data/Connection.h"

namespace {

using leaves::Leave;

Leave fullDay(const QDate& first, const QDate& last, int duration) {
    Leave l;
    l.fullDay = true;
    l.day = first;
    l.lastDay = last;
    // Minutes for one day, not for the whole span: 450 is written as 450 and 07:30 in the row of
    // each day.
    l.durationMinute = duration;
    l.payrollField = 8;
    l.excuse = QStringLiteral("Yıllık İzin");
    l.paid = true;
    return l;
}

// Times are minutes since midnight, and -1 means not entered. The flags fullDay and paid keep
// their defaults, which are stored as an hourly leave of TIP "Ücretsiz".
Leave hourly(const QDate& day, int start, int end) {
    Leave l;
    l.day = day;
    l.lastDay = day.addDays(10);  // not used by an hourly leave
    l.startMinute = start;
    l.endMinute = end;
    l.payrollField = 8;
    l.excuse = QStringLiteral("Belirtin");
    return l;
}

class LeavesTest : public DatabaseTest {
protected:
    // Sorted by card before day, so all days of one person stand together.
    std::vector<db::Row> rows() {
        return db().select(
            QStringLiteral("select PKNO, TARIH, BASSAAT, BASDAKIKA, BITSAAT, BITDAKIKA, SURESAAT,"
                           " SUREDAKIKA, EBALAN, MAZERET, TIP, OTOCIK, SIRA from OZELIZIN"
                           " order by PKNO, TARIH"));
    }
};

const QDate kMonday(2026, 3, 2);

TEST_F(LeavesTest, AFullDayLeaveIsWrittenForEveryDayOfEveryPerson) {
    // Three cards times five days, Monday to Friday, make 15 rows. The empty card is passed over
    // without a refusal.
    const auto added = leaves::add(db(), {"00001", "", "00002", "00003"}, fullDay(kMonday, kMonday.addDays(4), 450));
    ASSERT_FALSE(added.refused);
    EXPECT_EQ(added.rows, 15);
    const auto got = rows();
    ASSERT_EQ(got.size(), 15u);
    // find, change and remove pick a leave by card and SIRA, so the numbers must not repeat. A set
    // drops duplicates, and 15 entries therefore mean 15 different numbers.
    QSet<int> numbers;
    for (const db::Row& r : got) {
        EXPECT_EQ(r.text("SURESAAT"), "07:30");
        EXPECT_EQ(r.integer("SUREDAKIKA"), 450);
        // A full day has no clock times. The columns must be NULL and not 0, which would read as
        // midnight.
        EXPECT_TRUE(r.isNull("BASSAAT") && r.isNull("BASDAKIKA") && r.isNull("BITSAAT") && r.isNull("BITDAKIKA"));
        EXPECT_EQ(r.text("TIP"), "Ücretli");
        EXPECT_EQ(r.text("OTOCIK"), "0");
        numbers.insert(r.integer("SIRA"));
    }
    EXPECT_EQ(numbers.size(), 15);
    EXPECT_EQ(got.front().date("TARIH"), kMonday);
    // The first five rows belong to 00001, so index 4 is that person's Friday.
    EXPECT_EQ(got[4].date("TARIH"), kMonday.addDays(4));
    // A last day before the first writes nothing.
    EXPECT_EQ(leaves::add(db(), {"00004"}, fullDay(kMonday, kMonday.addDays(-1), 450)).rows, 0);
}

TEST_F(LeavesTest, AnHourlyLeaveIsWrittenOnItsDayOnly) {
    // 9 * 60 is 540 and 10 * 60 + 30 is 630; each time is stored as minutes and as text. The last
    // day set by hourly() would make eleven rows if the span counted.
    ASSERT_EQ(leaves::add(db(), {"00001"}, hourly(kMonday, 9 * 60, 10 * 60 + 30)).rows, 1);
    const auto got = rows();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].date("TARIH"), kMonday);
    EXPECT_EQ(got[0].text("BASSAAT"), "09:00");
    EXPECT_EQ(got[0].integer("BASDAKIKA"), 540);
    EXPECT_EQ(got[0].text("BITSAAT"), "10:30");
    EXPECT_EQ(got[0].integer("BITDAKIKA"), 630);
    EXPECT_TRUE(got[0].isNull("SURESAAT") && got[0].isNull("SUREDAKIKA"));
    EXPECT_EQ(got[0].text("MAZERET"), "Belirtin");
    EXPECT_EQ(got[0].text("TIP"), "Ücretsiz");
}

TEST_F(LeavesTest, ChecksInOrderWriteNothing) {
    struct Case {
        Leave leave;
        int field;
        const char* text;
    };
    // The times are valid, so the missing payroll field is the one check left to fail.
    Leave noField = hourly(kMonday, 540, 600);
    noField.payrollField.reset();
    // A duration of 0 counts as not entered. The payroll field is missing as well, yet the
    // duration is reported, so the duration is checked first.
    Leave noDuration = fullDay(kMonday, kMonday, 0);
    noDuration.payrollField.reset();
    const Case cases[] = {
        {noDuration, leaves::Duration,
         "Hakedilien süre alanını boş bırakamazsınız. Lütfen hakedilien süreyi giriniz..!"},
        {hourly(kMonday, -1, -1), leaves::Start,
         "İzin başlangıç saati alanını boş bırakamazsınız. Lütfen başlangıç saatini giriniz..!"},
        {hourly(kMonday, 540, -1), leaves::End,
         "İzin bitiş saati alanını boş bırakamazsınız. Lütfen bitiş saatini giriniz..!"},
        {noField, leaves::PayrollField,
         "İzinin ekleneceği bordro alanını boş bırakamazsınız. Lütfen ekleneceği bordro alanını belirtiniz..!"},
    };
    for (const Case& c : cases) {
        const auto added = leaves::add(db(), {"00001"}, c.leave);
        ASSERT_TRUE(added.refused) << c.text;
        EXPECT_EQ(added.refused->title, "Eksik Alan Bilgisi");
        EXPECT_EQ(added.refused->text, QString::fromUtf8(c.text));
        EXPECT_EQ(added.refused->field, c.field);
    }
    // One look after the loop is enough, because a row written by an earlier case would still be
    // there.
    EXPECT_TRUE(rows().empty());
}

TEST_F(LeavesTest, AFailureForOnePersonStoresNoneOfThem) {
    // A card the column cannot hold fails on the second person.
    EXPECT_THROW(leaves::add(db(), {"00001", "0000000002"}, fullDay(kMonday, kMonday.addDays(1), 60)), db::DbError);
    EXPECT_TRUE(rows().empty());
}

TEST_F(LeavesTest, ChangingALeave) {
    leaves::add(db(), {"00001"}, hourly(kMonday, 540, 600));
    // The leave keeps this number through all the changes below, even when its day moves.
    const int number = rows().front().integer("SIRA");
    auto stored = leaves::find(db(), "00001", number);
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->leave.fullDay);
    EXPECT_EQ(stored->leave.endMinute, 600);

    // The exit completed automatically: no end, OTOCIK "-1", and no end needed.
    Leave l = stored->leave;
    // With this flag an end of -1 is accepted, while the same leave without it is refused for its
    // missing end.
    l.autoExit = true;
    l.endMinute = -1;
    ASSERT_FALSE(leaves::change(db(), "00001", number, l));
    auto r = rows().front();
    EXPECT_TRUE(r.isNull("BITSAAT") && r.isNull("BITDAKIKA"));
    EXPECT_EQ(r.text("OTOCIK"), "-1");
    EXPECT_TRUE(leaves::find(db(), "00001", number)->leave.autoExit);

    // A full-day leave made hourly loses its duration, and the other way round.
    l = fullDay(kMonday.addDays(1), kMonday.addDays(1), 480);
    ASSERT_FALSE(leaves::change(db(), "00001", number, l));
    r = rows().front();
    EXPECT_EQ(r.date("TARIH"), kMonday.addDays(1));
    EXPECT_EQ(r.text("SURESAAT"), "08:00");
    EXPECT_TRUE(r.isNull("BASSAAT") && r.isNull("BITSAAT"));
    // The leave returns to Monday with autoExit at its default, so the "-1" stored earlier must
    // not survive in OTOCIK.
    ASSERT_FALSE(leaves::change(db(), "00001", number, hourly(kMonday, 600, 660)));
    r = rows().front();
    EXPECT_TRUE(r.isNull("SURESAAT") && r.isNull("SUREDAKIKA"));
    EXPECT_EQ(r.text("OTOCIK"), "0");

    leaves::remove(db(), "00001", number);
    EXPECT_TRUE(rows().empty());
}

}  // namespace
