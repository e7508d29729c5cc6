#pragma once
// "Yuvarlatmalar": the rounding of overtime minutes and wage amounts (page "Puantaj
// Sonuçları") and the rules that move raw entry and exit times (page "Giriş Çıkış
// Saatleri").

#include "definitions/Rounding.h"

#include "app/ui/widgets/DefinitionWindow.h"

#include <QDialog>

class AmountEdit;
class ClockEdit;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class RecordGrid;
class Session;

class TYuvarlaF : public QDialog {
    Q_OBJECT
public:
    explicit TYuvarlaF(Session& session, QWidget* parent = nullptr);

    QTabWidget* pages;
    // "Puantaj Sonuçları"
    AmountEdit* amountStepEdit;      // eUcret: UCRET
    QComboBox* amountDirectionList;  // ComboBox1: UYON
    QLineEdit* minuteStepEdit;       // MaskEdit2: SAAT
    QComboBox* minuteDirectionList;  // ComboBox2: SYON
    QPushButton* saveStepsButton;    // dxButton1: "K&aydet"
    // "Giriş Çıkış Saatleri"
    RecordGrid* ruleGrid;            // DBGrid1
    ClockEdit* fromEdit;             // mskGiris
    ClockEdit* toEdit;               // mskCikis
    ClockEdit* targetFromEdit;       // mskYuv
    ClockEdit* targetToEdit;         // mskYuvBit
    QRadioButton* entryButton;       // RadioButton1: "Giriş"
    QRadioButton* exitButton;        // RadioButton2: "Çıkış"
    DefinitionActions* ruleActions;  // bKaydet, bDegistir, bSil, bTunubuSil

private:
    QWidget* stepsPage();
    QWidget* rulesPage();
    void readSteps();
    void saveSteps();
    void normaliseMinuteStep();
    void normaliseAmountStep();
    ClockEdit* box(int field) const;
    void checkLeft(ClockEdit* edit, rounding::Field field);

    Session& session_;
    DefinitionWindow<rounding::Rule>* rules_;
};
