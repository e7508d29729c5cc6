/*
 * Sets up a table view that reports the row to show through rowShown, from two sources: clicks on
 * a cell and changes of the current row. The second source hangs on the selection model, so it is
 * connected anew each time a model is set.
 */
#include "RecordGrid.h"

#include <QHeaderView>

RecordGrid::RecordGrid(QWidget* parent) : QTableView(parent) {
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setAlternatingRowColors(true);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    // Clicking the row that is already current changes nothing in the selection model, so only
    // this connection announces it again.
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) { emit rowShown(i.row()); });
}

void RecordGrid::setModel(QAbstractItemModel* m) {
    // The base call comes first because it puts the new selection model in place, which is the one
    // connected below.
    QTableView::setModel(m);
    // Short lists held in memory get columns as wide as their texts.
    if (dynamic_cast<TableModel*>(m))
        connect(m, &QAbstractItemModel::modelReset, this, [this] { resizeColumnsToContents(); });
    if (!selectionModel()) return;
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { emit rowShown(current.isValid() ? current.row() : -1); });
}

int RecordGrid::currentRow() const { return currentIndex().isValid() ? currentIndex().row() : -1; }

void RecordGrid::setCurrentRow(int row) {
    // With 3 rows, 0 to 2 are accepted; -1 or 3 leaves no current row, which is announced as -1 if
    // there was one before.
    if (!model() || row < 0 || row >= model()->rowCount()) {
        clearSelection();
        setCurrentIndex({});
        return;
    }
    const QModelIndex i = model()->index(row, 0);
    setCurrentIndex(i);
    selectRow(row);
    scrollTo(i);
}
