#pragma once
// The run marker Temp/Kivrel.ctl: "G" while the program runs, "C" after an orderly
// end. Finding "G" at start means the previous run ended abnormally.

#include "app/core/Home.h"

#include <QString>

namespace RunMarker {

QString file(const Home& home);
// True when the marker exists and its first line is "G". A missing, empty or
// unreadable marker, or one holding anything else, is an orderly end.
bool previousRunEndedAbnormally(const Home& home);
// Rewrites the marker with the single line "G" (running) or "C" (ended).
// False with the file system's reason when it cannot be written.
bool markRunning(const Home& home, QString* error = nullptr);
bool markEnded(const Home& home, QString* error = nullptr);

}  // namespace RunMarker
