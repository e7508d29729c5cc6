#include "CardPasses.h"

#include "data/DayRange.h"
#include "data/NullOrder.h"
#include "data/NumberedInsert.h"

#include "app/core/TimeValues.h"

#include <algorithm>
#include <vector>

namespace terminal {

namespace {

using TimeValues::MinutesToTimeText;

struct Leave {
    int sira = 0;
    QDate date;
    std::optional<int> start, end;  // BASDAKIKA, BITDAKIKA
};

// The person's hourly leaves (no duration text) of d-1 .. d+1.
std::vector<Leave> hourlyLeaves(db::Connection& db, db::Transaction& tr, const QString& person, const QDate& d) {
    std::vector<Leave> leaves;
    const auto rows = db.statement(QStringLiteral("select SIRA, TARIH, BASDAKIKA, BITDAKIKA, SURESAAT from OZELIZIN"
                                                  " where PKNO = ? and TARIH >= ? and TARIH <= ?"))
                          .selectAll(tr, {person, db::dayStart(d.addDays(-1)), db::dayEnd(d.addDays(1))});
    for (const db::Row& r : rows) {
        if (!r.text("SURESAAT").trimmed().isEmpty() || r.isNull("SIRA")) continue;
        leaves.push_back({r.integer("SIRA"), r.date("TARIH"), r["BASDAKIKA"].optInt(), r["BITDAKIKA"].optInt()});
    }
    return leaves;
}

db::Value timeText(const std::optional<int>& m) { return m ? db::Value(MinutesToTimeText(*m)) : db::Value(); }

void setStart(db::Connection& db, db::Transaction& tr, const QString& person, const Leave& l, int t) {
    db.statement(QStringLiteral("update OZELIZIN set BASSAAT = ?, BASDAKIKA = ? where PKNO = ? and SIRA = ?"))
        .execute(tr, {MinutesToTimeText(t), t, person, l.sira});
}

void setEnd(db::Connection& db, db::Transaction& tr, const QString& person, const Leave& l, int t) {
    db.statement(QStringLiteral("update OZELIZIN set BITSAAT = ?, BITDAKIKA = ? where PKNO = ? and SIRA = ?"))
        .execute(tr, {MinutesToTimeText(t), t, person, l.sira});
}

void insertHourly(db::Connection& db, db::Transaction& tr, const SpecialCard& card, const QString& person,
                  const QDate& d, std::optional<int> start, std::optional<int> end) {
    std::optional<int> next;
    db::insertNumbered(db, tr, "OZELIZIN", next, [&](int sira) {
        db.statement(QStringLiteral("insert into OZELIZIN (SIRA, PKNO, EBALAN, TARIH, TIP, MAZERET, BASSAAT,"
                                    " BASDAKIKA, BITSAAT, BITDAKIKA, OTOCIK) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
            .execute(tr, {sira, person, card.field, d, card.paid, card.excuse, timeText(start), start, timeText(end),
                          end, card.autoExit});
    });
}

// A full-day leave replaces every leave of the person's day. A card without a
// duration books 0 minutes, so that its row still reads as a full-day leave.
void replaceWithFullDay(db::Connection& db, db::Transaction& tr, const SpecialCard& card, const QString& person,
                        const QDate& d) {
    db.statement(QStringLiteral("delete from OZELIZIN where PKNO = ? and TARIH >= ? and TARIH <= ?"))
        .execute(tr, {person, db::dayStart(d), db::dayEnd(d)});
    const int minutes = card.fullDayMinutes.value_or(0);
    std::optional<int> next;
    db::insertNumbered(db, tr, "OZELIZIN", next, [&](int sira) {
        db.statement(QStringLiteral("insert into OZELIZIN (SIRA, PKNO, EBALAN, SUREDAKIKA, SURESAAT, TARIH, TIP,"
                                    " MAZERET) values (?, ?, ?, ?, ?, ?, ?, ?)"))
            .execute(tr, {sira, person, card.field, minutes, MinutesToTimeText(minutes), d, card.paid, card.excuse});
    });
}

bool isRepeat(const std::vector<Leave>& leaves, const QDate& d, int t, int tolerance) {
    auto near = [&](const std::optional<int>& m) { return m && std::abs(*m - t) <= tolerance; };
    return std::any_of(leaves.begin(), leaves.end(),
                       [&](const Leave& l) { return l.date == d && (near(l.start) || near(l.end)); });
}

// Key direction. An entry-key pass starts the first open-started leave of d (ending
// after t) or d+1 (ending before t), latest end first; an exit-key pass ends the
// first open-ended leave of d (started before t) or d-1 (started after t), latest
// start first. Otherwise a new leave: an entry starts at t and runs to t + MAK; an
// exit ends at t and, when the card has a maximum duration, starts MAK minutes
// before (never before midnight), else its start stays open for a later entry.
// GCC 12 takes the engaged maxMinutes for uninitialized (a false positive).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
void byKey(db::Connection& db, db::Transaction& tr, const SpecialCard& card, const QString& person,
           const SpecialPass& p, std::vector<Leave> leaves, std::optional<int> maxMinutes) {
    const QDate& d = p.date;
    const int t = p.minute;
    if (p.entryKey) {
        std::erase_if(leaves, [&](const Leave& l) { return l.start || (l.date != d && l.date != d.addDays(1)); });
        std::stable_sort(leaves.begin(), leaves.end(), [](const Leave& a, const Leave& b) {
            return a.date != b.date ? a.date < b.date : db::sortsBefore(a.end, b.end, true);
        });
        for (const Leave& l : leaves) {
            if ((l.date == d && l.end && *l.end > t) || (l.date != d && l.end && *l.end < t)) {
                setStart(db, tr, person, l, t);
                return;
            }
        }
        insertHourly(db, tr, card, person, d, t, maxMinutes ? std::optional<int>(t + *maxMinutes) : std::nullopt);
        return;
    }
    std::erase_if(leaves, [&](const Leave& l) { return l.end || (l.date != d && l.date != d.addDays(-1)); });
    std::stable_sort(leaves.begin(), leaves.end(), [](const Leave& a, const Leave& b) {
        return a.date != b.date ? a.date < b.date : db::sortsBefore(a.start, b.start, true);
    });
    for (const Leave& l : leaves) {
        if ((l.date == d && l.start && *l.start < t) || (l.date != d && l.start && *l.start > t)) {
            setEnd(db, tr, person, l, t);
            return;
        }
    }
    insertHourly(db, tr, card, person, d, maxMinutes ? std::optional<int>(std::max(0, t - *maxMinutes)) : std::nullopt,
                 t);
}
#pragma GCC diagnostic pop

// Inferred direction, on the days of the key direction: an open-ended leave of d
// or d-1 and an open-started leave of d or d+1 are the candidates, by date, then
// start (open starts last), then latest end. An open-ended leave (start s, T the
// day turn of s) ends at t when it is of d with s < t and t > T, or of d-1 with
// s > t and t < T (a night leave). An open-started leave (end e, T the day turn of
// t) starts at t when it is of d with e > t and t > T, or of d+1 with e < t and
// e < T (a leave over midnight). Otherwise a new leave from t to t + MAK.
void inferred(db::Connection& db, db::Transaction& tr, const SpecialCard& card, const QString& person,
              const SpecialPass& p, std::vector<Leave> leaves, std::optional<int> maxMinutes, const WorkGroup& group) {
    const QDate& d = p.date;
    const int t = p.minute;
    std::erase_if(leaves, [&](const Leave& l) {
        const bool openEnd = l.start && !l.end && (l.date == d || l.date == d.addDays(-1));
        const bool openStart = !l.start && l.end && (l.date == d || l.date == d.addDays(1));
        return !openEnd && !openStart;
    });
    std::stable_sort(leaves.begin(), leaves.end(), [](const Leave& a, const Leave& b) {
        if (a.date != b.date) return a.date < b.date;
        if (a.start != b.start) return a.start && (!b.start || *a.start < *b.start);
        return db::sortsBefore(a.end, b.end, true);
    });
    for (const Leave& l : leaves) {
        if (!l.end) {
            const int s = *l.start, T = group.dayTurn(s);
            if ((l.date == d && s < t && t > T) || (l.date != d && s > t && t < T)) {
                setEnd(db, tr, person, l, t);
                return;
            }
        } else {
            const int e = *l.end, T = group.dayTurn(t);
            if ((l.date == d && e > t && t > T) || (l.date != d && e < t && e < T)) {
                setStart(db, tr, person, l, t);
                return;
            }
        }
    }
    insertHourly(db, tr, card, person, d, t, maxMinutes ? std::optional<int>(t + *maxMinutes) : std::nullopt);
}

}  // namespace

QString cardKey(const QString& card) {
    qsizetype n = card.size();
    while (n > 0 && card[n - 1] == QLatin1Char(' ')) --n;
    return card.left(n);
}

QHash<QString, SpecialCard> loadSpecialCards(db::Connection& db) {
    QHash<QString, SpecialCard> cards;
    for (const db::Row& r : db.select(QStringLiteral("select * from MKART"))) {
        SpecialCard c{r.text("KART"),    r.integer("ALAN"),     r.text("ITUR"), r.text("MAZERET"),
                      r["MAK"].optInt(), r.integer("TOLERANS"), r.text("KTUR"), r["ISURE"].optInt(),
                      r.text("ITIP"),    r.text("CIKIS")};
        const QString key = cardKey(c.card);
        if (!key.trimmed().isEmpty() && !cards.contains(key)) cards.insert(key, c);
    }
    return cards;
}

std::optional<Rejection> processSpecialCard(db::Connection& db, db::Transaction& tr, const SpecialCard& card,
                                            const SpecialPass& p, const SpecialContext& ctx) {
    if (card.passTolerance > 0 && p.minute - ctx.personMinute > card.passTolerance)
        return Rejection{QStringLiteral("M. Kartı Süre Aşımı"), p.timeText, Counter::Repeat};

    if (!card.isLeaveCard()) {
        if (!*ctx.newRow) return Rejection{QStringLiteral("Geçersiz M. Kartı"), card.card, Counter::InvalidSpecialCard};
        db.statement(QStringLiteral("update GIRCIK set BOLUM = ? where SIRA = ? and PKNO = ?"))
            .execute(tr, {card.field, **ctx.newRow, ctx.person});
        ctx.newRow->reset();
        return std::nullopt;
    }
    if (card.isFullDay()) {
        replaceWithFullDay(db, tr, card, ctx.person, p.date);
        return std::nullopt;
    }
    std::vector<Leave> leaves = hourlyLeaves(db, tr, ctx.person, p.date);
    if (isRepeat(leaves, p.date, p.minute, ctx.tolerance))
        return Rejection{QStringLiteral("Kart Tekrarı (M)"), p.timeText, Counter::Repeat};
    const std::optional<int> maxMinutes =
        card.maxMinutes && *card.maxMinutes >= 1 ? card.maxMinutes : std::optional<int>();
    static const WorkGroup kNoGroup;
    if (ctx.keyDirection) byKey(db, tr, card, ctx.person, p, std::move(leaves), maxMinutes);
    else inferred(db, tr, card, ctx.person, p, std::move(leaves), maxMinutes, ctx.group ? *ctx.group : kNoGroup);
    return std::nullopt;
}

void keepLostSpecialCard(db::Connection& db, db::Transaction& tr, const QString& person, const QDate& day, int minute,
                         const QString& card) {
    db.statement(QStringLiteral("update or insert into REDDEDILENKART (PKNO, TARIH, DAKIKA, KART) values (?, ?, ?, ?)"
                                " matching (PKNO, TARIH, DAKIKA, KART)"))
        .execute(tr, {person, day, minute, card});
}

}  // namespace terminal
