#pragma once
// "Personel Maaş Zammı": the selection of active persons, the raise percentage,
// "&Zam Yap" (one transaction, logged) and "Önizleme" with TRPerZamF.

#include "payroll/SalaryRaise.h"

#include <QDialog>

#include <functional>

class CardNumberField;
class DateEdit;
class LookupBox;
class QCheckBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class Session;

class TMaasArtirF : public QDialog {
    Q_OBJECT
public:
    explicit TMaasArtirF(Session& session, QWidget* parent = nullptr);

    // How the preview is shown: the preview window unless replaced.
    std::function<void(const report::Report&, const report::DataSets&)> showPreview;
    payroll::raise::Selection selection() const;

    LookupBox *groupBox, *departmentBox, *serviceBox, *stateBox, *dutyBox, *companyBox;
    CardNumberField *cardFrom, *cardTo;
    QCheckBox* hiredBefore;  // "İşe Girişi"
    DateEdit* hiredDate;     // "Tarihinden Önce Olanlara"
    QLineEdit* percentEdit;  // "Maaş Zam Oranı %"
    QPushButton *raiseButton, *previewButton, *closeButton;
    QProgressBar* progress;

public slots:
    void raiseButtonClick();
    void previewButtonClick();

private:
    Session& session_;
};

// When the program started: the preview's "Rapor Tarihi ve Saati".
QDateTime programStarted();
