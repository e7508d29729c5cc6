/*
 * Keeps the payroll fields of BORDRO and translates between list positions, kind letters and wage
 * basis codes. Listing, adding and removing are handed to db::payroll, because a field also owns
 * columns in other tables, while a change touches only the BORDRO row and is a plain update here.
 * Adding and changing first refuse a blank name or one that another field has.
 */
#include "PayrollFields.h"

#include "Columns.h"

#include "app/core/TimeValues.h"
#include "data/Connection.h"

namespace payrollfields {

namespace {

const QString kAddEmpty = QStringLiteral("Bordro alan adını boş bırakamazasınız......");
const QString kChangeEmpty = QStringLiteral("Bordro alan adını boş bırakamazasınız..!");
const QString kClash = QStringLiteral("Girmiş olduğunuz bordro alanı tanımlı. Lütfen alan adını değiştirin");
const QString kNothingToChange = QStringLiteral("Değiştirilmesi için kayıt bulunamadı....");
const QString kNothingToChangeTitle = QStringLiteral("Ekasik Alan Bilgisi");

// The order is that of kindItems(), because a list position is used directly as the index here.
// Both translations below also count to 3, so a new kind needs all of these changed together.
const char* const kLetters[] = {"N", "M", "B"};

// A new field is code 0 here, which no stored field has.
bool nameTaken(db::Connection& db, const QString& name, std::optional<int> except) {
    return records::taken(db, "BORDRO", "AD", name, "KOD", except.value_or(0));
}

}  // namespace

const QString kRemoveQuestion = QStringLiteral(
    "Seçili olan bordro tanımlamasını silmek üzeresiniz. Bu işlem silinecek olan bordro alanının tutmuş olduğu tüm "
    "bilgilerin silinmesine yol açacaktır. Bunun için \" Aylık Puantaj \" işlemini yeniden yapmanız gerekecek, aksi "
    "halde puantaj sonuçlarının yanlış görünmesine yol açacaktır.Silme işlemine devam etmek istiyor musunuz ?");

const QStringList& kindItems() {
    static const QStringList items{QStringLiteral("Normal Çalışma (N)"), QStringLiteral("Fazla Mesai (M)"),
                                   QStringLiteral("Bilgi (B)")};
    return items;
}

// The bounds test also covers -1, the index Qt uses for no selection.
QString kindLetter(int item) { return item >= 0 && item < 3 ? QLatin1String(kLetters[item]) : QString(); }

// The inverse of kindLetter(): "M" gives 1. The match is exact, so "m" or "M " gives nullopt.
std::optional<int> kindItem(const QString& letter) {
    for (int i = 0; i < 3; ++i)
        if (letter == QLatin1String(kLetters[i])) return i;
    return std::nullopt;
}

const QStringList& wageBasisItems() {
    static const QStringList items{QStringLiteral("Normal Çalışma"), QStringLiteral("Fazla Mesai")};
    return items;
}

std::vector<db::payroll::Field> list(db::Connection& db) { return db::payroll::fields(db); }

Check add(db::Connection& db, const Input& in) {
    if (in.name.trimmed().isEmpty()) return Refusal{titles::kMissing, kAddEmpty};
    if (nameTaken(db, in.name, std::nullopt)) return Refusal{titles::kNameClash, kClash};
    // The new row takes its code before addField() runs, and the wage basis is passed as a code,
    // not as the text of the list.
    db::payroll::addField(db, {db.nextCode("BORDRO"), in.name, in.shortName, in.kind, in.premium,
                               TimeValues::WageBasisCode(in.wageBasis)});
    return std::nullopt;
}

Check change(db::Connection& db, std::optional<int> code, const Input& in) {
    if (!code) return Refusal{kNothingToChangeTitle, kNothingToChange};
    if (in.name.trimmed().isEmpty()) return Refusal{titles::kMissing, kChangeEmpty};
    // Passing the field's own code lets it keep its name while its other values change.
    if (nameTaken(db, in.name, code)) return Refusal{titles::kNameClash, kClash};
    // The values bind by position, with the code last for the where clause.
    db.execute(QStringLiteral("update BORDRO set AD = ?, KAD = ?, BKOD = ?, CARPAN = ?, CALAN = ? where KOD = ?"),
               {in.name, in.shortName, in.kind, in.premium, TimeValues::WageBasisCode(in.wageBasis), *code});
    return std::nullopt;
}

void remove(db::Connection& db, int code) { db::payroll::removeField(db, code); }

}  // namespace payrollfields
