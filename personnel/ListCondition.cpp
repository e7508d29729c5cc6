/*
 * Translates the list window's fields into SQL in two stages. buildFilter() turns names into codes
 * and card texts into numbers, which needs the database; whereClause() and sortKeys() then work
 * from those values alone. User text reaches the SQL as bound parameters, never as part of the
 * statement.
 */
#include "ListCondition.h"

#include "CodeNames.h"
#include "Person.h"

#include "data/KeysetPage.h"
#include "data/TurkishText.h"

#include <QStringList>

namespace personnel {

namespace {

// A name that no row has also gives none, and whereClause() then leaves the column out just as for
// an empty box.
std::optional<int> codeOf(db::Connection& db, const CodeTable& t, const QString& name) {
    if (name.isEmpty()) return std::nullopt;
    return codeOfName(db, t, name);
}

// An empty bound and "00000" both mean that bound is not given.
std::optional<int> cardBound(const QString& text) {
    const std::optional<int> v = cardValue(text);
    return v && *v > 0 ? v : std::nullopt;
}

}  // namespace

ListFilter buildFilter(db::Connection& db, const FilterFields& f) {
    ListFilter out;
    out.group = codeOf(db, codetables::groups(), f.group);
    out.department = codeOf(db, codetables::departments(), f.department);
    out.duty = codeOf(db, codetables::duties(), f.duty);
    out.company = codeOf(db, codetables::companies(), f.company);
    out.service = codeOf(db, codetables::services(), f.service);
    out.state = codeOf(db, codetables::states(), f.state);
    out.working = f.working;
    out.firstCard = cardBound(f.firstCard);
    out.lastCard = cardBound(f.lastCard);
    return out;
}

Where whereClause(const ListQuery& q) {
    QStringList parts;
    db::Params params;
    // Adds a condition and its value together, because the placeholders are positional: the third
    // ? takes the third value. Conditions without a placeholder go straight into parts.
    auto add = [&](const QString& sql, db::Value v) {
        parts << sql;
        params.push_back(std::move(v));
    };
    const ListFilter& f = q.filter;
    if (f.group) add(QStringLiteral("GRUP = ?"), *f.group);
    if (f.department) add(QStringLiteral("BOLUM = ?"), *f.department);
    if (f.state) add(QStringLiteral("DURUM = ?"), *f.state);
    if (f.service) add(QStringLiteral("SERVIS = ?"), *f.service);
    if (f.duty) add(QStringLiteral("GOREV = ?"), *f.duty);
    if (f.company) add(QStringLiteral("SIRKET = ?"), *f.company);
    if (f.working == Working::Active) parts << QStringLiteral("ICTARIH is null");
    if (f.working == Working::Left) parts << QStringLiteral("ICTARIH is not null");
    // Both bounds are inclusive and independent, so 10 and 20 include both cards, and a lone first
    // card leaves the upper end open.
    if (f.firstCard) add(QStringLiteral("PS >= ?"), *f.firstCard);
    if (f.lastCard) add(QStringLiteral("PS <= ?"), *f.lastCard);

    if (q.search) {
        const QString text = q.search->text.trimmed();
        switch (q.search->field) {
        case SearchField::FirstName: add(db::turkish::startsWith(QStringLiteral("AD")), text); break;
        case SearchField::Surname: add(db::turkish::startsWith(QStringLiteral("SOYAD")), text); break;
        case SearchField::Card:
            // "0012" finds card 12; a text that is no card number finds nobody.
            if (const std::optional<int> v = cardValue(text)) add(QStringLiteral("PS = ?"), *v);
            else add(QStringLiteral("PKNO = ?"), text);
            break;
        }
    }
    // Without conditions the clause text is empty, with no parameters.
    if (parts.isEmpty()) return {};
    return {parts.join(QStringLiteral(" and ")), std::move(params)};
}

// Each order ends with PS, so that persons with equal names or hire dates still keep a fixed
// sequence from one page to the next.
std::vector<db::SortKey> sortKeys(Order o) {
    const db::SortKey card{QStringLiteral("PS"), QStringLiteral("PS"), false};
    // Names sort by the collated expression, while the plain column is kept beside it in the key.
    const auto name = [](const char* column) {
        const QString c = QString::fromLatin1(column);
        return db::SortKey{db::turkish::collated(c), c};
    };
    switch (o) {
    case Order::Card: return {card};
    case Order::FirstName: return {name("AD"), card};
    case Order::Surname: return {name("SOYAD"), card};
    case Order::HireDate: return {{QStringLiteral("IGTARIH"), QStringLiteral("IGTARIH")}, card};
    }
    // Reached only by a value outside the enumeration, which sorts by card.
    return {card};
}

QString orderClause(Order o) { return db::orderBy(sortKeys(o)); }

}  // namespace personnel
