#include "PassPairs.h"

#include "data/DayRange.h"
#include "data/NumberedInsert.h"

#include "app/core/TimeValues.h"
#include "data/DbError.h"

namespace terminal {

namespace {

// Days read at once after the day asked for: a transfer file runs forward in time.
constexpr int kDaysAhead = 10;
// Days kept behind the day asked for (a pass looks one day back): older rows are let
// go, so a long file neither fills the memory nor slows each pass's search.
constexpr int kDaysBehind = 3;

const std::vector<PassPair> kNoRows;

}  // namespace

void PassPairs::prepare(db::Transaction& tr, const QString& person, const QDate& d) {
    Person& p = persons_[person];
    const QDate want0 = db::clampDay(d.addDays(-1)), want1 = db::clampDay(d.addDays(1));
    if (!p.from.isValid()) {
        load(tr, person, p, want0, db::clampDay(d.addDays(kDaysAhead)));
        return;
    }
    if (want0 < p.from)
        load(tr, person, p, db::clampDay(std::min(want0, p.from.addDays(-kDaysAhead))), p.from.addDays(-1));
    if (want1 > p.to) load(tr, person, p, p.to.addDays(1), db::clampDay(std::max(want1, p.to.addDays(kDaysAhead))));
    forgetBefore(p, db::clampDay(d.addDays(-kDaysBehind)));
}

void PassPairs::forgetBefore(Person& p, const QDate& day) {
    if (p.from >= day) return;
    auto old = [&](const PassPair& r) {
        return (!r.hasEntry() || r.entryDate < day) && (!r.hasExit() || r.exitDate < day);
    };
    for (const PassPair& r : p.rows)
        if (old(r) && r.sira) p.siras.remove(*r.sira);
    p.rows.erase(std::remove_if(p.rows.begin(), p.rows.end(), old), p.rows.end());
    p.from = day;
}

const QString& PassPairs::rowsQuery() {
    // Two ranges, one on each card-and-date index. The plans are named: with the
    // statistics of a young table the engine would take the index on GTARIH alone and
    // read every person's rows of those days, or join in the other index's rows of
    // the card and read the person's whole history. A row found by both dates is
    // dropped in load().
    static const QString sql = QStringLiteral(
        "select SIRA, GTARIH, GDAKIKA, GSAAT, CTARIH, CDAKIKA, CSAAT from GIRCIK"
        " where PKNO = ? and GTARIH >= ? and GTARIH <= ? plan (GIRCIK index (GIRCIK_PKNO_GTARIH))"
        " union all"
        " select SIRA, GTARIH, GDAKIKA, GSAAT, CTARIH, CDAKIKA, CSAAT from GIRCIK"
        " where PKNO = ? and CTARIH >= ? and CTARIH <= ? plan (GIRCIK index (GIRCIK_PKNO_CTARIH))");
    return sql;
}

void PassPairs::load(db::Transaction& tr, const QString& person, Person& p, const QDate& from, const QDate& to) {
    const QDateTime start = db::dayStart(from),
                    end = db::dayEnd(to);  // a row stamped with a time of day is of its date
    db::Cursor c = db_.statement(rowsQuery()).open(tr, {person, start, end, person, start, end});
    while (c.next()) {
        const db::Row& r = c.row();
        PassPair pair{r["SIRA"].optInt(), r.date("GTARIH"),      r["GDAKIKA"].optInt(), r.text("GSAAT"),
                      r.date("CTARIH"),   r["CDAKIKA"].optInt(), r.text("CSAAT")};
        if (pair.sira) {
            if (p.siras.contains(*pair.sira)) continue;  // read before with the other date
            p.siras.insert(*pair.sira);
        }
        p.rows.push_back(std::move(pair));
    }
    p.from = p.from.isValid() ? std::min(p.from, from) : from;
    p.to = p.to.isValid() ? std::max(p.to, to) : to;
}

const std::vector<PassPair>& PassPairs::rows(const QString& person) const {
    auto it = persons_.constFind(person);
    return it == persons_.constEnd() ? kNoRows : it->rows;
}

bool PassPairs::isRepeat(const QString& person, const QDate& d, int m, int tolerance) const {
    // The stored minute decides (its time text wraps at 100 hours); a row written
    // without one is read by its time text. A part without either is no pass to repeat.
    auto near = [&](const std::optional<int>& minute, const QString& text) {
        const int stored = minute ? *minute : TimeValues::TimeTextToMinutes(text);
        return stored >= 0 && std::abs(stored - m) <= tolerance;
    };
    for (const PassPair& r : rows(person)) {
        if (r.entryDate == d && near(r.entryMinute, r.entryText)) return true;
        if (r.exitDate == d && near(r.exitMinute, r.exitText)) return true;
    }
    return false;
}

int PassPairs::insert(db::Transaction& tr, const QString& sql, const QString& person, const QDate& d, int minute,
                      const QString& terminal) {
    db::Statement& ins = db_.statement(sql);
    // MKOD holds ten characters; a longer terminal field is cut to them.
    return db::insertNumbered(db_, tr, "GIRCIK", nextSira_, [&](int sira) {
        ins.execute(tr, {sira, person, d, minute, TimeValues::MinutesToTimeText(minute), terminal.left(10)});
    });
}

int PassPairs::insertEntry(db::Transaction& tr, const QString& person, const QDate& d, int minute,
                           const QString& terminal) {
    const int sira = insert(tr,
                            QStringLiteral("insert into GIRCIK (SIRA, PKNO, GTARIH, GDAKIKA, GSAAT, MKOD)"
                                           " values (?, ?, ?, ?, ?, ?)"),
                            person, d, minute, terminal);
    Person& p = persons_[person];
    p.rows.push_back({sira, d, minute, TimeValues::MinutesToTimeText(minute), {}, {}, {}});
    p.siras.insert(sira);
    return sira;
}

int PassPairs::insertExit(db::Transaction& tr, const QString& person, const QDate& d, int minute,
                          const QString& terminal) {
    const int sira = insert(tr,
                            QStringLiteral("insert into GIRCIK (SIRA, PKNO, CTARIH, CDAKIKA, CSAAT, MKOD)"
                                           " values (?, ?, ?, ?, ?, ?)"),
                            person, d, minute, terminal);
    Person& p = persons_[person];
    p.rows.push_back({sira, {}, {}, {}, d, minute, TimeValues::MinutesToTimeText(minute)});
    p.siras.insert(sira);
    return sira;
}

void PassPairs::setEntry(db::Transaction& tr, const QString& person, int index, const QDate& d, int minute) {
    PassPair& r = persons_[person].rows.at(size_t(index));
    const QString text = TimeValues::MinutesToTimeText(minute);
    db_.statement(QStringLiteral("update GIRCIK set GTARIH = ?, GDAKIKA = ?, GSAAT = ? where SIRA = ?"))
        .execute(tr, {d, minute, text, *r.sira});
    r.entryDate = d;
    r.entryMinute = minute;
    r.entryText = text;
}

void PassPairs::setExit(db::Transaction& tr, const QString& person, int index, const QDate& d, int minute) {
    PassPair& r = persons_[person].rows.at(size_t(index));
    const QString text = TimeValues::MinutesToTimeText(minute);
    db_.statement(QStringLiteral("update GIRCIK set CTARIH = ?, CDAKIKA = ?, CSAAT = ? where SIRA = ?"))
        .execute(tr, {d, minute, text, *r.sira});
    r.exitDate = d;
    r.exitMinute = minute;
    r.exitText = text;
}

}  // namespace terminal
