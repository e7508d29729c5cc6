/*
 * Builds the SQL text and bound values that read a long list page by page. pageAfter joins the
 * caller's condition, the comparison with the last row's keys and the order, while keyOf takes
 * those keys from a row for the next page. The comparison is a nested text made by recursion over
 * the keys, and values are appended in the order in which their question marks appear. A change to
 * the text must keep that order, or values bind to the wrong places.
 */
#include "KeysetPage.h"

#include "DbError.h"
#include "Statement.h"

#include <QStringList>

namespace db {

namespace {

void checkValues(const std::vector<SortKey>& keys, const Params& values) {
    if (keys.empty()) throw DbError(QStringLiteral("A keyset page needs a sort key"));
    if (values.size() != keys.size()) throw DbError(QStringLiteral("A keyset page needs one value per sort key"));
    // compare has no null branch for the last key, and a comparison with null is never true, so an
    // empty value here would yield no rows.
    if (values.back().isNull()) throw DbError(QStringLiteral("The last sort key of a page is empty"));
}

// From key i on: (k > v) or (k = v and <rest>), the last key alone k > v. An empty
// value sorts first: after it come every set value and the empty ones that follow by
// the rest; before a set value come the empty ones.
QString compare(const std::vector<SortKey>& keys, const Params& values, size_t i, bool later, Params* params) {
    const QString& k = keys[i].expression;
    const Value& v = values[i];
    const QString op = later ? QStringLiteral(">") : QStringLiteral("<");
    if (i + 1 == keys.size()) {
        params->push_back(v);
        return QStringLiteral("%1 %2 ?").arg(k, op);
    }
    if (v.isNull()) {
        const QString rest = compare(keys, values, i + 1, later, params);
        return later ? QStringLiteral("(%1 is not null or (%1 is null and %2))").arg(k, rest)
                     : QStringLiteral("(%1 is null and %2)").arg(k, rest);
    }
    // Bound twice, for the inequality and for the equality, before the rest adds its own. Keys AD,
    // PS with values ALI, 7 give (AD > ? or (AD = ? and PS > ?)) and the parameters ALI, ALI, 7.
    params->push_back(v);
    params->push_back(v);
    const QString rest = compare(keys, values, i + 1, later, params);
    const QString nullsBefore = !later && keys[i].nullable ? QStringLiteral("%1 is null or ").arg(k) : QString();
    return QStringLiteral("(%1%2 %3 ? or (%2 = ? and %4))").arg(nullsBefore, k, op, rest);
}

}  // namespace

Params keyOf(const Row& row, const std::vector<SortKey>& keys) {
    Params out;
    for (const SortKey& k : keys) out.push_back(row[k.column]);
    return out;
}

QString after(const std::vector<SortKey>& keys, const Params& values, Params* params) {
    checkValues(keys, values);
    return compare(keys, values, 0, true, params);
}

QString before(const std::vector<SortKey>& keys, const Params& values, Params* params) {
    checkValues(keys, values);
    return compare(keys, values, 0, false, params);
}

QString orderBy(const std::vector<SortKey>& keys) {
    QStringList parts;
    for (const SortKey& k : keys) parts << (k.nullable ? k.expression + QStringLiteral(" nulls first") : k.expression);
    return QStringLiteral(" order by ") + parts.join(QStringLiteral(", "));
}

PageQuery pageAfter(const KeysetPage& page, const std::optional<Params>& last, int rows) {
    if (page.keys.empty()) throw DbError(QStringLiteral("A keyset page needs a sort key"));
    PageQuery q;
    QStringList where;
    if (!page.condition.isEmpty()) {
        where << QStringLiteral("(%1)").arg(page.condition);
        // The condition's values come first because its text does; the key values and then the row
        // count follow.
        q.params = page.conditionParams;
    }
    if (last) where << after(page.keys, *last, &q.params);
    q.sql = page.selectFrom;
    if (!where.isEmpty()) q.sql += QStringLiteral(" where ") + where.join(QStringLiteral(" and "));
    q.sql += orderBy(page.keys) + QStringLiteral(" rows ?");
    q.params.push_back(rows);
    return q;
}

}  // namespace db
