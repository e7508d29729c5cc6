#pragma once
// Window tests of the personnel records: the database fixture, the scripted desktop,
// and help for dialogs that the window under test opens modally.

#include "PersonnelFixture.h"
#include "tests/support/ui/WindowSteps.h"

#include <functional>

class PersonnelWindowTest : public PersonnelTest, protected WindowSteps {
protected:
    ScriptedDesktop desktop;

    // Runs work on the next modal dialog that opens while open() runs. The dialog
    // must be closed by work.
    static void onNextDialog(const std::function<void(QWidget*)>& work, const std::function<void()>& open);

    QStringList takeShown() { return WindowSteps::takeShown(desktop); }
};
