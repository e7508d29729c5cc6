#pragma once
// Earning and deduction types (AVTUR): an advance, a bonus, a fine. The extra amounts
// entered per person carry the type's code, and the period totals have one column per
// type (EX1..EX6), so there are at most six types, coded 1 to 6. A type whose sign is
// "-" is a deduction: its amounts are stored negative.

#include "app/core/Refusal.h"

#include <QString>

#include <optional>
#include <vector>

namespace db {
class Connection;
class Transaction;
}  // namespace db

namespace earningtypes {

inline constexpr int kMaxTypes = 6;

struct Type {
    int code = 0;           // KOD, 1..6
    QString name;           // TUR
    bool negative = false;  // ISARET "-"; otherwise "+"

    // The amount as stored for an entry of this type: negated for a "-" type.
    double signedAmount(double amount) const { return negative ? -amount : amount; }
};

// Every type, in code order.
std::vector<Type> list(db::Connection& db);
std::vector<Type> list(db::Connection& db, db::Transaction& tr);
std::optional<Type> byCode(db::Connection& db, int code);

// The smallest code of 1..6 no type has; none when all six are taken.
std::optional<int> smallestFreeCode(const std::vector<Type>& types);

enum Field { Name = 1 };

// The checks, in order: a name; no type of that name; a free code ("Alan Sayısı Aşımı"
// with six types). The new type takes the smallest free code.
Check add(db::Connection& db, const QString& name, bool negative);
// Changes the name and sign of the selected type (none: nothing selected). The amounts
// already stored keep their sign.
Check change(db::Connection& db, std::optional<int> code, const QString& name, bool negative);
// Deletes the type; the amounts entered with its code keep it.
void remove(db::Connection& db, int code);
void removeAll(db::Connection& db);

extern const QString kRemoveQuestion;
extern const QString kRemoveAllQuestion;

}  // namespace earningtypes
