/*
 * Answers whether a pass was already accepted, by this run or an earlier one, from a window of
 * days held in memory. find first has cover load the days it needs; keep adds a new pass to the
 * window and to a pending list, which flush writes to AKTARILANGECIS. The window runs from from_
 * to to_ without gaps, and a day inside it counts as fully loaded. The caller must flush before
 * its last commit.
 */
#include "KeptPasses.h"

#include "data/DayRange.h"

namespace terminal {

namespace {

// Days read at once after the day asked for: a transfer file runs forward in time.
constexpr int kDaysAhead = 10;
// Days kept behind the latest one asked about: a month, so that a file ordered by
// card rather than by time reads each day once.
constexpr int kDaysBehind = 35;

}  // namespace

void KeptPasses::cover(db::Transaction& tr, const QDate& d) {
    const QDate day = db::clampDay(d);
    if (!from_.isValid()) {
        // Each branch reads only days outside the window, next to its edge. With 1 to 11 March
        // loaded, asking for 14 March reads 12 to 21 March; asking for 30 March reads 12 to 30
        // March.
        load(tr, day, db::clampDay(day.addDays(kDaysAhead)));
    } else if (day < from_) {
        load(tr, day, from_.addDays(-1));
    } else if (day > to_) {
        load(tr, to_.addDays(1), db::clampDay(std::max(day, to_.addDays(kDaysAhead))));
        // Let go of the days far behind: a later pass of one of them reads them again.
        const QDate keepFrom = db::clampDay(day.addDays(-kDaysBehind));
        if (from_ < keepFrom) {
            while (!days_.isEmpty() && days_.firstKey() < keepFrom) days_.erase(days_.begin());
            // from_ must move along with the erased days. Otherwise cover would take them as
            // loaded and find would miss their passes.
            from_ = keepFrom;
        }
    }
}

void KeptPasses::load(db::Transaction& tr, const QDate& from, const QDate& to) {
    // A day read again must find what this run kept of it.
    for (const Pending& p : pending_)
        if (p.date >= from && p.date <= to) {
            // The select below uses the same transaction, so it sees these rows without a commit.
            flush(tr);
            break;
        }
    db::Cursor c = db_.statement(QStringLiteral("select PKNO, TARIH, DAKIKA, MKOD, TUS, AKTARIM, YDAKIKA, SIRA"
                                                " from AKTARILANGECIS where TARIH >= ? and TARIH <= ?"))
                       .open(tr, {db::dayStart(from), db::dayEnd(to)});
    while (c.next()) {
        const db::Row& r = c.row();
        // Passes are appended without a check for doubles, so the range asked for must not overlap
        // the days already loaded.
        days_[r.date("TARIH")][r.text("PKNO")].push_back({r.integer("DAKIKA"), r.text("MKOD"), r.text("TUS"),
                                                          r["AKTARIM"].toDateTime(), r["YDAKIKA"].optInt(),
                                                          r["SIRA"].optInt()});
    }
    from_ = from_.isValid() ? std::min(from_, from) : from;
    to_ = to_.isValid() ? std::max(to_, to) : to;
}

std::optional<KeptPass> KeptPasses::find(db::Transaction& tr, const QString& card, const QDate& d, int minute,
                                         const QString& terminal, const QString& key) {
    cover(tr, d);
    // keep cuts terminal and key to the same limit, so uncut values would not match a longer
    // field.
    const QString term = terminal.left(kFieldLimit), k = key.left(kFieldLimit);
    auto day = days_.constFind(d);
    if (day == days_.constEnd()) return std::nullopt;
    auto passes = day->constFind(card);
    if (passes == day->constEnd()) return std::nullopt;
    // Passes in the same minute count as different when the terminal or the key differs.
    for (const KeptPass& kept : *passes)
        if (kept.minute == minute && kept.terminal == term && kept.key == k) return kept;
    return std::nullopt;
}

void KeptPasses::keep(db::Transaction& tr, const QString& card, const QDate& d, const KeptPass& pass) {
    KeptPass k = pass;
    k.terminal = k.terminal.left(kFieldLimit);
    k.key = k.key.left(kFieldLimit);
    // A pass outside the window goes to the pending list only; load flushes it before reading its
    // day, so it is not lost.
    if (from_.isValid() && d >= from_ && d <= to_) days_[d][card].push_back(k);
    pending_.push_back({card, d, std::move(k)});
    // Flushing as soon as the batch is full keeps the list from outgrowing kBatch, the one size
    // the block statement fits.
    if (pending_.size() >= size_t(kBatch)) flush(tr);
}

db::Params KeptPasses::params(const Pending& p) {
    // The order must follow the column list in flush, since the values are bound by position.
    return {p.card,
            p.date,
            p.pass.minute,
            p.pass.terminal,
            p.pass.key,
            p.pass.run,
            db::Value(p.pass.roundedMinute),
            db::Value(p.pass.newRow)};
}

void KeptPasses::flush(db::Transaction& tr) {
    if (pending_.empty()) return;
    static const QString columns =
        QStringLiteral(" into AKTARILANGECIS (PKNO, TARIH, DAKIKA, MKOD, TUS, AKTARIM, YDAKIKA, SIRA)");
    // A full batch goes out as one block; a smaller remainder, as before a commit, is inserted row
    // by row.
    if (pending_.size() == size_t(kBatch)) {
        // One request for the whole batch.
        static const QString block = [] {
            QString head = QStringLiteral("execute block (");
            QString body = QStringLiteral(") as begin\n");
            for (int i = 0; i < kBatch; ++i) {
                if (i) head += QLatin1Char(',');
                // The index makes the parameter names unique: row 0 uses p0, d0, m0 and so on, row
                // 1 uses p1, d1, m1.
                head += QStringLiteral(
                            "p%1 varchar(5) = ?, d%1 timestamp = ?, m%1 integer = ?, t%1 varchar(%2) = ?,"
                            " k%1 varchar(%2) = ?, a%1 timestamp = ?, y%1 integer = ?, s%1 integer = ?")
                            .arg(i)
                            .arg(kFieldLimit);
                body += QStringLiteral("insert") + columns +
                        QStringLiteral(" values (:p%1, :d%1, :m%1, :t%1, :k%1, :a%1, :y%1, :s%1);\n").arg(i);
            }
            return head + body + QStringLiteral("end");
        }();
        db::Params all;
        // Eight values for each pass, matching the eight parameters per row in the block.
        all.reserve(size_t(kBatch) * 8);
        for (const Pending& p : pending_)
            for (db::Value& v : params(p)) all.push_back(std::move(v));
        db_.statement(block).execute(tr, all);
    } else {
        db::Statement& one =
            db_.statement(QStringLiteral("insert") + columns + QStringLiteral(" values (?, ?, ?, ?, ?, ?, ?, ?)"));
        for (const Pending& p : pending_) one.execute(tr, params(p));
    }
    // Reached only when the statements succeeded; after an error the passes stay pending for the
    // next flush.
    pending_.clear();
}

}  // namespace terminal
