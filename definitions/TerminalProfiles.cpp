#include "TerminalProfiles.h"

#include "data/Connection.h"

namespace terminalprofiles {

namespace {

const QString kEmpty = QStringLiteral("Saat tipi kısmını boş bırakamazsının. Lütfen bir saat tipi giriniz");
const QString kClash = QStringLiteral("Girmiş olduğunuz saat tipi zaten var. Lütfen saat tipini değiştirin...");

const QString kColumns = QStringLiteral(
    "TIP, PKNOBAS, PKNOBIT, YILBAS, YILBIT, AYBAS, AYBIT, GUNBAS, GUNBIT, TUSBAS, TUSBIT, SAATBAS, SAATBIT,"
    " MKBAS, MKBIT, DAKIKABAS, DAKIKABIT, GIRIS, GIRIS1, GIRIS2, GIRIS3, CIKIS, CIKIS1, CIKIS2, CIKIS3, AKTIF,"
    " EXEPATH, TRANSFILE");

struct NotWhole {
    QString text;
};

int whole(const QString& text) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok) throw NotWhole{text};
    return v;
}

// The values of kColumns. Throws NotWhole for a value that must be a whole number.
db::Params values(const Profile& p, bool keysAsNumbers) {
    db::Params v{p.name};
    for (const QString& s : p.positions) v.push_back(whole(s));
    v.push_back(p.minuteStart);  // the database takes or refuses these as they are
    v.push_back(p.minuteCount);
    auto key = [&](const QString& k, bool first) -> db::Value {
        return first && keysAsNumbers ? db::Value(QString::number(whole(k))) : db::Value(k);
    };
    for (size_t i = 0; i < 4; ++i) v.push_back(key(p.entryKeys[i], i == 0));
    for (size_t i = 0; i < 4; ++i) v.push_back(key(p.exitKeys[i], i == 0));
    v.push_back(p.isDefault ? db::Value("*") : db::Value());
    v.push_back(p.programPath);
    v.push_back(p.transferFile);
    return v;
}

Refusal notWhole(const NotWhole& e) {
    return {QStringLiteral("Hata"), QStringLiteral("'%1' geçerli bir tam sayı değil").arg(e.text), Positions};
}

Check checkName(db::Connection& db, const QString& name, const QString* except) {
    if (name.trimmed().isEmpty()) return Refusal{titles::kMissing, kEmpty, Name};
    const auto row = except ? db.selectOne(QStringLiteral("select count(*) from SAAT where TIP = ? and TIP <> ?"),
                                           {name, *except})
                            : db.selectOne(QStringLiteral("select count(*) from SAAT where TIP = ?"), {name});
    if (row && row->at(0).toInt() > 0) return Refusal{titles::kNameClash, kClash, Name};
    return std::nullopt;
}

// Clears the old default when p is the new one, then runs the statement, in one step.
void write(db::Connection& db, const Profile& p, const QString& sql, const db::Params& params) {
    db::Transaction tr = db.begin();
    if (p.isDefault) db.statement(QStringLiteral("update SAAT set AKTIF = null where AKTIF = '*'")).execute(tr);
    db.statement(sql).execute(tr, params);
    tr.commit();
}

QString number(const db::Row& r, const char* column) { return QString::number(r.integer(column)); }

}  // namespace

const std::array<const char*, 14> kPositionColumns{"PKNOBAS", "PKNOBIT", "YILBAS",  "YILBIT", "AYBAS",
                                                   "AYBIT",   "GUNBAS",  "GUNBIT",  "TUSBAS", "TUSBIT",
                                                   "SAATBAS", "SAATBIT", "MKBAS",   "MKBIT"};

const QString kRemoveQuestion = QStringLiteral("Seçili olan saat ayarlarını silmek istediğinizden emin misiniz ? ");
const QString kRemoveAllQuestion = QStringLiteral("Tüm saat kayıtlarını silmek istediğinizden emin misiniz ? ");

Profile blankProfile() {
    Profile p;
    p.positions.fill(QStringLiteral("0"));
    p.minuteStart = p.minuteCount = QStringLiteral("0");
    return p;
}

Profile newProfile(const Profile& shown) {
    Profile p;
    p.positions = {QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("4"),
                   QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("2"),
                   QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("5"),
                   QStringLiteral("1"), QStringLiteral("5")};
    p.entryKeys[0] = QStringLiteral("1");
    p.exitKeys[0] = QStringLiteral("2");
    p.minuteStart = shown.minuteStart;
    p.minuteCount = shown.minuteCount;
    p.programPath = shown.programPath;
    p.transferFile = shown.transferFile;
    return p;
}

int count(db::Connection& db) {
    const auto row = db.selectOne(QStringLiteral("select count(TIP) from SAAT"));
    return row ? row->at(0).toInt() : 0;
}

QStringList names(db::Connection& db) {
    QStringList out;
    for (const db::Row& r : db.select(QStringLiteral("select TIP, AKTIF from SAAT"))) out << r.text("TIP");
    return out;
}

QString defaultName(db::Connection& db) {
    const auto row = db.selectOne(QStringLiteral("select first 1 TIP from SAAT where AKTIF = '*'"));
    return row ? row->text("TIP") : QString();
}

std::optional<Profile> byName(db::Connection& db, const QString& name) {
    const auto r = db.selectOne(QStringLiteral("select %1 from SAAT where TIP = ?").arg(kColumns), {name});
    if (!r) return std::nullopt;
    Profile p;
    p.name = r->text("TIP");
    for (size_t i = 0; i < kPositionColumns.size(); ++i) p.positions[i] = number(*r, kPositionColumns[i]);
    p.minuteStart = number(*r, "DAKIKABAS");
    p.minuteCount = number(*r, "DAKIKABIT");
    p.entryKeys = {r->text("GIRIS"), r->text("GIRIS1"), r->text("GIRIS2"), r->text("GIRIS3")};
    p.exitKeys = {r->text("CIKIS"), r->text("CIKIS1"), r->text("CIKIS2"), r->text("CIKIS3")};
    p.isDefault = r->text("AKTIF") == QLatin1String("*");
    p.programPath = r->text("EXEPATH");
    p.transferFile = r->text("TRANSFILE");
    return p;
}

Check add(db::Connection& db, const Profile& p) {
    if (auto refused = checkName(db, p.name, nullptr)) return refused;
    db::Params params;
    try {
        params = values(p, true);
    } catch (const NotWhole& e) {
        return notWhole(e);
    }
    write(db, p, QStringLiteral("insert into SAAT (%1) values (?%2)").arg(kColumns, QStringLiteral(", ?").repeated(27)),
          params);
    return std::nullopt;
}

Check change(db::Connection& db, const QString& loadedName, const Profile& p) {
    if (auto refused = checkName(db, p.name, &loadedName)) return refused;
    db::Params params;
    try {
        params = values(p, false);
    } catch (const NotWhole& e) {
        return notWhole(e);
    }
    QStringList sets;
    for (const QString& c : kColumns.split(QLatin1Char(','))) sets << c.trimmed() + QStringLiteral(" = ?");
    params.push_back(loadedName);
    write(db, p, QStringLiteral("update SAAT set %1 where TIP = ?").arg(sets.join(QStringLiteral(", "))), params);
    return std::nullopt;
}

void removeNamed(db::Connection& db, const QString& name) {
    db.execute(QStringLiteral("delete from SAAT where TIP = ?"), {name});
}

void removeAll(db::Connection& db) { db.execute(QStringLiteral("delete from SAAT")); }

}  // namespace terminalprofiles
