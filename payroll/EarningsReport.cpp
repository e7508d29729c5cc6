/*
 * Turns the chosen filters into one parameterised query over the AVANS bookings, and lists the
 * types to choose from. A condition and its value are added together, because the placeholders are
 * positional: where and params must grow in the same order. types() supplies the codes that
 * Filters::type is compared with.
 */
#include "EarningsReport.h"

#include "PayrollQuery.h"

#include "data/Connection.h"

namespace payroll::earnings {

report::DataSet rows(db::Connection& db, const Filters& f) {
    QStringList where{QStringLiteral("A.TARIH >= ?"), QStringLiteral("A.TARIH < ?")};
    // The upper bound is the day after f.to and is compared with <, so a booking with a time on
    // the last day still counts: to 31 March becomes TARIH < 1 April.
    db::Params params{f.from, f.to.addDays(1)};
    const std::pair<const char*, const char*> codes[] = {{"GRUP", "GRUP"},     {"BOLUM", "BOLUM"}, {"GOREV", "GOREV"},
                                                         {"SERVIS", "SERVIS"}, {"DURUM", "DURUM"}, {"FIRMA", "SIRKET"}};
    // Same order as codes, since the loop pairs the two by index.
    const QString names[] = {f.group, f.department, f.duty, f.service, f.state, f.company};
    for (size_t i = 0; i < std::size(codes); ++i)
        addCodeCondition(db, codes[i].first, codes[i].second, names[i], where, params);
    if (f.type) {
        where << QStringLiteral("A.TURKOD = ?");
        params.push_back(*f.type);
    }
    if (const auto start = cardBound(f.cardFrom)) {
        where << QStringLiteral("K.PS >= ?");
        params.push_back(*start);
    }
    if (const auto end = cardBound(f.cardTo)) {
        where << QStringLiteral("K.PS <= ?");
        params.push_back(*end);
    }
    // The joins are inner, so a booking whose person has no matching BOLUM row is left out.
    return report::DataSet::fromQuery(
        db,
        QStringLiteral(
            "select K.PKNO, K.AD, K.SOYAD, K.MAAS, K.IGTARIH, A.VTARIH, A.TARIH, A.MIKTAR, B.AD, T.KOD, T.TUR"
            " from AVANS A join KIMLIK K on K.PKNO = A.PKNO join BOLUM B on B.KOD = K.BOLUM"
            " join AVTUR T on T.KOD = A.TURKOD where %1 order by A.TARIH, T.TUR, K.PKNO")
            .arg(where.join(QStringLiteral(" and "))),
        params);
}

std::vector<Type> types(db::Connection& db) {
    std::vector<Type> out;
    for (const auto& r : db.select(QStringLiteral("select KOD, TUR from AVTUR order by TUR")))
        out.push_back({r.integer("KOD"), r.text("TUR")});
    return out;
}

}  // namespace payroll::earnings
