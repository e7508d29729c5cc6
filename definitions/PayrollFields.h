#pragma once
// The payroll fields (BORDRO) as the "Bordro" tab keeps them. Adding a field adds
// its six columns to PUANTAJ and UCRETLER; removing it drops them first.

#include "app/core/Refusal.h"

#include "data/PayrollColumns.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace payrollfields {

// The kinds, in list order, with their letters: "Normal Çalışma (N)" is "N" ...
const QStringList& kindItems();
QString kindLetter(int item);  // "N", "M", "B"; "" for no item
std::optional<int> kindItem(const QString& letter);
// The wage bases, in list order: "Normal Çalışma", "Fazla Mesai".
const QStringList& wageBasisItems();

struct Input {
    QString name;
    QString shortName;
    QString kind;       // "N", "M" or "B"
    int premium = 0;    // percent, 0-999
    QString wageBasis;  // an item of wageBasisItems()
};

// The question asked before a field is removed.
extern const QString kRemoveQuestion;

std::vector<db::payroll::Field> list(db::Connection& db);
// Stores the field under the highest code + 1 with its columns; the server's refusal of
// the columns passes on as db::DbError and leaves BORDRO as it was.
Check add(db::Connection& db, const Input& in);
// Changes the field shown under code (none: no field is shown). The code, and so
// the columns, stay.
Check change(db::Connection& db, std::optional<int> code, const Input& in);
// Drops the field's columns, then its row.
void remove(db::Connection& db, int code);

}  // namespace payrollfields
