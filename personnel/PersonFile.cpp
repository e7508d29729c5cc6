/*
 * Reads and deletes one person's rows by card number and date range, and turns them into report
 * data sets. A caller goes from card to group, from group to period and from period to a range;
 * the range then bounds the list, delete and timesheet queries. Large tables are queried with a
 * named index and without an order by, so the rows are sorted here after the read transaction has
 * ended. Passes, leaves, extras and field totals become data sets from values already loaded,
 * while the person, timesheet and totals sets run their own queries. Nothing is kept between calls
 * except constant lists.
 */
#include "PersonFile.h"

#include "data/Connection.h"
#include "data/IndexedStatement.h"
#include "definitions/EarningTypes.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <tuple>

namespace personfile {

namespace {

// Reads with a statement that names its index (the plain text on a database
// without it) in a read-only transaction of its own.
std::vector<db::Row> readPlanned(db::Connection& db, const QString& sql, const QString& plan, const db::Params& p) {
    // The third argument is the same statement without its plan, so both texts must take the same
    // parameters in the same order. The sql passed in has no order by, hence callers that need an
    // order sort the returned rows.
    db::Statement& s = db::indexedStatement(db, sql + QLatin1Char(' ') + plan, sql);
    db::Transaction tr = db.begin(db::Transaction::ReadOnly);
    std::vector<db::Row> rows = s.selectAll(tr, p);
    // All rows are fetched before the commit, so callers work on a complete vector and hold no
    // transaction open while they convert it.
    tr.commit();
    return rows;
}

// The writing counterpart of readPlanned: one delete in its own transaction, returning the number
// of rows it affected. Deletes that must succeed or fail together can't each go through here;
// removePasses therefore opens its own transaction.
long executePlanned(db::Connection& db, const QString& sql, const QString& plan, const db::Params& p) {
    db::Statement& s = db::indexedStatement(db, sql + QLatin1Char(' ') + plan, sql);
    db::Transaction tr = db.begin();
    const long n = s.executeCounted(tr, p);
    tr.commit();
    return n;
}

// Needs AD, BASTAR and BITTAR in the select list; periodOn and periodNamed both name exactly
// these.
Period periodOf(const db::Row& r) { return {r.text("AD"), r.date("BASTAR"), r.date("BITTAR")}; }

// A missing date sorts first, as the database orders NULLs.
auto passOrder(const Pass& p) {
    // -1 lies below minute 0 and below the Julian day of any modern date, so a pair without an
    // entry comes before all dated ones. SIRA comes last and settles pairs with equal times.
    return std::make_tuple(
        p.entryDate.isValid() ? p.entryDate.toJulianDay() : std::int64_t(-1), p.entryMinute.value_or(-1),
        p.exitDate.isValid() ? p.exitDate.toJulianDay() : std::int64_t(-1), p.exitMinute.value_or(-1), p.sira);
}

// The order here is the position in Day::figures. days() uses the array both to build the select
// list and to read each row, so a new column needs adding only here, but inserting one shifts the
// index of those after it.
const char* const kFigureColumns[] = {"DEVAMSIZLIKS", "GECS",     "EKSIKS",  "ERKENS",
                                      "DEVCEZAS",     "GECCEZAS", "EKCEZAS", "ERCEZAS"};

}  // namespace

// An unknown card and an empty GRUP give the same result, none, which periodNames and periodOn
// accept and answer with nothing.
std::optional<int> groupOf(db::Connection& db, const QString& card) {
    const auto row = db.selectOne(QStringLiteral("select GRUP from KIMLIK where PKNO = ?"), {card});
    return row ? (*row)["GRUP"].optInt() : std::nullopt;
}

// KOD breaks ties between periods starting on the same day, so the list has a fixed order.
QStringList periodNames(db::Connection& db, std::optional<int> group) {
    QStringList out;
    if (!group) return out;
    for (const db::Row& r :
         db.select(QStringLiteral("select AD from DONEM where GRUP = ? order by BASTAR, KOD"), {*group}))
        out << r.text("AD");
    return out;
}

// The day is bound twice, once against each end, and both ends count as inside. When periods
// overlap, the earliest start wins: with 1-31 January and 15 January-14 February, 20 January gives
// the first.
std::optional<Period> periodOn(db::Connection& db, std::optional<int> group, const QDate& day) {
    if (!group) return std::nullopt;
    const auto row = db.selectOne(QStringLiteral("select first 1 AD, BASTAR, BITTAR from DONEM where GRUP = ?"
                                                 " and BASTAR <= ? and BITTAR >= ? order by BASTAR, KOD"),
                                  {*group, day, day});
    return row ? std::optional<Period>(periodOf(*row)) : std::nullopt;
}

// The group isn't part of the condition, so when two groups use the same name the period that
// starts earlier is returned. An empty name is answered without a query.
std::optional<Period> periodNamed(db::Connection& db, const QString& name) {
    if (name.isEmpty()) return std::nullopt;
    const auto row = db.selectOne(
        QStringLiteral("select first 1 AD, BASTAR, BITTAR from DONEM where AD = ? order by BASTAR, KOD"), {name});
    return row ? std::optional<Period>(periodOf(*row)) : std::nullopt;
}

// The fallback is a range of one day, not an empty one: the queries include both bounds, so rows
// dated today are still found.
Range rangeOf(const std::optional<Period>& p, const QDate& today) {
    return p ? Range{p->start, p->end} : Range{today, today};
}

// ---- passes ----

namespace {

const QString kPassColumns = QStringLiteral(
    "select SIRA, PKNO, GTARIH, GDAKIKA, GSAAT, GTUR, TUS1, CTARIH, CDAKIKA, CSAAT, CTUR, TUS2 from GIRCIK");

}  // namespace

std::vector<Pass> passes(db::Connection& db, const QString& card, const Range& r) {
    // By the entry index those entered in the range, by the exit index the others
    // that left in it: each pair once.
    const QString byEntry = kPassColumns + QStringLiteral(" where PKNO = ? and GTARIH between ? and ?");
    // The exit half leaves out pairs the entry half already returned, since union all keeps
    // duplicates. For January, a pair from 31 December to 1 January comes from this half, one from
    // 31 January to 1 February from the other. The null test is needed because comparing a NULL
    // GTARIH is never true, and a pair with only an exit would be lost.
    const QString byExit = kPassColumns + QStringLiteral(
                                              " where PKNO = ? and CTARIH between ? and ?"
                                              " and (GTARIH is null or GTARIH < ? or GTARIH > ?)");
    // Each select of the union carries its own plan, so the plans are placed inside the text and
    // not appended at the end as readPlanned does.
    db::Statement& s =
        db::indexedStatement(db,
                             byEntry + QStringLiteral(" PLAN (GIRCIK INDEX (GIRCIK_PKNO_GTARIH)) union all ") + byExit +
                                 QStringLiteral(" PLAN (GIRCIK INDEX (GIRCIK_PKNO_CTARIH))"),
                             byEntry + QStringLiteral(" union all ") + byExit);
    db::Transaction tr = db.begin(db::Transaction::ReadOnly);
    // Parameters follow the question marks: card and range for the entry half, then card, exit
    // range and the range again for the excluded entry dates.
    const std::vector<db::Row> rows = s.selectAll(tr, {card, r.from, r.to, card, r.from, r.to, r.from, r.to});
    tr.commit();
    std::vector<Pass> out;
    out.reserve(rows.size());
    for (const db::Row& row : rows) {
        Pass p;
        p.card = row.text("PKNO");
        p.sira = row.integer("SIRA");
        p.entryDate = row.date("GTARIH");
        p.entryMinute = row["GDAKIKA"].optInt();
        p.entryTime = row.text("GSAAT");
        p.entryKind = row.text("GTUR");
        p.entryKey = row.text("TUS1");
        p.exitDate = row.date("CTARIH");
        p.exitMinute = row["CDAKIKA"].optInt();
        p.exitTime = row.text("CSAAT");
        p.exitKind = row.text("CTUR");
        p.exitKey = row.text("TUS2");
        out.push_back(std::move(p));
    }
    // The union returns two separate blocks, entry matches and exit matches; sorting merges them
    // into one sequence by time.
    std::stable_sort(out.begin(), out.end(), [](const Pass& a, const Pass& b) { return passOrder(a) < passOrder(b); });
    return out;
}

// Covers the same pairs as passes() with the same range, so what is listed is what is deleted.
long removePasses(db::Connection& db, const QString& card, const Range& r) {
    // Those entered in the range by the entry index, then those that left in it by
    // the exit index; one transaction.
    const QString byEntry = QStringLiteral("delete from GIRCIK where PKNO = ? and GTARIH between ? and ?");
    const QString byExit = QStringLiteral("delete from GIRCIK where PKNO = ? and CTARIH between ? and ?");
    db::Statement& entered =
        db::indexedStatement(db, byEntry + QStringLiteral(" PLAN (GIRCIK INDEX (GIRCIK_PKNO_GTARIH))"), byEntry);
    db::Statement& left =
        db::indexedStatement(db, byExit + QStringLiteral(" PLAN (GIRCIK INDEX (GIRCIK_PKNO_CTARIH))"), byExit);
    db::Transaction tr = db.begin();
    long n = entered.executeCounted(tr, {card, r.from, r.to});
    // No exclusion of entry dates is needed here, unlike in passes(): pairs entered in the range
    // are already gone within this transaction, so none is counted twice in the sum.
    n += left.executeCounted(tr, {card, r.from, r.to});
    tr.commit();
    return n;
}

// ---- leaves ----

std::vector<Leave> leavesIn(db::Connection& db, const QString& card, const Range& r) {
    std::vector<Leave> out;
    for (const db::Row& row :
         readPlanned(db,
                     QStringLiteral("select SIRA, TARIH, BASSAAT, BITSAAT, SURESAAT, TIP, MAZERET from OZELIZIN"
                                    " where PKNO = ? and TARIH between ? and ?"),
                     QStringLiteral("PLAN (OZELIZIN INDEX (OZELIZIN_PKNO_TARIH))"), {card, r.from, r.to}))
        out.push_back({row.integer("SIRA"), row.date("TARIH"), row.text("BASSAAT"), row.text("BITSAAT"),
                       row.text("SURESAAT"), row.text("TIP"), row.text("MAZERET")});
    // The number orders several leaves on one day, which the date alone would leave in whatever
    // order the index delivered.
    std::stable_sort(out.begin(), out.end(), [](const Leave& a, const Leave& b) {
        return std::make_pair(a.day, a.sira) < std::make_pair(b.day, b.sira);
    });
    return out;
}

long removeLeaves(db::Connection& db, const QString& card, const Range& r) {
    return executePlanned(db, QStringLiteral("delete from OZELIZIN where PKNO = ? and TARIH between ? and ?"),
                          QStringLiteral("PLAN (OZELIZIN INDEX (OZELIZIN_PKNO_TARIH))"), {card, r.from, r.to});
}

// ---- extra amounts ----

std::vector<Extra> extrasIn(db::Connection& db, const QString& card, const Range& r) {
    // The type names are loaded once into a hash, so the AVANS query stays on a single table and
    // its one-index plan fits.
    QHash<int, QString> typeNames;
    for (const earningtypes::Type& t : earningtypes::list(db)) typeNames.insert(t.code, t.name);
    std::vector<Extra> out;
    for (const db::Row& row :
         readPlanned(db,
                     QStringLiteral("select KOD, TARIH, VTARIH, TURKOD, MIKTAR from AVANS"
                                    " where PKNO = ? and TARIH between ? and ?"),
                     QStringLiteral("PLAN (AVANS INDEX (AVANS_PKNO_TARIH))"), {card, r.from, r.to})) {
        Extra e;
        e.code = row.integer("KOD");
        e.day = row.date("TARIH");
        e.issued = row.date("VTARIH");
        e.type = row.integer("TURKOD");
        // A type code missing from the list gives an empty name; the entry itself is kept, so its
        // amount isn't dropped from the tab or the report.
        e.typeName = typeNames.value(e.type);
        e.amount = row.number("MIKTAR");
        out.push_back(std::move(e));
    }
    std::stable_sort(out.begin(), out.end(), [](const Extra& a, const Extra& b) {
        return std::make_tuple(a.type, a.day, a.code) < std::make_tuple(b.type, b.day, b.code);
    });
    return out;
}

// The card is part of the condition, so a code that belongs to another person deletes nothing and
// returns 0.
long removeExtra(db::Connection& db, const QString& card, int code) {
    return db.executeCounted(QStringLiteral("delete from AVANS where KOD = ? and PKNO = ?"), {code, card});
}

long removeExtras(db::Connection& db, const QString& card, const Range& r) {
    return executePlanned(db, QStringLiteral("delete from AVANS where PKNO = ? and TARIH between ? and ?"),
                          QStringLiteral("PLAN (AVANS INDEX (AVANS_PKNO_TARIH))"), {card, r.from, r.to});
}

// ---- timesheet days ----

const QStringList& dayFilterItems() {
    static const QStringList items = {QStringLiteral("Tümü"), QStringLiteral("İşe Gelmediği Günler"),
                                      QStringLiteral("Geç Kaldığı Günler"), QStringLiteral("Erken Çıktığı Günler"),
                                      QStringLiteral("İşe Geldiği Günler")};
    return items;
}

// Three of the filters are conditions in the SQL, where a NULL figure fails the test and drops the
// day. CameToWork can't be read from PUANTAJ columns this way and is applied row by row from the
// passes.
std::vector<Day> days(db::Connection& db, const QString& card, const Range& r, DayFilter f,
                      const std::vector<db::payroll::Field>& fields) {
    const QStringList hours = db::payroll::columnsNamed("SAAT", fields);
    QStringList columns = {QStringLiteral("TARIH")};
    columns << hours;
    for (const char* c : kFigureColumns) columns << QLatin1String(c);
    columns << QStringLiteral("SSKD");
    QString where = QStringLiteral(" where PKNO = ? and TARIH between ? and ?");
    switch (f) {
    case DayFilter::All:
    case DayFilter::CameToWork: break;
    case DayFilter::Absent: where += QStringLiteral(" and DEVAMSIZLIKD > 0"); break;
    case DayFilter::Late: where += QStringLiteral(" and GECD > 0"); break;
    case DayFilter::LeftEarly: where += QStringLiteral(" and ERKEND > 0"); break;
    }
    // The days with a pass, from the person's own pairs.
    QSet<qint64> passDays;
    if (f == DayFilter::CameToWork)
        for (const Pass& p : passes(db, card, r)) {
            // Both ends of a pair count: an entry on 5 March at 22:00 with an exit on 6 March at
            // 06:00 marks both days. Dates outside the range may get into the set too, but do no
            // harm, as the query returns only days within it.
            if (p.entryDate.isValid()) passDays.insert(p.entryDate.toJulianDay());
            if (p.exitDate.isValid()) passDays.insert(p.exitDate.toJulianDay());
        }
    std::vector<Day> out;
    for (const db::Row& row : readPlanned(
             db,
             QStringLiteral("select ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" from PUANTAJ") + where,
             QStringLiteral("PLAN (PUANTAJ INDEX (PUANTAJ_PKNO_TARIH))"), {card, r.from, r.to})) {
        Day d;
        d.day = row.date("TARIH");
        // Only days that have a timesheet row can appear; a pass on a day without one adds
        // nothing.
        if (f == DayFilter::CameToWork && !passDays.contains(d.day.toJulianDay())) continue;
        for (const QString& h : hours) d.fieldHours << row[h].toString();
        for (const char* c : kFigureColumns) d.figures << row.text(c);
        d.ssk = row["SSKD"].optInt();
        out.push_back(std::move(d));
    }
    std::stable_sort(out.begin(), out.end(), [](const Day& a, const Day& b) { return a.day < b.day; });
    return out;
}

// ---- period totals ----

std::optional<db::Row> periodTotals(db::Connection& db, const QString& card, const QDate& start, const QDate& end) {
    // Checked first because the query compares for equality with both dates, and an invalid date
    // can't name a period.
    if (!start.isValid() || !end.isValid()) return std::nullopt;
    std::vector<db::Row> rows =
        readPlanned(db, QStringLiteral("select * from UCRETLER where PKNO = ? and BASTAR = ? and BITTAR = ?"),
                    QStringLiteral("PLAN (UCRETLER INDEX (UCRETLER_DONEM))"), {card, start, end});
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

// ---- report data sets ----

report::DataSet personSet(db::Connection& db, const QString& card) {
    // Left joins keep the person's row when a code is empty or has no match; only that name is
    // then NULL. The coalesce matters because joining text with NULL gives NULL, which would lose
    // the first name of a person without a surname.
    return report::DataSet::fromQuery(
        db,
        QStringLiteral("select K.*, K.AD || ' ' || coalesce(K.SOYAD, '') as ADSOYAD, G.AD as GRUPAD, B.AD as BOLUMAD,"
                       " D.AD as DURUMAD, S.AD as SERVISAD, V.AD as GOREVAD, F.AD as SIRKETAD from KIMLIK K"
                       " left join GRUP G on G.KOD = K.GRUP left join BOLUM B on B.KOD = K.BOLUM"
                       " left join DURUM D on D.KOD = K.DURUM left join SERVIS S on S.KOD = K.SERVIS"
                       " left join GOREV V on V.KOD = K.GOREV left join FIRMA F on F.KOD = K.SIRKET"
                       " where K.PKNO = ?"),
        {card});
}

report::DataSet timesheetSet(db::Connection& db, const QString& card, const Range& r,
                             const std::vector<db::payroll::Field>& fields) {
    const QString sql = QStringLiteral("select * from PUANTAJ where PKNO = ? and TARIH between ? and ?");
    db::Statement& s =
        db::indexedStatement(db, sql + QStringLiteral(" PLAN (PUANTAJ INDEX (PUANTAJ_PKNO_TARIH))"), sql);
    db::Transaction tr = db.begin(db::Transaction::ReadOnly);
    std::vector<db::Row> rows = s.selectAll(tr, {card, r.from, r.to});
    tr.commit();
    std::stable_sort(rows.begin(), rows.end(),
                     [](const db::Row& a, const db::Row& b) { return a.date("TARIH") < b.date("TARIH"); });
    // The column names come from the statement, as select * takes whatever PUANTAJ holds. ALANLAR
    // is appended last, so the values copied by index from the row line up with their columns and
    // the joined text closes each row.
    QStringList columns = report::DataSet::numberRepeats(s.columnNames());
    columns << QStringLiteral("ALANLAR");
    report::DataSet out(columns);
    const QStringList hours = db::payroll::columnsNamed("SAAT", fields);
    for (const db::Row& row : rows) {
        std::vector<db::Value> values;
        values.reserve(size_t(columns.size()));
        for (int i = 0; i < row.size(); ++i) values.push_back(row.at(i));
        QStringList worked;
        // hours[k] must be the column of fields[k], so this relies on columnsNamed giving one name
        // per field in field order. Blank and 00:00 hours are left out of the text, and a field
        // without a short name shows its full name.
        for (size_t k = 0; k < fields.size(); ++k) {
            const QString h = row[hours[int(k)]].toString().trimmed();
            if (!h.isEmpty() && h != QLatin1String("00:00"))
                worked << (fields[k].shortName.isEmpty() ? fields[k].name : fields[k].shortName) + QLatin1Char(' ') + h;
        }
        values.emplace_back(worked.join(QStringLiteral("  ")));
        out.addRow(std::move(values));
    }
    return out;
}

// Matches both period dates exactly, so a range that is no stored period gives an empty set, and
// fieldsSet then gives no rows either. Each part of NET is coalesced on its own: 1000 and NULL
// give 1000, where a plain sum would give NULL.
report::DataSet totalsSet(db::Connection& db, const QString& card, const Range& r) {
    report::DataSet rows = report::DataSet::fromQuery(
        db,
        QStringLiteral("select U.*, coalesce(U.NCKALAN, 0) + coalesce(U.FMKALAN, 0) as NET from UCRETLER U"
                       " where U.PKNO = ? and U.BASTAR = ? and U.BITTAR = ?"),
        {card, r.from, r.to});
    return rows;
}

// Works from the first row of the set made by totalsSet and doesn't touch the database.
report::DataSet fieldsSet(const report::DataSet& totals, const std::vector<db::payroll::Field>& fields) {
    report::DataSet out({QStringLiteral("ALANKOD"), QStringLiteral("ALANAD"), QStringLiteral("ALANGUN"),
                         QStringLiteral("ALANSAAT"), QStringLiteral("ALANUCRET")});
    if (totals.rowCount() == 0) return out;
    // A field whose column is absent from the totals gets an empty value instead of an index of -1
    // being used.
    const auto value = [&](const QString& column) {
        const int c = totals.columnIndex(column);
        return c < 0 ? db::Value() : totals.value(0, c);
    };
    for (const db::payroll::Field& f : fields) {
        const QString k = QString::number(f.code);
        // The field code forms the column names: code 3 reads GUN3, SAAT3 and UCRET3. Fields of
        // kind M get no day count, whatever the row holds.
        out.addRow({f.code, f.name, f.kind == QLatin1String("M") ? db::Value() : value(QStringLiteral("GUN") + k),
                    value(QStringLiteral("SAAT") + k), value(QStringLiteral("UCRET") + k)});
    }
    return out;
}

report::DataSet passesSet(const std::vector<Pass>& rows) {
    // Values are matched to columns by position, so this list and the addRow call below must
    // change together. The numeric minutes stand at the end, after the texts of both halves.
    report::DataSet out({QStringLiteral("PKNO"), QStringLiteral("SIRA"), QStringLiteral("GTARIH"),
                         QStringLiteral("GSAAT"), QStringLiteral("GTUR"), QStringLiteral("TUS1"),
                         QStringLiteral("CTARIH"), QStringLiteral("CSAAT"), QStringLiteral("CTUR"),
                         QStringLiteral("TUS2"), QStringLiteral("GDAKIKA"), QStringLiteral("CDAKIKA")});
    for (const Pass& p : rows)
        out.addRow({p.card, p.sira, p.entryDate, p.entryTime, p.entryKind, p.entryKey, p.exitDate, p.exitTime,
                    p.exitKind, p.exitKey, p.entryMinute, p.exitMinute});
    return out;
}

report::DataSet leavesSet(const std::vector<Leave>& rows) {
    report::DataSet out({QStringLiteral("SIRA"), QStringLiteral("TARIH"), QStringLiteral("BASSAAT"),
                         QStringLiteral("BITSAAT"), QStringLiteral("SURESAAT"), QStringLiteral("TIP"),
                         QStringLiteral("MAZERET")});
    for (const Leave& l : rows) out.addRow({l.sira, l.day, l.start, l.end, l.duration, l.kind, l.excuse});
    return out;
}

report::DataSet extrasSet(const std::vector<Extra>& rows) {
    // TUR isn't an AVANS column: it carries the type name that extrasIn looked up, next to the
    // bare code in TURKOD.
    report::DataSet out({QStringLiteral("KOD"), QStringLiteral("TARIH"), QStringLiteral("VTARIH"),
                         QStringLiteral("TURKOD"), QStringLiteral("TUR"), QStringLiteral("MIKTAR")});
    for (const Extra& e : rows) out.addRow({e.code, e.day, e.issued, e.type, e.typeName, e.amount});
    return out;
}

}  // namespace personfile
