#pragma once
// The "Bordro" tab of "Çalışma Sistemleri": the payroll fields. Adding or removing a
// field changes the columns of PUANTAJ and UCRETLER.

#include "definitions/PayrollFields.h"

#include <QWidget>

#include <functional>

class DefinitionActions;
class QComboBox;
class QLabel;
class QSpinBox;
class RecordGrid;
class Session;
class TextBox;

class PayrollFieldPage : public QWidget {
    Q_OBJECT
public:
    explicit PayrollFieldPage(Session& session, QWidget* parent = nullptr);

    // Showing the tab: the grid anew and its first field.
    void load() { load_(); }

    RecordGrid* grid;
    QLabel* codeLabel;         // "Alan Kodu"
    TextBox* nameEdit;         // "Alan Adı"
    TextBox* shortNameEdit;    // "Kısa Adı"
    QComboBox* kindList;       // "Alan Türü"
    QSpinBox* premiumBox;      // "Katsayı"
    QComboBox* wageBasisList;  // "Alan"
    DefinitionActions* actions;

private:
    std::function<void()> load_;
};
