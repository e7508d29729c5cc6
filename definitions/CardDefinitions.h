#pragma once
// Special cards (MKART), passed at a terminal right after a person's own card: a leave
// card books a leave for that person, an inter-department pass card books the pair
// just opened to a department. A special card number must not be a person's card.

#include "app/core/Refusal.h"

#include <QString>

#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace specialcards {

inline const QString kLeaveKind = QStringLiteral("İzin Kartı");             // KTUR of a leave card
inline const QString kDepartmentKind = QStringLiteral("Bölüm Değiştirme");  // KTUR of the other kind

struct Card {
    QString number;           // KART
    int tolerance = 0;        // TOLERANS, minutes; 0 = no limit
    bool leave = true;        // a leave card; otherwise an inter-department pass card
    std::optional<int> area;  // ALAN: the payroll field (leave) or the department
    // Leave cards only:
    QString excuse;         // MAZERET
    int maxMinutes = 0;     // MAK, and ISURE of a full-day leave
    bool paid = true;       // ITUR "Ücretli" / "Ücretsiz"
    bool fullDay = true;    // ITIP "T" / "S"
    bool autoExit = false;  // CIKIS "-1" / "0"; stored for both kinds
};

// The cards ordered by number.
std::vector<Card> list(db::Connection& db);

enum Field { Number = 1, PayrollField, Department };

// The checks, in order: a number; no person's card of the same numeric value
// ("00123" is person 123); no other special card of that number; the payroll field of
// a leave card; the department of a pass card.
Check add(db::Connection& db, const Card& c);
// Changes the card numbered selectedNumber (its number included).
Check change(db::Connection& db, const QString& selectedNumber, const Card& c);
void removeNumbered(db::Connection& db, const QString& number);
void removeAll(db::Connection& db);

extern const QString kRemoveQuestion;
extern const QString kRemoveAllQuestion;

}  // namespace specialcards
