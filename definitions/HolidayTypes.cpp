/*
 * Keeps the holiday types in TATIL: lists them, and adds, rewrites or deletes them. add and change
 * first run check(), which only reads, and write nothing when it refuses. Both then pass the
 * treatment through treatmentOf, so the HTUR they store is "0" or the number of an existing
 * caption.
 */
#include "HolidayTypes.h"

#include "data/Connection.h"

namespace holidaytypes {

const QString kRemoveAllQuestion = QStringLiteral("Tüm tatil tanımlamalarını silmek istediğinizden eminmisiniz ? ");
const QString kMissingFieldQuestion = QStringLiteral(
    "Hakedilen sürenin ekleneceği bordro alan adı eksik veya bordro alanlarını tanımlamamışsınız. Bu yüzden kayedetme "
    "işlemi iptal edildi.  Bordro alanlarını şimdi tanımlamak istiyormusunuz ?");

namespace {

// keptName is null for a new type. For a change it is the name the type already has, which the
// query leaves out: saving "Bayram" again as "Bayram" counts 0 and passes, while taking another
// type's name counts that row and is refused.
Check check(db::Connection& db, const HolidayType& t, const QString* keptName) {
    if (t.name.trimmed().isEmpty())
        return Refusal{titles::kMissing,
                       QStringLiteral("Tatil vaye izin adı kısmını boş bırakamazsınız. Lütfen tatil veya izin adını "
                                      "giriniz..."),
                       Name};
    const auto taken = keptName ? db.selectOne(QStringLiteral("select count(*) from TATIL where AD = ? and AD <> ?"),
                                               {t.name, *keptName})
                                : db.selectOne(QStringLiteral("select count(*) from TATIL where AD = ?"), {t.name});
    if (taken && taken->at(0).toInt() > 0)
        return Refusal{titles::kNameClash,
                       QStringLiteral("\"%1\" ismiyle kayıtlı bir tanımlama var. Lütfen tatil veya izin adını "
                                      "değiştirin...")
                           .arg(t.name),
                       Name};
    const auto field = db.selectOne(QStringLiteral("select count(*) from BORDRO where KOD = ?"), {t.payrollField});
    // Code 0 means no field and is refused whatever the query found; any other code must exist in
    // BORDRO.
    if (t.payrollField == 0 || !field || field->at(0).toInt() == 0)
        return Refusal{titles::kMissing, kMissingFieldQuestion, PayrollField};
    return std::nullopt;
}

// With four captions, "1" to "4" pass unchanged. "5", a negative number, an empty text or one that
// is no number (toInt gives 0) becomes "0".
QString treatmentOf(const HolidayType& t) {
    return treatmentCaptions().size() >= t.treatment.toInt() && t.treatment.toInt() > 0 ? t.treatment
                                                                                       : QStringLiteral("0");
}

}  // namespace

// The position is the stored code: the first caption belongs to "1". Reordering them would change
// the meaning of rows already stored, and the list's length sets the upper limit in treatmentOf.
const QStringList& treatmentCaptions() {
    static const QStringList captions{
        QStringLiteral("Çalışmasını görme ve yalınız tatilden doğan hakkını ver"),
        QStringLiteral("Tatilden doğan hakkını ve çalışmasını plana uygun olarak ver"),
        QStringLiteral("Tatilden doğan hakkını görme ve yalnızca çalışmasını ver"),
        QStringLiteral("Eğer çalışmış ise plana uygun olarak tatilinide ver"),
    };
    return captions;
}

std::vector<HolidayType> list(db::Connection& db) {
    std::vector<HolidayType> out;
    // An empty HTUR is read as "0", so callers see one form of "none chosen".
    for (const db::Row& r : db.select(QStringLiteral("select KOD, AD, HSURE, HSBALAN, SSKSURE, HTUR from TATIL order by KOD")))
        out.push_back({r.integer("KOD"), r.text("AD"), r.integer("HSURE"), r.integer("HSBALAN"), r.integer("SSKSURE"),
                       r.text("HTUR").isEmpty() ? QStringLiteral("0") : r.text("HTUR")});
    return out;
}

Check add(db::Connection& db, const HolidayType& t) {
    if (Check refused = check(db, t, nullptr)) return refused;
    // The new code is taken and used inside the same transaction, so the number and its row belong
    // to one commit.
    db::Transaction tr = db.begin();
    db.statement(QStringLiteral("insert into TATIL (KOD, AD, HSURE, HSBALAN, SSKSURE, HTUR) values (?, ?, ?, ?, ?, ?)"))
        .execute(tr, {db.nextCode(tr, "TATIL"), t.name, t.minutes, t.payrollField, t.days, treatmentOf(t)});
    tr.commit();
    return std::nullopt;
}

// shown supplies the row's key and the name it may keep; the code inside t is not used.
Check change(db::Connection& db, const HolidayType& shown, const HolidayType& t) {
    if (Check refused = check(db, t, &shown.name)) return refused;
    db.execute(QStringLiteral("update TATIL set AD = ?, HSURE = ?, HSBALAN = ?, SSKSURE = ?, HTUR = ? where KOD = ?"),
               {t.name, t.minutes, t.payrollField, t.days, treatmentOf(t), shown.code});
    return std::nullopt;
}

void removeNamed(db::Connection& db, const QString& name) {
    db.execute(QStringLiteral("delete from TATIL where AD = ?"), {name});
}

void removeAll(db::Connection& db) { db.execute(QStringLiteral("delete from TATIL")); }

QString removeQuestion(const QString& name) {
    return QStringLiteral("\"%1\" isimli tatil tanımlamasını silmek istediğinizden eminmisiniz ? ").arg(name);
}

}  // namespace holidaytypes
