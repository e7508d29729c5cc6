#include "KeptPasses.h"

#include "data/DayRange.h"

namespace terminal {

namespace {

// Days read at once after the day asked for: a transfer file runs forward in time.
constexpr int kDaysAhead = 10;
// Days kept behind the latest one asked about.
constexpr int kDaysBehind = 3;

}  // namespace

void KeptPasses::cover(db::Transaction& tr, const QString& card, Person& p, const QDate& d) {
    const QDate day = db::clampDay(d);
    if (!p.from.isValid()) {
        load(tr, card, p, day, db::clampDay(day.addDays(kDaysAhead)));
    } else if (day < p.from) {
        load(tr, card, p, day, p.from.addDays(-1));
    } else if (day > p.to) {
        load(tr, card, p, p.to.addDays(1), db::clampDay(std::max(day, p.to.addDays(kDaysAhead))));
    }
    // Let go of the days far behind: a later pass of one of them reads them again.
    const QDate keepFrom = db::clampDay(day.addDays(-kDaysBehind));
    if (p.from < keepFrom) {
        while (!p.days.isEmpty() && p.days.firstKey() < keepFrom) p.days.erase(p.days.begin());
        p.from = keepFrom;
    }
}

void KeptPasses::load(db::Transaction& tr, const QString& card, Person& p, const QDate& from, const QDate& to) {
    db::Cursor c = db_.statement(QStringLiteral("select TARIH, DAKIKA, MKOD, TUS, AKTARIM, YDAKIKA, SIRA"
                                                " from AKTARILANGECIS where PKNO = ? and TARIH >= ? and TARIH <= ?"))
                       .open(tr, {card, db::dayStart(from), db::dayEnd(to)});
    while (c.next()) {
        const db::Row& r = c.row();
        p.days[r.date("TARIH")].push_back({r.integer("DAKIKA"), r.text("MKOD"), r.text("TUS"), r["AKTARIM"].toDateTime(),
                                           r["YDAKIKA"].optInt(), r["SIRA"].optInt()});
    }
    p.from = p.from.isValid() ? std::min(p.from, from) : from;
    p.to = p.to.isValid() ? std::max(p.to, to) : to;
}

std::optional<KeptPass> KeptPasses::find(db::Transaction& tr, const QString& card, const QDate& d, int minute,
                                         const QString& terminal, const QString& key) {
    Person& p = persons_[card];
    cover(tr, card, p, d);
    const QString term = terminal.left(kFieldLimit), k = key.left(kFieldLimit);
    auto day = p.days.constFind(d);
    if (day == p.days.constEnd()) return std::nullopt;
    for (const KeptPass& kept : *day)
        if (kept.minute == minute && kept.terminal == term && kept.key == k) return kept;
    return std::nullopt;
}

void KeptPasses::keep(db::Transaction& tr, const QString& card, const QDate& d, const KeptPass& pass) {
    KeptPass k = pass;
    k.terminal = k.terminal.left(kFieldLimit);
    k.key = k.key.left(kFieldLimit);
    db_.statement(QStringLiteral("insert into AKTARILANGECIS (PKNO, TARIH, DAKIKA, MKOD, TUS, AKTARIM, YDAKIKA, SIRA)"
                                 " values (?, ?, ?, ?, ?, ?, ?, ?)"))
        .execute(tr, {card, d, k.minute, k.terminal, k.key, k.run, db::Value(k.roundedMinute), db::Value(k.newRow)});
    Person& p = persons_[card];
    if (p.from.isValid() && d >= p.from && d <= p.to) p.days[d].push_back(std::move(k));
}

}  // namespace terminal
