#include "Users.h"

#include "PasswordHash.h"

namespace Users {

const QStringList& permissionKeys() {
    static const QStringList keys = {QStringLiteral("PERBILGI"), QStringLiteral("GIRCIK"), QStringLiteral("PUANTAJ"),
                                     QStringLiteral("SGBA"),     QStringLiteral("IZIN"),   QStringLiteral("EKKK"),
                                     QStringLiteral("RAPOR"),    QStringLiteral("YPLAN"),  QStringLiteral("GRUP"),
                                     QStringLiteral("CS"),       QStringLiteral("BORDRO"), QStringLiteral("TABLO")};
    return keys;
}

bool checkLogin(db::Connection& db, const QString& user, const QString& password) {
    auto row = db.selectOne(QStringLiteral("select PASS from KULLANICI where KAD = ?"), {user});
    return row && PasswordHash::verify(row->text("PASS"), password);
}

bool allowed(db::Connection& db, const QString& user, const QString& key) {
    if (user == kAdmin) return true;
    if (!permissionKeys().contains(key)) throw db::DbError(QStringLiteral("Bilinmeyen yetki: %1").arg(key));
    // The column name comes from the fixed list above, never from outside.
    auto row = db.selectOne(QStringLiteral("select KAD from KULLANICI where KAD = ? and %1 = -1").arg(key), {user});
    return row.has_value();
}

}  // namespace Users
