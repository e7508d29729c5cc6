#pragma once
// A terminal profile (a SAAT row): where each field of a transfer-file line starts
// and how many characters it has, the key codes that mean an entry, the terminal's
// recording program and its transfer file.

#include "data/Connection.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace terminal {

// A field of a line: a 1-based start position and a character count.
struct FieldSpan {
    int start = 0;
    int count = 0;
};

struct TransferProfile {
    QString name;  // TIP
    FieldSpan card, year, month, day, key, hour, minute, terminal;
    QStringList entryKeys;   // GIRIS, GIRIS1, GIRIS2, GIRIS3; an empty column is ""
    QString programPath;     // EXEPATH
    QString transferFile;    // TRANSFILE
    bool isDefault = false;  // AKTIF = "*"

    // A key is an entry when it equals one of the entry codes (exact text).
    bool isEntryKey(const QString& key) const { return entryKeys.contains(key); }
};

// The profile of this name; nullopt when there is none.
std::optional<TransferProfile> loadProfile(db::Connection& db, const QString& name);
// The profile marked "*", if any.
std::optional<TransferProfile> loadDefaultProfile(db::Connection& db);
// Every profile name in table order.
QStringList profileNames(db::Connection& db);

}  // namespace terminal
