#pragma once
// "İzin Formu": changes one leave of a person. Opened with the leave's card number
// and row number; "K&aydet" checks, writes and closes, "İp&tal" closes.

#include "LeaveBoxes.h"

#include "definitions/Leaves.h"

#include <QDialog>

#include <memory>

class ClockEdit;
class DateEdit;
class DurationEdit;
class LookupBox;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Session;

class TIzinDuzeltF : public QDialog {
    Q_OBJECT
public:
    // Shows the leave; found() is false when it no longer exists.
    TIzinDuzeltF(Session& session, const QString& card, int number, QWidget* parent = nullptr);

    QLineEdit* cardEdit;
    QLineEdit* firstNameEdit;
    QLineEdit* surnameEdit;
    DateEdit* dayEdit;
    ClockEdit* startEdit;
    ClockEdit* endEdit;
    DurationEdit* durationEdit;
    LookupBox* payrollFieldLookup;
    QComboBox* excuseList;
    QRadioButton* paidButton;
    QRadioButton* unpaidButton;
    QRadioButton* hourlyButton;
    QRadioButton* fullDayButton;
    QCheckBox* autoExitBox;
    QPushButton* saveButton;
    QPushButton* cancelButton;

    bool found() const { return found_; }

private:
    void showLeave(const leaves::StoredLeave& stored);
    void updateStates();
    void save();

    Session& session_;
    std::unique_ptr<LeaveBoxes> boxes_;
    QString card_;
    int number_;
    bool found_ = false;
};
