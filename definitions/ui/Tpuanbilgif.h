#pragma once
// "Günlük Çalışma Saatleri": the daily work schedules, their entry and exit times with
// tolerances, six working bands, eight breaks, penalties and the day's window.

#include "definitions/Schedules.h"

#include "app/ui/widgets/DefinitionWindow.h"

#include <QDialog>

#include <array>

class ClockEdit;
class DurationEdit;
class LookupBox;
class QCheckBox;
class QLineEdit;
class QTabWidget;
class RecordGrid;
class Session;
class TextBox;

class Tpuanbilgif : public QDialog {
    Q_OBJECT
public:
    explicit Tpuanbilgif(Session& session, QWidget* parent = nullptr);

    RecordGrid* grid;                            // DBGrid1
    TextBox* nameEdit;                           // Edit1: "Puantaj Tablosu Adı"
    std::array<ClockEdit*, 6> timeEdits;         // igs, ggt, egt, dcs, ect, gct
    ClockEdit* dayTurnEdit;                      // Gdsaat: "Gün Dönüm Saati"
    ClockEdit* dayEndEdit;                       // meGunBit: "Gün Bitiş Saati"
    QTabWidget* pages;                           // "Çalışma Saatleri", "Molalar"
    std::array<LookupBox*, 6> bandFieldLookups;  // csb1..csb6
    std::array<ClockEdit*, 6> bandStartEdits;    // bs1..bs6
    std::array<ClockEdit*, 6> bandEndEdits;      // bts1..bts6
    std::array<DurationEdit*, 6> bandMinEdits;   // min1..min6
    std::array<DurationEdit*, 6> bandMaxEdits;   // mak1..mak6
    DurationEdit* requiredEdit;                  // Devamsizlik: "Çalışılması Gereken Süre"
    DurationEdit* absencePenaltyEdit;            // DevCeza: "Devamsızlığa Verilecek Ceza"
    QLineEdit* latePercentEdit;                  // Gceza: "Geç Kalma Cezası %"
    QLineEdit* missingPercentEdit;               // Eksikceza: "Eksik Süre Cezası %"
    QLineEdit* earlyExitPercentEdit;             // ErCeza: "Erken Çıkma Cezası %"
    LookupBox* fullDayFieldLookup;               // sskbalan: "Alanı Büyükse"
    DurationEdit* fullDayThresholdEdit;          // sskesure: "Çalışmaya 1 (Bir) Tam Gün Ekle"
    QCheckBox* pooledBox;                        // HesaplamaTuru
    QCheckBox* nextDayBox;                       // chGunKay
    std::array<TextBox*, 8> breakNameEdits;      // mad1..mad8
    std::array<ClockEdit*, 8> breakStartEdits;   // mbas1..mbas8
    std::array<ClockEdit*, 8> breakEndEdits;     // mbit1..mbit8
    DefinitionActions* actions;                  // dxButton2, dxButton1, dxButton3, dxButton4, dxButton5

private:
    QWidget* bandsPage();
    QWidget* breaksPage();
    void showSchedule(const schedules::Schedule& s);
    schedules::Schedule typed() const;
};
