/*
 * Keeps the columns of PUANTAJ and UCRETLER in step with the rows of BORDRO. A row's KOD becomes
 * the suffix of six column names. Adding or removing a field changes the row and the columns in
 * separate steps, so their order decides what remains after a failure. The column lists read no
 * database: they are built from the fields the caller has loaded, which must be loaded again after
 * a field is added or removed.
 */
#include "PayrollColumns.h"

#include "Connection.h"

namespace db::payroll {

namespace {

// The names are unquoted, so the server stores them in upper case: for k = 3, Saat3 becomes SAAT3,
// the spelling the column lists use. dropStatements must name the same six columns.
QStringList addStatements(int k) {
    const QString n = QString::number(k);
    return {
        QStringLiteral("Alter Table Puantaj Add Saat%1 VARCHAR(5) CHARACTER SET WIN1254;").arg(n),
        QStringLiteral("Alter Table Puantaj Add Dakika%1 Integer;").arg(n),
        QStringLiteral("Alter Table Ucretler Add Saat%1 VARCHAR(7) CHARACTER SET WIN1254;").arg(n),
        QStringLiteral("Alter Table Ucretler Add Gun%1 Double Precision;").arg(n),
        QStringLiteral("Alter Table Ucretler Add Ucret%1 Double Precision;").arg(n),
        QStringLiteral("Alter Table PUANTAJ Add GUN%1 SMALLINT;").arg(n),
    };
}

QStringList dropStatements(int k) {
    const QString n = QString::number(k);
    return {
        QStringLiteral("Alter Table Puantaj Drop Saat%1").arg(n),
        QStringLiteral("Alter Table Puantaj Drop Dakika%1").arg(n),
        QStringLiteral("Alter Table Ucretler Drop Saat%1").arg(n),
        QStringLiteral("Alter Table Ucretler Drop Gun%1").arg(n),
        QStringLiteral("Alter Table Ucretler Drop Ucret%1").arg(n),
        QStringLiteral("Alter Table PUANTAJ Drop GUN%1").arg(n),
    };
}

// Each statement on its own, all in one transaction committed at the end.
void runSchemaChange(Connection& db, const QStringList& statements) {
    // Needed before the change as well: a statement still prepared on these tables can make the
    // server refuse to alter them as in use.
    db.clearStatements();
    // If a statement fails, the exception leaves before the commit and the transaction rolls back,
    // so none of the six changes stays.
    Transaction tr = db.begin();
    for (QString sql : statements) {
        // The texts for adding end in a semicolon and those for dropping do not; both are prepared
        // without one.
        if (sql.endsWith(QLatin1Char(';'))) sql.chop(1);
        Statement s(db.handle(), sql, &tr);
        s.execute(tr);
    }
    tr.commit();
    db.clearStatements();  // statements prepared before see the old columns
}

}  // namespace

std::vector<Field> fields(Connection& db) {
    std::vector<Field> out;
    for (const Row& r : db.select(QStringLiteral("select KOD, AD, KAD, BKOD, CARPAN, CALAN from BORDRO order by KOD")))
        out.push_back(
            {r.integer("KOD"), r.text("AD"), r.text("KAD"), r.text("BKOD"), r.integer("CARPAN"), r.integer("CALAN")});
    return out;
}

void addFieldColumns(Connection& db, int code) { runSchemaChange(db, addStatements(code)); }

void addField(Connection& db, const Field& f) {
    db.execute(QStringLiteral("insert into BORDRO (KOD, AD, KAD, BKOD, CARPAN, CALAN) values (?, ?, ?, ?, ?, ?)"),
               {f.code, f.name, f.shortName, f.kind, f.premium, f.wageBasis});
    try {
        addFieldColumns(db, f.code);
    } catch (const DbError&) {
        // The schema change has rolled back by now, so only the row is left to undo.
        db.execute(QStringLiteral("delete from bordro where kod=?"), {f.code});
        throw;
    }
}

void removeField(Connection& db, int code) {
    // Columns first: when the server refuses to drop them, the exception leaves the BORDRO row in
    // place, still matching its columns.
    runSchemaChange(db, dropStatements(code));
    db.execute(QStringLiteral("delete from bordro where kod=?"), {code});
}

QStringList columnsNamed(const char* prefix, const std::vector<Field>& fields) {
    QStringList out;
    for (const Field& f : fields) out << QLatin1String(prefix) + QString::number(f.code);
    return out;
}

QStringList puantajColumns(const std::vector<Field>& fields) {
    QStringList out;
    for (const Field& f : fields) {
        const QString n = QString::number(f.code);
        out << QStringLiteral("SAAT") + n << QStringLiteral("DAKIKA") + n << QStringLiteral("GUN") + n;
    }
    return out;
}

QStringList ucretlerColumns(const std::vector<Field>& fields) {
    QStringList out;
    for (const Field& f : fields) {
        const QString n = QString::number(f.code);
        out << QStringLiteral("SAAT") + n << QStringLiteral("UCRET") + n << QStringLiteral("GUN") + n;
    }
    return out;
}

}  // namespace db::payroll
