#pragma once
// The checks made before a person is saved, in the order the dialog makes them:
// the four required fields, then the card number against the other persons (by its
// numeric value, so "0012" clashes with "12") and against the special cards.

#include "Person.h"
#include "Refusal.h"

#include <optional>

namespace db {
class Connection;
}

namespace personnel {

// The first required field left empty: card number (blank, or not 1 to 5 digits),
// given name (blank), group, department.
Check checkRequired(const Person& p);

// currentCard: the person's card number before the change; none when adding. Keeping
// one's own number never clashes.
Check checkCardFree(db::Connection& db, const QString& card, const std::optional<QString>& currentCard);

// Both, in order.
Check check(db::Connection& db, const Person& p, const std::optional<QString>& currentCard);

}  // namespace personnel
