/*
 * Holds the import window's lists with little memory. Each column is a PackedTexts, which collects
 * UTF-8 bytes in memory and moves them to a temporary file in blocks. addRow() only stores;
 * flush() then announces the new rows to the views, so rows stay invisible until it is called.
 */
#include "ImportLists.h"

namespace terminal {

namespace {

constexpr qsizetype kWriteOut = 1 << 16;  // bytes kept in memory before they are written out

}  // namespace

void PackedTexts::clear() {
    // The file is kept open and cut to nothing, ready for the next run.
    if (file_.isOpen()) file_.resize(0);
    written_ = 0;
    tail_.clear();
    starts_.clear();
    starts_.shrink_to_fit();
    longest_ = 0;
}

bool PackedTexts::writeOut() {
    if (!file_.isOpen() && !file_.open()) return false;
    // The seek is needed because at() moves the file position. On failure written_ and tail_ stay
    // as they were, so the next attempt writes the same bytes to the same place.
    if (!file_.seek(written_) || file_.write(tail_) != tail_.size()) return false;
    written_ += tail_.size();
    tail_.clear();
    return true;
}

void PackedTexts::append(const QString& text) {
    starts_.push_back(written_ + tail_.size());
    tail_ += text.toUtf8();
    longest_ = std::max(longest_, int(text.size()));
    // Without a file the texts stay in memory.
    if (tail_.size() >= kWriteOut) writeOut();
}

QString PackedTexts::at(qsizetype i) const {
    if (i < 0 || i >= size()) return {};
    const qint64 from = starts_[size_t(i)];
    const qint64 to = i + 1 < size() ? starts_[size_t(i + 1)] : written_ + tail_.size();
    // A block is written out whole, so a text lies fully in the file or fully in memory. With
    // written_ at 70000, a text starting at 70010 begins at byte 10 of tail_.
    if (from >= written_) return QString::fromUtf8(tail_.constData() + (from - written_), to - from);
    if (!file_.seek(from)) return {};
    return QString::fromUtf8(file_.read(to - from));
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
    // Missing cells are stored as empty texts, which keeps all columns equally long.
    for (size_t i = 0; i < columns_.size(); ++i)
        columns_[i].append(qsizetype(i) < cells.size() ? cells[qsizetype(i)] : QString());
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
int PackedTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant PackedTableModel::data(const QModelIndex& index, int role) const {
    // Rows stored but not yet announced are held back here too.
    if (!index.isValid() || index.row() >= shown_) return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) return text(index.row(), index.column());
    return {};
}

QVariant PackedTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < headers_.size()) return headers_[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace terminal
