#pragma once
// Companies (FIRMA). At most one is the default company (AKTIF "*"), shown in the
// main window's status bar and proposed by the other windows.

#include "app/core/Refusal.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace db {
class Connection;
}

namespace companies {

struct Company {
    QString name;
    QString address;
    QString phone1;
    QString phone2;
    QString fax;
    QString province;
    QString district;
    QString socialSecurityNumber;
    bool isDefault = false;
    int code = 0;  // KOD: given on saving
};

// Every company name, in code order.
QStringList names(db::Connection& db);
// The default company's name; empty when no company is the default.
QString defaultName(db::Connection& db);
// "Firma : " + the default company's name: the text of status-bar panel 2.
QString statusText(db::Connection& db);
std::optional<Company> byName(db::Connection& db, const QString& name);

// A new company with the highest code + 1; when it is the default, the mark leaves
// every other company in the same step.
Check add(db::Connection& db, const Company& c);
// Changes the company loaded under loadedName (its name included).
Check change(db::Connection& db, const QString& loadedName, const Company& c);
void removeNamed(db::Connection& db, const QString& name);
void removeAll(db::Connection& db);

}  // namespace companies
