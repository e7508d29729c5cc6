#pragma once
// The columns every payroll field (a BORDRO row) owns in PUANTAJ and UCRETLER, and the
// column lists that the timesheet and payroll statements build from the current fields.
// Column names are made only from integer codes.

#include <QString>
#include <QStringList>

#include <vector>

namespace db {

class Connection;

namespace payroll {

struct Field {
    int code;
    QString name;       // AD
    QString shortName;  // KAD
    QString kind;       // BKOD: "N", "M" or "B"
    int premium;        // CARPAN
    int wageBasis;      // CALAN
};

// The current payroll fields in KOD order.
std::vector<Field> fields(Connection& db);

// Stores the BORDRO row, then adds its six columns in one transaction committed at
// the end. When the server refuses the columns, the row is taken out again and the
// server's error is passed on: BORDRO stays as it was.
void addField(Connection& db, const Field& field);
// The six columns alone, for a row already stored.
void addFieldColumns(Connection& db, int code);
// Drops the six columns of field k and commits; then deletes the BORDRO row.
void removeField(Connection& db, int code);

// Column lists in the fields' order, e.g. {"SAAT1", "DAKIKA1", "GUN1", "SAAT2", ...}.
QStringList puantajColumns(const std::vector<Field>& fields);   // SAATk, DAKIKAk, GUNk
QStringList ucretlerColumns(const std::vector<Field>& fields);  // SAATk, UCRETk, GUNk
// Names of one kind for every field, e.g. columnsNamed("DAKIKA", f) = DAKIKA1, DAKIKA2...
QStringList columnsNamed(const char* prefix, const std::vector<Field>& fields);

}  // namespace payroll
}  // namespace db
