#pragma once
// "Ek Kesinti ve Kazanç Raporu Ayarları": the filters of the earnings and deductions
// report; "Ö&nizleme" and "&Yazdır" fill the template Report/Avans.frf.

#include "payroll/EarningsReport.h"

#include <QDialog>

#include <functional>

class CardNumberField;
class DateEdit;
class LookupBox;
class QPushButton;
class Session;

class TAvansRAF : public QDialog {
    Q_OBJECT
public:
    explicit TAvansRAF(Session& session, QWidget* parent = nullptr);

    std::function<void(const QString& templateName, const report::DataSets& data)> showPreview;
    payroll::earnings::Filters filters() const;

    LookupBox *groupBox, *departmentBox, *dutyBox, *serviceBox, *stateBox, *companyBox, *typeBox;
    DateEdit *fromDate, *toDate;
    CardNumberField *cardFrom, *cardTo;
    QPushButton *previewButton, *printButton, *closeButton;

public slots:
    void previewButtonClick();
    void printButtonClick();

private:
    bool data(report::DataSets& out);
    Session& session_;
};
