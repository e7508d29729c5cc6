/*
 * Turns a chosen grouping and working state into one counting query, and derives the report
 * template's name from the same choice.
 */
#include "HeadCount.h"

#include "data/Connection.h"

namespace personnel {

// Column and table share a name except for companies, where KIMLIK's column SIRKET refers to the
// table FIRMA.
const std::vector<HeadCountChoice>& headCountChoices() {
    static const std::vector<HeadCountChoice> choices = {
        {QStringLiteral("Bölümlere Göre Çalışan Personel Sayısı"), "BOLUM", "BOLUM"},
        {QStringLiteral("Gruplara Göre Çalışan Personel Sayısı"), "GRUP", "GRUP"},
        {QStringLiteral("Görevlere Göre Çalışan Personel Sayısı"), "GOREV", "GOREV"},
        {QStringLiteral("Servislere Göre Personel Sayısı"), "SERVIS", "SERVIS"},
        {QStringLiteral("Duruma Göre Çalışan Personel Sayısı"), "DURUM", "DURUM"},
        {QStringLiteral("Firmalara Göre Çalışan Personel Sayısı"), "SIRKET", "FIRMA"},
    };
    return choices;
}

report::DataSet headCount(db::Connection& db, const HeadCountChoice& choice, WorkingState state) {
    // Stays empty for All, so that leavers and active persons are counted together. Grouping by
    // KOD as well as AD keeps two codes with the same name on separate rows.
    QString where;
    if (state == WorkingState::Active) where = QStringLiteral(" where K.ICTARIH is null");
    if (state == WorkingState::Left) where = QStringLiteral(" where K.ICTARIH is not null");
    // Identifiers come from the fixed choices above, never from user text. The database
    // names the count column COUNT.
    const QString sql = QStringLiteral(
                            "select count(*), T.AD from KIMLIK K join %1 T on T.KOD = K.%2%3"
                            " group by T.KOD, T.AD order by T.AD, T.KOD")
                            .arg(QLatin1String(choice.table), QLatin1String(choice.column), where);
    return report::DataSet::fromQuery(db, sql);
}

// Uses the table and not the column, so companies give "FIRMAS.frf".
QString headCountTemplate(const HeadCountChoice& choice) {
    return QLatin1String(choice.table) + QStringLiteral("S.frf");
}

}  // namespace personnel
