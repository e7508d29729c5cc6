#pragma once
// Window tests drive modal dialogs from a timer: the work runs once the dialog of
// the given kind has opened, while its exec() waits.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

template <class Dialog> void whenModal(std::function<void(Dialog*)> work, int triesLeft = 200) {
    QTimer::singleShot(10, [work = std::move(work), triesLeft] {
        if (auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            work(d);
            return;
        }
        if (triesLeft > 0) whenModal<Dialog>(work, triesLeft - 1);
    });
}
