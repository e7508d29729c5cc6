/*
 * Holds query results in memory as rows of equal width, and groups such sets under names for a
 * report. fromQuery copies every row out, so the result no longer needs the cursor or the
 * transaction. Lookups go through upper-case keys.
 */
#include "DataSet.h"

#include "data/Connection.h"

#include <stdexcept>

namespace report {

DataSet::DataSet(QStringList columns) : columns_(std::move(columns)) {
    for (int i = 0; i < columns_.size(); ++i) index_.insert(columns_[i].toUpper(), i);
}

int DataSet::columnIndex(const QString& name) const { return index_.value(name.toUpper(), -1); }

void DataSet::addRow(std::vector<db::Value> values) {
    if (values.size() > size_t(columns_.size()))
        throw std::invalid_argument("DataSet::addRow: more values than columns");
    // value() indexes without a check, so each row must be as wide as the column list.
    values.resize(size_t(columns_.size()));
    rows_.push_back(std::move(values));
}

DataSet DataSet::fromQuery(db::Connection& db, const QString& sql, const db::Params& params) {
    db::Transaction tr = db.begin(db::Transaction::ReadOnly);
    db::Statement& statement = db.statement(sql);
    DataSet data(numberRepeats(statement.columnNames()));
    db::Cursor cursor = statement.open(tr, params);
    while (cursor.next()) {
        const db::Row& row = cursor.row();
        std::vector<db::Value> values;
        values.reserve(size_t(row.size()));
        for (int i = 0; i < row.size(); ++i) values.push_back(row.at(i));
        data.addRow(std::move(values));
    }
    return data;
}

QStringList DataSet::numberRepeats(const std::vector<QString>& names) {
    QStringList out;
    for (const QString& given : names) {
        QString name = given;
        // Given AD, AD1, AD, the third name finds AD and AD1 taken and becomes AD2.
        for (int n = 1; out.contains(name, Qt::CaseInsensitive); ++n) name = given + QString::number(n);
        out << name;
    }
    return out;
}

void DataSets::bind(const QString& name, std::shared_ptr<const DataSet> data) {
    const QString key = name.toUpper();
    // Binding a name again replaces its data but keeps its place and first spelling in names().
    if (!sets_.contains(key)) names_ << name;
    sets_.insert(key, std::move(data));
}

std::shared_ptr<const DataSet> DataSets::find(const QString& name) const { return sets_.value(name.toUpper()); }

}  // namespace report
