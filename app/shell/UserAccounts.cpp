#include "UserAccounts.h"

#include "app/core/PasswordHash.h"
#include "app/core/Users.h"

#include <QStringList>

namespace UserAccounts {

namespace {

// The permission columns come from the program's fixed list, never from outside.
QString rightColumns() { return Users::permissionKeys().join(QStringLiteral(", ")); }

QString selectText(const QString& where) {
    return QStringLiteral("select KAD, USERNAME, USERSURNAME, %1 from KULLANICI %2 order by KAD")
        .arg(rightColumns(), where);
}

Account fromRow(const db::Row& r) {
    Account a{r.text("KAD"), r.text("USERNAME"), r.text("USERSURNAME"), {}};
    for (const QString& key : Users::permissionKeys()) a.rights[key] = r[key].toInt() == -1;
    return a;
}

void bindRights(db::Params& p, const Account& a) {
    for (const QString& key : Users::permissionKeys()) p.push_back(a.right(key) ? -1 : 0);
}

// Empty names are kept as NULL, as the database held them before.
db::Value optionalText(const QString& s) { return s.isEmpty() ? db::Value() : db::Value(s); }

}  // namespace

bool Account::right(const QString& key) const {
    auto it = rights.find(key);
    return it != rights.end() && it->second;
}

std::vector<Account> visibleTo(db::Connection& db, const QString& currentUser) {
    std::vector<Account> out;
    const auto rows = currentUser == Users::kAdmin
                          ? db.select(selectText({}))
                          : db.select(selectText(QStringLiteral("where KAD = ?")), {currentUser});
    for (const db::Row& r : rows) out.push_back(fromRow(r));
    return out;
}

std::optional<Account> find(db::Connection& db, const QString& name) {
    auto row = db.selectOne(selectText(QStringLiteral("where KAD = ?")), {name});
    if (!row) return std::nullopt;
    return fromRow(*row);
}

bool nameTaken(db::Connection& db, const QString& name, const QString& except) {
    return db.selectOne(QStringLiteral("select KAD from KULLANICI where KAD = ? and KAD <> ?"), {name, except})
        .has_value();
}

void add(db::Connection& db, const Account& a, const QString& password) {
    QStringList marks;
    for (int i = 0; i < Users::permissionKeys().size(); ++i) marks << QStringLiteral("?");
    db::Params p{a.name, PasswordHash::hash(password), optionalText(a.firstName), optionalText(a.surname)};
    bindRights(p, a);
    db.execute(QStringLiteral("insert into KULLANICI (KAD, PASS, USERNAME, USERSURNAME, %1) values (?, ?, ?, ?, %2)")
                   .arg(rightColumns(), marks.join(QStringLiteral(", "))),
               p);
}

void change(db::Connection& db, const QString& currentName, const Account& a, const QString& password,
            bool withRights) {
    QString sets = QStringLiteral("KAD = ?, PASS = ?, USERNAME = ?, USERSURNAME = ?");
    db::Params p{a.name, PasswordHash::hash(password), optionalText(a.firstName), optionalText(a.surname)};
    if (withRights) {
        for (const QString& key : Users::permissionKeys()) sets += QStringLiteral(", %1 = ?").arg(key);
        bindRights(p, a);
    }
    p.push_back(currentName);
    db.execute(QStringLiteral("update KULLANICI set %1 where KAD = ?").arg(sets), p);
}

void remove(db::Connection& db, const QString& name) {
    db.execute(QStringLiteral("delete from KULLANICI where KAD = ?"), {name});
}

}  // namespace UserAccounts
