/*
 * Builds the SQL that counts, pages and deletes entry/exit pairs from one shared filter.
 * condition() turns the filter into a text with its parameters, and the listed count, the page and
 * the delete of the listed pairs all use it, so they agree on which pairs are meant. keys() gives
 * the sort order of a page, and each pair read carries its values for those keys, which the caller
 * hands back through the last pair to get the following page. The other deletes do not look at the
 * filter.
 */
#include "PassList.h"

#include "data/Connection.h"
#include "data/KeysetPage.h"
#include "data/TurkishText.h"

#include <QStringList>

namespace passlist {

namespace {

const QString kColumns = QStringLiteral(
    "select G.SIRA, G.PKNO, K.PS, K.AD, K.SOYAD, G.GTARIH, G.GDAKIKA, G.GSAAT, G.GTUR, G.TUS1, G.CTARIH,"
    " G.CDAKIKA, G.CSAAT, G.CTUR, G.TUS2, R.AD as GRUPAD, B.AD as BOLUMAD");

// A few card numbers: the persons lead (their card index, then their pairs by card
// number) instead of every pair of the dates; the outer join keeps that order, and
// the date condition drops the persons without a pair.
bool fewPersons(const Filter& f) { return f.lastCard != 0 && f.lastCard - f.firstCard < 500; }

// Both forms use the aliases G and K, so the same condition fits either. Cards 100 to 599 differ
// by 499 and start from KIMLIK; 100 to 600, or no upper bound, starts from GIRCIK.
QString pairsAndPersons(const Filter& f) {
    return fewPersons(f) ? QStringLiteral(" from KIMLIK K left join GIRCIK G on G.PKNO = K.PKNO")
                         : QStringLiteral(" from GIRCIK G join KIMLIK K on K.PKNO = G.PKNO");
}

struct Condition {
    QString sql;  // over G (GIRCIK) and K (KIMLIK), without "where"
    db::Params params;
};

// The listed pairs; a pair whose card number has no person is never listed.
Condition condition(const Filter& f) {
    QStringList parts;
    db::Params p;
    // The exit date counts only when there is no entry date: a pair entered the day before the
    // range and left on its first day is not listed. The four placeholders take from and to twice,
    // which the loop supplies.
    parts << QStringLiteral("(G.GTARIH between ? and ? or (G.GTARIH is null and G.CTARIH between ? and ?))");
    for (int i = 0; i < 2; ++i) {
        p.push_back(f.from);
        p.push_back(f.to);
    }
    // From here on each part is added together with its own parameter; keep the two in step,
    // because the values are bound by position.
    parts << QStringLiteral("K.PS >= ?");
    p.push_back(f.firstCard);
    if (f.lastCard != 0) {
        parts << QStringLiteral("K.PS <= ?");
        p.push_back(f.lastCard);
    }
    if (const QString prefix = f.namePrefix; !prefix.isEmpty()) {
        parts << db::turkish::startsWith(QStringLiteral("K.AD"));
        p.push_back(prefix);
    }
    const std::pair<const char*, std::optional<int>> codes[] = {{"K.SIRKET", f.company},   {"K.GRUP", f.group},
                                                                {"K.BOLUM", f.department}, {"K.SERVIS", f.service},
                                                                {"K.DURUM", f.state},      {"K.GOREV", f.duty}};
    // A code left unset adds no condition, whereas a code of 0 is a value like any other and is
    // compared.
    for (const auto& [column, code] : codes)
        if (code) {
            parts << QStringLiteral("%1 = ?").arg(QLatin1String(column));
            p.push_back(*code);
        }
    if (f.entry) {
        // A null minute satisfies neither comparison, so a limit on the entry time also drops the
        // pairs that have no entry minute. The exit limit below does the same for exits.
        parts << (f.entry->before ? QStringLiteral("G.GDAKIKA <= ?") : QStringLiteral("G.GDAKIKA >= ?"));
        p.push_back(f.entry->minute);
    }
    if (f.exit) {
        parts << (f.exit->before ? QStringLiteral("G.CDAKIKA <= ?") : QStringLiteral("G.CDAKIKA >= ?"));
        p.push_back(f.exit->minute);
    }
    switch (f.missing) {
    case Missing::All: break;
    case Missing::NoEntry: parts << QStringLiteral("G.GTARIH is null"); break;
    case Missing::NoExit: parts << QStringLiteral("G.CTARIH is null"); break;
    case Missing::Either: parts << QStringLiteral("(G.GTARIH is null or G.CTARIH is null)"); break;
    }
    return {parts.join(QStringLiteral(" and ")), std::move(p)};
}

// The orders, with the unique SIRA last so that each pair has one place.
std::vector<db::SortKey> keys(Order o) {
    // The first text is the expression to sort by and the second the name of the selected column
    // that holds its value. PS and SIRA are the two keys declared as not nullable.
    const auto key = [](const char* expression, const char* column, bool nullable = true) {
        return db::SortKey{QString::fromLatin1(expression), QString::fromLatin1(column), nullable};
    };
    const std::vector<db::SortKey> times = {key("G.GTARIH", "GTARIH"), key("G.CTARIH", "CTARIH"),
                                            key("G.GDAKIKA", "GDAKIKA"), key("G.CDAKIKA", "CDAKIKA")};
    const db::SortKey card = key("K.PS", "PS", false);
    const db::SortKey sira = key("G.SIRA", "SIRA", false);
    std::vector<db::SortKey> out;
    switch (o) {
    case Order::Date:
        out = times;
        out.push_back(card);
        break;
    case Order::Card:
        out = {card};
        out.insert(out.end(), times.begin(), times.end());
        break;
    case Order::Name:
        out = {{db::turkish::collated(QStringLiteral("K.AD")), QStringLiteral("AD")},
               {db::turkish::collated(QStringLiteral("K.SOYAD")), QStringLiteral("SOYAD")}};
        out.insert(out.end(), times.begin(), times.end());
        out.push_back(card);
        break;
    case Order::Department:
        // The department's name is selected as BOLUMAD, because AD is already the person's first
        // name in the same row.
        out = {{db::turkish::collated(QStringLiteral("B.AD")), QStringLiteral("BOLUMAD")}};
        out.insert(out.end(), times.begin(), times.end());
        out.push_back(card);
        break;
    }
    out.push_back(sira);
    return out;
}

int countOf(db::Connection& db, const QString& sql, const db::Params& params = {}) {
    const auto row = db.selectOne(sql, params);
    return row ? row->at(0).toInt() : 0;
}

}  // namespace

int countListed(db::Connection& db, const Filter& f) {
    // The condition names only G and K, so the count does without the joins to GRUP and BOLUM that
    // page() needs for the names.
    const Condition c = condition(f);
    return countOf(db, QStringLiteral("select count(*)") + pairsAndPersons(f) + QStringLiteral(" where ") + c.sql,
                   c.params);
}

int countAll(db::Connection& db) { return countOf(db, QStringLiteral("select count(*) from GIRCIK")); }

std::vector<Pair> page(db::Connection& db, const Filter& f, const Pair* after, int limit) {
    const Condition c = condition(f);
    const std::vector<db::SortKey> k = keys(f.order);
    // Left joins, so that a person whose group or department code has no match is still listed.
    const QString from =
        pairsAndPersons(f) + QStringLiteral(" left join GRUP R on R.KOD = K.GRUP left join BOLUM B on B.KOD = K.BOLUM");
    // The sort key in after must come from a page read in the same order: by date a key has 6
    // values, by name 8, so it cannot be carried over when the order changes.
    const db::PageQuery q = db::pageAfter({kColumns + from, c.sql, c.params, k},
                                          after ? std::optional<db::Params>(after->sortKey) : std::nullopt, limit);
    std::vector<Pair> out;
    for (const db::Row& r : db.select(q.sql, q.params)) {
        Pair p;
        p.card = r.text("PKNO");
        p.firstName = r.text("AD");
        p.surname = r.text("SOYAD");
        p.sira = r.integer("SIRA");
        p.entryDate = r.date("GTARIH");
        p.entryMinute = r["GDAKIKA"].optInt();
        p.entryTime = r.text("GSAAT");
        p.entryKind = r.text("GTUR");
        p.entryKey = r.text("TUS1");
        p.exitDate = r.date("CTARIH");
        p.exitMinute = r["CDAKIKA"].optInt();
        p.exitTime = r.text("CSAAT");
        p.exitKind = r.text("CTUR");
        p.exitKey = r.text("TUS2");
        p.group = r.text("GRUPAD");
        p.department = r.text("BOLUMAD");
        // Taken with the same keys the query was sorted by, so that this pair can serve as after
        // in the next call.
        p.sortKey = db::keyOf(r, k);
        out.push_back(std::move(p));
    }
    return out;
}

// Date and minute are compared as well as the number, so a pair changed since it was listed is
// left alone and 0 is returned. "is not distinct from" lets a null minute match a null one, which
// "=" would never do.
long remove(db::Connection& db, const Pair& p) {
    if (p.entryDate.isValid())
        return db.executeCounted(QStringLiteral("delete from GIRCIK where PKNO = ? and SIRA = ? and GTARIH = ?"
                                                " and GDAKIKA is not distinct from ?"),
                                 {p.card, p.sira, p.entryDate, p.entryMinute});
    return db.executeCounted(QStringLiteral("delete from GIRCIK where PKNO = ? and SIRA = ? and GTARIH is null"
                                            " and CTARIH = ? and CDAKIKA is not distinct from ?"),
                             {p.card, p.sira, p.exitDate, p.exitMinute});
}

long removeAll(db::Connection& db) { return db.executeCounted(QStringLiteral("delete from GIRCIK")); }

long removeListed(db::Connection& db, const Filter& f) {
    const Condition c = condition(f);
    // The table to delete from is called G and the person inside the subquery K, the names
    // condition() writes, so its text can be used here unchanged.
    return db.executeCounted(
        QStringLiteral("delete from GIRCIK G where exists (select 1 from KIMLIK K where K.PKNO = G.PKNO and ") + c.sql +
            QStringLiteral(")"),
        c.params);
}

}  // namespace passlist
