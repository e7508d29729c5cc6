// The kit's progress panel: the counts, the note line, the stop button, and the
// window's events processed while a run works on its thread.

#include "app/ui/ProgressPanel.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(ProgressPanel, ShowsTheCountsAndTheLastNote) {
    ProgressPanel panel({true, true});
    QSignalSpy noted(&panel, &ProgressPanel::noted);
    panel.start();
    panel.total(4);
    panel.done(3);
    panel.innerTotal(31);
    panel.innerDone(12);
    panel.note("00002 11.03.2024 Çıkış Eksik");
    panel.note("*** Hesaplama İşlemi Tamamlandı ***");
    EXPECT_EQ(panel.outerBar()->maximum(), 4);
    EXPECT_EQ(panel.outerBar()->value(), 3);
    EXPECT_EQ(panel.innerBar()->maximum(), 31);
    EXPECT_EQ(panel.innerBar()->value(), 12);
    EXPECT_EQ(panel.noteLine()->text(), "*** Hesaplama İşlemi Tamamlandı ***");
    EXPECT_EQ(noted.count(), 2);

    // A run of no persons shows an empty bar, not a busy one.
    panel.start();
    panel.total(0);
    EXPECT_EQ(panel.outerBar()->value(), 0);
    EXPECT_GT(panel.outerBar()->maximum(), 0);
    EXPECT_TRUE(panel.noteLine()->text().isEmpty());

    ProgressPanel plain;
    EXPECT_EQ(plain.innerBar(), nullptr);
    plain.innerDone(3);  // no inner bar: nothing to show, no crash
    EXPECT_EQ(ProgressPanel({false, false}).stopButton(), nullptr);
}

TEST(ProgressPanel, TheStopButtonIsSeenBetweenTwoUnitsOfWork) {
    ProgressPanel panel;
    EXPECT_FALSE(panel.stopButton()->isEnabled()) << "nothing to stop before a run";
    panel.start();
    ASSERT_TRUE(panel.stopButton()->isEnabled());
    // The click arrives while the run works; only the panel's event processing delivers it.
    QTimer::singleShot(0, panel.stopButton(), &QPushButton::click);
    int units = 0;
    while (units < 2000 && !panel.stopRequested()) {
        QThread::usleep(200);
        ++units;
    }
    EXPECT_LT(units, 2000) << "the click was not processed during the run";
    EXPECT_TRUE(panel.stopRequested());
    EXPECT_FALSE(panel.stopButton()->isEnabled());
    panel.finish();

    panel.start();
    EXPECT_FALSE(panel.stopRequested()) << "a new run starts unstopped";
}

TEST(ProgressPanel, TheWindowStaysResponsiveWhileOnlyCountsAreReported) {
    ProgressPanel panel;
    panel.start();
    panel.total(1000000);
    bool fired = false;
    QTimer::singleShot(0, [&] { fired = true; });
    QElapsedTimer clock;
    clock.start();
    int i = 0;
    while (!fired && clock.elapsed() < 2000) panel.done(++i);
    EXPECT_TRUE(fired) << "no events were processed in " << clock.elapsed() << " ms of counting";
}

}  // namespace
