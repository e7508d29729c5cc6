/*
 * Counts the persons that refer to a code table's rows, words the delete questions from that
 * count, and deletes rows together with the references to them. The caller passes the count on to
 * the question, so counting, asking and deleting are separate steps.
 */
#include "CodeUse.h"

#include "data/Connection.h"

namespace codes {

namespace {

// The person column of a code table is named as the table; both are the program's own.
QString sql(const char* text, const Table& t) { return QString::fromLatin1(text).arg(QLatin1String(t.table)); }

}  // namespace

// The code is looked for in the KIMLIK column that bears the table's own name, such as BOLUM = 3
// for department 3.
int personsUsing(db::Connection& db, const Table& t, int code) {
    const auto row = db.selectOne(sql("select count(*) from KIMLIK where %1 = ?", t), {code});
    return row ? row->at(0).toInt() : 0;
}

QString removeQuestion(const Table& t, int persons) {
    // With 3 persons the text is a sentence naming 3, a line break, then the table's own question;
    // with 0 it is that question alone.
    if (persons <= 0) return t.deleteOne;
    return QStringLiteral("Bu kaydı %1 personel kullanıyor; silinirse bu personelin kayıtlarından da kaldırılacak.\n")
               .arg(persons) +
           t.deleteOne;
}

// Counts persons with a non-null column, whether or not a row with that code still exists.
int personsUsingAny(db::Connection& db, const Table& t) {
    const auto row = db.selectOne(sql("select count(*) from KIMLIK where %1 is not null", t));
    return row ? row->at(0).toInt() : 0;
}

QString removeAllQuestion(const Table& t, int persons) {
    if (persons <= 0) return t.deleteAll;
    return QStringLiteral(
               "Bu kayıtları %1 personel kullanıyor; silinirlerse bu personelin kayıtlarından da kaldırılacak.\n")
               .arg(persons) +
           t.deleteAll;
}

void removeAllClearingPersons(db::Connection& db, const Table& t) {
    db::Transaction tr = db.begin();
    // The single argument fills both places of %1. Persons without a code are left out of the
    // update.
    db.statement(sql("update KIMLIK set %1 = null where %1 is not null", t)).execute(tr);
    db.statement(sql("delete from %1", t)).execute(tr);
    tr.commit();
}

void removeClearingPersons(db::Connection& db, const Table& t, int code) {
    db::Transaction tr = db.begin();
    // Matches the persons at the moment of deletion, so it does not depend on the count shown
    // earlier.
    db.statement(sql("update KIMLIK set %1 = null where %1 = ?", t)).execute(tr, {code});
    db.statement(sql("delete from %1 where KOD = ?", t)).execute(tr, {code});
    tr.commit();
}

}  // namespace codes
