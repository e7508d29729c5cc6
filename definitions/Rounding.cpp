#include "Rounding.h"

#include "app/core/TimeValues.h"
#include "data/Connection.h"

namespace rounding {

namespace {

const QString kInvalidTitle = QStringLiteral("Gçersiz Bilgi");

Check checkRule(const Rule& r) {
    if (r.from < 0)
        return Refusal{titles::kMissing,
                       QStringLiteral("Giriş Saati bilgisini boş bırakamazsınız. Lütfen giriş saatini girniz..!"), From};
    if (r.to < 0)
        return Refusal{titles::kMissing,
                       QStringLiteral("Çıkış Saati bilgisini boş bırakamazsınız. Lütfen çıkış saatini girniz..!"), To};
    if (r.targetFrom < 0)
        return Refusal{titles::kMissing,
                       QStringLiteral("Yuvarlanacak Saat bilgisini boş bırakamazsınız. Lütfen yuvarlanacak saati girniz..!"),
                       Target};
    for (auto [f, m] : {std::pair{From, r.from}, {To, r.to}, {Target, r.targetFrom}, {TargetTo, r.targetTo}})
        if (auto refused = checkTime(f, m)) return refused;
    // The remapping divides by the width of the target range: it must not be empty.
    if (r.targetTo < 0)
        return Refusal{titles::kMissing,
                       QStringLiteral("Yuvarlanacak saat aralığının bitiş saatini boş bırakamazsınız. Lütfen aralığın "
                                      "bitiş saatini giriniz..!"),
                       TargetTo};
    if (r.targetTo <= r.targetFrom)
        return Refusal{kInvalidTitle,
                       QStringLiteral("Yuvarlanacak saat aralığı boş olamaz: aralığın bitiş saati başlangıç saatinden "
                                      "sonra olmalıdır. Lütfen bitiş saatini değiştirin..!"),
                       TargetTo};
    return std::nullopt;
}

// The time text and minutes of each box, then the kind: the values after the code.
db::Params values(const Rule& r) {
    db::Params p;
    for (int m : {r.from, r.to, r.targetFrom, r.targetTo}) {
        p.push_back(TimeValues::MinutesToTimeText(m));
        p.push_back(m);
    }
    p.push_back(r.kind);
    return p;
}

}  // namespace

const QString kRemoveQuestion =
    QStringLiteral("Seçili olan yuvarlama tanımlamasını silmek istediğinizden emin misiniz ?");
const QString kRemoveAllQuestion = QStringLiteral("Tüm yuvarlama tanımlamalarını silmek istediğinizden emin misiniz ?");

int usableMinuteStep(int step) { return step < 1 ? 1 : step; }
double usableAmountStep(double step) { return step < 0.01 ? 0.01 : step; }
QString direction(const QString& stored) { return stored == QLatin1String("-") ? stored : QStringLiteral("+"); }

Steps read(db::Connection& db) {
    const auto r = db.selectOne(QStringLiteral("select first 1 SAAT, SYON, UCRET, UYON from YUVARLA"));
    if (!r) return {1, QStringLiteral("+"), 0.01, QStringLiteral("+")};
    return {r->integer("SAAT"), direction(r->text("SYON")), r->number("UCRET"), direction(r->text("UYON"))};
}

void save(db::Connection& db, const Steps& s) {
    db.execute(QStringLiteral("update YUVARLA set UCRET = ?, SAAT = ?, UYON = ?, SYON = ?"),
               {usableAmountStep(s.amountStep), usableMinuteStep(s.minuteStep), direction(s.amountDirection),
                direction(s.minuteDirection)});
}

std::vector<Rule> rules(db::Connection& db) {
    std::vector<Rule> out;
    for (const db::Row& row : db.select(QStringLiteral(
             "select KOD, DAKBAS, DAKBIT, DEGBASDAK, DEGBITDAK, TUR from SAATYUV order by KOD, DAKBAS, DAKBIT"))) {
        auto minutes = [&](const char* c) { return row[c].isNull() ? -1 : row.integer(c); };
        out.push_back({row.integer("KOD"), minutes("DAKBAS"), minutes("DAKBIT"), minutes("DEGBASDAK"),
                       minutes("DEGBITDAK"), row.text("TUR")});
    }
    return out;
}

Refusal invalidTime(Field f) {
    return {kInvalidTitle,
            QStringLiteral("Girmiş olduğunuz saat bilgisi geçersiz. Lütfen \"00:00\" ile \"23:59\" arasında bir saat "
                           "giriniz..!"),
            f};
}

Check checkTime(Field f, int minutes) {
    if (minutes > 1439) return invalidTime(f);
    return std::nullopt;
}

Check add(db::Connection& db, const Rule& r) {
    if (auto refused = checkRule(r)) return refused;
    db::Transaction tr = db.begin();
    db::Params p{db.nextCode(tr, "SAATYUV")};
    for (db::Value& v : values(r)) p.push_back(std::move(v));
    db.statement(QStringLiteral("insert into SAATYUV (KOD, SAATBAS, DAKBAS, SAATBIT, DAKBIT, DEGBASSAAT, DEGBASDAK,"
                                " DEGBITSAAT, DEGBITDAK, TUR) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
        .execute(tr, p);
    tr.commit();
    return std::nullopt;
}

Check change(db::Connection& db, int code, const Rule& r) {
    if (auto refused = checkRule(r)) return refused;
    db::Params p = values(r);
    p.push_back(code);
    db.execute(QStringLiteral("update SAATYUV set SAATBAS = ?, DAKBAS = ?, SAATBIT = ?, DAKBIT = ?, DEGBASSAAT = ?,"
                              " DEGBASDAK = ?, DEGBITSAAT = ?, DEGBITDAK = ?, TUR = ? where KOD = ?"),
               p);
    return std::nullopt;
}

void remove(db::Connection& db, int code) { db.execute(QStringLiteral("delete from SAATYUV where KOD = ?"), {code}); }

void removeAll(db::Connection& db) { db.execute(QStringLiteral("delete from SAATYUV")); }

}  // namespace rounding
