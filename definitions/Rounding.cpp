/*
 * Keeps the rounding steps of YUVARLA and the time rules of SAATYUV, each through its own column
 * mapping. The steps can be read raw with stored() or with normalised directions with read(), and
 * save() brings them to usable values before it updates. A rule has to pass checkRule() before
 * add() or change() writes it. Times are minutes since midnight, and a negative value stands for
 * an empty box.
 */
#include "Rounding.h"

#include "Columns.h"
#include "app/core/TimeValues.h"

#include "data/Connection.h"

namespace rounding {

namespace {

const QString kInvalidTitle = QStringLiteral("Gçersiz Bilgi");

// Returns the first failure only, with the box it belongs to. The first three boxes are tested for
// being empty, then all four for their upper limit, and last the end of the target range.
Check checkRule(const Rule& r) {
    if (r.from < 0)
        return Refusal{titles::kMissing,
                       QStringLiteral("Giriş Saati bilgisini boş bırakamazsınız. Lütfen giriş saatini girniz..!"),
                       From};
    if (r.to < 0)
        return Refusal{titles::kMissing,
                       QStringLiteral("Çıkış Saati bilgisini boş bırakamazsınız. Lütfen çıkış saatini girniz..!"), To};
    if (r.targetFrom < 0)
        return Refusal{
            titles::kMissing,
            QStringLiteral("Yuvarlanacak Saat bilgisini boş bırakamazsınız. Lütfen yuvarlanacak saati girniz..!"),
            Target};
    // checkTime() accepts negative values, so an empty targetTo gets through this loop and is
    // caught just after it.
    for (auto [f, m] : {std::pair{From, r.from}, {To, r.to}, {Target, r.targetFrom}, {TargetTo, r.targetTo}})
        if (auto refused = checkTime(f, m)) return refused;
    // The remapping divides by the width of the target range: it must not be empty.
    if (r.targetTo < 0)
        return Refusal{titles::kMissing,
                       QStringLiteral("Yuvarlanacak saat aralığının bitiş saatini boş bırakamazsınız. Lütfen aralığın "
                                      "bitiş saatini giriniz..!"),
                       TargetTo};
    // A target of 480 to 480 is refused and 480 to 481 is accepted. A target running over
    // midnight, such as 1430 to 10, is refused as well.
    if (r.targetTo <= r.targetFrom)
        return Refusal{kInvalidTitle,
                       QStringLiteral("Yuvarlanacak saat aralığı boş olamaz: aralığın bitiş saati başlangıç saatinden "
                                      "sonra olmalıdır. Lütfen bitiş saatini değiştirin..!"),
                       TargetTo};
    return std::nullopt;
}

const records::Columns<Steps>& stepColumns() {
    using namespace records;
    static const Columns<Steps> c(QStringLiteral("YUVARLA"),
                                  {integer("SAAT", &Steps::minuteStep), text("SYON", &Steps::minuteDirection),
                                   number("UCRET", &Steps::amountStep), text("UYON", &Steps::amountDirection)});
    return c;
}

// Each time is kept twice: as minutes and as its "hh:mm" text, written from the minutes.
records::Column<Rule> timeText(const char* name, int Rule::*m) {
    // The setter ignores the text on reading, so the minutes column alone decides the value and a
    // differing text cannot override it.
    return {QString::fromLatin1(name), [m](const Rule& r) { return db::Value(TimeValues::MinutesToTimeText(r.*m)); },
            [](Rule&, const db::Value&) {}};
}

const records::Columns<Rule>& ruleColumns() {
    using namespace records;
    // Each time member appears twice, once for its text column and once for its minutes column: a
    // from of 510 is written as "08:30" and as 510.
    static const Columns<Rule> c(
        QStringLiteral("SAATYUV"),
        {integer("KOD", &Rule::code, true), timeText("SAATBAS", &Rule::from), minutes("DAKBAS", &Rule::from),
         timeText("SAATBIT", &Rule::to), minutes("DAKBIT", &Rule::to), timeText("DEGBASSAAT", &Rule::targetFrom),
         minutes("DEGBASDAK", &Rule::targetFrom), timeText("DEGBITSAAT", &Rule::targetTo),
         minutes("DEGBITDAK", &Rule::targetTo), text("TUR", &Rule::kind)});
    return c;
}

}  // namespace

const QString kRemoveQuestion =
    QStringLiteral("Seçili olan yuvarlama tanımlamasını silmek istediğinizden emin misiniz ?");
const QString kRemoveAllQuestion = QStringLiteral("Tüm yuvarlama tanımlamalarını silmek istediğinizden emin misiniz ?");

int usableMinuteStep(int step) { return step < 1 ? 1 : step; }
double usableAmountStep(double step) { return step < 0.01 ? 0.01 : step; }
// Only an exact "-" is kept; an empty text or " -" becomes "+".
QString direction(const QString& stored) { return stored == QLatin1String("-") ? stored : QStringLiteral("+"); }

Steps stored(db::Connection& db, db::Transaction& tr) {
    if (auto s = stepColumns().readOne(db, tr, {})) return *s;
    // The zeros are spelled out because a default Steps would hold 1 and 0.01, which are steps
    // that round.
    return {0, QString(), 0.0, QString()};
}

Steps read(db::Connection& db) {
    db::Transaction tr = db.begin(db::Transaction::ReadOnly);
    const auto s = stepColumns().readOne(db, tr, {});
    if (!s) return {1, QStringLiteral("+"), 0.01, QStringLiteral("+")};
    // The steps are not raised here: a stored minute step of 0 is returned as 0, and becomes 1
    // only when it is saved.
    return {s->minuteStep, direction(s->minuteDirection), s->amountStep, direction(s->amountDirection)};
}

// For example 0, "", 0.001 and "-" become 1, "+", 0.01 and "-".
Steps usable(const Steps& s) {
    return {usableMinuteStep(s.minuteStep), direction(s.minuteDirection), usableAmountStep(s.amountStep),
            direction(s.amountDirection)};
}

void save(db::Connection& db, const Steps& s) {
    // The update has no where clause. Its text and its values come from the same mapping, which
    // keeps the placeholders and the values in step.
    db.execute(stepColumns().update({}), stepColumns().updateValues(usable(s)));
}

std::vector<Rule> rules(db::Connection& db) {
    return ruleColumns().readAll(db, QStringLiteral("order by KOD, DAKBAS, DAKBIT"));
}

// The code plays no part in this order: rule 7 starting at 480 comes before rule 2 starting at
// 540, whereas rules() lists them the other way round.
std::vector<Rule> rulesInTryOrder(db::Connection& db) {
    return ruleColumns().readAll(db, QStringLiteral("order by DAKBAS, DAKBIT"));
}

Refusal invalidTime(Field f) {
    return {kInvalidTitle,
            QStringLiteral("Girmiş olduğunuz saat bilgisi geçersiz. Lütfen \"00:00\" ile \"23:59\" arasında bir saat "
                           "giriniz..!"),
            f};
}

Check checkTime(Field f, int minutes) {
    // The last minute of the day is 23 * 60 + 59 = 1439, so 1440 is already refused.
    if (minutes > 1439) return invalidTime(f);
    return std::nullopt;
}

Check add(db::Connection& db, const Rule& r) {
    // Checked before the transaction begins, as the rule is judged by its own values and needs
    // nothing from the database.
    if (auto refused = checkRule(r)) return refused;
    db::Transaction tr = db.begin();
    ruleColumns().insertNext(db, tr, r, &Rule::code);
    tr.commit();
    return std::nullopt;
}

Check change(db::Connection& db, int code, const Rule& r) {
    if (auto refused = checkRule(r)) return refused;
    // The row is chosen by the code parameter, which is appended after the column values for the
    // where clause.
    db.execute(ruleColumns().update(QStringLiteral("where KOD = ?")), ruleColumns().updateValues(r, {code}));
    return std::nullopt;
}

void remove(db::Connection& db, int code) { db.execute(QStringLiteral("delete from SAATYUV where KOD = ?"), {code}); }

void removeAll(db::Connection& db) { db.execute(QStringLiteral("delete from SAATYUV")); }

}  // namespace rounding
