#pragma once
// The read-only grid of a definition window: whole rows are chosen one at a time,
// and every move to a row (click, keys or program) is announced so that the window
// can show that row in its boxes.

#include <QAbstractTableModel>
#include <QStringList>
#include <QTableView>

#include <vector>

// Rows of texts held in memory, for the short lists of the code tables.
class TableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TableModel(QStringList headers, QObject* parent = nullptr);

    void setRows(std::vector<QStringList> rows);
    const QStringList& rowValues(int row) const { return rows_.at(size_t(row)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

private:
    QStringList headers_;
    std::vector<QStringList> rows_;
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
