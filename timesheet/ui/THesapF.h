#pragma once
// "Günlük ve Aylık Puantaj İşlemleri": the daily and the monthly computation, one page
// each, driving DailyRun and MonthlyRun through the kit's progress panel. The run
// works on the window's thread; the panel lets the window process its events
// between two persons, so the gauges move and "&Durdur" is seen. While a run works
// the page's other controls are disabled and the window does not close.

#include <QDialog>

#include <functional>

class CardNumberField;
class DateEdit;
class LookupBox;
class ProgressPanel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class Session;

class THesapF : public QDialog {
    Q_OBJECT
public:
    explicit THesapF(Session& session, QWidget* parent = nullptr);

    // What "&Puantaj Sonuçları" opens; without it the button is disabled.
    void setResultsWindow(std::function<void()> open);
    // What "&Kontrol Listesi" opens for the daily page's dates (the days to look at
    // after a run); without it the button is disabled.
    void setCheckListWindow(std::function<void(const QDate& from, const QDate& to)> open);

    QTabWidget* pages() const { return pages_; }
    bool running() const { return running_; }

    // The daily page ("Günlük Puantaj").
    DateEdit *dailyFrom, *dailyTo;                 // DateTimePicker1, DateTimePicker2
    CardNumberField *dailyCardFrom, *dailyCardTo;  // egKBas, egKBit
    LookupBox *dailyGroup, *dailyDepartment, *dailyService, *dailyState, *dailyDuty, *dailyCompany;
    ProgressPanel* dailyProgress;  // Gauge1 (persons), Gauge2 (days)
    QPlainTextEdit* memo;          // Memo1
    QPushButton* dailyStart;       // dxButton1 "&Hesapla" / "&Durdur"
    QPushButton* resultsButton;    // dxButton3
    QPushButton* checkListButton;  // "&Kontrol Listesi"

    // The monthly page ("Aylık Puantaj").
    DateEdit *periodStart, *periodEnd;                 // DateTimePicker3, DateTimePicker4
    CardNumberField *monthlyCardFrom, *monthlyCardTo;  // eaKBas, eaKBit
    LookupBox *monthlyGroup, *monthlyDepartment, *monthlyService, *monthlyState, *monthlyDuty, *monthlyCompany;
    ProgressPanel* monthlyProgress;  // Gauge4
    QPushButton* monthlyStart;       // dxButton2

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void fillLookups();
    void startOrStopDaily();
    void startMonthly();
    void setPageEnabled(QWidget* page, QWidget* keep, bool enabled);

    Session& session_;
    QTabWidget* pages_;
    QWidget *dailyPage_, *monthlyPage_;
    std::function<void()> openResults_;
    std::function<void(const QDate&, const QDate&)> openCheckList_;
    bool running_ = false;
};
