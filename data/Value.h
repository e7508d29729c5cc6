#pragma once
// A typed database value: NULL, integer, double, text, date, timestamp or bytes.
// A date-time column whose time is midnight reads as a date; other date-times are
// wall-clock values without a zone (kept in Qt::UTC).

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace db {

class Value {
public:
    Value() = default;  // NULL
    Value(std::nullopt_t) {}
    Value(int v) : v_(std::int64_t(v)) {}
    Value(std::int64_t v) : v_(v) {}
    Value(double v) : v_(v) {}
    Value(const QString& v) : v_(v) {}
    Value(const char* v) : v_(QString::fromUtf8(v)) {}
    Value(const QDate& v) {
        if (v.isValid()) v_ = v;
    }
    Value(const QDateTime& v) {
        if (v.isValid()) v_ = v;
    }
    Value(const QByteArray& v) : v_(v) {}
    template <class T> Value(const std::optional<T>& v) {
        if (v) *this = Value(*v);
    }
    // Out of line: GCC 12 inlines the variant's copy into the callers and then warns
    // that the QString inside "may be used uninitialized" (a false positive).
    Value(const Value& o);
    Value(Value&& o) noexcept;
    Value& operator=(const Value& o);
    Value& operator=(Value&& o) noexcept;
    ~Value();

    bool isNull() const { return std::holds_alternative<std::monostate>(v_); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(v_); }
    bool isDouble() const { return std::holds_alternative<double>(v_); }
    bool isNumber() const { return isInteger() || isDouble(); }
    bool isText() const { return std::holds_alternative<QString>(v_); }
    bool isDate() const { return std::holds_alternative<QDate>(v_); }
    bool isTimestamp() const { return std::holds_alternative<QDateTime>(v_); }
    bool isBytes() const { return std::holds_alternative<QByteArray>(v_); }

    // Readers convert where a conversion is natural; NULL reads as 0, "" or an invalid date.
    std::int64_t toInt64() const;
    int toInt() const { return int(toInt64()); }
    double toDouble() const;
    QString toString() const;  // dates as dd.mm.yyyy, numbers with "." as decimal point
    QDate toDate() const;
    QDateTime toDateTime() const;
    QByteArray toBytes() const;

    // The stored value itself when it has that type, without a conversion or a copy.
    const std::int64_t* ifInteger() const { return std::get_if<std::int64_t>(&v_); }
    const double* ifDouble() const { return std::get_if<double>(&v_); }
    const QString* ifText() const { return std::get_if<QString>(&v_); }
    const QByteArray* ifBytes() const { return std::get_if<QByteArray>(&v_); }

    std::optional<int> optInt() const { return isNull() ? std::nullopt : std::optional<int>(toInt()); }

    bool operator==(const Value& o) const { return v_ == o.v_; }

private:
    std::variant<std::monostate, std::int64_t, double, QString, QDate, QDateTime, QByteArray> v_;
};

using Params = std::vector<Value>;

}  // namespace db
