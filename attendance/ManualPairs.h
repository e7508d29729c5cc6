#pragma once
// Passes added and corrected by hand. An addition gives many persons an entry, an
// exit or both on one date pair, each minute spread at random within its tolerance;
// a half pair of the person on that date is completed instead of adding a row. A
// correction rewrites one pair's halves and marks a half whose minute changed.

#include "app/core/Refusal.h"
#include "attendance/PassList.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <random>

class Settings;
namespace db {
class Connection;
}

namespace manualpairs {

// The fields a refusal is about.
enum Field { EntryDate = 1, EntryTime = 2, Persons = 3 };

// The manual-entry marker: the first character of [ManuelIO] MenulCharecter ("E"
// by default); none when the setting is blank.
std::optional<QString> marker(const Settings& settings);

// The minute given within ±tolerance: from minute − tolerance to minute + tolerance − 1
// (the minute itself when the tolerance is 0).
int spread(int minute, int tolerance, std::mt19937& random);

struct Addition {
    QDate entryDate, exitDate;
    std::optional<int> entryMinute, exitMinute;  // none: a blank time
    int entryTolerance = 0, exitTolerance = 0;
    std::optional<QString> marker;
};

// The checks of "&Ekle", in their order.
Check checkAddition(const Addition& a, int chosenPersons);
// The checks of "K&aydet".
Check checkCorrection(const QDate& entryDate, const QDate& exitDate, bool entryBlank, bool exitBlank);

// Adds for every card number (blank ones skipped), all in one transaction;
// progress(done, total) after each person. Returns the rows written.
int add(db::Connection& db, const Addition& a, const QStringList& cards, std::mt19937& random,
        const std::function<void(int, int)>& progress = {});

struct Correction {
    QDate entryDate, exitDate;
    std::optional<int> entryMinute, exitMinute;  // none: that half is removed
    std::optional<QString> marker;
};

// Rewrites the pair found by its card number, SIRA and former entry date (its former
// exit date when it had no entry). Returns the rows changed.
long correct(db::Connection& db, const passlist::Pair& former, const Correction& c);

}  // namespace manualpairs
