/*
 * Tries the planned text first; on any DbError it uses the plain one, whose failure passes on.
 */
#include "IndexedStatement.h"

namespace db {

db::Statement& indexedStatement(db::Connection& db, const QString& planned, const QString& plain) {
    try {
        return db.statement(planned);
    } catch (const db::DbError&) {
        return db.statement(plain);
    }
}

}  // namespace db
