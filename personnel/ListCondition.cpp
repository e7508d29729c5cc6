#include "ListCondition.h"

#include "CodeNames.h"
#include "Person.h"

#include <QStringList>

namespace personnel {

namespace {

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
    auto add = [&](const char* sql, db::Value v) {
        parts << QString::fromLatin1(sql);
        params.push_back(std::move(v));
    };
    const ListFilter& f = q.filter;
    if (f.group) add("GRUP = ?", *f.group);
    if (f.department) add("BOLUM = ?", *f.department);
    if (f.state) add("DURUM = ?", *f.state);
    if (f.service) add("SERVIS = ?", *f.service);
    if (f.duty) add("GOREV = ?", *f.duty);
    if (f.company) add("SIRKET = ?", *f.company);
    if (f.working == Working::Active) parts << QStringLiteral("ICTARIH is null");
    if (f.working == Working::Left) parts << QStringLiteral("ICTARIH is not null");
    if (f.firstCard) add("PS >= ?", *f.firstCard);
    if (f.lastCard) add("PS <= ?", *f.lastCard);

    if (q.search) {
        const QString text = q.search->text.trimmed();
        switch (q.search->field) {
        case SearchField::FirstName: add("AD starting with ?", text); break;
        case SearchField::Surname: add("SOYAD starting with ?", text); break;
        case SearchField::Card:
            // "0012" finds card 12; a text that is no card number finds nobody.
            if (const std::optional<int> v = cardValue(text))
                add("PS = ?", *v);
            else
                add("PKNO = ?", text);
            break;
        }
    }
    if (parts.isEmpty()) return {};
    return {QStringLiteral(" where ") + parts.join(QStringLiteral(" and ")), std::move(params)};
}

QString orderClause(Order o) {
    switch (o) {
    case Order::Card: return QStringLiteral(" order by PS");
    case Order::FirstName: return QStringLiteral(" order by AD nulls first, PS");
    case Order::Surname: return QStringLiteral(" order by SOYAD nulls first, PS");
    case Order::HireDate: return QStringLiteral(" order by IGTARIH nulls first, PS");
    }
    return QStringLiteral(" order by PS");
}

}  // namespace personnel
