#include "ImportLists.h"

namespace terminal {

void PackedTexts::clear() {
    block_.clear();
    block_.squeeze();
    starts_.clear();
    starts_.shrink_to_fit();
    longest_ = 0;
}

void PackedTexts::append(const QString& text) {
    starts_.push_back(block_.size());
    block_ += text.toUtf8();
    longest_ = std::max(longest_, int(text.size()));
}

QString PackedTexts::at(qsizetype i) const {
    if (i < 0 || i >= size()) return {};
    const qint64 from = starts_[size_t(i)];
    const qint64 to = i + 1 < size() ? starts_[size_t(i + 1)] : block_.size();
    return QString::fromUtf8(block_.constData() + from, to - from);
}

PackedTableModel::PackedTableModel(QStringList headers, QObject* parent)
    : QAbstractTableModel(parent), headers_(std::move(headers)), columns_(size_t(headers_.size())) {}

void PackedTableModel::clear() {
    beginResetModel();
    for (PackedTexts& c : columns_) c.clear();
    shown_ = 0;
    endResetModel();
}

void PackedTableModel::addRow(const QStringList& cells) {
    for (size_t i = 0; i < columns_.size(); ++i) columns_[i].append(qsizetype(i) < cells.size() ? cells[qsizetype(i)] : QString());
}

void PackedTableModel::flush() {
    const int rows = int(columns_.empty() ? 0 : columns_.front().size());
    if (rows == shown_) return;
    // The rows are stored already; the views learn of them in one go.
    beginInsertRows({}, shown_, rows - 1);
    shown_ = rows;
    endInsertRows();
}

int PackedTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shown_; }
int PackedTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(columns_.size()); }

QVariant PackedTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= shown_) return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) return text(index.row(), index.column());
    return {};
}

QVariant PackedTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < headers_.size()) return headers_[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace terminal
