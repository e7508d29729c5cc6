#pragma once
// "Süreli Personel Kaydırma": one person's own day types (PERPLANTAT) and schedules
// (PERPLANMES) for spans of days, made from a weekly pattern like the yearly plan and
// taking its place for that person; single entries or all of them can be deleted.

#include <QDialog>
#include <QString>

class PlanPage;
class QLineEdit;
class QTabWidget;
class Session;

class TPerPlanF : public QDialog {
    Q_OBJECT
public:
    // The person with this card number.
    TPerPlanF(Session& session, const QString& card, QWidget* parent = nullptr);

    void refreshDayTypes();
    void refreshSchedules();

    QLineEdit* cardEdit;     // "Kart No"
    QLineEdit* nameEdit;     // "Adı"
    QLineEdit* surnameEdit;  // "Soyadı"
    QTabWidget* pages;
    PlanPage* dayTypePage;   // "Tatiller"
    PlanPage* schedulePage;  // "Çalışm Planı"

private:
    void transferDayTypes();
    void transferSchedules();
    void removeDayType();
    void removeDayTypes();
    void removeSchedule();
    void removeSchedules();
    // First name, a blank and the surname, as the questions name the person.
    QString personName() const;

    Session& session_;
    QString card_;
};
