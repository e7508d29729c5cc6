#include "Schedules.h"

#include "Columns.h"

namespace schedules {

namespace {

// The number columns of a band or break n, bound to its member.
template <class Part, size_t N>
records::Column<Schedule> part(const char* prefix, size_t i, std::array<Part, N> Schedule::*parts, int Part::*m) {
    return {QString::fromLatin1(prefix) + QString::number(i + 1),
            [=](const Schedule& s) { return db::Value((s.*parts)[i].*m); },
            [=](Schedule& s, const db::Value& v) { (s.*parts)[i].*m = v.toInt(); }};
}

const records::Columns<Schedule>& columns() {
    static const records::Columns<Schedule> c = [] {
        using namespace records;
        std::vector<Column<Schedule>> cols{
            integer("KOD", &Schedule::code, true), text("AD", &Schedule::name), integer("IGIRISS", &Schedule::entry),
            integer("GGTOL", &Schedule::lateTolerance), integer("EGTOL", &Schedule::earlyTolerance),
            integer("DCIKISS", &Schedule::exit), integer("ECTOL", &Schedule::earlyExitTolerance),
            integer("GCTOL", &Schedule::lateExitTolerance)};
        for (size_t i = 0; i < 6; ++i) {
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
                                s.breaks[i].name = v.isNull() ? std::nullopt : std::optional<QString>(v.toString());
                            }});
            cols.push_back(part("MBAS", i, &Schedule::breaks, &Break::start));
            cols.push_back(part("MBIT", i, &Schedule::breaks, &Break::end));
        }
        for (const Column<Schedule>& col :
             {integer("SSKBA", &Schedule::fullDayField), integer("SSKSURE", &Schedule::fullDayThreshold),
              integer("GDSAAT", &Schedule::dayTurn), integer("GUNBIT", &Schedule::dayEnd),
              integer("ERCEZA", &Schedule::earlyExitPercent), integer("GECCEZA", &Schedule::latePercent),
              integer("EKSIKCEZA", &Schedule::missingPercent), integer("DEVAMSIZLIK", &Schedule::required),
              integer("DEVCEZA", &Schedule::absencePenalty), flag("HESTUR", &Schedule::pooled, "-1", "0"),
              flag("GUNKAY", &Schedule::nextDay, "-1", "0")})
            cols.push_back(col);
        return Columns<Schedule>(QStringLiteral("PUANBILGI"), std::move(cols));
    }();
    return c;
}

}  // namespace

std::vector<Schedule> list(db::Connection& db, db::Transaction& tr) {
    return columns().readAll(db, tr, QStringLiteral("order by KOD"));
}

std::vector<Schedule> list(db::Connection& db) { return columns().readAll(db, QStringLiteral("order by KOD")); }

std::optional<Schedule> byName(db::Connection& db, const QString& name) {
    return columns().readOne(db, QStringLiteral("where AD = ? order by KOD"), {name});
}

}  // namespace schedules
