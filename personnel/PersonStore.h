#pragma once
// Adding, changing and deleting a person with everything the person owns. A person's
// rows move and go together: a change of card number renames the number in every
// per-person table inside the same transaction as the record itself, and a delete
// removes them all in one transaction, so a failure in any table leaves everything
// as it was.

#include "Person.h"
#include "Refusal.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class Session;
namespace db {
class Connection;
}

namespace personnel {

// What happens to the photo when the record is saved.
struct PhotoChange {
    enum Kind {
        Keep,     // the photo the person has (none for a new person)
        Replace,  // bytes, chosen in the dialog
        Remove,   // "Resmi Temizle" without a new choice after it
    };
    Kind kind = Keep;
    QByteArray bytes;
};

// The per-person tables that follow a card number, in the order they are renamed.
// Special cards (MKART) and the department passes (BOLGEC) keep their numbers.
const QStringList& ownedTables();

// Writes the record without checking it: an insert when currentCard is none,
// otherwise an update of the row with that card number and, when the number
// changed, the rename in ownedTables(). PS is set from the card number.
void write(db::Connection& db, const Person& p, const std::optional<QString>& currentCard, const PhotoChange& photo);

// Deletes the KIMLIK row and the person's rows of ownedTables().
void erase(db::Connection& db, const QString& card);

// The checks of PersonChecks.h, then write() and an activity-log entry of kind 3.
// A refusal writes nothing. When the log file cannot be written, *logError gets the
// file system's reason; the record is saved either way.
Check save(const Session& s, const Person& p, const std::optional<QString>& currentCard, const PhotoChange& photo,
           QString* logError = nullptr);

// erase() and its activity-log entry of kind 3.
void remove(const Session& s, const QString& card, QString* logError = nullptr);

// The photo stored for a card number; empty when none.
QByteArray photo(db::Connection& db, const QString& card);

// The activity-log code of every personnel-record entry.
constexpr int kLogCode = 3;

}  // namespace personnel
