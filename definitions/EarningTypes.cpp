/*
 * Maintains a short list of signed types in AVTUR, limited to the codes 1 to kMaxTypes. Unlike
 * tables that number upwards from the highest code, a new type takes the smallest code not in use,
 * so deleting one makes its place available again. Adding and changing test for an empty name
 * first, then check for a clash and write in one transaction.
 */
#include "EarningTypes.h"

#include "Columns.h"

#include "data/Connection.h"

namespace earningtypes {

namespace {

const QString kEmptyTitle = QStringLiteral("Eksik Alan Adı");
const QString kEmpty = QStringLiteral("Kesinti türü alanını boş bırakamazsınız. Lütfen kesinti türünü giriniz..!");
const QString kClash = QStringLiteral("Girmiş olduğunuz kesinti türü kayıtlı. Lütfen kesinti türünü değiştiriniz..!");
const QString kFullTitle = QStringLiteral("Alan Sayısı Aşımı");
const QString kFull = QStringLiteral(
    "Maksimum 6 tane Kesinti veya Kazanç türü tanımlayabilirsiniz. Alan sayısını aştınız. Yeni kayıt eklemek için "
    "alan silmelisiniz...");

const records::Columns<Type>& columns() {
    using namespace records;
    // The sign is stored as text, "-" for negative and "+" otherwise; on reading, anything but "-"
    // counts as not negative. The order code, name, negative must match Type's fields as the
    // braced records below fill them.
    static const Columns<Type> c(QStringLiteral("AVTUR"), {integer("KOD", &Type::code, true), text("TUR", &Type::name),
                                                           flag("ISARET", &Type::negative, "-", "+")});
    return c;
}

// A new type is code 0 here, which no stored type has.
bool nameTaken(db::Connection& db, db::Transaction& tr, const QString& name, std::optional<int> except) {
    // The row being changed is left out by its code, not its old name. Changing type 3 searches
    // with KOD <> 3; for a new type the condition is KOD <> 0, which leaves out nothing.
    return records::taken(db, tr, "AVTUR", "TUR", name, "KOD", except.value_or(0));
}

}  // namespace

const QString kRemoveQuestion = QStringLiteral("Seçili olan kesinti türünü silmek istediğinizden eminmisiniz ?");
const QString kRemoveAllQuestion = QStringLiteral("Tüm kesinti türlerini silmek istediğinizden eminmisiniz ?");

std::vector<Type> list(db::Connection& db) { return columns().readAll(db, QStringLiteral("order by KOD")); }

std::vector<Type> list(db::Connection& db, db::Transaction& tr) {
    return columns().readAll(db, tr, QStringLiteral("order by KOD"));
}

std::optional<Type> byCode(db::Connection& db, int code) {
    return columns().readOne(db, QStringLiteral("where KOD = ?"), {code});
}

std::optional<int> smallestFreeCode(const std::vector<Type>& types) {
    // With codes 1, 2 and 4 in use the result is 3; with 1 to kMaxTypes all in use there is none.
    // Codes outside that range are passed over, and the order of the list does not matter.
    for (int code = 1; code <= kMaxTypes; ++code) {
        bool taken = false;
        for (const Type& t : types) taken = taken || t.code == code;
        if (!taken) return code;
    }
    return std::nullopt;
}

Check add(db::Connection& db, const QString& name, bool negative) {
    if (name.trimmed().isEmpty()) return Refusal{kEmptyTitle, kEmpty, Name};
    db::Transaction tr = db.begin();
    if (nameTaken(db, tr, name, std::nullopt)) return Refusal{titles::kNameClash, kClash, Name};
    // Codes above 6 (none is written here) have no column and do not count.
    const auto code = smallestFreeCode(list(db, tr));
    // The codes were read in the same transaction that inserts. No free code means the list is
    // full, and the caller gets a refusal instead of a code beyond the limit.
    if (!code) return Refusal{kFullTitle, kFull, Name};
    columns().insertRow(db, tr, {*code, name, negative});
    tr.commit();
    return std::nullopt;
}

Check change(db::Connection& db, std::optional<int> code, const QString& name, bool negative) {
    if (name.trimmed().isEmpty()) return Refusal{kEmptyTitle, kEmpty, Name};
    // Without a selected type there is nothing to change. This refusal names no field, since no
    // input is at fault.
    if (!code) return Refusal{QStringLiteral("Eksik Bilgi"), QStringLiteral("Değiştirilmesi için kayıt bulunamadı..!")};
    db::Transaction tr = db.begin();
    if (nameTaken(db, tr, name, code)) return Refusal{titles::kNameClash, kClash, Name};
    // Only the name and the sign are rewritten; the code in the record is the key and serves just
    // to find the row.
    columns().updateRow(db, tr, {*code, name, negative}, QStringLiteral("where KOD = ?"), {*code});
    tr.commit();
    return std::nullopt;
}

// Frees the code, which the next add may give to a different type.
void remove(db::Connection& db, int code) { db.execute(QStringLiteral("delete from AVTUR where KOD = ?"), {code}); }

void removeAll(db::Connection& db) { db.execute(QStringLiteral("delete from AVTUR")); }

}  // namespace earningtypes
