#pragma once
// The lists of the import window: the accepted lines and the rejected lines with
// their reasons. A run of a million lines fills them, so the texts go to a file of
// their own as they come (memory keeps the start of each text only, and the last
// texts until they are written out) and the rows are appended in batches.

#include "terminal/ImportCounts.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QTemporaryFile>

#include <vector>

namespace terminal {

// Texts one after the other in a temporary file (UTF-8); the latest in memory
// until a block of them is written.
class PackedTexts {
public:
    void clear();
    void append(const QString& text);
    QString at(qsizetype i) const;
    qsizetype size() const { return qsizetype(starts_.size()); }
    int longest() const { return longest_; }  // characters of the longest text

private:
    bool writeOut();

    mutable QTemporaryFile file_;
    qint64 written_ = 0;  // bytes in the file
    QByteArray tail_;     // bytes after them, not written yet
    std::vector<qint64> starts_;
    int longest_ = 0;
};

// Columns of texts; rows are appended in batches.
class PackedTableModel : public QAbstractTableModel {
public:
    explicit PackedTableModel(QStringList headers, QObject* parent = nullptr);

    void clear();
    // Appends rows kept back by add() as one insertion.
    void addRow(const QStringList& cells);
    void flush();
    // The characters of the longest text of a column (what the grid's width must fit).
    int longest(int column) const { return columns_[size_t(column)].longest(); }
    QString text(int row, int column) const { return columns_[size_t(column)].at(row); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList headers_;
    std::vector<PackedTexts> columns_;
    int shown_ = 0;  // rows the views know of
};

}  // namespace terminal
