/*
 * Searches stored passes, timesheet rows and rejected special cards for days that deserve a look,
 * and returns them sorted by person, day and kind. dayFindings runs the queries and feeds one
 * Collector; checkWindows compares a pass time with the windows of the person's group. Groups are
 * loaded once, and persons are cached by card as the rows mention them. Thresholds come in as
 * Limits, which readLimits and writeLimits keep in the settings under the same four keys.
 */
#include "DayFindings.h"

#include "definitions/WorkGroups.h"

#include "app/core/Home.h"
#include "app/core/Settings.h"
#include "app/core/TimeValues.h"
#include "data/Connection.h"
#include "data/PayrollColumns.h"

#include <QHash>

#include <algorithm>

namespace findings {

namespace {

const QString kSection = QStringLiteral("Kontrol");

// Missing, non-numeric and negative settings all give the fallback. Zero is accepted, and
// surrounding blanks do not matter.
int limit(const Settings& s, const char* key, int fallback) {
    bool ok = false;
    const int v = s.text(kSection, QLatin1String(key)).trimmed().toInt(&ok);
    return ok && v >= 0 ? v : fallback;
}

QString clock(int minutes) { return TimeValues::MinutesToTimeText(((minutes % 1440) + 1440) % 1440); }
// Unlike clock, this does not wrap at a day: a pair of 1500 minutes must not read as one hour.
QString duration(int minutes) { return TimeValues::MinutesToDurationText(minutes); }

struct Person {
    int ps = 0;
    QString name;
    // Empty when GRUP is null, which keeps such a person out of the window checks.
    std::optional<int> group;
};

// The rows of one kind of finding are collected with the person's number for sorting.
struct Found {
    int ps;
    Finding f;
};

class Collector {
public:
    // Keeps a reference, so the vector must outlive the collector.
    explicit Collector(std::vector<Found>& out) : out_(out) {}
    // pair carries the SIRA of the GIRCIK row. Findings drawn from timesheet rows or special cards
    // have none.
    void add(const Person& p, const QString& card, const QDate& day, Kind k, const QString& figures,
             std::optional<int> pair = std::nullopt) {
        out_.push_back({p.ps, {card, p.name, day, k, figures, pair}});
    }

private:
    std::vector<Found>& out_;
};

// The named sub-groups (sub-group 1 always) whose window is set.
std::vector<const workgroups::Shift*> windows(const workgroups::Group& g) {
    // The pointers lead into g.shifts, so the result is usable only while the group stays alive
    // and unchanged.
    std::vector<const workgroups::Shift*> out;
    for (size_t i = 0; i < g.shifts.size(); ++i) {
        const workgroups::Shift& s = g.shifts[i];
        if (s.entry < 0 || s.exit < 0) continue;
        if (i > 0 && s.name.trimmed().isEmpty()) continue;
        out.push_back(&s);
    }
    return out;
}

// A pass's minute against the group's windows: a finding when no window holds it.
void checkWindows(Collector& c, const Person& p, const QString& card, const QDate& day, int m,
                  const workgroups::Group& g, const QString& what, int margin, std::optional<int> pair) {
    // A time held by some window ends the check. Otherwise closeness to a window is tried first,
    // and OutsideWindows is the last resort, so one time gives at most one finding.
    const auto shifts = windows(g);
    if (shifts.empty()) return;
    for (const workgroups::Shift* s : shifts)
        if (s->holds(m)) return;
    for (const workgroups::Shift* s : shifts) {
        // Minutes from the pass forward to the window's start, across midnight if need be: a pass
        // at 23:50 (1430) and a start at 00:10 (10) give -1420, then 20. A margin of 0 switches
        // these findings off, since the distance must be above 0.
        const int before = ((s->entry - m) % 1440 + 1440) % 1440;
        if (before > 0 && before <= margin) {
            c.add(p, card, day, Kind::NearWindow,
                  QStringLiteral("%1 %2, %3 %4'de başlıyor (%5 dk önce)")
                      .arg(what, clock(m), s->name.trimmed(), clock(s->entry))
                      .arg(before),
                  pair);
            return;
        }
        // The same distance counted from the window's end: an exit of 17:00 and a pass at 17:12
        // give 12. The first window within the margin wins, not the nearest: 5 minutes after the
        // first sub-group's end beats 2 minutes before the second one's start.
        const int after = ((m - s->exit) % 1440 + 1440) % 1440;
        if (after > 0 && after <= margin) {
            c.add(p, card, day, Kind::NearWindow,
                  QStringLiteral("%1 %2, %3 %4'de bitiyor (%5 dk sonra)")
                      .arg(what, clock(m), s->name.trimmed(), clock(s->exit))
                      .arg(after),
                  pair);
            return;
        }
    }
    // Placed after the margin tests, so a time that subGroupOf assigns can still be reported as
    // near a window, but not as outside all of them.
    if (g.subGroupOf(m) != 0) return;  // a group of one shift takes every pass
    QStringList bands;
    for (const workgroups::Shift* s : shifts)
        bands << QStringLiteral("%1 %2-%3").arg(s->name.trimmed(), clock(s->entry), clock(s->exit));
    c.add(p, card, day, Kind::OutsideWindows,
          QStringLiteral("%1 %2; %3: %4").arg(what, clock(m), g.name.trimmed(), bands.join(QStringLiteral(", "))),
          pair);
}

// Returns conditions to append to a where clause and adds their values to p in the order of the
// placeholders. The query must name KIMLIK as K, and p must already hold the values of the
// placeholders that stand earlier. Both card bounds are inclusive; an empty selection adds
// nothing.
QString cardCondition(const Selection& s, db::Params& p) {
    QString sql;
    if (s.cardFrom) {
        sql += QStringLiteral(" and K.PS >= ?");
        p.push_back(*s.cardFrom);
    }
    if (s.cardTo) {
        sql += QStringLiteral(" and K.PS <= ?");
        p.push_back(*s.cardTo);
    }
    if (s.group) {
        sql += QStringLiteral(" and K.GRUP = ?");
        p.push_back(*s.group);
    }
    if (s.department) {
        sql += QStringLiteral(" and K.BOLUM = ?");
        p.push_back(*s.department);
    }
    return sql;
}

}  // namespace

QString kindText(Kind k) {
    switch (k) {
    case Kind::OpenEntry: return QStringLiteral("Çıkışı olmayan giriş");
    case Kind::OpenExit: return QStringLiteral("Girişi olmayan çıkış");
    case Kind::LongPair: return QStringLiteral("Çok uzun giriş-çıkış");
    case Kind::ShortPair: return QStringLiteral("Çok kısa giriş-çıkış");
    case Kind::OutsideWindows:
        return QStringLiteral("Hiçbir alt grubun saat aralığına düşmeyen geçiş (gün çalışma saatsiz kalır)");
    case Kind::NearWindow: return QStringLiteral("Alt grubun saat aralığının hemen dışında bir geçiş");
    case Kind::NoCredit: return QStringLiteral("Geçişi olan günde hiçbir bordro alanına süre yazılmamış");
    case Kind::LateOrEarly:
        return QStringLiteral("Gecikme ya da erken çıkış çok büyük (çalışma saati yanlış seçilmiş olabilir)");
    case Kind::LostSpecialCard:
        return QStringLiteral(
            "Tekrar eden geçişin ardından okutulan özel kart reddedildi (izin ya da bölüm değişikliği kaydedilmedi)");
    case Kind::Absence: return QStringLiteral("Devamsız: geçiş ve izin yok");
    }
    return {};
}

Limits readLimits(const Home& home) {
    const Settings s(home);
    Limits l;
    // The member's initial value serves as the fallback, so the defaults stay in Limits alone.
    l.longPair = limit(s, "LongPair", l.longPair);
    l.shortPair = limit(s, "ShortPair", l.shortPair);
    l.windowMargin = limit(s, "WindowMargin", l.windowMargin);
    l.lateOrEarly = limit(s, "LateOrEarly", l.lateOrEarly);
    return l;
}

bool writeLimits(const Home& home, const Limits& l, QString* error) {
    const Settings s(home);
    const std::pair<const char*, int> values[] = {{"LongPair", l.longPair},
                                                  {"ShortPair", l.shortPair},
                                                  {"WindowMargin", l.windowMargin},
                                                  {"LateOrEarly", l.lateOrEarly}};
    // Stops at the first key that fails, leaving the later ones unattempted and the reason in
    // error.
    for (const auto& [key, v] : values)
        if (!s.setText(kSection, QLatin1String(key), QString::number(v), error)) return false;
    return true;
}

std::vector<Finding> dayFindings(db::Connection& db, const Selection& s, const Limits& limits, const QDateTime& now) {
    std::vector<Found> found;
    Collector c(found);

    QHash<int, workgroups::Group> groups;
    for (workgroups::Group& g : workgroups::list(db)) groups.insert(g.code, std::move(g));
    QHash<QString, Person> persons;
    // The reference points into the hash and may become invalid when another person is inserted,
    // so each row must finish with it before person is called again.
    auto person = [&](const db::Row& r) -> const Person& {
        const QString card = r.text("PKNO");
        auto it = persons.find(card);
        if (it == persons.end())
            it = persons.insert(card, {r.integer("PS"), (r.text("AD") + QLatin1Char(' ') + r.text("SOYAD")).trimmed(),
                                       r["GRUP"].optInt()});
        return *it;
    };
    const workgroups::Group* noGroup = nullptr;
    // Gives null both for a person without a group and for a code that no listed group has; the
    // window checks are then skipped.
    auto groupOf = [&](const Person& p) {
        auto it = p.group ? groups.constFind(*p.group) : groups.constEnd();
        return it == groups.constEnd() ? noGroup : &*it;
    };

    // Pairs with an entry in the range, then exits without an entry in the range.
    const QDate end = s.to.addDays(1);
    const QString pairColumns = QStringLiteral(
        "select G.SIRA, G.PKNO, G.GTARIH, G.GDAKIKA, G.CTARIH, G.CDAKIKA, K.PS, K.AD, K.SOYAD, K.GRUP"
        " from GIRCIK G join KIMLIK K on K.PKNO = G.PKNO where ");
    // A pair is filed under the day of its entry, and the second round takes only rows without an
    // entry, so no row is seen twice.
    for (bool entries : {true, false}) {
        // The upper bound is the day after s.to and is exclusive, which takes in the last day
        // whatever time a stored value carries.
        db::Params p{s.from, end};
        const QString where = entries ? QStringLiteral("G.GTARIH >= ? and G.GTARIH < ?")
                                      : QStringLiteral("G.GTARIH is null and G.CTARIH >= ? and G.CTARIH < ?");
        // Kept as a separate step because it appends to p, which must be complete before select
        // receives it; the order in which call arguments are evaluated is not fixed.
        const QString cards = cardCondition(s, p);
        for (const db::Row& r : db.select(pairColumns + where + cards, p)) {
            const Person& who = person(r);
            const QString card = r.text("PKNO");
            const int sira = r.integer("SIRA");
            const workgroups::Group* g = groupOf(who);
            if (!entries) {
                const int m = r.integer("CDAKIKA");
                c.add(who, card, r.date("CTARIH"), Kind::OpenExit, QStringLiteral("Çıkış %1").arg(clock(m)), sira);
                if (g)
                    checkWindows(c, who, card, r.date("CTARIH"), m, *g, QStringLiteral("Çıkış"), limits.windowMargin,
                                 sira);
                continue;
            }
            const QDate day = r.date("GTARIH");
            const int m = r.integer("GDAKIKA");
            if (g) checkWindows(c, who, card, day, m, *g, QStringLiteral("Giriş"), limits.windowMargin, sira);
            if (r.isNull("CTARIH")) {
                // An open entry is reported only once the next day's turn has passed, as the exit
                // may still come. With a turn of 360, an entry on 2 March is reported after 06:00
                // on 3 March. A negative turn, or no group, means midnight.
                const int turn = g ? g->dayTurnOf(m) : 0;
                if (QDateTime(day.addDays(1), QTime(0, 0)).addSecs(qint64(std::max(turn, 0)) * 60) < now)
                    c.add(who, card, day, Kind::OpenEntry, QStringLiteral("Giriş %1").arg(clock(m)), sira);
                continue;
            }
            // In at 22:00 (1320) and out at 06:00 (360) the next day gives 1440 + 360 - 1320 = 480
            // minutes. An exit dated before its entry gives a negative length, which the test for
            // short pairs picks up.
            const int length = int(day.daysTo(r.date("CTARIH"))) * 1440 + r.integer("CDAKIKA") - m;
            const QString span =
                QStringLiteral("%1 - %2 (%3)").arg(clock(m), clock(r.integer("CDAKIKA")), duration(length));
            // Both limits are themselves acceptable: a pair exactly as long as either one is not
            // reported.
            if (length > limits.longPair) c.add(who, card, day, Kind::LongPair, span, sira);
            if (length < limits.shortPair) c.add(who, card, day, Kind::ShortPair, span, sira);
        }
    }

    // The timesheet rows of the range.
    const QStringList minutes = db::payroll::columnsNamed("DAKIKA", db::payroll::fields(db));
    // Builds one sum over the minute columns of the payroll fields. The leading 0 keeps the
    // expression valid with no columns, and coalesce keeps a single null from making the whole sum
    // null.
    QString credited = QStringLiteral("0");
    for (const QString& col : minutes) credited += QStringLiteral(" + coalesce(P.%1, 0)").arg(col);
    db::Params p{s.from, end};
    const QString cards = cardCondition(s, p);
    const auto rows =
        db.select(QStringLiteral("select P.PKNO, P.TARIH, P.GIRCIK, P.GECD, P.ERKEND, P.STATUS, %1 as CREDITED,"
                                 " K.PS, K.AD, K.SOYAD, K.GRUP from PUANTAJ P join KIMLIK K on K.PKNO = P.PKNO"
                                 " where P.TARIH >= ? and P.TARIH < ?%2")
                      .arg(credited, cards),
                  p);
    for (const db::Row& r : rows) {
        const Person& who = person(r);
        const QString card = r.text("PKNO");
        const QDate day = r.date("TARIH");
        if (r.integer("GIRCIK") > 0 && r.integer("CREDITED") == 0)
            c.add(who, card, day, Kind::NoCredit, QStringLiteral("Geçiş sayısı %1").arg(r.integer("GIRCIK")));
        const int late = r.integer("GECD"), early = r.integer("ERKEND");
        // Either figure above the limit is enough, and both are shown in the one finding.
        if (late > limits.lateOrEarly || early > limits.lateOrEarly)
            c.add(who, card, day, Kind::LateOrEarly,
                  QStringLiteral("Gecikme %1, Erken Çıkış %2").arg(duration(late), duration(early)));
        // Matched by the exact stored text, so a different wording in STATUS would silently end
        // these findings.
        if (s.withAbsences && r.text("STATUS") == QStringLiteral("Devamsız")) c.add(who, card, day, Kind::Absence, {});
    }

    // Special cards lost right after a repeated pass, as the import kept them.
    db::Params lostParams{s.from, end};
    const QString lostCards = cardCondition(s, lostParams);
    for (const db::Row& r :
         db.select(QStringLiteral("select R.PKNO, R.TARIH, R.DAKIKA, R.KART, K.PS, K.AD, K.SOYAD, K.GRUP"
                                  " from REDDEDILENKART R join KIMLIK K on K.PKNO = R.PKNO"
                                  " where R.TARIH >= ? and R.TARIH < ?%1")
                       .arg(lostCards),
                   lostParams))
        c.add(person(r), r.text("PKNO"), r.date("TARIH"), Kind::LostSpecialCard,
              QStringLiteral("Özel kart %1, %2").arg(r.text("KART"), clock(r.integer("DAKIKA"))));

    // Within a person's day the kinds follow their numeric order in Kind. The sort is stable, so
    // equal findings stay in the order in which they were collected.
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.ps != b.ps) return a.ps < b.ps;
        if (a.f.day != b.f.day) return a.f.day < b.f.day;
        return int(a.f.kind) < int(b.f.kind);
    });
    std::vector<Finding> out;
    out.reserve(found.size());
    // Drops the person's number, which was needed for sorting only.
    for (Found& f : found) out.push_back(std::move(f.f));
    return out;
}

}  // namespace findings
