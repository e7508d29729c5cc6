#pragma once
// A table's columns declared once, each with how a record reads and writes it; the
// select, insert and update statements and the parameter lists all follow that one
// order. Table and column names are the program's own identifiers, never user text.

#include "data/Connection.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace records {

template <class R> struct Column {
    QString name;
    std::function<db::Value(const R&)> get;
    std::function<void(R&, const db::Value&)> set;
    bool key = false;  // part of the key: inserted, never updated
};

// Columns of the usual kinds, bound to a member of the record.
template <class R> Column<R> integer(const char* name, int R::*m, bool key = false) {
    return {QString::fromLatin1(name), [m](const R& r) { return db::Value(r.*m); },
            [m](R& r, const db::Value& v) { r.*m = v.toInt(); }, key};
}
// -1 for NULL, the empty time or number of the windows.
template <class R> Column<R> minutes(const char* name, int R::*m) {
    return {QString::fromLatin1(name), [m](const R& r) { return db::Value(r.*m); },
            [m](R& r, const db::Value& v) { r.*m = v.isNull() ? -1 : v.toInt(); }};
}
template <class R> Column<R> optionalInteger(const char* name, std::optional<int> R::*m) {
    return {QString::fromLatin1(name), [m](const R& r) { return db::Value(r.*m); },
            [m](R& r, const db::Value& v) { r.*m = v.optInt(); }};
}
template <class R> Column<R> number(const char* name, double R::*m) {
    return {QString::fromLatin1(name), [m](const R& r) { return db::Value(r.*m); },
            [m](R& r, const db::Value& v) { r.*m = v.toDouble(); }};
}
template <class R> Column<R> text(const char* name, QString R::*m) {
    return {QString::fromLatin1(name), [m](const R& r) { return db::Value(r.*m); },
            [m](R& r, const db::Value& v) { r.*m = v.toString(); }};
}
template <class R> Column<R> date(const char* name, QDate R::*m) {
    return {QString::fromLatin1(name), [m](const R& r) { return db::Value(r.*m); },
            [m](R& r, const db::Value& v) { r.*m = v.toDate(); }};
}
// A flag stored as a text: set is the text of true, anything else reads as false.
template <class R> Column<R> flag(const char* name, bool R::*m, const char* set, const char* unset) {
    return {QString::fromLatin1(name),
            [m, set, unset](const R& r) { return db::Value(QString::fromLatin1(r.*m ? set : unset)); },
            [m, set](R& r, const db::Value& v) { r.*m = v.toString().trimmed() == QLatin1String(set); }};
}

template <class R> class Columns {
public:
    Columns(QString table, std::vector<Column<R>> columns) : table_(std::move(table)), columns_(std::move(columns)) {}

    const QString& table() const { return table_; }
    const std::vector<Column<R>>& columns() const { return columns_; }
    QStringList names() const {
        QStringList out;
        for (const Column<R>& c : columns_) out << c.name;
        return out;
    }

    // "select <columns> from <table> <tail>": tail holds where and order by.
    QString select(const QString& tail = {}) const {
        QString sql = QStringLiteral("select %1 from %2").arg(names().join(QStringLiteral(", ")), table_);
        return tail.isEmpty() ? sql : sql + QLatin1Char(' ') + tail;
    }
    QString insert() const {
        QStringList marks;
        for (size_t i = 0; i < columns_.size(); ++i) marks << QStringLiteral("?");
        return QStringLiteral("insert into %1 (%2) values (%3)")
            .arg(table_, names().join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    }
    // "update <table> set <every column but the key> = ? <where>"; the parameters are
    // updateValues() followed by those of where.
    QString update(const QString& where) const {
        QStringList sets;
        for (const Column<R>& c : columns_)
            if (!c.key) sets << c.name + QStringLiteral(" = ?");
        return QStringLiteral("update %1 set %2 %3").arg(table_, sets.join(QStringLiteral(", ")), where);
    }

    // A row of select(): the columns by position.
    R read(const db::Row& row) const {
        R r{};
        for (size_t i = 0; i < columns_.size(); ++i) columns_[i].set(r, row.at(int(i)));
        return r;
    }
    db::Params values(const R& r) const {
        db::Params p;
        p.reserve(columns_.size());
        for (const Column<R>& c : columns_) p.push_back(c.get(r));
        return p;
    }
    db::Params updateValues(const R& r, const db::Params& where = {}) const {
        db::Params p;
        for (const Column<R>& c : columns_)
            if (!c.key) p.push_back(c.get(r));
        p.insert(p.end(), where.begin(), where.end());
        return p;
    }

    std::vector<R> readAll(db::Connection& db, db::Transaction& tr, const QString& tail = {},
                           const db::Params& params = {}) const {
        std::vector<R> out;
        db::Cursor c = db.statement(select(tail)).open(tr, params);
        while (c.next()) out.push_back(read(c.row()));
        return out;
    }
    std::vector<R> readAll(db::Connection& db, const QString& tail = {}, const db::Params& params = {}) const {
        db::Transaction tr = db.begin(db::Transaction::ReadOnly);
        return readAll(db, tr, tail, params);
    }
    std::optional<R> readOne(db::Connection& db, db::Transaction& tr, const QString& tail,
                             const db::Params& params = {}) const {
        const auto row = db.statement(select(tail)).selectOne(tr, params);
        if (!row) return std::nullopt;
        return read(*row);
    }
    std::optional<R> readOne(db::Connection& db, const QString& tail, const db::Params& params = {}) const {
        db::Transaction tr = db.begin(db::Transaction::ReadOnly);
        return readOne(db, tr, tail, params);
    }

    void insertRow(db::Connection& db, db::Transaction& tr, const R& r) const {
        db.statement(insert()).execute(tr, values(r));
    }
    // Stores r under the table's highest KOD + 1, given to r's code.
    void insertNext(db::Connection& db, db::Transaction& tr, R r, int R::*code) const {
        r.*code = db.nextCode(tr, table_.toLatin1().constData());
        insertRow(db, tr, r);
    }
    // Rewrites the rows of where (whose parameters are whereParams) with r, its key kept.
    void updateRow(db::Connection& db, db::Transaction& tr, const R& r, const QString& where,
                   const db::Params& whereParams) const {
        db.statement(update(where)).execute(tr, updateValues(r, whereParams));
    }

private:
    QString table_;
    std::vector<Column<R>> columns_;
};

// Whether a row of the table has this value in the column, leaving out the rows whose
// exceptColumn holds except (a change keeps its own name): the name-clash check.
inline bool taken(db::Connection& db, db::Transaction& tr, const char* table, const char* column,
                  const db::Value& value, const char* exceptColumn = nullptr, const db::Value& except = {}) {
    QString sql =
        QStringLiteral("select first 1 1 from %1 where %2 = ?").arg(QLatin1String(table), QLatin1String(column));
    if (exceptColumn) sql += QStringLiteral(" and %1 <> ?").arg(QLatin1String(exceptColumn));
    return db.statement(sql).selectOne(tr, exceptColumn ? db::Params{value, except} : db::Params{value}).has_value();
}
inline bool taken(db::Connection& db, const char* table, const char* column, const db::Value& value,
                  const char* exceptColumn = nullptr, const db::Value& except = {}) {
    db::Transaction tr = db.begin(db::Transaction::ReadOnly);
    return taken(db, tr, table, column, value, exceptColumn, except);
}

}  // namespace records
