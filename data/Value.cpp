/*
 * Converts a stored value to the type a caller asks for. Each reader tries the variant's
 * alternatives in turn, its own type first, and returns the first match, converted if needed. NULL
 * and types with no conversion fall through to the final return, so no reader throws on a type
 * mismatch.
 */
#include "Value.h"

#include <cmath>

namespace db {

namespace {
// Used both to write and to parse dates, so a date written by toString is read back by toDate.
// Text that also carries a time does not match and gives an invalid date.
const QString kDateFormat = QStringLiteral("dd.MM.yyyy");
}

Value::Value(const Value& o) = default;
Value::Value(Value&& o) noexcept = default;
Value& Value::operator=(const Value& o) = default;
Value& Value::operator=(Value&& o) noexcept = default;
Value::~Value() = default;

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. Text must be a whole number, so
// "12.5" gives 0.
std::int64_t Value::toInt64() const {
    if (auto p = std::get_if<std::int64_t>(&v_)) return *p;
    if (auto p = std::get_if<double>(&v_)) return std::int64_t(std::llround(*p));
    if (auto p = std::get_if<QString>(&v_)) return p->trimmed().toLongLong();
    return 0;
}

double Value::toDouble() const {
    if (auto p = std::get_if<double>(&v_)) return *p;
    if (auto p = std::get_if<std::int64_t>(&v_)) return double(*p);
    if (auto p = std::get_if<QString>(&v_)) return p->trimmed().toDouble();
    return 0;
}

QString Value::toString() const {
    if (auto p = std::get_if<QString>(&v_)) return *p;
    if (auto p = std::get_if<std::int64_t>(&v_)) return QString::number(*p);
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 prints as 0.3.
    if (auto p = std::get_if<double>(&v_)) return QString::number(*p, 'g', 15);
    if (auto p = std::get_if<QDate>(&v_)) return p->toString(kDateFormat);
    if (auto p = std::get_if<QDateTime>(&v_)) {
        if (p->time() == QTime(0, 0)) return p->date().toString(kDateFormat);
        return p->toString(kDateFormat + QStringLiteral(" hh:mm:ss"));
    }
    if (auto p = std::get_if<QByteArray>(&v_)) return QString::fromUtf8(*p);
    return {};
}

QDate Value::toDate() const {
    if (auto p = std::get_if<QDate>(&v_)) return *p;
    if (auto p = std::get_if<QDateTime>(&v_)) return p->date();
    if (auto p = std::get_if<QString>(&v_)) return QDate::fromString(p->trimmed(), kDateFormat);
    return {};
}

QDateTime Value::toDateTime() const {
    if (auto p = std::get_if<QDateTime>(&v_)) return *p;
    // UTC has no daylight saving, so midnight exists on every date and the wall-clock time is
    // never shifted.
    if (auto p = std::get_if<QDate>(&v_)) return QDateTime(*p, QTime(0, 0), Qt::UTC);
    if (auto p = std::get_if<QString>(&v_))
        return QDateTime(QDate::fromString(p->trimmed(), kDateFormat), QTime(0, 0), Qt::UTC);
    return {};
}

QByteArray Value::toBytes() const {
    if (auto p = std::get_if<QByteArray>(&v_)) return *p;
    if (auto p = std::get_if<QString>(&v_)) return p->toUtf8();
    return {};
}

}  // namespace db
