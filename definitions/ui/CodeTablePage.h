#pragma once
// One of the four simple code tabs of "Çalışma Sistemleri": a grid of the names, the
// name box and the five buttons. Only the table and its messages differ.

#include "definitions/CodeTables.h"

#include "app/ui/widgets/DefinitionWindow.h"

#include <QWidget>

class RecordGrid;
class Session;
class TextBox;

class CodeTablePage : public QWidget {
    Q_OBJECT
public:
    CodeTablePage(Session& session, const codes::Table& table, QWidget* parent = nullptr);

    // Showing the tab: the grid anew, the first row in the box, browsing.
    void load() { cycle_->load(); }

    TextBox* nameEdit;
    RecordGrid* grid;
    DefinitionActions* actions;

private:
    DefinitionWindow<codes::Entry>* cycle_;
};
