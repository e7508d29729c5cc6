/*
 * Counts the persons of KIMLIK and reads them in pages, with an optional first-name filter shared
 * by both. Each person carries the sort values of its row, and the last person of a page is passed
 * back to fetch the next.
 */
#include "PersonList.h"

#include "data/Connection.h"
#include "data/KeysetPage.h"
#include "data/TurkishText.h"

namespace personlist {

namespace {

// Ties are broken by the numeric card number, so that each person has one place.
std::vector<db::SortKey> keys(Order o) {
    const db::SortKey card{QStringLiteral("PS"), QStringLiteral("PS"), false};
    const auto name = [](const QString& c) { return db::SortKey{db::turkish::collated(c), c}; };
    switch (o) {
    case Order::CardNumber: return {card};
    case Order::FirstName: return {name(QStringLiteral("AD")), card};
    case Order::Surname: return {name(QStringLiteral("SOYAD")), card};
    case Order::HireDate: return {{QStringLiteral("IGTARIH"), QStringLiteral("IGTARIH")}, card};
    }
    return {card};
}

// Adds a parameter only when it also returns a condition. For a blank prefix both stay empty, so
// count() has to leave out "where" as well.
QString condition(const Filter& f, db::Params* p) {
    const QString prefix = f.namePrefix.trimmed();
    if (prefix.isEmpty()) return {};
    p->push_back(prefix);
    return db::turkish::startsWith(QStringLiteral("AD"));
}

}  // namespace

int count(db::Connection& db, const Filter& f) {
    db::Params p;
    const QString c = condition(f, &p);
    const auto row = db.selectOne(
        QStringLiteral("select count(*) from KIMLIK") + (c.isEmpty() ? QString() : QStringLiteral(" where ") + c), p);
    return row ? row->at(0).toInt() : 0;
}

std::vector<Person> page(db::Connection& db, const Filter& f, const Person* after, int limit) {
    db::Params p;
    const QString c = condition(f, &p);
    const std::vector<db::SortKey> k = keys(f.order);
    // The same keys sort the query and fill each person's sortKey, so after has to be a person
    // read in the same order.
    const db::PageQuery q = db::pageAfter({QStringLiteral("select PS, PKNO, AD, SOYAD, IGTARIH from KIMLIK"), c, p, k},
                                          after ? std::optional<db::Params>(after->sortKey) : std::nullopt, limit);
    std::vector<Person> out;
    for (const db::Row& r : db.select(q.sql, q.params))
        out.push_back({r.text("PKNO"), r.text("AD"), r.text("SOYAD"), r.date("IGTARIH"), db::keyOf(r, k)});
    return out;
}

}  // namespace personlist
