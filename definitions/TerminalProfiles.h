#pragma once
// Terminal profiles (SAAT): where each field of a transfer-file line starts and how
// many characters it has, the keys that mean an entry or an exit, and the paths of
// the terminal's program and transfer file. At most one profile is the default.

#include "app/core/Refusal.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace db {
class Connection;
}

namespace terminalprofiles {

// The start/count columns in the order of Profile::positions: card number, year,
// month, day, key, hour, terminal code.
extern const std::array<const char*, 14> kPositionColumns;

// A profile as the window shows it: numbers are texts as typed.
struct Profile {
    QString name;                       // TIP
    std::array<QString, 14> positions;  // kPositionColumns
    QString minuteStart, minuteCount;   // DAKIKABAS, DAKIKABIT
    std::array<QString, 4> entryKeys;   // GIRIS, GIRIS1 .. GIRIS3
    std::array<QString, 4> exitKeys;    // CIKIS, CIKIS1 .. CIKIS3
    bool isDefault = false;             // AKTIF "*"
    QString programPath;                // EXEPATH
    QString transferFile;               // TRANSFILE
};

// What a new profile starts with; the minute start and count and the two paths are
// kept from the profile shown before.
Profile newProfile(const Profile& shown);
// A profile showing zeros and empty texts.
Profile blankProfile();

int count(db::Connection& db);
// Profile names in table order.
QStringList names(db::Connection& db);
// The default profile's name; empty when none is the default.
QString defaultName(db::Connection& db);
std::optional<Profile> byName(db::Connection& db, const QString& name);
// The profile marked "*", if any.
std::optional<Profile> defaultProfile(db::Connection& db);

enum Field { Name = 1, Positions };

// Saves a new profile. The start/count values and the first entry and exit keys are
// stored as whole numbers ("01" is "1"); one that is no whole number stops the save.
Check add(db::Connection& db, const Profile& p);
// Changes the profile loaded under loadedName (its name included). The start/count
// values are stored as whole numbers, every key as typed.
Check change(db::Connection& db, const QString& loadedName, const Profile& p);
void removeNamed(db::Connection& db, const QString& name);
void removeAll(db::Connection& db);

extern const QString kRemoveQuestion;
extern const QString kRemoveAllQuestion;

}  // namespace terminalprofiles
