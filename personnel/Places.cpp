/*
 * Builds one ILILCE query from the kind of place wanted and the letters typed so far. For
 * districts the province name is first turned into its code, whose first two characters then
 * select the rows.
 */
#include "Places.h"

#include "data/Connection.h"
#include "data/TurkishText.h"

namespace personnel {

QStringList places(db::Connection& db, const PlaceChoice& choice, const QString& prefix) {
    QString sql = QStringLiteral("select AD from ILILCE where KOD is not null");
    db::Params params;
    switch (choice.kind) {
    case PlaceChoice::Any: break;
    case PlaceChoice::Provinces: sql += QStringLiteral(" and PKOD is not null"); break;
    case PlaceChoice::Districts: {
        // Ordering by KOD makes the choice repeatable if several provinces share the name.
        const auto province = db.selectOne(
            QStringLiteral("select first 1 KOD from ILILCE where PKOD is not null and AD = ? order by KOD"),
            {choice.province});
        if (!province) return {};
        sql += QStringLiteral(" and PKOD is null and KOD starting with ?");
        // A province code such as 0600 would give 06.
        params.push_back(province->text("KOD").left(2));
        break;
    }
    }
    if (!prefix.isEmpty()) {
        sql += QStringLiteral(" and ") + db::turkish::startsWith(QStringLiteral("AD"));
        params.push_back(prefix);
    }
    QStringList out;
    // KOD settles the order of places with equal names.
    const QString order =
        QStringLiteral(" order by ") + db::turkish::collated(QStringLiteral("AD")) + QStringLiteral(", KOD");
    for (const db::Row& r : db.select(sql + order, params)) out << r.text("AD");
    return out;
}

}  // namespace personnel
