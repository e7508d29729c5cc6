// The activity viewer: newest first, categories, the date range.

#include "support/TestHome.h"

#include "app/core/ActivityLog.h"
#include "app/shell/ui/ActivityViewer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// The fixture writes a log of six events for the user ALI, spread over today, yesterday and three
// days ago, and each test opens a viewer on it. The tests work the viewer's own boxes and buttons,
// found by object name, and read the result back from the list. Filters take effect only when the
// refresh button is clicked, so a test sets the boxes first and then refreshes.
class ActivityViewerTest : public ::testing::Test {
protected:
    TestHome t{false};
    // Taken once, so the records and the expected dates are counted from the same day.
    const QDate today = QDate::currentDate();

    void SetUp() override {
        // Written as the earlier program wrote them: records appended in order of events.
        QFile f(ActivityLog::fileFor(t.home(), "ALI"));
        // The file is closed when f leaves SetUp, so all records are on disk before a viewer reads
        // them.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const struct {
            int daysAgo, code;
            const char* message;
        } events[] = {{3, 1, "Programa Girdi..."},
                      {3, 3, "Yeni Kart Açma. Kart No : 00012 Ali Kaya"},
                      {1, 2, "Tüm Giriş Çıkışlar Silindi..."},
                      {1, 3, "Kart Bilgisi Değiştirme. Kart No : 00012 Ali Kaya"},
                      {0, 4, "Günlük Puantaj. 01.03.2026 ile 31.03.2026 tarihleri arası."},
                      {0, 3, "Personel Kartı Silme. Kart No : 00012 Ali Kaya"}};
        // The minute runs on across the days, so the six events stand at 09:00 to 09:05 and the
        // newest is the one at 09:05.
        int minute = 0;
        for (const auto& e : events)
            f.write(ActivityLog::encode({"ALI", QDateTime(today.addDays(-e.daysAgo), QTime(9, minute++)), e.code,
                                         QString::fromUtf8(e.message)}));
    }

    QStringList listed(ActivityViewer& v) {
        QStringList out;
        auto* list = v.findChild<QTreeWidget*>("activityList");
        // Column 2 holds the message; columns 0 and 1 hold the date and the time.
        for (int i = 0; i < list->topLevelItemCount(); ++i) out << list->topLevelItem(i)->text(2);
        return out;
    }
};

TEST_F(ActivityViewerTest, OpensOnEverythingNewestFirst) {
    ActivityViewer v(t.home(), "ALI");
    v.show();
    // The date boxes already show yesterday to today, yet the list below has all six events,
    // because the range is not applied until its check box is set.
    EXPECT_EQ(v.findChild<QDateEdit*>("fromDate")->date(), today.addDays(-1));
    EXPECT_EQ(v.findChild<QDateEdit*>("toDate")->date(), today);
    const QStringList all = listed(v);
    ASSERT_EQ(all.size(), 6);
    EXPECT_EQ(all.first(), "Personel Kartı Silme. Kart No : 00012 Ali Kaya");
    EXPECT_EQ(all.last(), "Programa Girdi...");
    auto* first = v.findChild<QTreeWidget*>("activityList")->topLevelItem(0);
    EXPECT_EQ(first->text(1), "09:05:00");
    // Only the two ends of the date text are checked: the day number in front and the Turkish
    // weekday at the end.
    EXPECT_TRUE(first->text(0).startsWith(today.toString("dd")));
    EXPECT_TRUE(first->text(0).endsWith(QLocale(QLocale::Turkish).dayName(today.dayOfWeek())));
}

TEST_F(ActivityViewerTest, FiltersApplyOnRefresh) {
    ActivityViewer v(t.home(), "ALI");
    v.show();
    auto refresh = [&] { v.findChild<QPushButton*>("refreshButton")->click(); };
    // Three of the six events carry code 3, one on each of the three days.
    v.findChild<QComboBox*>("categoryBox")->setCurrentText("Personel Kart Bilgileri");
    EXPECT_EQ(listed(v).size(), 6);  // not before "Listeyi Güncelle"
    refresh();
    EXPECT_EQ(listed(v), QStringList({"Personel Kartı Silme. Kart No : 00012 Ali Kaya",
                                      "Kart Bilgisi Değiştirme. Kart No : 00012 Ali Kaya",
                                      "Yeni Kart Açma. Kart No : 00012 Ali Kaya"}));
    // The category stays set, so both filters apply together and the card opened three days ago
    // drops out.
    v.findChild<QCheckBox*>("rangeCheck")->setChecked(true);
    refresh();
    EXPECT_EQ(listed(v).size(), 2);  // yesterday and today
    v.findChild<QDateEdit*>("fromDate")->setDate(today.addDays(-1));
    // Both ends are yesterday and both count, so a range of one day finds that day's two events,
    // here with codes 3 and 2.
    v.findChild<QDateEdit*>("toDate")->setDate(today.addDays(-1));
    v.findChild<QComboBox*>("categoryBox")->setCurrentText("Tümü");
    refresh();
    EXPECT_EQ(listed(v),
              QStringList({"Kart Bilgisi Değiştirme. Kart No : 00012 Ali Kaya", "Tüm Giriş Çıkışlar Silindi..."}));
}

TEST_F(ActivityViewerTest, AUserWithoutALogHasAnEmptyList) {
    // No log was written for this user, and the viewer must open without one.
    ActivityViewer v(t.home(), "VELI");
    v.show();
    EXPECT_TRUE(listed(v).isEmpty());
}

TEST_F(ActivityViewerTest, AGarbageTailIsNoRecord) {
    QFile f(ActivityLog::fileFor(t.home(), "ALI"));
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(QByteArray(100, '\xff'));
    // Closing flushes the added bytes; otherwise the viewer could read the file without them.
    f.close();
    ActivityViewer v(t.home(), "ALI");
    v.show();
    EXPECT_EQ(listed(v).size(), 6);
}

}  // namespace
