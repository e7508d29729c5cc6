#pragma once
// The per-user activity log Temp/<user>.Anf: fixed records of 192 bytes, little-endian,
// no header, in the layout the earlier installations wrote and read:
//   0  16  user name: length byte (0-15), then up to 15 characters in Windows-1254
//   16  8  date: IEEE double, whole days since 30 December 1899
//   24  8  time of day: IEEE double, fraction of a day
//   32  4  event code: signed 32-bit
//   36 151 message: length byte (0-150), then up to 150 characters in Windows-1254
//   187 5  padding

#include "Home.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <vector>

namespace ActivityLog {

constexpr int kRecordSize = 192;

struct Entry {
    QString user;
    QDateTime when;
    int code = 0;
    QString message;
};

// The log file of a user; the name keeps only characters allowed in file names, so
// a name with "/", ".." or quotes stays inside Temp/.
QString fileFor(const Home& home, const QString& user);

QByteArray encode(const Entry& e);  // exactly kRecordSize bytes
Entry decode(const QByteArray& record);

// Appends one record (now, the user, code, message cut to 150 characters).
// Returns false with the file system's reason when the file cannot be written.
bool write(const Home& home, const QString& user, int code, const QString& message, QString* error = nullptr);
// Every whole record of the user's file, in file order.
std::vector<Entry> read(const Home& home, const QString& user);

}  // namespace ActivityLog
