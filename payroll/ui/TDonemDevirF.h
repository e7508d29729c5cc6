#pragma once
// "Dönem Devir İşlemi": the source period's remainders listed, "Devret" writing the
// chosen one as the target period's carry-over in one transaction.

#include "payroll/CarryOver.h"

#include <QDialog>

class DateEdit;
class QComboBox;
class QProgressBar;
class QPushButton;
class QTableWidget;
class Session;

class TDonemDevirF : public QDialog {
    Q_OBJECT
public:
    explicit TDonemDevirF(Session& session, QWidget* parent = nullptr, const QDate& today = QDate::currentDate());

    const std::vector<payroll::carry::Row>& listed() const { return rows_; }

    DateEdit *sourceFrom, *sourceTo;  // " Devir Bilgilerinin Alaınacağı Dönem "
    QPushButton* showButton;          // "Göster"
    DateEdit *targetFrom, *targetTo;  // " Devredilecek Dönem "
    QComboBox* remainderBox;          // "Aktarılacak Alan"
    QProgressBar* progress;
    QPushButton *carryButton, *closeButton;  // "Devret"
    QTableWidget* list;

public slots:
    void showButtonClick();
    void carryButtonClick();

private:
    Session& session_;
    std::vector<payroll::carry::Row> rows_;
};
