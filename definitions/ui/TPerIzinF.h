#pragma once
// "İzinli Personel Rapor Ayarları": the leaves of a date range with their persons
// and departments, filtered by the person's codes, a card range and the leave's
// kind, type and excuse, previewed or printed per person or per day.

#include "reports/LeaveReport.h"

#include <QDialog>

class CardNumberField;
class DateEdit;
class LookupBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class Session;

class TPerIzinF : public QDialog {
    Q_OBJECT
public:
    explicit TPerIzinF(Session& session, QWidget* parent = nullptr);

    // The selection the boxes describe.
    report::LeaveFilter filter() const;
    // The template of the chosen layout.
    QString templateName() const;

    DateEdit* fromEdit;
    DateEdit* toEdit;
    LookupBox* groupLookup;
    LookupBox* departmentLookup;
    LookupBox* dutyLookup;
    LookupBox* serviceLookup;
    LookupBox* statusLookup;
    LookupBox* companyLookup;
    QRadioButton* perPersonButton;
    QRadioButton* perDayButton;
    CardNumberField* cardFromField;
    CardNumberField* cardToField;
    QComboBox* durationList;
    QComboBox* typeList;
    QComboBox* excuseList;
    QPushButton* previewButton;
    QPushButton* printButton;
    QPushButton* closeButton;

private:
    void preview();
    void print();
    bool selectRows(report::DataSets& data);

    Session& session_;
};
