#pragma once
// Window tests of the personnel records: the database fixture, the scripted desktop,
// and help for dialogs that the window under test opens modally.

#include "PersonnelFixture.h"
#include "tests/support/ui/ScriptedDesktop.h"

#include <QTest>
#include <QWidget>

#include <functional>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class PersonnelWindowTest : public PersonnelTest {
protected:
    ScriptedDesktop desktop;

    template <class W>
    static W* child(QObject* root, const char* name) {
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

    // Types text key by key, letters beyond ASCII included.
    static void type(QWidget* w, const QString& text) {
        for (QChar c : text) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    // Runs work on the next modal dialog that opens while open() runs. The dialog
    // must be closed by work.
    static void onNextDialog(const std::function<void(QWidget*)>& work, const std::function<void()>& open);

    // "title | text" of every box shown since the last call, then forgets them.
    QStringList takeShown();
};
