#pragma once
// The windows of every part, wired to the main window's commands. The long-lived
// personnel window is made here, at start-up, and lives as long as the program.

#include "personnel/ui/TPersonelF.h"

class Session;
class TAnaf;

class ProgramWindows {
public:
    ProgramWindows(TAnaf& anaf, Session& session);

private:
    TPersonelF personnel_;
};
