#include "PersonnelList.h"

#include "Person.h"
#include "data/Connection.h"

namespace personnel {

namespace {

int countOf(db::Connection& db, const QString& sql, const db::Params& params = {}) {
    const auto row = db.selectOne(sql, params);
    return row ? row->at(0).toInt() : 0;
}

const char* orderColumn(Order o) {
    switch (o) {
    case Order::Card: return nullptr;
    case Order::FirstName: return "AD";
    case Order::Surname: return "SOYAD";
    case Order::HireDate: return "IGTARIH";
    }
    return nullptr;
}

}  // namespace

HeadCounts headCounts(db::Connection& db) {
    return {countOf(db, QStringLiteral("select count(PKNO) from KIMLIK where ICTARIH is null")),
            countOf(db, QStringLiteral("select count(PKNO) from KIMLIK where ICTARIH is not null"))};
}

int countListed(db::Connection& db, const ListQuery& q) {
    const Where w = whereClause(q);
    return countOf(db, QStringLiteral("select count(PKNO) from KIMLIK") + w.sql, w.params);
}

std::vector<ListedPerson> listed(db::Connection& db, const ListQuery& q, int offset, int limit) {
    const Where w = whereClause(q);
    db::Params params{limit, offset};
    params.insert(params.end(), w.params.begin(), w.params.end());
    const QString sql = QStringLiteral("select first ? skip ? PKNO, AD, SOYAD, IGTARIH, ICTARIH from KIMLIK") +
                        w.sql + orderClause(q.order);
    std::vector<ListedPerson> out;
    for (const db::Row& r : db.select(sql, params))
        out.push_back({r.text("PKNO"), r.text("AD"), r.text("SOYAD"), r.date("IGTARIH"), !r.isNull("ICTARIH")});
    return out;
}

std::optional<int> positionOf(db::Connection& db, const ListQuery& q, const QString& card) {
    const auto target = db.selectOne(QStringLiteral("select PS, AD, SOYAD, IGTARIH from KIMLIK where PKNO = ?"), {card});
    if (!target) return std::nullopt;
    Where w = whereClause(q);
    // Is the person listed at all?
    const QString listedSql = QStringLiteral("select count(PKNO) from KIMLIK") + w.sql +
                              (w.sql.isEmpty() ? QStringLiteral(" where ") : QStringLiteral(" and ")) +
                              QStringLiteral("PKNO = ?");
    db::Params listedParams = w.params;
    listedParams.push_back(card);
    if (countOf(db, listedSql, listedParams) == 0) return std::nullopt;

    // The persons before it in the order of orderClause(): empty values first, then
    // the sort value, then the card number.
    const db::Value ps = (*target)["PS"];
    QString before;
    db::Params params = w.params;
    if (const char* col = orderColumn(q.order)) {
        const db::Value key = (*target)[col];
        const QString c = QString::fromLatin1(col);
        if (key.isNull()) {
            before = QStringLiteral("(%1 is null and PS < ?)").arg(c);
            params.push_back(ps);
        } else {
            before = QStringLiteral("(%1 is null or %1 < ? or (%1 = ? and PS < ?))").arg(c);
            params.insert(params.end(), {key, key, ps});
        }
    } else {
        before = QStringLiteral("PS < ?");
        params.push_back(ps);
    }
    const QString sql = QStringLiteral("select count(PKNO) from KIMLIK") + w.sql +
                        (w.sql.isEmpty() ? QStringLiteral(" where ") : QStringLiteral(" and ")) + before;
    return countOf(db, sql, params);
}

std::optional<Summary> summary(db::Connection& db, const QString& card) {
    const auto r = db.selectOne(QStringLiteral(
        "select k.PKNO, k.AD, k.SOYAD, k.SICILNO, k.MAAS, k.IGTARIH, k.ICTARIH,"
        " g.AD as GRUPAD, b.AD as BOLUMAD, d.AD as DURUMAD, s.AD as SERVISAD, o.AD as GOREVAD, f.AD as FIRMAAD"
        " from KIMLIK k"
        " left join GRUP g on g.KOD = k.GRUP left join BOLUM b on b.KOD = k.BOLUM"
        " left join DURUM d on d.KOD = k.DURUM left join SERVIS s on s.KOD = k.SERVIS"
        " left join GOREV o on o.KOD = k.GOREV left join FIRMA f on f.KOD = k.SIRKET"
        " where k.PKNO = ?"), {card});
    if (!r) return std::nullopt;
    return Summary{r->text("PKNO"),    r->text("AD"),      r->text("SOYAD"),    r->text("SICILNO"),
                   r->number("MAAS"),  r->date("IGTARIH"), r->date("ICTARIH"),  r->text("GRUPAD"),
                   r->text("BOLUMAD"), r->text("DURUMAD"), r->text("SERVISAD"), r->text("GOREVAD"),
                   r->text("FIRMAAD")};
}

}  // namespace personnel
