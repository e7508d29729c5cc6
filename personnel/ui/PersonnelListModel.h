#pragma once
// The personnel window's list: counted with one COUNT query, read a page at a time
// as the grid scrolls down. Persons who have left are drawn in red.

#include "personnel/ListCondition.h"
#include "personnel/PersonnelList.h"

#include <QAbstractTableModel>

#include <vector>

class Session;

class PersonnelListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit PersonnelListModel(const Session& session, QObject* parent = nullptr, int pageSize = 200);

    // Counts the persons of the query and forgets the rows read.
    void load(const personnel::ListQuery& q);
    const personnel::ListQuery& query() const { return query_; }
    // The number the COUNT query gave; rows are read up to it.
    int listedCount() const { return total_; }

    // Reads rows until row is among them.
    void fetchUpTo(int row);
    // The row of the card number, reading up to it; -1 when it is not listed.
    int rowOfCard(const QString& card);
    QString cardAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    void read(int count);

    const Session& session_;
    int pageSize_;
    personnel::ListQuery query_;
    int total_ = 0;
    std::vector<personnel::ListedPerson> rows_;
};
