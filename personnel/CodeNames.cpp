#include "CodeNames.h"

#include "data/Connection.h"
#include "data/TurkishText.h"

namespace personnel {

namespace codetables {
const CodeTable& groups() { static const CodeTable t{"GRUP"}; return t; }
const CodeTable& services() { static const CodeTable t{"SERVIS"}; return t; }
const CodeTable& companies() { static const CodeTable t{"FIRMA"}; return t; }
const CodeTable& departments() { static const CodeTable t{"BOLUM"}; return t; }
const CodeTable& states() { static const CodeTable t{"DURUM"}; return t; }
const CodeTable& duties() { static const CodeTable t{"GOREV"}; return t; }
}  // namespace codetables

std::vector<CodeEntry> entries(db::Connection& db, const CodeTable& t) {
    std::vector<CodeEntry> out;
    const QString sql = QStringLiteral("select KOD, AD from %1 order by %2, KOD")
                            .arg(QLatin1String(t.table), db::turkish::collated(QStringLiteral("AD")));
    for (const db::Row& r : db.select(sql))
        out.push_back({r.integer("KOD"), r.text("AD")});
    return out;
}

std::optional<int> codeOfName(db::Connection& db, const CodeTable& t, const QString& name) {
    const auto row = db.selectOne(
        QStringLiteral("select first 1 KOD from %1 where AD = ? order by KOD").arg(QLatin1String(t.table)), {name});
    if (!row) return std::nullopt;
    return row->at(0).toInt();
}

}  // namespace personnel
