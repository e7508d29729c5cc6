#pragma once
// "Dönem Tanımlamaları": the pay periods of the work groups, with the shortfall and
// excess rules the monthly computation applies, and a filter of the periods lying
// between two dates.

#include "definitions/PayPeriods.h"

#include "app/ui/widgets/DefinitionWindow.h"

#include <QDialog>

#include <optional>
#include <utility>

class DateEdit;
class DurationEdit;
class LookupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RecordGrid;
class Session;
class TextBox;

class TDonemF : public QDialog {
    Q_OBJECT
public:
    explicit TDonemF(Session& session, QWidget* parent = nullptr);

    RecordGrid* grid;
    TextBox* nameEdit;       // "Dönem Adı"
    DateEdit* startEdit;     // "Başlangıç "
    DateEdit* endEdit;       // "Bitiş Tarihi"
    QLabel* dayCountLabel;   // "Toplam Gün Sayısı"
    LookupBox* addFieldBox;  // "Ekleneceği Alan"
    DurationEdit* addTimeEdit;
    QLineEdit* addDaysEdit;
    LookupBox* removeFieldBox;  // "Çıkarılacağı Alan"
    DurationEdit* removeTimeEdit;
    QLineEdit* removeDaysEdit;
    LookupBox* groupBox;  // "Grubu"
    DateEdit* filterFromEdit;
    DateEdit* filterToEdit;
    QPushButton* betweenButton;  // "Arasındaki Dönemler"
    QPushButton* allButton;      // "Tüm Dönemleri Listele"
    DefinitionActions* actions;

private:
    void showPeriod(const payperiods::Period& p);
    void clearBoxes();
    payperiods::Input typed() const;
    void countDays();

    Session& session_;
    DefinitionWindow<payperiods::Period>* cycle_;
    // The filter's two dates while "Arasındaki Dönemler" is in force.
    std::optional<std::pair<QDate, QDate>> between_;
};
