#pragma once
// "Yuvarlatmalar": the rounding of overtime minutes and wage amounts (page "Puantaj
// Sonuçları") and the rules that move raw entry and exit times (page "Giriş Çıkış
// Saatleri").

#include "definitions/Rounding.h"

#include <QDialog>

#include <vector>

class AmountEdit;
class ClockEdit;
class DefinitionActions;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class RecordGrid;
class Session;
class TableModel;

class TYuvarlaF : public QDialog {
    Q_OBJECT
public:
    explicit TYuvarlaF(Session& session, QWidget* parent = nullptr);

    QTabWidget* pages;
    // "Puantaj Sonuçları"
    AmountEdit* eUcret;       // UCRET
    QComboBox* ComboBox1;     // UYON
    QLineEdit* MaskEdit2;     // SAAT
    QComboBox* ComboBox2;     // SYON
    QPushButton* dxButton1;   // "K&aydet"
    // "Giriş Çıkış Saatleri"
    RecordGrid* DBGrid1;
    ClockEdit* mskGiris;
    ClockEdit* mskCikis;
    ClockEdit* mskYuv;
    ClockEdit* mskYuvBit;
    QRadioButton* RadioButton1;  // "Giriş"
    QRadioButton* RadioButton2;  // "Çıkış"
    DefinitionActions* ruleActions;  // bKaydet, bDegistir, bSil, bTunubuSil

private:
    QWidget* stepsPage();
    QWidget* rulesPage();
    void readSteps();
    void saveSteps();
    void normaliseMinuteStep();
    void normaliseAmountStep();
    void loadRules();
    void showRule(int row);
    rounding::Rule typedRule() const;
    ClockEdit* box(int field) const;
    void checkLeft(ClockEdit* edit, rounding::Field field);
    const rounding::Rule* selectedRule() const;
    void saveRule();
    void changeRule();
    void removeRule();
    void removeAllRules();

    Session& session_;
    TableModel* model_;
    std::vector<rounding::Rule> rules_;
};
