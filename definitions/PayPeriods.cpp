/*
 * Reads, checks and writes the DONEM rows through one column mapping that serves queries and
 * updates alike. Adding and changing both go through checked(), which turns the names of an Input
 * into codes and gives back either a Refusal or a Period ready to store. The caller then writes
 * that Period and commits in the transaction the checks ran in, so a refused input leaves before
 * anything is written. The lookups and deletions do not pass through those checks.
 */
#include "PayPeriods.h"

#include "Columns.h"
#include "WorkGroups.h"

#include "app/core/TimeValues.h"
#include "data/Connection.h"
#include "data/DayRange.h"
#include "data/PayrollColumns.h"

#include <variant>

namespace payperiods {

namespace {

const QString kMissingTitle = QStringLiteral("Eksik Bilgi");
const QString kEmpty = QStringLiteral("Dönem adı alanını boş bırakamazsınız. Lütfen dönem adını girin..!");
const QString kClash =
    QStringLiteral("Girmiş olduğunuz dönem adıyla kayıtlı bir tanımlama var. Lütfen dönem adını değiştirin..!");
const QString kNoGroup = QStringLiteral("Grup adı bulunamadı. Kaydetme işlem iptal edildi.");
const QString kNoField = QStringLiteral("Bordro alanlarından birisi eksik. Kaydetme işlem iptal edildi.");
const QString kDateTitle = QStringLiteral("Geçersiz Tarih");
const QString kReversed =
    QStringLiteral("Dönemin bitiş tarihi başlangıç tarihinden önce olamaz. Lütfen tarihleri değiştirin..!");
const QString kOverlapTitle = QStringLiteral("Dönem Çakışması");
// The three places are filled by one arg() call, so a period name that itself contains "%2" is
// shown as it is and not expanded.
const QString kOverlap = QStringLiteral(
    "Seçtiğiniz grubun \"%1\" adlı dönemi (%2 - %3) bu tarihlerle çakışıyor. Bir grubun dönemleri aynı günü "
    "içeremez. Lütfen tarihleri değiştirin..!");

const records::Columns<Period>& columns() {
    using namespace records;
    // Built on the first call and shared by every later one.
    static const Columns<Period> c(
        QStringLiteral("DONEM"),
        {integer("KOD", &Period::code, true), text("AD", &Period::name), date("BASTAR", &Period::start),
         date("BITTAR", &Period::end), integer("ACESAAT", &Period::addMinutes), integer("SSKACE", &Period::addDays),
         integer("ACFSAAT", &Period::removeMinutes), integer("SSKACF", &Period::removeDays),
         integer("EBALAN", &Period::addField), integer("CBALAN", &Period::removeField),
         integer("GRUP", &Period::group)});
    return c;
}

// The comparison is exact, including case and blanks, and the first field with the name wins. No
// match gives nullopt, which checked() turns into a refusal.
std::optional<int> fieldCode(const std::vector<db::payroll::Field>& fields, const QString& name) {
    for (const auto& f : fields)
        if (f.name == name) return f.code;
    return std::nullopt;
}

// The checks of saving and changing, in their order; the period to store when they pass.
// own is the code of the period being changed.
std::variant<Refusal, Period> checked(db::Connection& db, db::Transaction& tr, const Input& in, std::optional<int> own,
                                      const QString& emptyTitle) {
    // Trimming serves this test only: a name of blanks is refused, but an accepted name is stored
    // as typed, with any blanks around it.
    if (in.name.trimmed().isEmpty()) return Refusal{emptyTitle, kEmpty, Name};
    if (records::taken(db, tr, "DONEM", "AD", in.name, "KOD", own.value_or(0)))
        return Refusal{titles::kNameClash, kClash, Name};
    const auto group = workgroups::byName(db, in.groupName);
    // An empty group name is refused whatever the lookup returned for it.
    if (in.groupName.isEmpty() || !group) return Refusal{kMissingTitle, kNoGroup, Group};
    const auto fields = db::payroll::fields(db);
    const auto addField = fieldCode(fields, in.addFieldName), removeField = fieldCode(fields, in.removeFieldName);
    if (!addField || !removeField) return Refusal{kMissingTitle, kNoField, PayrollField};
    // Validity has to be tested separately: an invalid QDate compares as earlier than any valid
    // one, so an empty start would pass the comparison. Equal dates are accepted and make a period
    // of one day.
    if (!in.start.isValid() || !in.end.isValid() || in.end < in.start) return Refusal{kDateTitle, kReversed, Dates};
    // Two periods of a group share a day when each starts before the other ends.
    // A new period is code 0 here, which no stored period has.
    if (const auto other = columns().readOne(
            db, tr, QStringLiteral("where GRUP = ? and BASTAR <= ? and BITTAR >= ? and KOD <> ? order by BASTAR, KOD"),
            {group->code, db::dayEnd(in.end), db::dayStart(in.start), own.value_or(0)}))
        return Refusal{kOverlapTitle,
                       kOverlap.arg(other->name, other->start.toString(QStringLiteral("dd.MM.yyyy")),
                                    other->end.toString(QStringLiteral("dd.MM.yyyy"))),
                       Dates};
    // The values are matched to the members of Period by position. Many neighbours are plain ints,
    // so reordering the struct without this list would swap them without a compile error.
    return Period{own.value_or(0),  in.name,       in.start,  in.end,       in.addMinutes, in.addDays,
                  in.removeMinutes, in.removeDays, *addField, *removeField, group->code};
}

}  // namespace

const QString kRemoveAllQuestion = QStringLiteral("Tüm dönem bilgilerini silmek istedğinizden emin misiniz ?");

QString removeQuestion(const QString& name) {
    return name + QStringLiteral(" adlı döneme ait tüm bilgileri silmek istediğinizden eminmisiniz ?");
}

int dayCount(const QDate& start, const QDate& end) { return TimeValues::DayCount(start, end); }

std::vector<Period> list(db::Connection& db) { return columns().readAll(db, QStringLiteral("order by BASTAR, AD")); }

// A period that only partly falls in the range is left out: for 1 to 31 January, one from 15
// January to 15 February fails the test on BITTAR.
std::vector<Period> between(db::Connection& db, const QDate& from, const QDate& to) {
    return columns().readAll(db, QStringLiteral("where BASTAR >= ? and BITTAR <= ? order by BASTAR, AD"),
                             {db::dayStart(from), db::dayEnd(to)});
}

std::vector<Period> ofSpan(db::Connection& db, db::Transaction& tr, const QDate& start, const QDate& end) {
    // Both ends must be equal, so a period that starts on the same day but ends a day later is not
    // returned.
    return columns().readAll(db, tr, QStringLiteral("where BASTAR = ? and BITTAR = ? order by KOD"), {start, end});
}

Check add(db::Connection& db, const Input& in) {
    db::Transaction tr = db.begin();
    auto result = checked(db, tr, in, std::nullopt, kMissingTitle);
    if (auto* refused = std::get_if<Refusal>(&result)) return *refused;
    // The Period still has code 0 at this point; insertNext() is told through &Period::code which
    // member holds the number.
    columns().insertNext(db, tr, std::get<Period>(result), &Period::code);
    tr.commit();
    return std::nullopt;
}

Check change(db::Connection& db, std::optional<int> code, const Input& in) {
    // Tested before the transaction begins, since without a code there is no row to compare with
    // or update.
    if (!code) return Refusal{kMissingTitle, QStringLiteral("Değiştirilmesi için kayıt bulunamadı..!")};
    db::Transaction tr = db.begin();
    auto result = checked(db, tr, in, code, QStringLiteral("Eksik Alan Adı"));
    if (auto* refused = std::get_if<Refusal>(&result)) return *refused;
    // checked() received the same code, so the Period written carries the KOD that the where
    // clause selects.
    columns().updateRow(db, tr, std::get<Period>(result), QStringLiteral("where KOD = ?"), {*code});
    tr.commit();
    return std::nullopt;
}

void remove(db::Connection& db, int code) { db.execute(QStringLiteral("delete from DONEM where KOD = ?"), {code}); }

void removeAll(db::Connection& db) { db.execute(QStringLiteral("delete from DONEM")); }

}  // namespace payperiods
