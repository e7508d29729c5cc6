/*
 * Stores and checks the day types kept in TATIL. Adding and changing pass through the same checks
 * inside the transaction that writes, so a record is stored only with a name and an existing
 * payroll field. A refusal carries the number of the field at fault, which tells the caller what
 * to correct. The treatment is not refused when out of range but normalised on its way to the
 * database.
 */
#include "DayTypes.h"

#include "Columns.h"

namespace daytypes {

const QString kRemoveAllQuestion = QStringLiteral("Tüm tatil tanımlamalarını silmek istediğinizden eminmisiniz ? ");
// Used as the text of a refusal, yet worded as a question, so the caller is expected to offer an
// answer and not just show it.
const QString kMissingFieldQuestion = QStringLiteral(
    "Hakedilen sürenin ekleneceği bordro alan adı eksik veya bordro alanlarını tanımlamamışsınız. Bu yüzden kayedetme "
    "işlemi iptal edildi.  Bordro alanlarını şimdi tanımlamak istiyormusunuz ?");

namespace {

// HTUR as stored: one of the four treatments, "0" for none.
QString storedTreatment(const QString& treatment) {
    // toInt gives 0 for text that is no number, so "", "abc" and "7" all become "0", while "3"
    // stays "3". The upper limit is the number of captions, so adding a caption also widens the
    // accepted range.
    const int t = treatment.toInt();
    return t > 0 && t <= treatmentCaptions().size() ? treatment : QStringLiteral("0");
}

const records::Columns<DayType>& columns() {
    using namespace records;
    // HTUR is normalised on writing only. A row read with an empty treatment keeps it empty in
    // memory and gets "0" the next time it is saved.
    static const Columns<DayType> c(
        QStringLiteral("TATIL"),
        {integer("KOD", &DayType::code, true),
         text("AD", &DayType::name),
         integer("HSURE", &DayType::minutes),
         integer("HSBALAN", &DayType::field),
         integer("SSKSURE", &DayType::fullDays),
         {QStringLiteral("HTUR"), [](const DayType& t) { return db::Value(storedTreatment(t.treatment)); },
          [](DayType& t, const db::Value& v) { t.treatment = v.toString(); }}});
    return c;
}

// keptName is null for a new type; for a change it is the name the type had before, which may
// stay.
Check check(db::Connection& db, db::Transaction& tr, const DayType& t, const QString* keptName) {
    if (t.name.trimmed().isEmpty())
        return Refusal{titles::kMissing,
                       QStringLiteral("Tatil vaye izin adı kısmını boş bırakamazsınız. Lütfen tatil veya izin adını "
                                      "giriniz..."),
                       Name};
    if (keptName ? records::taken(db, tr, "TATIL", "AD", t.name, "AD", *keptName)
                 : records::taken(db, tr, "TATIL", "AD", t.name))
        return Refusal{titles::kNameClash,
                       QStringLiteral("\"%1\" ismiyle kayıtlı bir tanımlama var. Lütfen tatil veya izin adını "
                                      "değiştirin...")
                           .arg(t.name),
                       Name};
    // Here taken() serves as an existence test: the field must be the KOD of a BORDRO row. 0
    // stands for no field and is refused without a query.
    if (t.field == 0 || !records::taken(db, tr, "BORDRO", "KOD", t.field))
        return Refusal{titles::kMissing, kMissingFieldQuestion, PayrollField};
    return std::nullopt;
}

}  // namespace

// Reads within the caller's transaction; the overload below opens a read-only one of its own.
std::vector<DayType> list(db::Connection& db, db::Transaction& tr) {
    return columns().readAll(db, tr, QStringLiteral("order by KOD"));
}

std::vector<DayType> list(db::Connection& db) { return columns().readAll(db, QStringLiteral("order by KOD")); }

std::optional<DayType> byName(db::Connection& db, const QString& name) {
    return columns().readOne(db, QStringLiteral("where AD = ? order by KOD"), {name});
}

const QStringList& treatmentCaptions() {
    // The position gives the stored value: the first caption is "1", the fourth "4". Reordering
    // them would change the meaning of rows already stored.
    static const QStringList captions{
        QStringLiteral("Çalışmasını görme ve yalınız tatilden doğan hakkını ver"),
        QStringLiteral("Tatilden doğan hakkını ve çalışmasını plana uygun olarak ver"),
        QStringLiteral("Tatilden doğan hakkını görme ve yalnızca çalışmasını ver"),
        QStringLiteral("Eğer çalışmış ise plana uygun olarak tatilinide ver"),
    };
    return captions;
}

Check add(db::Connection& db, const DayType& t) {
    db::Transaction tr = db.begin();
    if (Check refused = check(db, tr, t, nullptr)) return refused;
    // The code is given to a copy, so t.code is neither used nor updated.
    columns().insertNext(db, tr, t, &DayType::code);
    tr.commit();
    return std::nullopt;
}

Check change(db::Connection& db, const DayType& shown, const DayType& t) {
    db::Transaction tr = db.begin();
    if (Check refused = check(db, tr, t, &shown.name)) return refused;
    // The row is found by the code of the type as shown; t.code plays no part, because the key is
    // not among the updated columns.
    columns().updateRow(db, tr, t, QStringLiteral("where KOD = ?"), {shown.code});
    tr.commit();
    return std::nullopt;
}

void removeNamed(db::Connection& db, const QString& name) {
    db.execute(QStringLiteral("delete from TATIL where AD = ?"), {name});
}

void removeAll(db::Connection& db) { db.execute(QStringLiteral("delete from TATIL")); }

QString removeQuestion(const QString& name) {
    return QStringLiteral("\"%1\" isimli tatil tanımlamasını silmek istediğinizden eminmisiniz ? ").arg(name);
}

}  // namespace daytypes
