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
    flushIfPending(tr, card, from, to);  // a day read again must find what this run kept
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
    Person& p = persons_[card];
    if (p.from.isValid() && d >= p.from && d <= p.to) p.days[d].push_back(k);
    pending_.push_back({card, d, std::move(k)});
    if (pending_.size() >= size_t(kBatch)) flush(tr);
}

db::Params KeptPasses::params(const Pending& p) {
    return {p.card, p.date, p.pass.minute, p.pass.terminal, p.pass.key, p.pass.run,
            db::Value(p.pass.roundedMinute), db::Value(p.pass.newRow)};
}

void KeptPasses::flushIfPending(db::Transaction& tr, const QString& card, const QDate& from, const QDate& to) {
    for (const Pending& p : pending_)
        if (p.card == card && p.date >= from && p.date <= to) {
            flush(tr);
            return;
        }
}

void KeptPasses::flush(db::Transaction& tr) {
    if (pending_.empty()) return;
    static const QString columns = QStringLiteral(" into AKTARILANGECIS (PKNO, TARIH, DAKIKA, MKOD, TUS, AKTARIM, YDAKIKA, SIRA)");
    if (pending_.size() == size_t(kBatch)) {
        // One request for the whole batch.
        static const QString block = [] {
            QString head = QStringLiteral("execute block (");
            QString body = QStringLiteral(") as begin\n");
            for (int i = 0; i < kBatch; ++i) {
                if (i) head += QLatin1Char(',');
                head += QStringLiteral("p%1 varchar(5) = ?, d%1 timestamp = ?, m%1 integer = ?, t%1 varchar(%2) = ?,"
                                       " k%1 varchar(%2) = ?, a%1 timestamp = ?, y%1 integer = ?, s%1 integer = ?")
                            .arg(i)
                            .arg(kFieldLimit);
                body += QStringLiteral("insert") + columns +
                        QStringLiteral(" values (:p%1, :d%1, :m%1, :t%1, :k%1, :a%1, :y%1, :s%1);\n").arg(i);
            }
            return head + body + QStringLiteral("end");
        }();
        db::Params all;
        all.reserve(size_t(kBatch) * 8);
        for (const Pending& p : pending_)
            for (db::Value& v : params(p)) all.push_back(std::move(v));
        db_.statement(block).execute(tr, all);
    } else {
        db::Statement& one = db_.statement(QStringLiteral("insert") + columns + QStringLiteral(" values (?, ?, ?, ?, ?, ?, ?, ?)"));
        for (const Pending& p : pending_) one.execute(tr, params(p));
    }
    pending_.clear();
}

}  // namespace terminal
