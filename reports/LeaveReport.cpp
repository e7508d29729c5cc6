/*
 * Builds one SQL query out of the filter and returns its rows as a DataSet. Conditions are
 * appended to the text one by one, and each value goes into the parameter list at the same step.
 * The placeholders are matched by position, so a new condition must add its marks and its values
 * together and in the same order.
 */
#include "LeaveReport.h"

#include "data/Connection.h"

namespace report {

namespace {

// The excuse spellings that mean one reason.
QStringList sameExcuse(const QString& excuse) {
    // Either spelling widens to both, so the filter finds a leave whichever way it was entered;
    // another excuse stays a list of one.
    static const QStringList report = {QStringLiteral("Raporu"), QStringLiteral("Raporlu")};
    return report.contains(excuse) ? report : QStringList{excuse};
}

}  // namespace

DataSet leaveRows(db::Connection& db, const LeaveFilter& f) {
    QString sql = QStringLiteral(
        "select Z.PKNO, K.AD, K.SOYAD, K.IGTARIH, B.AD as BOLUM, Z.TARIH, Z.MAZERET, Z.BASSAAT, Z.BITSAAT, Z.TIP"
        " from OZELIZIN Z join KIMLIK K on K.PKNO = Z.PKNO join BOLUM B on B.KOD = K.BOLUM"
        " where Z.TARIH >= ? and Z.TARIH < ?");
    // The upper bound is the day after the last one and is excluded, so a time of day on the last
    // date still falls inside the range.
    db::Params p{f.from, f.to.addDays(1)};
    const std::pair<const char*, std::optional<int>> codes[] = {{"GRUP", f.group},   {"BOLUM", f.department},
                                                                {"GOREV", f.duty},   {"SERVIS", f.service},
                                                                {"DURUM", f.status}, {"SIRKET", f.company}};
    for (const auto& [column, code] : codes) {
        // Presence is tested, not the value, so a code of 0 is still a condition.
        if (!code) continue;
        sql += QStringLiteral(" and K.%1 = ?").arg(QLatin1String(column));
        p.push_back(*code);
    }
    if (!f.cardFrom.isEmpty()) {
        sql += QStringLiteral(" and Z.PKNO >= ?");
        p.push_back(f.cardFrom);
    }
    if (!f.cardTo.isEmpty()) {
        sql += QStringLiteral(" and Z.PKNO <= ?");
        p.push_back(f.cardTo);
    }
    if (f.duration == LeaveFilter::FullDay) sql += QStringLiteral(" and Z.SURESAAT is not null and Z.SURESAAT <> ''");
    if (f.duration == LeaveFilter::Hourly) sql += QStringLiteral(" and (Z.SURESAAT is null or Z.SURESAAT = '')");
    if (f.type != LeaveFilter::AnyType) {
        sql += QStringLiteral(" and Z.TIP = ?");
        p.push_back(f.type == LeaveFilter::Paid ? QStringLiteral("Ücretli") : QStringLiteral("Ücretsiz"));
    }
    if (!f.excuse.isEmpty()) {
        const QStringList spellings = sameExcuse(f.excuse);
        QStringList marks;
        for (const QString& s : spellings) {
            marks << QStringLiteral("?");
            p.push_back(s);
        }
        // One mark per spelling: "Raporlu" gives "in (?, ?)".
        sql += QStringLiteral(" and Z.MAZERET in (%1)").arg(marks.join(QStringLiteral(", ")));
    }
    sql += f.perPerson ? QStringLiteral(" order by K.PS, Z.TARIH, Z.SIRA")
                       : QStringLiteral(" order by Z.TARIH, K.PS, Z.SIRA");
    return DataSet::fromQuery(db, sql, p);
}

}  // namespace report
