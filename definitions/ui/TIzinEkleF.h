#pragma once
// "Personel İzin Girişi": one leave for many persons at once: a full-day leave for
// every day of a range, or an hourly leave on one day. Opened from the main menu over
// the person-selection panel, or from a person's file with that person chosen and the
// selection disabled.

#include "LeaveBoxes.h"

#include <QDialog>

#include <memory>

#include <optional>

class ClockEdit;
class DateEdit;
class DurationEdit;
class LookupBox;
class PersonSelectionPanel;
class QComboBox;
class QPushButton;
class QRadioButton;
class Session;

class TIzinEkleF : public QDialog {
    Q_OBJECT
public:
    struct ChosenPerson {
        QString card, firstName, surname;
    };
    // With a chosen person, the person selection and its filters are disabled.
    TIzinEkleF(Session& session, QWidget* parent = nullptr, std::optional<ChosenPerson> person = std::nullopt);

    PersonSelectionPanel* persons;
    QRadioButton* allButton;
    QRadioButton* activeButton;
    QRadioButton* leftButton;
    DateEdit* fromEdit;
    DateEdit* toEdit;
    ClockEdit* startEdit;
    ClockEdit* endEdit;
    DurationEdit* durationEdit;
    LookupBox* payrollFieldLookup;
    QComboBox* excuseList;
    QRadioButton* paidButton;
    QRadioButton* unpaidButton;
    QRadioButton* hourlyButton;
    QRadioButton* fullDayButton;
    QPushButton* addButton;

private:
    void updateStates();
    void add();

    Session& session_;
    std::unique_ptr<LeaveBoxes> boxes_;
};
