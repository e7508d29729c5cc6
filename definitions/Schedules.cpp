/*
 * Maps a schedule to its PUANBILGI row and converts its times between the stored working-day scale
 * and the clock of the window. One column table, columns(), serves all reads and saves. A save
 * runs check() on the clock form first, then onWorkingDay(), then the insert or update, in one
 * transaction, so a refused schedule writes nothing. Reading gives the stored scale back, and
 * onClock() is a separate step for whoever needs the window's form.
 */
#include "Schedules.h"

#include "Columns.h"

#include <algorithm>

namespace schedules {

const QString kRemoveQuestion = QStringLiteral("Seçili olan kaydı silmek istediğinizden emin misiniz ?");
const QString kRemoveAllQuestion = QStringLiteral("Tüm tanımlamalarını silmek istediğinizden emin misiniz ?");

namespace {

// Two overloads, so that part() can serve bands and breaks alike. A break whose name is present
// but blank counts as used here, which is why onWorkingDay() resets such a break before it is
// written.
bool inUse(const Band& b) { return b.field.has_value(); }
bool inUse(const Break& b) { return b.name.has_value(); }

// The number columns of a band or break n, bound to its member; NULL while the part is
// not used.
template <class Part, size_t N>
records::Column<Schedule> part(const char* prefix, size_t i, std::array<Part, N> Schedule::*parts, int Part::*m) {
    // The array index is 0-based and the column number 1-based: BASLAMAS with i = 0 is BASLAMAS1.
    // The lambdas capture by value because they live on in the static column table after this call
    // has returned.
    return {QString::fromLatin1(prefix) + QString::number(i + 1),
            [=](const Schedule& s) {
                const Part& p = (s.*parts)[i];
                // The part's own field or name decides, not the number: a leftover start in an
                // unused band is still written as NULL, while a start of 0 in a used band is
                // written as 0.
                return inUse(p) ? db::Value(p.*m) : db::Value();
            },
            [=](Schedule& s, const db::Value& v) { (s.*parts)[i].*m = v.toInt(); }};
}

// Built on the first call and shared from then on. Each entry pairs a column name with a getter
// used for writing and a setter used for reading, so a new column needs both directions here.
const records::Columns<Schedule>& columns() {
    static const records::Columns<Schedule> c = [] {
        using namespace records;
        std::vector<Column<Schedule>> cols{integer("KOD", &Schedule::code, true),
                                           text("AD", &Schedule::name),
                                           integer("IGIRISS", &Schedule::entry),
                                           integer("GGTOL", &Schedule::lateTolerance),
                                           integer("EGTOL", &Schedule::earlyTolerance),
                                           integer("DCIKISS", &Schedule::exit),
                                           integer("ECTOL", &Schedule::earlyExitTolerance),
                                           integer("GCTOL", &Schedule::lateExitTolerance)};
        for (size_t i = 0; i < 6; ++i) {
            // The field column has its own pair instead of part() because its NULL must survive
            // reading: optInt() keeps "no field" apart from a number, and inUse() relies on that
            // difference.
            cols.push_back({QStringLiteral("CSEBA") + QString::number(i + 1),
                            [i](const Schedule& s) { return db::Value(s.bands[i].field); },
                            [i](Schedule& s, const db::Value& v) { s.bands[i].field = v.optInt(); }});
            cols.push_back(part("BASLAMAS", i, &Schedule::bands, &Band::start));
            cols.push_back(part("BITISS", i, &Schedule::bands, &Band::end));
            cols.push_back(part("MINSURE", i, &Schedule::bands, &Band::min));
            cols.push_back(part("MAKSURE", i, &Schedule::bands, &Band::max));
        }
        for (size_t i = 0; i < 8; ++i) {
            cols.push_back({QStringLiteral("MAD") + QString::number(i + 1),
                            [i](const Schedule& s) { return db::Value(s.breaks[i].name); },
                            [i](Schedule& s, const db::Value& v) {
                                // NULL becomes no name, whereas a stored blank text stays a
                                // present name; onClock() later treats both as no break.
                                s.breaks[i].name = v.isNull() ? std::nullopt : std::optional<QString>(v.toString());
                            }});
            cols.push_back(part("MBAS", i, &Schedule::breaks, &Break::start));
            cols.push_back(part("MBIT", i, &Schedule::breaks, &Break::end));
        }
        // Here 0 stands for no field, so it is written as NULL and a NULL comes back as 0, unlike
        // the optional field of a band.
        cols.push_back({QStringLiteral("SSKBA"),
                        [](const Schedule& s) { return s.fullDayField ? db::Value(s.fullDayField) : db::Value(); },
                        [](Schedule& s, const db::Value& v) { s.fullDayField = v.toInt(); }});
        for (const Column<Schedule>& col :
             {integer("SSKSURE", &Schedule::fullDayThreshold), integer("GDSAAT", &Schedule::dayTurn),
              integer("GUNBIT", &Schedule::dayEnd), integer("ERCEZA", &Schedule::earlyExitPercent),
              integer("GECCEZA", &Schedule::latePercent), integer("EKSIKCEZA", &Schedule::missingPercent),
              integer("DEVAMSIZLIK", &Schedule::required), integer("DEVCEZA", &Schedule::absencePenalty),
              flag("HESTUR", &Schedule::pooled, "-1", "0"), flag("GUNKAY", &Schedule::nextDay, "-1", "0")})
            cols.push_back(col);
        return Columns<Schedule>(QStringLiteral("PUANBILGI"), std::move(cols));
    }();
    return c;
}

// A time of day on the working day that starts at dayTurn.
int onDay(int clock, int dayTurn) { return clock < dayTurn ? clock + 1440 : clock; }
// An end that is not earlier than its start.
int after(int clock, int start) { return clock < start ? clock + 1440 : clock; }

// Returns the first failed check, or nothing when the schedule may be saved. It has to see the
// clock form: onWorkingDay() would turn an empty entry time of -1 into 1439, which no longer looks
// empty.
Check check(db::Connection& db, db::Transaction& tr, const Schedule& s, const QString* keptName) {
    if (s.name.trimmed().isEmpty())
        return Refusal{QStringLiteral("Eksik Alan Adı"),
                       QStringLiteral("Puantaj tablosu adı alanını boş bırakamazsınız. Lütffen Puantaj tablosu adını "
                                      "giriniz."),
                       Name};
    // keptName is the name the schedule already has; without this exception a change that leaves
    // the name alone would clash with its own row.
    if (keptName ? records::taken(db, tr, "PUANBILGI", "AD", s.name, "AD", *keptName)
                 : records::taken(db, tr, "PUANBILGI", "AD", s.name))
        return Refusal{titles::kNameClash,
                       QStringLiteral("Puantaj tablosu adı daha önce tanımlanmış. Lütffen Puantaj tablosu adını "
                                      "değiştiriniz."),
                       Name};
    for (int Schedule::*t : kTimes)
        if (s.*t < 0)
            return Refusal{QStringLiteral("Eksik Bilgi Girişi"),
                           QStringLiteral("Giriş - çıkış saatlerini boş bırakamazsınız. Lütfen giriş - çıkış "
                                          "saatlerini giriniz."),
                           Times};
    // One band with a field is enough. Its times are not tested, so an empty start or end passes
    // and onWorkingDay() stores it from 00:00.
    if (std::none_of(s.bands.begin(), s.bands.end(), [](const Band& b) { return inUse(b); }))
        return Refusal{QStringLiteral("Eksik Bilgi Girişi"),
                       QStringLiteral("Çalışma saati parametrelerinin tümünü birden boş bırakamazsınız. Lütfen enaz "
                                      "bir tane çalışma paremetresi tanımlayınız"),
                       Bands};
    return std::nullopt;
}

}  // namespace

std::vector<Schedule> list(db::Connection& db, db::Transaction& tr) {
    return columns().readAll(db, tr, QStringLiteral("order by KOD"));
}

std::vector<Schedule> list(db::Connection& db) { return columns().readAll(db, QStringLiteral("order by KOD")); }

// Ordering by code puts the lowest code first should two rows carry the same name.
std::optional<Schedule> byName(db::Connection& db, const QString& name) {
    return columns().readOne(db, QStringLiteral("where AD = ? order by KOD"), {name});
}

// Drops the day a time belongs to: 1560 becomes 120, that is 02:00. With a day-turn of 480,
// onWorkingDay() finds 1560 again because 120 lies before 480. Band minimum and maximum are
// durations and are left as they are.
Schedule onClock(const Schedule& stored) {
    Schedule s = stored;
    for (int Schedule::*t : kTimes) s.*t %= 1440;
    for (Band& b : s.bands) {
        if (inUse(b)) {
            b.start %= 1440;
            b.end %= 1440;
        } else {
            b = {std::nullopt, -1, -1};
        }
    }
    for (Break& b : s.breaks) {
        if (b.name && !b.name->trimmed().isEmpty()) {
            b.start %= 1440;
            b.end %= 1440;
        } else {
            // A blank name is replaced by no name here, so the window form has a single way to say
            // "no break".
            b = {std::nullopt, -1, -1};
        }
    }
    s.dayTurn %= 1440;
    s.dayEnd %= 1440;
    return s;
}

// A default Schedule has 0 in its times, which on the clock means midnight, so each time box must
// be set to -1 to show empty. Durations, percentages and the other numbers stay 0.
Schedule blankOnClock() {
    Schedule s;
    for (int Schedule::*t : kTimes) s.*t = -1;
    for (Band& b : s.bands) b.start = b.end = -1;
    for (Break& b : s.breaks) b.start = b.end = -1;
    s.dayTurn = s.dayEnd = -1;
    return s;
}

Schedule onWorkingDay(const Schedule& clock) {
    Schedule s = clock;
    // An empty day-turn counts as midnight; then no time from 0 to 1439 lies before it and nothing
    // moves to the next day.
    const int gd = std::max(0, clock.dayTurn);
    // These six are not raised to 0 like the band and break times below, because add() and
    // change() have already refused a negative one through check().
    for (int Schedule::*t : kTimes) s.*t = onDay(clock.*t, gd);
    for (Band& b : s.bands) {
        if (!inUse(b)) {
            b = {};
            continue;
        }
        // The start must be placed first, since the end is compared with the shifted start. With a
        // day-turn of 480, a band from 22:00 to 06:00 keeps its start of 1320 and its end goes
        // from 360 to 1800; one from 02:00 to 06:00 becomes 1560 to 1800.
        b.start = onDay(std::max(0, b.start), gd);
        b.end = after(std::max(0, b.end), b.start);
    }
    for (Break& b : s.breaks) {
        if (!b.name || b.name->trimmed().isEmpty()) {
            b = {};
            continue;
        }
        b.start = onDay(std::max(0, b.start), gd);
        b.end = after(std::max(0, b.end), b.start);
    }
    s.dayTurn = gd;
    const int dayEnd = std::max(0, clock.dayEnd);
    // The comparison is strict so that equal times mean a full day: day-turn 480 and day end 480
    // store 1920. With both boxes empty the day runs from 0 to 1440.
    s.dayEnd = dayEnd > gd ? dayEnd : dayEnd + 1440;
    return s;
}

Check add(db::Connection& db, const Schedule& clock) {
    db::Transaction tr = db.begin();
    if (Check refused = check(db, tr, clock, nullptr)) return refused;
    columns().insertNext(db, tr, onWorkingDay(clock), &Schedule::code);
    tr.commit();
    return std::nullopt;
}

// The record shown supplies the code that finds the row and the name that may stay; the values
// written come from the typed form.
Check change(db::Connection& db, const Schedule& shown, const Schedule& clock) {
    db::Transaction tr = db.begin();
    if (Check refused = check(db, tr, clock, &shown.name)) return refused;
    columns().updateRow(db, tr, onWorkingDay(clock), QStringLiteral("where KOD = ?"), {shown.code});
    tr.commit();
    return std::nullopt;
}

void remove(db::Connection& db, int code) { db.execute(QStringLiteral("delete from PUANBILGI where KOD = ?"), {code}); }

void removeAll(db::Connection& db) { db.execute(QStringLiteral("delete from PUANBILGI")); }

}  // namespace schedules
