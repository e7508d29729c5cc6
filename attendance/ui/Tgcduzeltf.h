#pragma once
// "Giriş Çıkış Düzeltme": the dates and times of one pair; a blank time removes its
// half.

#include "attendance/PassList.h"

#include <QDialog>

class ClockEdit;
class DateEdit;
class QLineEdit;
class QPushButton;
class Session;

class Tgcduzeltf : public QDialog {
    Q_OBJECT
public:
    Tgcduzeltf(Session& session, passlist::Pair pair, QWidget* parent = nullptr);

    void save();  // "K&aydet"

    QLineEdit *cardValue, *firstNameValue, *surnameValue;
    DateEdit *entryDate, *exitDate;
    ClockEdit *entryTime, *exitTime;
    QPushButton *saveButton, *cancelButton;

private:
    Session& session_;
    passlist::Pair former_;
};
