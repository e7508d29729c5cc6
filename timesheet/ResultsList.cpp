/*
 * Reads the results list in keyset pages and lays each row out as grid texts or report values.
 * page builds its statement from the query's keyset and stores a sort key in each row; each passes
 * the last row back to page to continue from there. The titles, cells, data columns and data
 * values are separate lists matched by position, with the payroll fields in the order of fields_,
 * so a column added to one must be added to its partner.
 */
#include "ResultsList.h"

#include "app/core/TurkishTexts.h"
#include "data/Connection.h"

namespace timesheet::results {

const QStringList& figureCaptions() {
    static const QStringList texts{QStringLiteral("Dvms."),  QStringLiteral("Geç"),    QStringLiteral("Eksik"),
                                   QStringLiteral("Erk."),   QStringLiteral("D.Ceza"), QStringLiteral("Geç C."),
                                   QStringLiteral("Ek.Cz."), QStringLiteral("Er.Cz."), QStringLiteral("SSK")};
    return texts;
}

// Position by position these are the columns behind figureCaptions, and the row's figures are read
// in this order.
const QStringList& figureColumns() {
    static const QStringList names{
        QStringLiteral("DEVAMSIZLIKS"), QStringLiteral("GECS"),     QStringLiteral("EKSIKS"),
        QStringLiteral("ERKENS"),       QStringLiteral("DEVCEZAS"), QStringLiteral("GECCEZAS"),
        QStringLiteral("EKCEZAS"),      QStringLiteral("ERCEZAS"),  QStringLiteral("SSKD")};
    return names;
}

// The query is built from the member, since the parameter has been moved from by then. This needs
// fields_ to be declared before query_.
ResultsList::ResultsList(PayrollFieldSet fields) : fields_(std::move(fields)), query_(fields_) {}

std::vector<ResultRow> ResultsList::page(db::Connection& db, const Filter& filter, Order order, const ResultRow* after,
                                         int limit) const {
    // The rows before the last one read are left out by the index too, not only by
    // the comparison that follows: the server walks the index from one lower bound of
    // its first column. In date order that is the range's start, moved up to the
    // last day read; a first key without another bound gets its own.
    Filter f = filter;
    const bool byDate = after && order == Order::DateCard;
    // With a range from 1 March and a last row of 11 March, the scan starts at 11 March. Rows of
    // that day already handed out are removed by the key comparison below. The start is only moved
    // forward, so it cannot widen the range.
    if (byDate && after->day > f.from) f.from = after->day;
    const db::KeysetPage k = query_.keyset(f, order);
    QString sql = k.selectFrom + QStringLiteral(" WHERE (") + k.condition + QLatin1Char(')');
    db::Params params = k.conditionParams;
    if (after) {
        // A nullable key gets no such bound, because a null never satisfies ">=" in SQL and rows
        // with a null name would vanish from later pages.
        if (!byDate && !k.keys.front().nullable) {
            sql += QStringLiteral(" AND ") + k.keys.front().expression + QStringLiteral(" >= ?");
            // Parameters are added in the order their placeholders appear: this bound, then the
            // key comparison, then the row limit. The sort key must come from a page read in the
            // same order, or its values would meet the wrong columns.
            params.push_back(after->sortKey.front());
        }
        sql += QStringLiteral(" AND ") + db::after(k.keys, after->sortKey, &params);
    }
    sql += db::orderBy(k.keys) + QStringLiteral(" ROWS ?");
    params.push_back(limit);

    std::vector<ResultRow> out;
    for (const db::Row& r : db.select(sql, params)) {
        ResultRow row;
        row.card = r.text("PKNO");
        row.firstName = r.text("AD");
        row.lastName = r.text("SOYAD");
        row.day = r.date("TARIH");
        row.entry = r.text("GIRIS");
        row.exit = r.text("CIKIS");
        for (const db::payroll::Field& f : fields_.fields())
            row.fieldTimes << r[QStringLiteral("SAAT%1").arg(f.code)].toString();
        for (const QString& c : figureColumns()) row.figures << r[c].toString();
        row.department = r.text("BOLUMAD");
        // The key values are taken from the row itself, in key order, so the row alone is enough
        // to continue after it.
        row.sortKey = db::keyOf(r, k.keys);
        out.push_back(std::move(row));
    }
    return out;
}

// pageSize must be at least 1, as a full page is expected to have a last row.
void ResultsList::each(db::Connection& db, const Filter& filter, Order order,
                       const std::function<void(const ResultRow&)>& take, int pageSize) const {
    std::optional<ResultRow> last;
    for (;;) {
        std::vector<ResultRow> rows = page(db, filter, order, last ? &*last : nullptr, pageSize);
        for (const ResultRow& r : rows) take(r);
        // A short page marks the end. With 2000 rows and pages of 1000, a third, empty page is
        // read before stopping.
        if (int(rows.size()) < pageSize) return;
        // Moved only after take has seen the row; the next pass needs its sort key and day.
        last = std::move(rows.back());
    }
}

// The six fixed titles come before the fields, which is the offset fieldColumn adds.
QStringList ResultsList::captions() const {
    QStringList out{QStringLiteral("Kart No"), QStringLiteral("Adı"),   QStringLiteral("Soyadı"),
                    QStringLiteral("Tarih"),   QStringLiteral("Giriş"), QStringLiteral("Çıkış")};
    for (const db::payroll::Field& f : fields_.fields()) out << f.shortName;
    return out + figureCaptions();
}

QStringList ResultsList::cells(const ResultRow& r) const {
    return QStringList{r.card, r.firstName, r.lastName, turkish::listDate(r.day), r.entry, r.exit} + r.fieldTimes +
           r.figures;
}

QStringList ResultsList::dataColumns() const {
    QStringList out{QStringLiteral("PKNO"),  QStringLiteral("AD"),    QStringLiteral("SOYAD"),
                    QStringLiteral("TARIH"), QStringLiteral("GIRIS"), QStringLiteral("CIKIS")};
    for (const db::payroll::Field& f : fields_.fields()) out << QStringLiteral("SAAT%1").arg(f.code);
    return out + figureColumns() + QStringList{QStringLiteral("BOLUM"), QStringLiteral("ALANLAR")};
}

// The values follow dataColumns one for one, with the department and the joined field times last.
std::vector<db::Value> ResultsList::dataValues(const ResultRow& r) const {
    std::vector<db::Value> out{r.card, r.firstName, r.lastName, r.day, r.entry, r.exit};
    QStringList worked;
    for (int i = 0; i < r.fieldTimes.size(); ++i) {
        out.emplace_back(r.fieldTimes.at(i));
        // Index i addresses both the row's times and the fields, so the row must come from a list
        // with the same fields. Blank times still get their own column but are left out of the
        // summary: "01:30", "" and "08:00" give two entries, separated by two spaces.
        if (!r.fieldTimes.at(i).trimmed().isEmpty())
            worked << fields_.fields()[size_t(i)].shortName.trimmed() + QLatin1Char(' ') + r.fieldTimes.at(i).trimmed();
    }
    for (const QString& f : r.figures) out.emplace_back(f);
    out.emplace_back(r.department);
    out.emplace_back(worked.join(QStringLiteral("  ")));
    return out;
}

}  // namespace timesheet::results
