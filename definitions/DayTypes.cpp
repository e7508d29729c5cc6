#include "DayTypes.h"

#include "Columns.h"

namespace daytypes {

namespace {

const records::Columns<DayType>& columns() {
    using namespace records;
    static const Columns<DayType> c(
        QStringLiteral("TATIL"),
        {integer("KOD", &DayType::code, true), text("AD", &DayType::name), integer("HSURE", &DayType::minutes),
         integer("HSBALAN", &DayType::field), integer("SSKSURE", &DayType::fullDays),
         text("HTUR", &DayType::treatment)});
    return c;
}

}  // namespace

std::vector<DayType> list(db::Connection& db, db::Transaction& tr) {
    return columns().readAll(db, tr, QStringLiteral("order by KOD"));
}

std::vector<DayType> list(db::Connection& db) { return columns().readAll(db, QStringLiteral("order by KOD")); }

std::optional<DayType> byName(db::Connection& db, const QString& name) {
    return columns().readOne(db, QStringLiteral("where AD = ? order by KOD"), {name});
}

}  // namespace daytypes
