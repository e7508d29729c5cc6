#include "SchemaUpgrade.h"

#include "Connection.h"
#include "Transaction.h"

namespace db::schema {

namespace {

struct Step {
    const char* kind;  // "table", "index" or "constraint": what the name is; "rows": a change of
                       // rows made while the index of that name does not exist yet; "drop": an
                       // index of older databases, dropped while it exists
    const char* name;
    const char* ddl;
};

// In the order they are applied; a later step may rely on an earlier one.
const Step kSteps[] = {
    // The run locks: one row per kind of run (see RunLock).
    {"table", "CALISMAKILIDI",
     "CREATE TABLE CALISMAKILIDI (AD VARCHAR(31) NOT NULL, CONSTRAINT PK_CALISMAKILIDI PRIMARY KEY (AD))"},
    // One wage row per person and period. Two monthly runs at once could store a
    // person's period twice in an older database: the copies are the same run's
    // result, so one of each is kept (the monthly run replaces it anyway).
    {"rows", "UCRETLER_DONEM",
     "DELETE FROM UCRETLER U WHERE EXISTS (SELECT 1 FROM UCRETLER V WHERE V.PKNO = U.PKNO AND V.BASTAR = U.BASTAR"
     " AND V.BITTAR = U.BITTAR AND V.RDB$DB_KEY > U.RDB$DB_KEY)"},
    {"index", "UCRETLER_DONEM", "CREATE UNIQUE INDEX UCRETLER_DONEM ON UCRETLER (PKNO, BASTAR, BITTAR)"},
    // Every terminal pass an import accepted, as it was read: a pass found here is a
    // repeat before any rounding (see terminal/KeptPasses.h).
    {"table", "AKTARILANGECIS",
     "CREATE TABLE AKTARILANGECIS (PKNO VARCHAR(5) NOT NULL, TARIH DATE NOT NULL, DAKIKA INTEGER NOT NULL,"
     " MKOD VARCHAR(40) NOT NULL, TUS VARCHAR(40) NOT NULL, AKTARIM TIMESTAMP NOT NULL, YDAKIKA INTEGER, SIRA INTEGER)"},
    // The date first: an import writes a few days at a time, so its new keys gather
    // on a few index pages, and it reads the passes of a span of days for everyone.
    {"index", "AKTARILANGECIS_GECIS",
     "CREATE UNIQUE INDEX AKTARILANGECIS_GECIS ON AKTARILANGECIS (TARIH, PKNO, DAKIKA, MKOD, TUS)"},
    // Special cards passed right after a person's repeated pass, whose leave or
    // department change was lost (see terminal/CardPasses.h): the days to look at.
    {"table", "REDDEDILENKART",
     "CREATE TABLE REDDEDILENKART (PKNO VARCHAR(5) NOT NULL, TARIH DATE NOT NULL, DAKIKA INTEGER NOT NULL,"
     " KART VARCHAR(5) NOT NULL, CONSTRAINT PK_REDDEDILENKART PRIMARY KEY (TARIH, PKNO, DAKIKA, KART))"},
    // The timesheet results in date order, read a page at a time along this index
    // instead of sorting every row of the range for each page.
    {"index", "PUANTAJ_TARIH_PKNO", "CREATE INDEX PUANTAJ_TARIH_PKNO ON PUANTAJ (TARIH, PKNO)"},
    // Indexes that the ones above make redundant: every row written paid for them.
    {"drop", "PUANTAJ_TARIH", "DROP INDEX PUANTAJ_TARIH"},
    {"drop", "UCRETLER_PKNO_BASTAR", "DROP INDEX UCRETLER_PKNO_BASTAR"},
};

bool exists(Connection& db, const Step& s) {
    const QString kind = QString::fromLatin1(s.kind);
    QString sql;
    if (kind == QLatin1String("table")) sql = QStringLiteral("select 1 from RDB$RELATIONS where RDB$RELATION_NAME = ?");
    else if (kind == QLatin1String("index") || kind == QLatin1String("rows") || kind == QLatin1String("drop"))
        sql = QStringLiteral("select 1 from RDB$INDICES where RDB$INDEX_NAME = ?");
    else sql = QStringLiteral("select 1 from RDB$RELATION_CONSTRAINTS where RDB$CONSTRAINT_NAME = ?");
    return db.selectOne(sql, {QString::fromLatin1(s.name)}).has_value();
}

}  // namespace

QStringList ownTables() {
    QStringList out;
    for (const Step& s : kSteps)
        if (QLatin1String(s.kind) == QLatin1String("table")) out << QString::fromLatin1(s.name);
    return out;
}

void upgrade(Connection& db) {
    bool changed = false;
    for (const Step& s : kSteps) {
        const bool drop = QLatin1String(s.kind) == QLatin1String("drop");
        if (exists(db, s) != drop) continue;
        changed = true;
        if (!drop) {
            db.execute(QString::fromLatin1(s.ddl));
            continue;
        }
        // An index that another workstation's statement is using stays until a later
        // opening (the program works with it, only a little slower): no waiting for it.
        try {
            Transaction tr = db.begin(Transaction::ReadWrite, 0);
            db.statement(QString::fromLatin1(s.ddl)).execute(tr);
            tr.commit();
        } catch (const DbError&) {}
    }
    if (changed) db.clearStatements();
}

}  // namespace db::schema
