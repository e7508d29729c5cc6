/*
 * Builds the pay slip data in two steps. rows() queries one wide row per person and period, with
 * the figures of each payroll field in columns named after its code. slipLines() then turns these
 * columns into rows, repeating the person's data for each field. The two steps meet only in the
 * column names SAATk, GUNk and UCRETk, so a change to these names must be made in both.
 */
#include "PaySlips.h"

#include "data/Connection.h"
#include "data/PayrollColumns.h"

namespace payroll::slips {

report::DataSet rows(db::Connection& db, const Filters& f) {
    // The department and group names get aliases because K, B and G each have a column called AD.
    QStringList columns{"K.PKNO",        "K.AD",      "K.SOYAD",   "K.MAAS",    "K.BHNO",    "K.SSKNO",
                        "K.IGTARIH",     "K.ICTARIH", "K.SICILNO", "K.MSUCRET", "K.NSUCRET", "B.AD as BOLUMAD",
                        "G.AD as GRUPAD"};
    for (const char* c : {"BASTAR",  "BITTAR", "DEVG",     "DEVS",     "DEVU",     "DEVCEZAS", "DEVCEZAU", "GECG",
                          "GECS",    "GECU",   "GECCEZAS", "GECCEZAU", "EKG",      "EKS",      "EKU",      "EKCEZAS",
                          "EKCEZAU", "ERG",    "ERS",      "ERU",      "ERCEZAS",  "ERCEZAU",  "EX1",      "EX2",
                          "EX3",     "EX4",    "EX5",      "EX6",      "EKKES",    "EKKAZ",    "YOLU",     "YEMEKU",
                          "DEVIR",   "AYS",    "AYU",      "TOPEKS",   "NCGUN",    "NCSAAT",   "NCUCRET",  "NCODENEN",
                          "NCKALAN", "NCMAAS", "FMSAAT",   "FMUCRET",  "FMODENEN", "FMKALAN",  "SSKG"})
        columns << QStringLiteral("U.") + QLatin1String(c);
    // In SQL a sum with null is null, so each remainder counts as 0 when missing: 1500 and null
    // give a NET of 1500.
    columns << QStringLiteral("coalesce(U.NCKALAN, 0) + coalesce(U.FMKALAN, 0) as NET");
    // A field with code 3 adds SAAT3, GUN3 and UCRET3.
    for (const auto& field : db::payroll::fields(db)) {
        const QString k = QString::number(field.code);
        columns << QStringLiteral("U.SAAT") + k << QStringLiteral("U.GUN") + k << QStringLiteral("U.UCRET") + k;
    }
    db::Params params;
    QString where = commonConditions(db, f, params);
    // Added after commonConditions(), so the card values follow its values in params just as their
    // placeholders follow in the text.
    if (const auto start = cardBound(f.cardFrom)) {
        where += QStringLiteral(" and K.PS >= ?");
        params.emplace_back(*start);
    }
    if (const auto end = cardBound(f.cardTo)) {
        where += QStringLiteral(" and K.PS <= ?");
        params.emplace_back(*end);
    }
    const QString sql = QStringLiteral(
                            "select %1 from KIMLIK K join UCRETLER U on U.PKNO = K.PKNO"
                            " left join BOLUM B on B.KOD = K.BOLUM left join GRUP G on G.KOD = K.GRUP"
                            " where %2 order by %3")
                            .arg(columns.join(QStringLiteral(", ")), where, orderBy(f.order));
    return report::DataSet::fromQuery(db, sql, params);
}

// Two persons and three fields give six rows, grouped by person in the order of persons and,
// within a person, in the order of fields.
report::DataSet slipLines(const report::DataSet& persons, const std::vector<db::payroll::Field>& fields) {
    QStringList columns = persons.columns();
    columns << QStringLiteral("ALANKOD") << QStringLiteral("ALANAD") << QStringLiteral("ALANGUN")
            << QStringLiteral("ALANSAAT") << QStringLiteral("ALANUCRET");
    report::DataSet out(columns);
    struct Columns {
        int gun, saat, ucret;
    };
    // The column positions are looked up once per field here, not again for every person.
    std::vector<Columns> places;
    for (const auto& f : fields) {
        const QString k = QString::number(f.code);
        places.push_back({persons.columnIndex(QStringLiteral("GUN") + k),
                          persons.columnIndex(QStringLiteral("SAAT") + k),
                          persons.columnIndex(QStringLiteral("UCRET") + k)});
    }
    // A field whose column is not in persons has a negative position and gets an empty value, so
    // its line still appears.
    const auto at = [&](int row, int column) { return column < 0 ? db::Value() : persons.value(row, column); };
    for (int r = 0; r < persons.rowCount(); ++r) {
        for (size_t i = 0; i < fields.size(); ++i) {
            // A fresh copy for each field, since the five values appended below belong to this
            // line alone; they must follow the order of the columns added above.
            std::vector<db::Value> values = persons.row(r);
            values.emplace_back(fields[i].code);
            values.emplace_back(fields[i].name);
            values.push_back(at(r, places[i].gun));
            values.push_back(at(r, places[i].saat));
            values.push_back(at(r, places[i].ucret));
            out.addRow(std::move(values));
        }
        // Without any fields the inner loop adds nothing, so the person's row is added here to
        // keep the slip.
        if (fields.empty()) out.addRow(persons.row(r));
    }
    return out;
}

}  // namespace payroll::slips
