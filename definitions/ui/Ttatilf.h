#pragma once
// "Tatil Tanımlamaları": the holiday types, what a person earns on such a day and how
// work on it is treated.

#include "definitions/DayTypes.h"

#include "app/ui/widgets/DefinitionWindow.h"

#include <QDialog>

#include <array>

class DurationEdit;
class LookupBox;
class QLineEdit;
class QRadioButton;
class RecordGrid;
class Session;
class TextBox;

class Ttatilf : public QDialog {
    Q_OBJECT
public:
    explicit Ttatilf(Session& session, QWidget* parent = nullptr);

    RecordGrid* grid;                               // DBGrid1
    TextBox* nameEdit;                              // Edit1: "Adı"
    DurationEdit* durationEdit;                     // MaskEdit2: "Hakedilen Süre"
    LookupBox* payrollFieldLookup;                  // ComboBox2: "Ekleneceği Bordro Alanı"
    QLineEdit* daysEdit;                            // MaskEdit3: "Normal Çalışma Alanına" … "Tam Gün Ekle"
    std::array<QRadioButton*, 4> treatmentButtons;  // RadioButton3..6: HTUR "1".."4"
    DefinitionActions* actions;                     // dxButton5, dxButton6, dxButton4, dxButton3, dxButton2

private:
    void refreshFields();
    void showType(const daytypes::DayType& t);
    daytypes::DayType typed() const;
    void showTreatment(const QString& treatment);
    void colourTreatments();
    // Asks whether to define the payroll fields now, and opens them on Yes.
    void offerPayrollFields(const QString& question);

    Session& session_;
};
