#pragma once
// One of the four simple code tabs of "Çalışma Sistemleri": a grid of the names, the
// name box and the five buttons. Only the table and its messages differ.

#include "definitions/CodeTables.h"

#include <QWidget>

class DefinitionActions;
class RecordGrid;
class Session;
class TableModel;
class TextBox;

class CodeTablePage : public QWidget {
    Q_OBJECT
public:
    CodeTablePage(Session& session, const codes::Table& table, QWidget* parent = nullptr);

    // Showing the tab: the grid anew, the first row in the box, browsing.
    void load();

    RecordGrid* grid;
    TextBox* nameEdit;
    DefinitionActions* actions;

private:
    const codes::Entry* selected() const;
    void save();
    void change();
    void removeSelected();
    void removeAll();

    Session& session_;
    const codes::Table& table_;
    TableModel* model_;
    std::vector<codes::Entry> rows_;
};
