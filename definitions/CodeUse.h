#pragma once
// The persons that carry a code of BOLUM, SERVIS, DURUM or GOREV. A deleted row's
// code is cleared from its persons at once; otherwise the next new row, which may
// take the same code, would gather them.

#include "definitions/CodeTables.h"

namespace codes {

// How many persons (KIMLIK) carry the code.
int personsUsing(db::Connection& db, const Table& t, int code);
// The question before deleting a row: the table's own, led by how many persons use
// the row when any do.
QString removeQuestion(const Table& t, int persons);
// Deletes the row and clears its code from the persons, in one transaction.
void removeClearingPersons(db::Connection& db, const Table& t, int code);

// The same for every row: how many persons carry any code of the table, the question
// before deleting them all, and the delete that clears the codes from the persons.
int personsUsingAny(db::Connection& db, const Table& t);
QString removeAllQuestion(const Table& t, int persons);
void removeAllClearingPersons(db::Connection& db, const Table& t);

}  // namespace codes
