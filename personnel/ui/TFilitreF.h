#pragma once
// "Personel Filitreleme": the condition of the personnel list. The window starts
// empty each time; "T&amam" builds the condition (filter()) and closes, "İp&tal"
// closes and the caller keeps the condition it had.

#include "personnel/ListCondition.h"

#include <QDialog>

class QComboBox;
class CardNumberField;
class QPushButton;
class QRadioButton;
class Session;

class TFilitreF : public QDialog {
    Q_OBJECT
public:
    explicit TFilitreF(Session& session, QWidget* parent = nullptr);

    // The condition built by the last "T&amam".
    const personnel::ListFilter& filter() const { return filter_; }

    QComboBox* groupBox() const { return group_; }
    QComboBox* departmentBox() const { return department_; }
    QComboBox* dutyBox() const { return duty_; }
    QComboBox* companyBox() const { return company_; }
    QComboBox* serviceBox() const { return service_; }
    QComboBox* stateBox() const { return state_; }
    // Empty (or 00000) for no bound; each has the person chooser's pick button.
    CardNumberField* firstCardField() const { return firstCard_; }
    CardNumberField* lastCardField() const { return lastCard_; }
    QRadioButton* activeChoice() const { return active_; }
    QRadioButton* leftChoice() const { return left_; }
    QRadioButton* allChoice() const { return all_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* clearButton() const { return clear_; }

private:
    void fillBoxes();
    void clearFields();
    void accept() override;

    Session& session_;
    personnel::ListFilter filter_;
    QComboBox *group_, *department_, *duty_, *company_, *service_, *state_;
    CardNumberField *firstCard_, *lastCard_;
    QRadioButton *active_, *left_, *all_;
    QPushButton *ok_, *cancel_, *clear_;
};
