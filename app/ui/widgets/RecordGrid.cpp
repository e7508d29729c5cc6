#include "RecordGrid.h"

#include <QHeaderView>

TableModel::TableModel(QStringList headers, QObject* parent)
    : QAbstractTableModel(parent), headers_(std::move(headers)) {}

void TableModel::setRows(std::vector<QStringList> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int TableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

int TableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(headers_.size()); }

QVariant TableModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    const QStringList& row = rows_.at(size_t(index.row()));
    return index.column() < row.size() ? row.at(index.column()) : QString();
}

QVariant TableModel::headerData(int section, Qt::Orientation o, int role) const {
    if (role != Qt::DisplayRole || o != Qt::Horizontal || section >= headers_.size()) return {};
    return headers_.at(section);
}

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
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) { emit rowShown(i.row()); });
}

void RecordGrid::setModel(QAbstractItemModel* m) {
    QTableView::setModel(m);
    // Short lists held in memory get columns as wide as their texts.
    if (qobject_cast<TableModel*>(m))
        connect(m, &QAbstractItemModel::modelReset, this, [this] { resizeColumnsToContents(); });
    if (!selectionModel()) return;
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { emit rowShown(current.isValid() ? current.row() : -1); });
}

int RecordGrid::currentRow() const { return currentIndex().isValid() ? currentIndex().row() : -1; }

void RecordGrid::setCurrentRow(int row) {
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
