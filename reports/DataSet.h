#pragma once
// The rows a report or an export walks: column names and rows of values. Windows
// fill one from their query; templates reach data sets by the names the callers
// bind them under.

#include "data/Value.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace db {
class Connection;
}

namespace report {

class DataSet {
public:
    DataSet() = default;
    // Column names are kept as given; lookups ignore letter case.
    explicit DataSet(QStringList columns);

    // All rows of a query, its columns named by numberRepeats().
    static DataSet fromQuery(db::Connection& db, const QString& sql, const db::Params& params = {});
    // A column name that repeats an earlier one gets the next free number appended
    // (AD, AD1, AD2 ...), which is how the joined code names of the lists are read.
    static QStringList numberRepeats(const std::vector<QString>& names);

    const QStringList& columns() const { return columns_; }
    int columnCount() const { return int(columns_.size()); }
    // -1 when there is no such column.
    int columnIndex(const QString& name) const;

    int rowCount() const { return int(rows_.size()); }
    const db::Value& value(int row, int column) const { return rows_[size_t(row)][size_t(column)]; }
    const std::vector<db::Value>& row(int r) const { return rows_[size_t(r)]; }
    // A row of fewer values is padded with NULLs; extra values are an error.
    void addRow(std::vector<db::Value> values);

private:
    QStringList columns_;
    QHash<QString, int> index_;
    std::vector<std::vector<db::Value>> rows_;
};

// The data sets bound to one report, by name (letter case ignored).
class DataSets {
public:
    void bind(const QString& name, std::shared_ptr<const DataSet> data);
    void bind(const QString& name, DataSet data) { bind(name, std::make_shared<const DataSet>(std::move(data))); }
    // nullptr when nothing is bound under that name.
    std::shared_ptr<const DataSet> find(const QString& name) const;
    // The names as bound, in binding order.
    QStringList names() const { return names_; }
    bool isEmpty() const { return names_.isEmpty(); }

private:
    QStringList names_;
    QHash<QString, std::shared_ptr<const DataSet>> sets_;
};

}  // namespace report
