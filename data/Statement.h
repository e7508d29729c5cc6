#pragma once
// A prepared statement with bound parameters ("?") and rows read by column name.

#include "FbRef.h"
#include "Value.h"

#include <QHash>
#include <QString>
#include <QStringEncoder>

#include <memory>
#include <optional>
#include <vector>

namespace Firebird {
class IAttachment;
class IStatement;
class IMessageMetadata;
class IResultSet;
class ITransaction;
}  // namespace Firebird

namespace db {

class Transaction;

// One fetched row. Column names are upper case, as the database reports them.
class Row {
public:
    Row() = default;
    Row(std::shared_ptr<const QHash<QString, int>> names, std::vector<Value> values)
        : names_(std::move(names)), values_(std::move(values)) {}

    int size() const { return int(values_.size()); }
    const Value& at(int i) const { return values_.at(size_t(i)); }
    // Unknown column names throw DbError: a misspelt name must not read as NULL.
    const Value& operator[](const QString& name) const;
    const Value& operator[](const char* name) const { return (*this)[QString::fromLatin1(name)]; }

    int integer(const char* name) const { return (*this)[name].toInt(); }
    double number(const char* name) const { return (*this)[name].toDouble(); }
    QString text(const char* name) const { return (*this)[name].toString(); }
    QDate date(const char* name) const { return (*this)[name].toDate(); }
    bool isNull(const char* name) const { return (*this)[name].isNull(); }

private:
    std::shared_ptr<const QHash<QString, int>> names_;
    std::vector<Value> values_;
};

class Cursor;

class Statement {
public:
    // Prepared inside the given transaction (a short read-only one when omitted).
    Statement(Firebird::IAttachment* att, const QString& sql, Transaction* tr = nullptr);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    const QString& sql() const { return sql_; }
    // Every column's name (alias) in order; repeated names are repeated here, while
    // Row lookups by name find the first of them.
    const std::vector<QString>& columnNames() const { return columnNames_; }

    // Runs a statement that returns no rows.
    void execute(Transaction& tr, const Params& params = {});
    // Runs it and returns the number of rows it changed (through a server, one request more).
    long executeCounted(Transaction& tr, const Params& params = {});
    // Runs a query; rows are read one by one through the cursor.
    Cursor open(Transaction& tr, const Params& params = {});
    std::vector<Row> selectAll(Transaction& tr, const Params& params = {});
    std::optional<Row> selectOne(Transaction& tr, const Params& params = {});
    QString plan();

private:
    friend class Cursor;
    struct Field {
        unsigned type, subType, length, offset, nullOffset, charSet;
        int scale;
    };
    void bind(Transaction& tr, const Params& params);
    Row decode();

    Firebird::IAttachment* att_;
    QString sql_;
    fb::Ref<Firebird::IStatement> stmt_;
    fb::Ref<Firebird::IMessageMetadata> inMeta_, outMeta_;
    std::vector<Field> in_, out_;
    std::vector<unsigned char> inBuf_, outBuf_;
    QStringEncoder utf8_{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
    std::vector<char> scratch_;  // a long text's bytes before its length is checked
    std::shared_ptr<QHash<QString, int>> names_;
    std::vector<QString> columnNames_;
    unsigned statementType_ = 0;
    Firebird::ITransaction* currentTr_ = nullptr;  // for reading blobs of the current row
};

// Rows of an open query. Closed when it goes out of scope.
class Cursor {
public:
    Cursor(Statement& s, Transaction& tr, fb::Ref<Firebird::IResultSet> rs) : s_(&s), tr_(&tr), rs_(std::move(rs)) {}
    Cursor(Cursor&& o) noexcept = default;
    ~Cursor();
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    bool next();  // fetches the next row; false at the end
    const Row& row() const { return row_; }

private:
    Statement* s_;
    Transaction* tr_;
    fb::Ref<Firebird::IResultSet> rs_;
    Row row_;
};

}  // namespace db
