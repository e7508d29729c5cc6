/*
 * Answers the personnel window's questions about KIMLIK. The count, the page and the position all
 * build their condition from the same whereClause(), and the latter two share sortKeys(), so a row
 * number from positionOf() agrees with the rows that listed() returns. Each call queries afresh
 * and keeps no state; the place in the list travels in ListedPerson::sortKey.
 */
#include "PersonnelList.h"

#include "Person.h"
#include "data/Connection.h"
#include "data/KeysetPage.h"

namespace personnel {

namespace {

int countOf(db::Connection& db, const QString& sql, const db::Params& params = {}) {
    const auto row = db.selectOne(sql, params);
    return row ? row->at(0).toInt() : 0;
}

}  // namespace

HeadCounts headCounts(db::Connection& db) {
    // The two conditions exclude each other and cover every row, so their sum is the whole table.
    return {countOf(db, QStringLiteral("select count(PKNO) from KIMLIK where ICTARIH is null")),
            countOf(db, QStringLiteral("select count(PKNO) from KIMLIK where ICTARIH is not null"))};
}

int countListed(db::Connection& db, const ListQuery& q) {
    const Where w = whereClause(q);
    return countOf(db, QStringLiteral("select count(PKNO) from KIMLIK") + w.sql(), w.params);
}

std::vector<ListedPerson> listed(db::Connection& db, const ListQuery& q, const ListedPerson* after, int limit) {
    const Where w = whereClause(q);
    const std::vector<db::SortKey> keys = sortKeys(q.order);
    // The page starts after the sort key of the last person shown instead of at a row offset. The
    // caller must pass a person read with the same order, or the key values would not fit the
    // keys.
    const db::PageQuery page = db::pageAfter(
        {QStringLiteral("select PS, PKNO, AD, SOYAD, IGTARIH, ICTARIH from KIMLIK"), w.condition, w.params, keys},
        after ? std::optional<db::Params>(after->sortKey) : std::nullopt, limit);
    std::vector<ListedPerson> out;
    // keyOf() takes its values from the row, so the select above has to include the columns that
    // the sort keys read.
    for (const db::Row& r : db.select(page.sql, page.params))
        out.push_back({r.text("PKNO"), r.text("AD"), r.text("SOYAD"), r.date("IGTARIH"), !r.isNull("ICTARIH"),
                       db::keyOf(r, keys)});
    return out;
}

std::optional<int> positionOf(db::Connection& db, const ListQuery& q, const QString& card) {
    const auto target =
        db.selectOne(QStringLiteral("select PS, AD, SOYAD, IGTARIH from KIMLIK where PKNO = ?"), {card});
    if (!target) return std::nullopt;
    const Where w = whereClause(q);
    // Left open at its end, because both uses append one more condition: " where PKNO = ?" without
    // a filter, " where ... and PKNO = ?" with one.
    const QString where =
        QStringLiteral(" where ") + (w.condition.isEmpty() ? QString() : w.condition + QStringLiteral(" and "));
    // Is the person listed at all?
    db::Params listedParams = w.params;
    // The card's mark comes last in the text, so its value goes after those of the filter.
    listedParams.push_back(card);
    if (countOf(db, QStringLiteral("select count(PKNO) from KIMLIK") + where + QStringLiteral("PKNO = ?"),
                listedParams) == 0)
        return std::nullopt;
    // The persons before it in the list's order.
    const std::vector<db::SortKey> keys = sortKeys(q.order);
    db::Params params = w.params;
    // Adds its own values to params, behind the filter's, in step with the text. The number of
    // persons sorted before the target is its row from 0: three before it means row 3.
    const QString before = db::before(keys, db::keyOf(*target, keys), &params);
    return countOf(db, QStringLiteral("select count(PKNO) from KIMLIK") + where + before, params);
}

std::optional<Summary> summary(db::Connection& db, const QString& card) {
    // Left joins keep a person whose code is empty or has no row in its table; an inner join would
    // make the whole summary vanish.
    const auto r = db.selectOne(
        QStringLiteral(
            "select k.PKNO, k.AD, k.SOYAD, k.SICILNO, k.MAAS, k.IGTARIH, k.ICTARIH,"
            " g.AD as GRUPAD, b.AD as BOLUMAD, d.AD as DURUMAD, s.AD as SERVISAD, o.AD as GOREVAD, f.AD as FIRMAAD"
            " from KIMLIK k"
            " left join GRUP g on g.KOD = k.GRUP left join BOLUM b on b.KOD = k.BOLUM"
            " left join DURUM d on d.KOD = k.DURUM left join SERVIS s on s.KOD = k.SERVIS"
            " left join GOREV o on o.KOD = k.GOREV left join FIRMA f on f.KOD = k.SIRKET"
            " where k.PKNO = ?"),
        {card});
    if (!r) return std::nullopt;
    // Filled by position, so the order must match the members of Summary.
    return Summary{r->text("PKNO"),     r->text("AD"),      r->text("SOYAD"),  r->text("SICILNO"), r->number("MAAS"),
                   r->date("IGTARIH"),  r->date("ICTARIH"), r->text("GRUPAD"), r->text("BOLUMAD"), r->text("DURUMAD"),
                   r->text("SERVISAD"), r->text("GOREVAD"), r->text("FIRMAAD")};
}

}  // namespace personnel
