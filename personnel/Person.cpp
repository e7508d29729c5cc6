/*
 * Moves a Person to and from its KIMLIK row by one table that pairs a column name with a member
 * pointer and a rule for storing. Saving walks the table once for the names and once for the
 * values, so both lists share positions and a statement built from one must bind the other in the
 * same order. Loading puts those names into its select, then reads each cell back by name into the
 * member paired with it. The card number helpers stand apart from the table: one gives the text to
 * store, the other the number by which cards are compared.
 */
#include "Person.h"

#include "data/Connection.h"

#include <variant>

namespace personnel {

namespace {

enum class Rule {
    AsIs,
    Trimmed,     // blanks removed
    ZeroAsNull,  // an amount of 0 is stored as NULL
};

using Member = std::variant<QString Person::*, std::optional<int> Person::*, QDate Person::*,
                            std::optional<QDate> Person::*, double Person::*>;

// The rule acts only on the way to the database. Trimmed has an effect on QString members and
// ZeroAsNull on double members; set on a member of another type, a rule is ignored without a
// compile error.
struct Column {
    const char* name;
    Member member;
    Rule rule = Rule::AsIs;
};

// A member without a row here is neither loaded nor saved. EKUCRET carries no ZeroAsNull, so an
// extra pay of 0 is stored as 0 while a salary of 0 becomes NULL.
const Column kColumns[] = {
    {"PKNO", &Person::card, Rule::Trimmed},
    {"AD", &Person::firstName},
    {"SOYAD", &Person::surname},
    {"GRUP", &Person::group},
    {"SERVIS", &Person::service},
    {"SIRKET", &Person::company},
    {"BOLUM", &Person::department},
    {"DURUM", &Person::state},
    {"GOREV", &Person::duty},
    {"IGTARIH", &Person::hired},
    {"ICTARIH", &Person::left},
    {"ICIKSEBEB", &Person::leavingReason},
    {"MAAS", &Person::salary, Rule::ZeroAsNull},
    {"NSUCRET", &Person::hourlyWage, Rule::ZeroAsNull},
    {"MSUCRET", &Person::overtimeWage, Rule::ZeroAsNull},
    {"EMAAS", &Person::previousSalary, Rule::ZeroAsNull},
    {"GYUCRET", &Person::travelAllowance, Rule::ZeroAsNull},
    {"GYEMUCRET", &Person::mealAllowance, Rule::ZeroAsNull},
    {"EKUCRET", &Person::extraPay},
    {"SICILNO", &Person::registerNumber},
    {"UKNO", &Person::nationalId},
    {"VKNO", &Person::taxNumber},
    {"SSKNO", &Person::insuranceNumber},
    {"IL", &Person::province},
    {"ILCE", &Person::district},
    {"DYER", &Person::birthPlace},
    {"DTARIH", &Person::birthDate},
    {"CILTNO", &Person::volume},
    {"KSIRANO", &Person::line},
    {"SAYFANO", &Person::page},
    {"KAYITNO", &Person::record},
    {"VYER", &Person::issuePlace},
    {"NCVTAR", &Person::issueDate},
    {"NCVNED", &Person::issueReason},
    {"BABAAD", &Person::fatherName},
    {"ANAAD", &Person::motherName},
    {"CINSIYET", &Person::gender},
    {"MEDHAL", &Person::maritalStatus},
    {"ASDURUM", &Person::militaryService},
    {"KGB", &Person::bloodGroup},
    {"UYRUK", &Person::nationality},
    {"EGTDURUM", &Person::education},
    {"YDIL", &Person::language},
    {"ESINIF", &Person::licenceClass},
    {"EVILILCE", &Person::licencePlace},
    {"EBELGENO", &Person::licenceNumber},
    {"EVTAR", &Person::licenceDate},
    {"EKC", &Person::device},
    {"AYNO", &Person::shoeSize, Rule::Trimmed},
    {"ELBNO", &Person::clothingSize, Rule::Trimmed},
    {"KULIZIN", &Person::leaveDaysUsed},
    {"CCKSAY", &Person::children},
    {"EVTEL", &Person::homePhone},
    {"GSM", &Person::mobilePhone},
    {"UALAN", &Person::expertise},
    {"BHNO", &Person::bankAccount},
    {"ADRES", &Person::address},
};

db::Value stored(const Person& p, const Column& c) {
    return std::visit(
        [&](auto member) -> db::Value {
            const auto& v = p.*member;
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, QString>) return c.rule == Rule::Trimmed ? v.trimmed() : v;
            else if constexpr (std::is_same_v<T, double>)
                return c.rule == Rule::ZeroAsNull && v == 0 ? db::Value() : db::Value(v);
            else return db::Value(v);
        },
        c.member);
}

// The member's type picks the branch at compile time. For an optional date the NULL test must come
// before the assignment: assigning a QDate, even an invalid one, would leave the optional filled,
// and a person still working would seem to have a leaving date.
void read(Person& p, const Column& c, const db::Value& v) {
    std::visit(
        [&](auto member) {
            auto& out = p.*member;
            using T = std::decay_t<decltype(out)>;
            if constexpr (std::is_same_v<T, QString>) out = v.toString();
            else if constexpr (std::is_same_v<T, double>) out = v.toDouble();
            else if constexpr (std::is_same_v<T, std::optional<int>>) out = v.optInt();
            else if constexpr (std::is_same_v<T, QDate>) out = v.toDate();
            else if (v.isNull()) out.reset();
            else out = v.toDate();
        },
        c.member);
}

}  // namespace

QString storedCard(const QString& typed) { return typed.trimmed(); }

// Works on the trimmed text, so " 0012 " gives 12 while "1 2" gives none. The limit of five
// characters keeps the result at 99999 or less, and the plain range test admits only the digits 0
// to 9, so the conversion at the end cannot fail.
std::optional<int> cardValue(const QString& card) {
    const QString c = storedCard(card);
    if (c.isEmpty() || c.size() > 5) return std::nullopt;
    for (QChar ch : c)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return std::nullopt;
    return c.toInt();
}

const QStringList& columnNames() {
    static const QStringList names = [] {
        QStringList n;
        for (const Column& c : kColumns) n << QString::fromLatin1(c.name);
        return n;
    }();
    return names;
}

db::Params columnValues(const Person& p) {
    db::Params out;
    for (const Column& c : kColumns) out.push_back(stored(p, c));
    return out;
}

Person fromRow(const db::Row& row) {
    Person p;
    for (const Column& c : kColumns) read(p, c, row[c.name]);
    return p;
}

// The card is bound as given, without the trimming done on storing, so callers pass the stored
// form.
std::optional<Person> load(db::Connection& db, const QString& card) {
    const auto row = db.selectOne(
        QStringLiteral("select %1 from KIMLIK where PKNO = ?").arg(columnNames().join(QStringLiteral(", "))), {card});
    if (!row) return std::nullopt;
    return fromRow(*row);
}

}  // namespace personnel
