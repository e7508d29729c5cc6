/*
 * Checks login names, passwords and permissions, the last two against the KULLANICI table.
 * checkLogin() settles who the user is; allowed() takes the name as given and looks only at the
 * permission column, so it needs a name that has already passed the login.
 */
#include "Users.h"

#include "Cp1254.h"
#include <algorithm>

#include "PasswordHash.h"

namespace Users {

const QStringList& permissionKeys() {
    static const QStringList keys = {QStringLiteral("PERBILGI"), QStringLiteral("GIRCIK"), QStringLiteral("PUANTAJ"),
                                     QStringLiteral("SGBA"),     QStringLiteral("IZIN"),   QStringLiteral("EKKK"),
                                     QStringLiteral("RAPOR"),    QStringLiteral("YPLAN"),  QStringLiteral("GRUP"),
                                     QStringLiteral("CS"),       QStringLiteral("BORDRO"), QStringLiteral("TABLO")};
    return keys;
}

QString loginNameProblem(const QString& name) {
    // Has to come first: front() and back() below need at least one character.
    if (name.isEmpty()) return QStringLiteral("Kullanıcı adı boş olamaz.");
    if (name.size() > kNameLength) return QStringLiteral("Kullanıcı adı en çok %1 karakter olabilir.").arg(kNameLength);
    if (name.front().isSpace() || name.back().isSpace())
        return QStringLiteral("Kullanıcı adının başında ve sonunda boşluk olamaz.");
    const QString forbidden = QStringLiteral("\\/:*?\"<>|'");
    const bool badCharacter = std::any_of(name.begin(), name.end(), [&](QChar c) {
        // Format characters such as the zero-width joiner are invisible and would let two
        // different names look the same.
        return c.unicode() < 32 || c.category() == QChar::Other_Format || forbidden.contains(c);
    });
    if (badCharacter || name.startsWith(QLatin1Char('.')) || !cp1254::canEncode(name))
        return QStringLiteral(
            "Kullanıcı adında \\ / : * ? \" < > | ' karakterleri, Türkçe alfabe dışındaki harfler ve "
            "baştaki nokta kullanılamaz.");
    return {};
}

bool checkLogin(db::Connection& db, const QString& user, const QString& password) {
    // The database compares names without trailing blanks: "ADMIN " must not be ADMIN.
    // A name longer than the column is no user (and never a database error).
    if (user.isEmpty() || user.size() > kNameLength || user != user.trimmed()) return false;
    auto row = db.selectOne(QStringLiteral("select KAD, PASS from KULLANICI where KAD = ?"), {user});
    // The name is compared again, exactly, because the database can match more loosely; the hash
    // is checked only for a row that passes.
    return row && row->text("KAD") == user && PasswordHash::verify(row->text("PASS"), password);
}

bool allowed(db::Connection& db, const QString& user, const QString& key) {
    // Tested before the key, so ADMIN needs no query, and an unknown key shows up only under
    // another login, where it throws.
    if (user == kAdmin) return true;
    if (!permissionKeys().contains(key)) throw db::DbError(QStringLiteral("Bilinmeyen yetki: %1").arg(key));
    // The column name comes from the fixed list above, never from outside.
    auto row = db.selectOne(QStringLiteral("select KAD from KULLANICI where KAD = ? and %1 = -1").arg(key), {user});
    return row.has_value();
}

}  // namespace Users
