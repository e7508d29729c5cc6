#pragma once
// Fixture of the window tests: a fresh database, a session of ADMIN on its own
// connection, and the scripted desktop that records the boxes shown.

#include "tests/support/TestHome.h"
#include "tests/support/ui/WindowSteps.h"

#include "app/core/Session.h"

class WindowTest : public ::testing::Test, protected WindowSteps {
protected:
    WindowTest() : session(t.home()) {
        session.setConnection(t.connect());
        session.setUser(QStringLiteral("ADMIN"));
    }

    db::Connection& db() { return t.db(); }

    QStringList takeShown() { return WindowSteps::takeShown(desktop); }

    TestHome t;
    Session session;
    ScriptedDesktop desktop;
};
