#pragma once
// Steps that window tests repeat: finding a control by name, showing a window as the
// active one, typing key by key, reading the boxes the scripted desktop recorded and
// the enabled state of buttons.

#include "ScriptedDesktop.h"

#include <QAbstractButton>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

struct WindowSteps {
    // The child of root with that object name; fails the test when missing.
    template <class W> static W* child(QObject* root, const char* name) {
        W* w = root->findChild<W*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Shows the window as the active one, so that focus moves can be seen.
    static void showActive(QWidget& w) {
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }

    // Types text into w key by key, letters beyond ASCII included.
    static void type(QWidget* w, const QString& text) {
        for (QChar c : text) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    // "title | text" of every box shown since the last call, then forgets them.
    static QStringList takeShown(ScriptedDesktop& desktop) {
        QStringList out;
        for (const auto& s : desktop.shown) out << s.title + QStringLiteral(" | ") + s.text;
        desktop.clear();
        return out;
    }

    // The enabled state of buttons as "+" or "-", in the order given.
    static QString states(std::initializer_list<const QAbstractButton*> buttons) {
        QString out;
        for (const QAbstractButton* b : buttons) out += b && b->isEnabled() ? QLatin1Char('+') : QLatin1Char('-');
        return out;
    }
};
