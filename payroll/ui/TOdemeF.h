#pragma once
// "Personel Maaş ve Mesai Ödemesi": records the salary and overtime payment of one
// person for one period, each with its payment date. Opened from the "Ödemeler" tab
// of the personnel window for the person and the period chosen there, for one
// modal showing; "K&aydet" saves and closes, "İ&ptal" closes.

#include <QDialog>

class AmountEdit;
class DateEdit;
class QLineEdit;
class QPushButton;
class Session;

class TOdemeF : public QDialog {
    Q_OBJECT
public:
    struct Person {
        QString card, firstName, surname;
    };
    // dueSalary and dueOvertime: NCMAAS and FMUCRET of the period totals row.
    TOdemeF(Session& session, const Person& person, const QString& periodName, double dueSalary, double dueOvertime,
            QWidget* parent = nullptr);

    QLineEdit *cardEdit, *firstNameEdit, *surnameEdit;
    QLineEdit *dueSalaryEdit, *dueOvertimeEdit;  // "Maaş Hakedişi", "Mesai Hakedişi"
    DateEdit *startEdit, *endEdit;               // "Dönem Başlangıç Tarihi", "Dönem Bitiş Tarihi"
    AmountEdit* salaryEdit;                      // "Maaş Ödemesi"
    DateEdit* salaryDateEdit;
    AmountEdit* overtimeEdit;  // "Mesai Ödemesi"
    DateEdit* overtimeDateEdit;
    QPushButton *saveButton, *cancelButton;

    void save();

private:
    Session& session_;
    QString card_;
};
