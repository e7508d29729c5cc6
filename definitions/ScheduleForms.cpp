/*
 * Stores whole schedules as PUANBILGI rows and turns clock times into minutes that run on past
 * 1440 when they fall after midnight of the working day. For writing, columns() and values() build
 * two parallel lists that insert() joins; for reading, fromRow() picks the columns by name and
 * folds the times back onto the clock. Adding and changing run check() in the transaction they
 * write in. A change deletes the row and inserts it again under its old code.
 */
#include "ScheduleForms.h"

#include "data/Connection.h"

#include <QStringList>

namespace scheduleforms {

const QString kRemoveQuestion = QStringLiteral("Seçili olan kaydı silmek istediğinizden emin misiniz ?");
const QString kRemoveAllQuestion = QStringLiteral("Tüm tanımlamalarını silmek istediğinizden emin misiniz ?");

namespace {

// Entry i belongs to times[i] of a Schedule, in reading and in writing, so the order must match on
// both sides.
const char* const kTimeColumns[] = {"IGIRISS", "GGTOL", "EGTOL", "DCIKISS", "ECTOL", "GCTOL"};

// Every column the window writes, in the order of values().
QStringList columns() {
    // The list has 2 + 6 + 6 * 5 + 2 + 8 * 3 + 9 = 73 names. values() must yield as many in the
    // same order, because insert() pairs them by position alone.
    QStringList c{QStringLiteral("KOD"), QStringLiteral("AD")};
    for (const char* t : kTimeColumns) c << QLatin1String(t);
    for (int i = 1; i <= 6; ++i)
        for (const char* b : {"CSEBA", "BASLAMAS", "BITISS", "MINSURE", "MAKSURE"})
            c << QLatin1String(b) + QString::number(i);
    c << QStringLiteral("SSKBA") << QStringLiteral("SSKSURE");
    for (int i = 1; i <= 8; ++i)
        for (const char* b : {"MAD", "MBAS", "MBIT"}) c << QLatin1String(b) + QString::number(i);
    for (const char* t : {"GDSAAT", "ERCEZA", "GECCEZA", "EKSIKCEZA", "DEVAMSIZLIK", "DEVCEZA", "HESTUR", "GUNBIT",
                          "GUNKAY"})
        c << QLatin1String(t);
    return c;
}

// A time of day on the working day that starts at dayTurn.
int onDay(int clock, int dayTurn) { return clock < dayTurn ? clock + 1440 : clock; }
// An end that is not earlier than its start.
int after(int clock, int start) { return clock < start ? clock + 1440 : clock; }
// The flags are kept as text, and fromRow() tests for this same "-1".
QString flag(bool on) { return on ? QStringLiteral("-1") : QStringLiteral("0"); }

db::Params values(int code, const Schedule& s) {
    // An empty day turn counts as 0, and then onDay() moves no time.
    const int gd = std::max(0, s.dayTurn);
    db::Params v{code, s.name};
    // With a day turn of 360, 01:30 is stored as 90 + 1440 = 1530, while 08:00 stays 480.
    for (int t : s.times) v.push_back(onDay(t, gd));
    for (const Band& b : s.bands) {
        // A band without a field still fills its five places with NULL, or all later values would
        // slip into the wrong columns. Its times and limits are not kept.
        if (!b.field) {
            for (int i = 0; i < 5; ++i) v.push_back(db::Value());
            continue;
        }
        const int start = onDay(std::max(0, b.start), gd);
        v.push_back(*b.field);
        v.push_back(start);
        // The end is compared with the start already moved: 22:00 to 06:00 gives 1320 and 360 +
        // 1440 = 1800. With a day turn of 360, 01:00 to 05:00 gives 1500 and 1740.
        v.push_back(after(std::max(0, b.end), start));
        v.push_back(b.min);
        v.push_back(b.max);
    }
    v.push_back(s.fullDayField ? db::Value(*s.fullDayField) : db::Value());
    v.push_back(s.fullDayThreshold);
    for (const Break& b : s.breaks) {
        // The name decides whether a break exists: with a blank one its times are dropped and
        // three NULLs keep the places.
        if (b.name.trimmed().isEmpty()) {
            for (int i = 0; i < 3; ++i) v.push_back(db::Value());
            continue;
        }
        const int start = onDay(std::max(0, b.start), gd);
        v.push_back(b.name);
        v.push_back(start);
        v.push_back(after(std::max(0, b.end), start));
    }
    // Unlike the end of a band, a day end equal to the day turn moves to the next day: 360 and 360
    // are stored as 360 and 1800, a full 24 hours. An empty day end with a day turn of 0 becomes
    // 1440.
    const int dayEnd = std::max(0, s.dayEnd);
    for (const db::Value& x : {db::Value(gd), db::Value(s.earlyExitPercent), db::Value(s.latePercent),
                               db::Value(s.missingPercent), db::Value(s.required), db::Value(s.absencePenalty),
                               db::Value(flag(s.pooled)), db::Value(dayEnd > gd ? dayEnd : dayEnd + 1440),
                               db::Value(flag(s.nextDay))})
        v.push_back(x);
    return v;
}

// A stored time back on the clock; NULL is an empty box.
int clock(const db::Value& v) { return v.isNull() ? -1 : v.toInt() % 1440; }

Schedule fromRow(const db::Row& r) {
    Schedule s;
    s.code = r.integer("KOD");
    s.name = r.text("AD");
    for (size_t i = 0; i < s.times.size(); ++i) s.times[i] = clock(r[kTimeColumns[i]]);
    for (size_t i = 0; i < s.bands.size(); ++i) {
        const QByteArray n = QByteArray::number(int(i) + 1);
        const db::Value field = r[("CSEBA" + n).constData()];
        // NULL here marks an unused band, as values() writes it, so the band keeps its default
        // state.
        if (field.isNull()) continue;
        s.bands[i] = {field.toInt(), clock(r[("BASLAMAS" + n).constData()]), clock(r[("BITISS" + n).constData()]),
                      r.integer(("MINSURE" + n).constData()), r.integer(("MAKSURE" + n).constData())};
    }
    // NULL leaves the field unset, so that it is not taken for a field with code 0.
    if (!r["SSKBA"].isNull()) s.fullDayField = r.integer("SSKBA");
    s.fullDayThreshold = r.integer("SSKSURE");
    for (size_t i = 0; i < s.breaks.size(); ++i) {
        const QByteArray n = QByteArray::number(int(i) + 1);
        const QString name = r.text(("MAD" + n).constData());
        if (name.trimmed().isEmpty()) continue;
        s.breaks[i] = {name, clock(r[("MBAS" + n).constData()]), clock(r[("MBIT" + n).constData()])};
    }
    s.dayTurn = clock(r["GDSAAT"]);
    s.dayEnd = clock(r["GUNBIT"]);
    s.earlyExitPercent = r.integer("ERCEZA");
    s.latePercent = r.integer("GECCEZA");
    s.missingPercent = r.integer("EKSIKCEZA");
    s.required = r.integer("DEVAMSIZLIK");
    s.absencePenalty = r.integer("DEVCEZA");
    // Trimming lets the flag match even when the column pads its text with blanks.
    s.pooled = r.text("HESTUR").trimmed() == QLatin1String("-1");
    s.nextDay = r.text("GUNKAY").trimmed() == QLatin1String("-1");
    return s;
}

// keptName is null when a schedule is added and points to the name shown before when one is
// changed. The first failing check decides the message and the box.
Check check(db::Connection& db, db::Transaction& tr, const Schedule& s, const QString* keptName) {
    if (s.name.trimmed().isEmpty())
        return Refusal{QStringLiteral("Eksik Alan Adı"),
                       QStringLiteral("Puantaj tablosu adı alanını boş bırakamazsınız. Lütffen Puantaj tablosu adını "
                                      "giriniz."),
                       Name};
    // The schedule being changed is exempted by its old name, not by its code: keeping that name
    // makes the two conditions contradict each other, so the count is 0.
    const auto taken =
        keptName ? db.statement(QStringLiteral("select count(*) from PUANBILGI where AD = ? and AD <> ?"))
                       .selectOne(tr, {s.name, *keptName})
                 : db.statement(QStringLiteral("select count(*) from PUANBILGI where AD = ?")).selectOne(tr, {s.name});
    if (taken && taken->at(0).toInt() > 0)
        return Refusal{titles::kNameClash,
                       QStringLiteral("Puantaj tablosu adı daha önce tanımlanmış. Lütffen Puantaj tablosu adını "
                                      "değiştiriniz."),
                       Name};
    // Only negative values count as empty; 0 is midnight and is accepted.
    for (int t : s.times)
        if (t < 0)
            return Refusal{QStringLiteral("Eksik Bilgi Girişi"),
                           QStringLiteral("Giriş - çıkış saatlerini boş bırakamazsınız. Lütfen giriş - çıkış "
                                          "saatlerini giriniz."),
                           Times};
    // One band with a field is enough, and the times inside the bands are not examined.
    if (std::none_of(s.bands.begin(), s.bands.end(), [](const Band& b) { return b.field.has_value(); }))
        return Refusal{QStringLiteral("Eksik Bilgi Girişi"),
                       QStringLiteral("Çalışma saati parametrelerinin tümünü birden boş bırakamazsınız. Lütfen enaz "
                                      "bir tane çalışma paremetresi tanımlayınız"),
                       Bands};
    return std::nullopt;
}

void insert(db::Connection& db, db::Transaction& tr, int code, const Schedule& s) {
    const QStringList c = columns();
    // The first "?" is in the text and the rest are repeated, so three columns would give "?, ?,
    // ?". Only the fixed column names enter the statement text; the values are bound.
    db.statement(QStringLiteral("insert into PUANBILGI (%1) values (?%2)")
                     .arg(c.join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(c.size() - 1)))
        .execute(tr, values(code, s));
}

}  // namespace

std::vector<Schedule> list(db::Connection& db) {
    std::vector<Schedule> out;
    for (const db::Row& r : db.select(QStringLiteral("select %1 from PUANBILGI order by KOD").arg(columns().join(QStringLiteral(", ")))))
        out.push_back(fromRow(r));
    return out;
}

Check add(db::Connection& db, const Schedule& s) {
    db::Transaction tr = db.begin();
    if (Check refused = check(db, tr, s, nullptr)) return refused;
    // The code is taken inside the transaction that inserts the row under it.
    insert(db, tr, db.nextCode(tr, "PUANBILGI"), s);
    tr.commit();
    return std::nullopt;
}

Check change(db::Connection& db, const Schedule& shown, const Schedule& s) {
    db::Transaction tr = db.begin();
    // shown is the schedule as it was before the edit: its name is exempt from the clash test and
    // its code finds the row.
    if (Check refused = check(db, tr, s, &shown.name)) return refused;
    // The delete must come before the insert, because the new row reuses the code. Both take
    // effect with the one commit, and if the row was already gone the insert still stores the
    // schedule.
    db.statement(QStringLiteral("delete from PUANBILGI where KOD = ?")).execute(tr, {shown.code});
    insert(db, tr, shown.code, s);
    tr.commit();
    return std::nullopt;
}

void remove(db::Connection& db, int code) { db.execute(QStringLiteral("delete from PUANBILGI where KOD = ?"), {code}); }

void removeAll(db::Connection& db) { db.execute(QStringLiteral("delete from PUANBILGI")); }

}  // namespace scheduleforms
