#pragma once
// "Ceza Kesintileri": the payroll fields the monthly computation deducts penalties and
// absence from, and the field that collects them.

#include <QDialog>

#include <array>

class LookupBox;
class QPushButton;
class Session;

class TDevcezaF : public QDialog {
    Q_OBJECT
public:
    explicit TDevcezaF(Session& session, QWidget* parent = nullptr);

    // DBLookupComboBox1..5: KESAL1, KESAL2, KESAL3, DEVKESAL, EKAL.
    std::array<LookupBox*, 5> fieldLookups;
    QPushButton* saveButton;  // dxButton2: "K&aydet"

private:
    void showStored();
    void save();

    Session& session_;
};
