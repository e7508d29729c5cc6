/*
 * Reads and writes user rows and decides whether what was typed may be stored. The plain reads and
 * writes build their SQL from one fixed list of permission columns, whose order has to be the same
 * in the column text and in the bound values. The checked steps sit on top: they trim the name,
 * test the typed fields, ask the database about the name and only then write. A refusal goes back
 * as a value, while a database error other than a duplicate key is thrown on to the caller.
 */
#include "UserAccounts.h"

#include "app/core/PasswordHash.h"
#include "app/core/Users.h"
#include "data/DbError.h"

#include <QStringList>

namespace UserAccounts {

namespace {

// The permission columns come from the program's fixed list, never from outside.
QString rightColumns() { return Users::permissionKeys().join(QStringLiteral(", ")); }

// The where text is put in as SQL, so callers pass fixed text with a ? and hand the value over
// separately. An empty where selects every row.
QString selectText(const QString& where) {
    return QStringLiteral("select KAD, USERNAME, USERSURNAME, %1 from KULLANICI %2 order by KAD")
        .arg(rightColumns(), where);
}

Account fromRow(const db::Row& r) {
    Account a{r.text("KAD"), r.text("USERNAME"), r.text("USERSURNAME"), {}};
    // Only -1 grants a right; any other number reads as not allowed.
    for (const QString& key : Users::permissionKeys()) a.rights[key] = r[key].toInt() == -1;
    return a;
}

// Appends one value per permission column in list order, -1 or 0. A right missing from the map is
// bound as 0, so the number of values still matches the number of columns.
void bindRights(db::Params& p, const Account& a) {
    for (const QString& key : Users::permissionKeys()) p.emplace_back(a.right(key) ? -1 : 0);
}

// Empty names are kept as NULL, as the database held them before.
db::Value optionalText(const QString& s) { return s.isEmpty() ? db::Value() : db::Value(s); }

}  // namespace

bool Account::right(const QString& key) const {
    // find is used because the map is const here, and a lookup must not add the missing key.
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

// Leaving out `except` lets a user be saved under an unchanged name without clashing with their
// own row.
bool nameTaken(db::Connection& db, const QString& name, const QString& except) {
    return db.selectOne(QStringLiteral("select KAD from KULLANICI where KAD = ? and KAD <> ?"), {name, except})
        .has_value();
}

// Writes without any checks; a name already in use surfaces as a DbError from the database.
void add(db::Connection& db, const Account& a, const QString& password) {
    QStringList marks;
    // One mark per permission column. With three columns the statement has 4 + 3 marks, and p
    // holds four fixed values followed by three rights.
    for (int i = 0; i < Users::permissionKeys().size(); ++i) marks << QStringLiteral("?");
    db::Params p{a.name, PasswordHash::hash(password), optionalText(a.firstName), optionalText(a.surname)};
    bindRights(p, a);
    db.execute(QStringLiteral("insert into KULLANICI (KAD, PASS, USERNAME, USERSURNAME, %1) values (?, ?, ?, ?, %2)")
                   .arg(rightColumns(), marks.join(QStringLiteral(", "))),
               p);
}

// The SET list and the parameters grow side by side, so each optional part must add to both in the
// same order. With a password and rights the order is name, first name, surname, hash, rights, and
// last the current name.
void change(db::Connection& db, const QString& currentName, const Account& a, const QString& password,
            bool withRights) {
    QString sets = QStringLiteral("KAD = ?, USERNAME = ?, USERSURNAME = ?");
    db::Params p{a.name, optionalText(a.firstName), optionalText(a.surname)};
    if (!password.isEmpty()) {
        sets += QStringLiteral(", PASS = ?");
        p.push_back(PasswordHash::hash(password));
    }
    if (withRights) {
        for (const QString& key : Users::permissionKeys()) sets += QStringLiteral(", %1 = ?").arg(key);
        bindRights(p, a);
    }
    // The name for the where clause has to come last, because its mark stands after all those of
    // the SET list.
    p.push_back(currentName);
    db.execute(QStringLiteral("update KULLANICI set %1 where KAD = ?").arg(sets), p);
}

void remove(db::Connection& db, const QString& name) {
    db.execute(QStringLiteral("delete from KULLANICI where KAD = ?"), {name});
}

namespace {

const QString kWarning = QStringLiteral("Uyarı");
const QString kClashTitle = QStringLiteral("Alan Çakışması");

Refusal clash() {
    return {
        kClashTitle,
        QStringLiteral("Girmiş olduğunuz kullanıcı adı daha önce tanımlanmış. Lütfen kullanıcı adını değiştirin..!"),
        Name};
}

// Both password boxes left empty keep the stored password when keeping is allowed.
bool keepsPassword(const QString& password, const QString& confirm) {
    return password.isEmpty() && confirm.trimmed().isEmpty();
}

// Returns the first problem found, or nothing when the input may be stored. The name is expected
// to be trimmed already, so a name of blanks only arrives here empty and is refused.
Check checkTyped(const Account& a, const QString& password, const QString& confirm, bool mayKeepPassword) {
    if (a.name.isEmpty())
        return Refusal{titles::kMissing,
                       QStringLiteral("Kullanıcı adı alanını boş bırakamazsınız. Lütfen bir kullanıcı adı giriniz..!"),
                       Name};
    // This has to come before the empty-password test, which would otherwise refuse every change
    // that leaves the password alone. An empty password with a filled confirmation does not count
    // as keeping and is refused just below.
    if (mayKeepPassword && keepsPassword(password, confirm)) return std::nullopt;
    if (password.isEmpty())
        return Refusal{titles::kMissing, QStringLiteral("Parolayı boş bırakamazsınız. Lütfen bir parola giriniz..!"),
                       Password};
    if (password.trimmed() != confirm.trimmed())
        return Refusal{
            titles::kMissing,
            QStringLiteral("Girmiş olduğunuz parolayla onay parolası farklı. Lütfen parolayı tekrarlayınız..!"),
            Password};
    // Both limits are allowed lengths: 8 and 128 characters pass, 7 and 129 are refused. Blanks at
    // the ends count towards the length.
    if (password.size() < kMinPasswordLength || password.size() > kMaxPasswordLength)
        return Refusal{
            titles::kMissing,
            QStringLiteral("Parola en az %1, en çok %2 karakter olmalıdır. Lütfen başka bir parola giriniz..!")
                .arg(kMinPasswordLength)
                .arg(kMaxPasswordLength),
            Password};
    return std::nullopt;
}

}  // namespace

// Input problems are found before the database is asked. The name query gives the usual clash
// message; the catch below covers the moment between that query and the insert.
Check addChecked(db::Connection& db, const Account& typed, const QString& password, const QString& confirm) {
    Account a = typed;
    a.name = a.name.trimmed();
    if (Check refused = checkTyped(a, password, confirm, false)) return refused;
    if (nameTaken(db, a.name)) return clash();
    try {
        add(db, a, password);
    } catch (const db::DbError& e) {
        // Another workstation took the name in the meantime.
        if (!e.isDuplicateKey()) throw;
        return clash();
    }
    return std::nullopt;
}

// Works like addChecked, but the row is found by currentName and the typed name may be a new one.
Check changeChecked(db::Connection& db, const QString& currentName, const Account& typed, const QString& password,
                    const QString& confirm, bool byAdmin) {
    Account a = typed;
    a.name = a.name.trimmed();
    if (Check refused = checkTyped(a, password, confirm, true)) return refused;
    // The comparison is exact, so a mere change of letter case is refused too. Blanks around the
    // name do no harm, since they were trimmed above.
    if (currentName == Users::kAdmin && a.name != Users::kAdmin)
        return Refusal{kWarning,
                       QStringLiteral("ADMIN kullanıcısının adı değiştirilemez. Bütün yetkiler bu kullanıcıdadır."),
                       Name};
    if (nameTaken(db, a.name, currentName)) return clash();
    try {
        // change reads an empty password as "leave the stored hash", so the kept case is passed on
        // in that form.
        change(db, currentName, a, keepsPassword(password, confirm) ? QString() : password, byAdmin);
    } catch (const db::DbError& e) {
        // The name may have been taken between the query and the update; any other database error
        // is not a matter of the typed input and goes on to the caller.
        if (!e.isDuplicateKey()) throw;
        return clash();
    }
    return std::nullopt;
}

// Only gives the verdict and deletes nothing. remove does not ask it, so the caller has to do so
// first.
Check checkRemove(const QString& name) {
    if (name == Users::kAdmin)
        return Refusal{kWarning, QStringLiteral("ADMIN kullanıcısı silinemez. Bütün yetkiler bu kullanıcıdadır."),
                       NoField};
    return std::nullopt;
}

}  // namespace UserAccounts
