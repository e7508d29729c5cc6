/*
 * Builds and runs the single select that supplies the payroll's rows. commonConditions collects
 * the shared where text and appends one value per placeholder; payrollRows then adds the card
 * bounds, the columns, the joins and the sort order. Placeholders are matched by position, so the
 * text and the params must always grow together and in the same order.
 */
#include "PayrollQuery.h"

#include "data/Connection.h"
#include "data/PayrollColumns.h"

namespace payroll {

// Looks the code up by name first, so the main statement compares K's numeric code and needs no
// join. Identifiers cannot be bound as parameters, so table and column go into the text, while the
// name itself is bound.
void addCodeCondition(db::Connection& db, const char* table, const char* column, const QString& name,
                      QStringList& where, db::Params& params) {
    if (name.trimmed().isEmpty()) return;
    const auto row =
        db.selectOne(QStringLiteral("select first 1 KOD from %1 where AD = ?").arg(QLatin1String(table)), {name});
    // A row whose KOD is null is treated like no row: neither text nor parameter is added, which
    // keeps the two in step.
    if (!row || row->at(0).isNull()) return;
    where << QStringLiteral("K.%1 = ?").arg(QLatin1String(column));
    params.push_back(row->at(0).toInt());
}

QString orderBy(Order o) {
    switch (o) {
    case Order::CardNumber: return QStringLiteral("K.PKNO");
    case Order::FirstName: return QStringLiteral("K.AD, K.SOYAD");
    case Order::Surname: return QStringLiteral("K.SOYAD, K.AD");
    case Order::RegisterNumber: return QStringLiteral("K.SICILNO");
    // Hire date leaves the switch for the return below, which therefore also serves as the result
    // for a value outside the enum.
    case Order::HireDate: break;
    }
    return QStringLiteral("K.IGTARIH");
}

// The text is read as a decimal number, so "00123" gives 123, and "00000" gives 0, which counts as
// not given.
std::optional<int> cardBound(const QString& text) {
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok || n == 0) return std::nullopt;
    return n;
}

QString commonConditions(db::Connection& db, const Filters& f, db::Params& params) {
    // The employment range has to overlap the period. For 1 to 31 March, a person who left on 10
    // March stays in, one who left on 28 February or was hired on 1 April does not; a null ICTARIH
    // passes. The four pushes below follow the order of these question marks.
    QStringList where{QStringLiteral("U.BASTAR = ?"), QStringLiteral("U.BITTAR = ?"),
                      QStringLiteral("(K.ICTARIH is null or K.ICTARIH >= ?)"), QStringLiteral("K.IGTARIH <= ?")};
    params.push_back(f.from);
    params.push_back(f.to);
    params.push_back(f.from);
    params.push_back(f.to);
    addCodeCondition(db, "GRUP", "GRUP", f.group, where, params);
    addCodeCondition(db, "BOLUM", "BOLUM", f.department, where, params);
    addCodeCondition(db, "GOREV", "GOREV", f.duty, where, params);
    addCodeCondition(db, "SERVIS", "SERVIS", f.service, where, params);
    addCodeCondition(db, "DURUM", "DURUM", f.state, where, params);
    // Here the table and the card's column have different names: the code comes from FIRMA and is
    // compared with K.SIRKET.
    addCodeCondition(db, "FIRMA", "SIRKET", f.company, where, params);
    return where.join(QStringLiteral(" and "));
}

report::DataSet payrollRows(db::Connection& db, const Filters& f) {
    const auto fields = db::payroll::fields(db);
    QStringList columns{QStringLiteral("K.PKNO"),
                        QStringLiteral("K.PS"),
                        QStringLiteral("K.SICILNO"),
                        QStringLiteral("K.AD"),
                        QStringLiteral("K.SOYAD"),
                        QStringLiteral("K.MAAS"),
                        QStringLiteral("K.IGTARIH"),
                        QStringLiteral("K.ICTARIH"),
                        QStringLiteral("K.SSKNO"),
                        QStringLiteral("K.BHNO"),
                        QStringLiteral("K.BOLUM"),
                        QStringLiteral("' ' || coalesce(K.AD, '') || ' ' || coalesce(K.SOYAD, '') as ADSOYAD")};
    for (const char* c : {"DEVG",    "DEVS",    "DEVU",     "GECG",    "GECS",     "GECU",     "EKG",      "EKS",
                          "EKU",     "ERG",     "ERS",      "ERU",     "DEVCEZAS", "DEVCEZAU", "GECCEZAS", "GECCEZAU",
                          "EKCEZAS", "EKCEZAU", "ERCEZAS",  "ERCEZAU", "TOPEKS",   "SSKG",     "EX1",      "EX2",
                          "EX3",     "EX4",     "EX5",      "EX6",     "EKKAZ",    "EKKES",    "YOLU",     "YEMEKU",
                          "DEVIR",   "NCMAAS",  "NCODENEN", "NCKALAN", "FMUCRET",  "FMODENEN", "FMKALAN",  "NCGUN"})
        columns << QStringLiteral("U.") + QLatin1String(c);
    // Each part is coalesced because null plus a number is null in SQL: NCKALAN 1000 with a null
    // FMKALAN gives 1000.
    columns << QStringLiteral("coalesce(U.NCKALAN, 0) + coalesce(U.FMKALAN, 0) as NET");
    // Each field adds three columns named by its code: code 7 gives U.SAAT7, U.GUN7 and U.UCRET7.
    for (const auto& field : fields) {
        const QString k = QString::number(field.code);
        columns << QStringLiteral("U.SAAT") + k << QStringLiteral("U.GUN") + k << QStringLiteral("U.UCRET") + k;
    }
    QString from = QStringLiteral("KIMLIK K join UCRETLER U on U.PKNO = K.PKNO");
    if (f.departmentReport) {
        columns << QStringLiteral("B.AD as BOLUMAD");
        from += QStringLiteral(" join BOLUM B on B.KOD = K.BOLUM");
    }
    db::Params params;
    QString where = commonConditions(db, f, params);
    // Either bound may be missing. Both are inclusive, compare with K.PS rather than PKNO, and
    // come after the common conditions because their values are pushed last.
    const auto start = cardBound(f.cardFrom), end = cardBound(f.cardTo);
    if (start) {
        where += QStringLiteral(" and K.PS >= ?");
        params.push_back(*start);
    }
    if (end) {
        where += QStringLiteral(" and K.PS <= ?");
        params.push_back(*end);
    }
    QString order = orderBy(f.order);
    // The department report groups on BOLUM, so a department's rows must follow one another; the
    // chosen order then applies within the department.
    if (f.departmentReport) order = QStringLiteral("K.BOLUM, ") + order;
    const QString sql = QStringLiteral("select %1 from %2 where %3 order by %4")
                            .arg(columns.join(QStringLiteral(", ")), from, where, order);
    return report::DataSet::fromQuery(db, sql, params);
}

std::vector<EarningType> earningTypes(db::Connection& db) {
    std::vector<EarningType> out;
    for (const auto& r : db.select(QStringLiteral("select KOD, TUR from AVTUR order by KOD")))
        out.push_back({r.integer("KOD"), r.text("TUR")});
    return out;
}

}  // namespace payroll
