#pragma once
// What the daily and the monthly run report beyond their run::Outcome: who was
// computed, who was skipped and why, and (monthly) the period rows used; and the
// messages both runs refuse with.

#include <QString>

#include <vector>

namespace timesheet {

struct RunSummary {
    struct Skipped {
        QString card;
        QString reason;
    };
    // The DONEM row applied to a group's persons employed the whole period.
    struct PeriodUsed {
        int group = 0;
        int code = 0;     // DONEM KOD
        int persons = 0;  // persons it was applied to
    };
    int persons = 0;  // persons computed (rows written)
    std::vector<Skipped> skipped;
    std::vector<PeriodUsed> periods;
};

namespace messages {

inline const QString kDateTitle = QStringLiteral("Tarih Hatası");
inline const QString kDateOrder =
    QStringLiteral("Bitiş tarihi başlangıç tarihinden büyük olamaz. Lütfen tarih bilgilerini düzeltiniz..!");
inline const QString kCardOrder =
    QStringLiteral("Kart no başlangıç Kart no bitişten büyük olamaz. Lütfen Kart no bilgilerini düzeltiniz..!");

inline const QString kRunTitle = QStringLiteral("Puantaj Hesaplaması");
inline const QString kDailyBusy = QStringLiteral(
    "Başka bir kullanıcı şu anda günlük puantaj hesaplaması yapıyor. Lütfen o işlem bittikten sonra tekrar deneyiniz.");
inline const QString kMonthlyBusy = QStringLiteral(
    "Başka bir kullanıcı şu anda aylık puantaj hesaplaması yapıyor. Lütfen o işlem bittikten sonra tekrar deneyiniz.");
inline const QString kDailyWaiting =
    QStringLiteral("Başka bir günlük puantaj hesaplaması sürüyor; bitmesi bekleniyor...");
inline const QString kMonthlyWaiting =
    QStringLiteral("Başka bir aylık puantaj hesaplaması sürüyor; bitmesi bekleniyor...");
inline const QString kConflict = QStringLiteral(
    "Puantaj kayıtları bu sırada başka bir işlemle değiştirildi; hesaplama kaydedilmedi. Lütfen tekrar deneyiniz.");

// Why a person was not computed.
inline const QString kNoGroup = QStringLiteral("Grubu Bulunamadı");
inline const QString kNotEmployed = QStringLiteral("Bu tarihlerde çalışmıyor (işe giriş / işten çıkış tarihi)");

}  // namespace messages

}  // namespace timesheet
