#include "PersonList.h"

#include "data/Connection.h"

namespace personlist {

namespace {

// Ties are broken by the card number, so that pages follow each other.
QString orderBy(Order o) {
    switch (o) {
    case Order::CardNumber: return QStringLiteral("PS");
    case Order::FirstName: return QStringLiteral("AD, PS");
    case Order::Surname: return QStringLiteral("SOYAD, PS");
    case Order::HireDate: return QStringLiteral("IGTARIH, PS");
    }
    return QStringLiteral("PS");
}

QString where(const Filter& f, db::Params* p) {
    const QString prefix = f.namePrefix.trimmed();
    if (prefix.isEmpty()) return {};
    p->push_back(prefix);
    return QStringLiteral(" where AD starting with ?");
}

}  // namespace

int count(db::Connection& db, const Filter& f) {
    db::Params p;
    const auto row = db.selectOne(QStringLiteral("select count(*) from KIMLIK") + where(f, &p), p);
    return row ? row->at(0).toInt() : 0;
}

std::vector<Person> page(db::Connection& db, const Filter& f, int offset, int limit) {
    db::Params p{limit, offset};
    const QString sql = QStringLiteral("select first ? skip ? PKNO, AD, SOYAD, IGTARIH from KIMLIK") + where(f, &p) +
                        QStringLiteral(" order by ") + orderBy(f.order);
    std::vector<Person> out;
    for (const db::Row& r : db.select(sql, p))
        out.push_back({r.text("PKNO"), r.text("AD"), r.text("SOYAD"), r.date("IGTARIH")});
    return out;
}

}  // namespace personlist
