#pragma once
// "Personel Maaş Zammı": a percentage raise of the monthly salary of a chosen set of
// active persons, the hourly wage derived anew from the group's working time. The
// whole raise is one transaction (every selected person or none) and is written to
// the activity log with the number of persons and the rate, so that a mistaken
// raise can be seen and taken back by a second one.

#include "app/core/Run.h"
#include "reports/DataSet.h"
#include "reports/Report.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

class Session;
namespace db {
class Connection;
}

namespace payroll::raise {

struct Selection {
    // Names of code table rows; a name no row has adds nothing.
    QString group, department, state, service, duty, company;
    QString cardFrom, cardTo;      // empty or "00000": not given
    std::optional<QDate> hiredBy;  // "İşe Girişi ... Tarihinden Önce Olanlara" ticked
};

inline const QString kTitle = QStringLiteral("Personel Maaş Zammı");
inline const QString kDone = QStringLiteral("Personel maaş zamları başarıyla tamamlandı..!");
constexpr int kLogCode = 3;

// The percentage box: "000" (or empty) is no raise, only the hourly wages are
// derived anew; anything else is read as a whole number.
int percentOf(const QString& box);

// What one person gets: salary above 0 and a percentage: the raised salary, the old
// one as EMAAS; percentage 0: the salary kept, EMAAS kept when above 0; salary not
// above 0: all three none. The hourly wage is salary ÷ (TSAAT ÷ 60), the salary
// itself when the group has no working time.
struct Wages {
    std::optional<double> salary, previous, hourly;
};
Wages raised(std::optional<double> salary, std::optional<double> previous, std::optional<int> groupMinutes,
             int percent);

// Applies the raise to every selected person in one transaction and logs it (code 3,
// "Maaş Zammı. Zam Oranı : % p Personel Sayısı : n"). Returns the number of persons;
// a database error rolls everything back and passes on as db::DbError. logError
// receives why the log could not be written.
int apply(const Session& session, const Selection& s, int percent, run::Progress& progress,
          QString* logError = nullptr);

QString logMessage(int percent, int count);

// The preview's rows, ordered by given name then surname: PKNO, ADSOYAD, IGTARIH,
// MAAS, YENIMAAS and FARK (what the raise would store for salaries above 0).
report::DataSet previewRows(db::Connection& db, const Selection& s, int percent);
inline const QString kPreviewData = QStringLiteral("Zam");
// TRPerZamF: A4 portrait, 10 mm margins; started is the program's start time.
report::Report previewReport(const QString& percentBox, const QDateTime& started);

}  // namespace payroll::raise
