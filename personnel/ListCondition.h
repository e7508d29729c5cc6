#pragma once
// Which persons the personnel window lists: the filter window's condition (kept for
// the rest of the run), the search of one load, and the order. Each becomes a where
// clause with bound parameters; nothing the user typed is put into the SQL text.

#include "data/Value.h"

#include <QString>

#include <optional>
#include <vector>

namespace db {
class Connection;
struct SortKey;
}  // namespace db

namespace personnel {

enum class Working { All, Active, Left };

// The condition of "Personel Filitreleme". Codes are those of the names chosen;
// card bounds compare the numeric card number PS.
struct ListFilter {
    std::optional<int> group, department, duty, company, service, state;
    Working working = Working::All;
    std::optional<int> firstCard, lastCard;

    bool operator==(const ListFilter&) const = default;
};

// The filter window's fields as typed: names of the six code tables ("" for none)
// and the two card bounds ("" or "00000" for none).
struct FilterFields {
    QString group, department, duty, company, service, state;
    Working working = Working::All;
    QString firstCard, lastCard;
};

// Turns the names into codes: a name without a row in its table adds nothing.
ListFilter buildFilter(db::Connection& db, const FilterFields& f);

enum class SearchField { FirstName, Surname, Card };

// "Arama Alanı": names beginning with the text, or the card number equal to it.
struct Search {
    QString text;
    SearchField field = SearchField::FirstName;
};

enum class Order { Card, FirstName, Surname, HireDate };

struct ListQuery {
    ListFilter filter;
    std::optional<Search> search;  // for one load only
    Order order = Order::Card;
};

struct Where {
    QString condition;  // without "where"; "" for every person
    db::Params params;
    QString sql() const { return condition.isEmpty() ? QString() : QStringLiteral(" where ") + condition; }
};

Where whereClause(const ListQuery& q);
// The keys of the order: names in Turkish alphabetical order, empty values first,
// ties broken by the card number so that each person has one place.
std::vector<db::SortKey> sortKeys(Order o);
// " order by ..." by those keys.
QString orderClause(Order o);

}  // namespace personnel
