#pragma once
// Days as the database stores them (a date with a time of day, 01.01.0001 to
// 31.12.9999): a range of whole days for the queries of an import, never beyond
// the days the database can hold.

#include <QDate>
#include <QDateTime>

namespace db {

inline QDate clampDay(const QDate& d) {
    static const QDate first(1, 1, 1), last(9999, 12, 31);
    return d < first ? first : (d > last ? last : d);
}

// The first and the last moment of a span of days, for ">= ? and <= ?".
inline QDateTime dayStart(const QDate& d) { return QDateTime(clampDay(d), QTime(0, 0)); }
inline QDateTime dayEnd(const QDate& d) { return QDateTime(clampDay(d), QTime(23, 59, 59, 999)); }

}  // namespace db
