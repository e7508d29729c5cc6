/*
 * Drives a modal dialog from a test: while open() blocks, the dialog's own event loop keeps firing
 * the 10 ms timer, which hands the visible dialog to work.
 */
#include "WindowFixture.h"

#include <QApplication>
#include <QTimer>

void PersonnelWindowTest::onNextDialog(const std::function<void(QWidget*)>& work, const std::function<void()>& open) {
    bool ran = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || ran || !modal->isVisible()) return;
        ran = true;
        poll.stop();
        work(modal);
    });
    poll.start();
    open();
    EXPECT_TRUE(ran) << "no dialog was opened";
}
