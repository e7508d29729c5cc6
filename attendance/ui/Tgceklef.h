#pragma once
// "Giriş Çıkış Ekleme": an entry time, an exit time or both on one date pair for
// every chosen person, each minute spread at random within its "Tolerans ±".

#include <QDialog>

class ClockEdit;
class DateEdit;
class PersonSelectionPanel;
class QLineEdit;
class QPushButton;
class Session;

class Tgceklef : public QDialog {
    Q_OBJECT
public:
    explicit Tgceklef(Session& session, QWidget* parent = nullptr);

    void add();  // "&Ekle"

    DateEdit *entryDate, *exitDate;
    ClockEdit *entryTime, *exitTime;
    QLineEdit *entryTolerance, *exitTolerance;
    PersonSelectionPanel* persons;
    QPushButton *addButton, *closeButton;

private:
    Session& session_;
};
