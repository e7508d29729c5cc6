#pragma once
// The read-only grid of a definition window: whole rows are chosen one at a time,
// and every move to a row (click, keys or program) is announced so that the window
// can show that row in its boxes.

#include "LazyGridModel.h"

#include <QStringList>
#include <QTableView>

#include <vector>

// Rows of texts held in memory, for the short lists of the code tables: the one grid
// model with every row given at once.
class TableModel : public LazyGridModel<QStringList> {
public:
    explicit TableModel(const QStringList& headers, QObject* parent = nullptr)
        : LazyGridModel(textColumns(headers), 200, parent) {}

    void setRows(std::vector<QStringList> rows) { setRecords(std::move(rows)); }
    const QStringList& rowValues(int row) const { return records().at(size_t(row)); }
};

class RecordGrid : public QTableView {
    Q_OBJECT
public:
    explicit RecordGrid(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    // -1 when the grid has no current row.
    int currentRow() const;
    void setCurrentRow(int row);

signals:
    // The row now shown as current; also sent again when the current row is clicked.
    void rowShown(int row);
};
