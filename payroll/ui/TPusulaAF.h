#pragma once
// "Personel Maaş Pusulası Ayarları": the period and the filters of the pay slips;
// "Ö&nizleme" and "&Yazdır" fill the template Report/Pusula.frf.

#include "payroll/PayrollQuery.h"

#include "reports/DataSet.h"

#include <QDialog>

#include <functional>

class CardNumberField;
class DateEdit;
class LookupBox;
class QComboBox;
class QPushButton;
class Session;

class TPusulaAF : public QDialog {
    Q_OBJECT
public:
    explicit TPusulaAF(Session& session, QWidget* parent = nullptr);

    // How the filled template is shown: the preview window unless replaced.
    std::function<void(const QString& templateName, const report::DataSets& data)> showPreview;
    payroll::Filters filters() const;

    DateEdit *fromDate, *toDate;
    CardNumberField *cardFrom, *cardTo;
    LookupBox *groupBox, *departmentBox, *serviceBox, *companyBox, *dutyBox, *stateBox;
    QComboBox* orderBox;
    QPushButton *previewButton, *printButton, *closeButton;

public slots:
    void previewButtonClick();
    void printButtonClick();

private:
    bool data(report::DataSets& out);
    Session& session_;
};
