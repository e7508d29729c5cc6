#pragma once
// A grid model over a long list: the rows are counted once, and each page of rows is
// read only when the grid shows it.

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>

#include <functional>
#include <vector>

class PagedModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using Counter = std::function<int()>;
    // Rows offset .. offset + count - 1 of the list, as texts per column.
    using Loader = std::function<std::vector<QStringList>(int offset, int count)>;

    PagedModel(QStringList headers, int pageSize, QObject* parent = nullptr);

    // Sets the list and reads its count; the pages already read are forgotten.
    void setSource(Counter count, Loader load);
    // Counts again and forgets the pages read.
    void reload();
    QStringList rowValues(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

private:
    const std::vector<QStringList>& page(int number) const;

    QStringList headers_;
    int pageSize_;
    Counter count_;
    Loader load_;
    int rows_ = 0;
    mutable QHash<int, std::vector<QStringList>> pages_;
};
