#include "Companies.h"

#include "data/Connection.h"

namespace companies {

namespace {

const QString kEmptyTitle = QStringLiteral("Eksik Alan Adı");
const QString kEmpty = QStringLiteral("Firma adı alanını boş bırakamazsınız..!");
const QString kClash = QStringLiteral("Girmiş olduğunuz firma adı kayıtlı. Lütfen firma adını değiştirin..!");

db::Value mark(bool isDefault) { return isDefault ? db::Value("*") : db::Value(); }

// The two checks of saving and changing; except is the name the change starts from.
Check check(db::Connection& db, db::Transaction& tr, const QString& name, const QString* except) {
    if (name.trimmed().isEmpty()) return Refusal{kEmptyTitle, kEmpty};
    const auto row = except ? db.statement(QStringLiteral("select count(*) from FIRMA where AD = ? and AD <> ?"))
                                  .selectOne(tr, {name, *except})
                            : db.statement(QStringLiteral("select count(*) from FIRMA where AD = ?")).selectOne(tr, {name});
    if (row && row->at(0).toInt() > 0) return Refusal{titles::kNameClash, kClash};
    return std::nullopt;
}

void clearDefault(db::Connection& db, db::Transaction& tr) {
    db.statement(QStringLiteral("update FIRMA set AKTIF = null")).execute(tr);
}

}  // namespace

QStringList names(db::Connection& db) {
    QStringList out;
    for (const db::Row& r : db.select(QStringLiteral("select AD from FIRMA order by KOD"))) out << r.text("AD");
    return out;
}

QString defaultName(db::Connection& db) {
    const auto row = db.selectOne(QStringLiteral("select first 1 AD from FIRMA where AKTIF = '*' order by KOD"));
    return row ? row->text("AD") : QString();
}

QString statusText(db::Connection& db) { return QStringLiteral("Firma : ") + defaultName(db); }

std::optional<Company> byName(db::Connection& db, const QString& name) {
    const auto r = db.selectOne(
        QStringLiteral("select first 1 AD, ADRES, TEL1, TEL2, FAX, IL, ILCE, SSK, AKTIF from FIRMA where AD = ? order by KOD"),
        {name});
    if (!r) return std::nullopt;
    return Company{r->text("AD"), r->text("ADRES"), r->text("TEL1"), r->text("TEL2"), r->text("FAX"),
                   r->text("IL"), r->text("ILCE"), r->text("SSK"), r->text("AKTIF") == QLatin1String("*")};
}

Check add(db::Connection& db, const Company& c) {
    db::Transaction tr = db.begin();
    if (auto refused = check(db, tr, c.name, nullptr)) return refused;
    if (c.isDefault) clearDefault(db, tr);
    const int code = db.nextCode(tr, "FIRMA");
    db.statement(QStringLiteral("insert into FIRMA (KOD, AD, ADRES, TEL1, TEL2, FAX, SSK, AKTIF, IL, ILCE)"
                                " values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
        .execute(tr, {code, c.name, c.address, c.phone1, c.phone2, c.fax, c.socialSecurityNumber, mark(c.isDefault),
                      c.province, c.district});
    tr.commit();
    return std::nullopt;
}

Check change(db::Connection& db, const QString& loadedName, const Company& c) {
    db::Transaction tr = db.begin();
    if (auto refused = check(db, tr, c.name, &loadedName)) return refused;
    if (c.isDefault) clearDefault(db, tr);
    db.statement(QStringLiteral("update FIRMA set AD = ?, ADRES = ?, TEL1 = ?, TEL2 = ?, FAX = ?, SSK = ?, AKTIF = ?,"
                                " IL = ?, ILCE = ? where AD = ?"))
        .execute(tr, {c.name, c.address, c.phone1, c.phone2, c.fax, c.socialSecurityNumber, mark(c.isDefault),
                      c.province, c.district, loadedName});
    tr.commit();
    return std::nullopt;
}

void removeNamed(db::Connection& db, const QString& name) {
    db.execute(QStringLiteral("delete from FIRMA where AD = ?"), {name});
}

void removeAll(db::Connection& db) { db.execute(QStringLiteral("delete from FIRMA")); }

}  // namespace companies
