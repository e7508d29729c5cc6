#pragma once
// The "Bordro" tab of "Çalışma Sistemleri": the payroll fields. Adding or removing a
// field changes the columns of PUANTAJ and UCRETLER.

#include "definitions/PayrollFields.h"

#include <QWidget>

#include <optional>
#include <vector>

class DefinitionActions;
class QComboBox;
class QLabel;
class QSpinBox;
class RecordGrid;
class Session;
class TableModel;
class TextBox;

class PayrollFieldPage : public QWidget {
    Q_OBJECT
public:
    explicit PayrollFieldPage(Session& session, QWidget* parent = nullptr);

    // Showing the tab: the grid anew and its first field.
    void load();

    RecordGrid* grid;
    QLabel* codeLabel;        // "Alan Kodu"
    TextBox* nameEdit;        // "Alan Adı"
    TextBox* shortNameEdit;   // "Kısa Adı"
    QComboBox* kindList;      // "Alan Türü"
    QSpinBox* premiumBox;     // "Katsayı"
    QComboBox* wageBasisList; // "Alan"
    DefinitionActions* actions;

private:
    void showRow(int row);
    payrollfields::Input typed() const;
    void save();
    void change();
    void removeShown();

    Session& session_;
    TableModel* model_;
    std::vector<db::payroll::Field> rows_;
    std::optional<int> shownCode_;
};
