/*
 * Builds the SQL and the parameters of the results list. The column list and the overtime
 * conditions are fixed in the constructor, while the rest depends on the filter passed in.
 * condition writes the placeholders and params supplies their values, so both must test the same
 * filter members in the same order. keyset brings columns, condition, parameters and sort keys
 * together, and sql derives the unpaged statement from it, so both forms list the same rows.
 */
#include "ResultsQuery.h"

#include "data/TurkishText.h"

namespace timesheet::results {

// The position of a text is the numeric value of its Kind, so a new kind has to be inserted at the
// same place here, in the enum and in templateName.
const QStringList& kindTexts() {
    static const QStringList texts{
        QStringLiteral("Tümü"),
        QStringLiteral("Devamsız Olanlar"),
        QStringLiteral("Geç Kalanlar"),
        QStringLiteral("Erken Çıkanlar"),
        QStringLiteral("Eksik Süresi Olanlar"),
        QStringLiteral("Eksik Çalışanlar"),
        QStringLiteral("Mesaiye Kalanlar"),
        QStringLiteral("Mesaiye Gelmeyenler"),
        QStringLiteral("Çalışan Personeller"),
    };
    return texts;
}

const QStringList& orderTexts() {
    static const QStringList texts{QStringLiteral("Tarih, Saat, Kart No"), QStringLiteral("Kart No, Tarih, Saat"),
                                   QStringLiteral("Ad Soyad, Tarih, Saat"), QStringLiteral("Bölüm, Tarih, Saat")};
    return texts;
}

// Both arrays are indexed by the enum values without a range check. NameDate is 2 and Late is 2,
// which gives 'A' and "PuantajGec", so "APuantajGec.frf".
QString templateName(Kind kind, Order order) {
    static const char* const names[] = {"PuantajGenel",      "PuantajDevamsizlik",   "PuantajGec",
                                        "PuantajErken",      "PuantajEksikSure",     "PuantajEksikCalisma",
                                        "PuantajMesaiKalan", "PuantajMesaiKalmayan", "PuantajCalisan"};
    static const char letters[] = {'T', 'K', 'A', 'B'};
    return QLatin1Char(letters[int(order)]) + QLatin1String(names[int(kind)]) + QStringLiteral(".frf");
}

Query::Query(const PayrollFieldSet& fields) {
    columns_ << QStringLiteral("P.PKNO") << QStringLiteral("K.AD") << QStringLiteral("K.SOYAD")
             << QStringLiteral("P.TARIH") << QStringLiteral("P.GIRIS") << QStringLiteral("P.CIKIS");
    QStringList worked, notWorked;
    for (const db::payroll::Field& f : fields.fields()) {
        // Column names are made from the fields' integer codes only.
        columns_ << QStringLiteral("P.SAAT%1").arg(f.code);
        // Fields of other kinds are listed as columns but do not count as overtime.
        if (f.kind.trimmed() == QLatin1String("M")) {
            worked << QStringLiteral("P.DAKIKA%1 > 0").arg(f.code);
            notWorked << QStringLiteral("P.DAKIKA%1 < 1").arg(f.code);
        }
    }
    for (const char* c :
         {"DEVAMSIZLIKS", "GECS", "EKSIKS", "ERKENS", "DEVCEZAS", "GECCEZAS", "EKCEZAS", "ERCEZAS", "SSKD"})
        columns_ << QStringLiteral("P.") + QLatin1String(c);
    // With codes 1 and 3 of kind M the results are "(P.DAKIKA1 > 0 OR P.DAKIKA3 > 0)" and
    // "(P.DAKIKA1 < 1 AND P.DAKIKA3 < 1)". The brackets keep the OR together when other conditions
    // are joined with AND. A null minute value satisfies neither comparison.
    if (!worked.isEmpty()) {
        overtime_ = QLatin1Char('(') + worked.join(QStringLiteral(" OR ")) + QLatin1Char(')');
        noOvertime_ = QLatin1Char('(') + notWorked.join(QStringLiteral(" AND ")) + QLatin1Char(')');
    }
}

// The conditions carry no placeholders, so params has nothing to add for the kind. Any condition
// containing OR must come back in brackets.
QString Query::kindCondition(Kind kind) const {
    switch (kind) {
    case Kind::All: return {};
    case Kind::Absent: return QStringLiteral("P.DEVAMSIZLIKD > 0");
    case Kind::Late: return QStringLiteral("P.GECD > 0");
    case Kind::LeftEarly: return QStringLiteral("P.ERKEND > 0");
    case Kind::MissingTime: return QStringLiteral("P.EKSIKD > 0");
    case Kind::WorkedShort: return QStringLiteral("(P.EKSIKD > 0 OR P.GECD > 0 OR P.ERKEND > 0)");
    case Kind::Overtime: return overtime_;
    case Kind::NoOvertime: return noOvertime_;
    case Kind::Attended: return QStringLiteral("(P.GIRIS <> '' OR P.CIKIS <> '')");
    }
    return {};
}

namespace {

// The code filters in a fixed order, with their KIMLIK columns.
std::vector<std::pair<const char*, std::optional<int>>> codes(const Filter& f) {
    return {{"GRUP", f.group},  {"BOLUM", f.department}, {"SERVIS", f.service},
            {"DURUM", f.state}, {"GOREV", f.duty},       {"SIRKET", f.company}};
}

}  // namespace

QString Query::condition(const Filter& f) const {
    // A row without a card number belongs to nobody and has no place in the orders.
    QStringList where{QStringLiteral("P.TARIH >= ? AND P.TARIH < ? AND P.PKNO IS NOT NULL")};
    // One person's rows through the (card, date) index: PS is unique.
    if (f.card != 0) where << QStringLiteral("P.PKNO = (SELECT C.PKNO FROM KIMLIK C WHERE C.PS = ?)");
    // Conditions on K also drop rows whose person is gone, because the outer join leaves those
    // columns null. This holds for the card bounds and the name prefixes as well as for the codes.
    if (f.cardFrom != 0) where << QStringLiteral("K.PS >= ?");
    if (f.cardTo != 0) where << QStringLiteral("K.PS <= ?");
    if (!f.firstName.trimmed().isEmpty()) where << QStringLiteral("K.AD STARTING WITH ?");
    if (!f.lastName.trimmed().isEmpty()) where << QStringLiteral("K.SOYAD STARTING WITH ?");
    // An empty condition is left out, since joining it would leave a dangling AND.
    if (const QString k = kindCondition(f.kind); !k.isEmpty()) where << k;
    for (const auto& [column, code] : codes(f))
        if (code) where << QStringLiteral("K.%1 = ?").arg(QLatin1String(column));
    return where.join(QStringLiteral(" AND "));
}

// Each order ends with day and card in some sequence, so two people with the same name on the same
// day still have distinct keys and a page can break between them.
db::KeysetPage Query::keyset(const Filter& f, Order order) const {
    const auto key = [](QString expression, const char* column, bool nullable) {
        return db::SortKey{std::move(expression), QString::fromLatin1(column), nullable};
    };
    // The date range and the card condition keep both empty out of the list.
    const db::SortKey day = key(QStringLiteral("P.TARIH"), "TARIH", false);
    const db::SortKey card = key(QStringLiteral("P.PKNO"), "PKNO", false);
    std::vector<db::SortKey> keys;
    switch (order) {
    case Order::DateCard: keys = {day, card}; break;
    case Order::CardDate: keys = {card, day}; break;
    // Names come from outer-joined tables and can be null. The nullable flag tells the paging code
    // not to put a plain lower bound on them.
    case Order::NameDate:
        keys = {key(db::turkish::collated(QStringLiteral("K.AD")), "AD", true),
                key(db::turkish::collated(QStringLiteral("K.SOYAD")), "SOYAD", true), day, card};
        break;
    case Order::DepartmentDate:
        keys = {key(db::turkish::collated(QStringLiteral("B.AD")), "BOLUMAD", true), day, card};
        break;
    }
    // The department name needs the alias BOLUMAD because K.AD is also selected; the sort key and
    // the row reader use that alias. Both joins are outer, so a missing person or department does
    // not remove the daily row.
    return {QStringLiteral("SELECT ") + columns_.join(QStringLiteral(", ")) +
                QStringLiteral(", B.AD AS BOLUMAD FROM PUANTAJ P LEFT JOIN KIMLIK K ON K.PKNO = P.PKNO"
                               " LEFT JOIN BOLUM B ON B.KOD = K.BOLUM"),
            condition(f), params(f), std::move(keys)};
}

// The statement has the placeholders of condition alone, so it is run with the values of params
// for the same filter.
QString Query::sql(const Filter& f, Order order) const {
    const db::KeysetPage page = keyset(f, order);
    return page.selectFrom + QStringLiteral(" WHERE ") + page.condition + db::orderBy(page.keys);
}

// The two dates come first, as in condition. An end date of 31 March is bound as 1 April and
// compared with "<", so a row dated 31 March 17:00 is included.
db::Params Query::params(const Filter& f) const {
    // The end date's whole day: rows dated with a time of day count by their day.
    db::Params p{f.from, f.to.isValid() ? db::Value(f.to.addDays(1)) : db::Value()};
    if (f.card != 0) p.emplace_back(f.card);
    if (f.cardFrom != 0) p.emplace_back(f.cardFrom);
    if (f.cardTo != 0) p.emplace_back(f.cardTo);
    // Trimmed as in condition, so a name of blanks adds neither a placeholder nor a value.
    if (const QString s = f.firstName.trimmed(); !s.isEmpty()) p.emplace_back(s);
    if (const QString s = f.lastName.trimmed(); !s.isEmpty()) p.emplace_back(s);
    // Both functions go through codes, which keeps the order of these values equal to that of
    // their placeholders.
    for (const auto& [column, code] : codes(f))
        if (code) p.emplace_back(*code);
    return p;
}

}  // namespace timesheet::results
