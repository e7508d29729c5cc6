/*
 * Stores a user's events as fixed-size records in a file of their own and reads them back. write()
 * turns an entry into bytes with encode() and appends it on a record boundary; read() cuts the
 * file at the same boundaries and passes each piece to decode(). The offsets in encode() and
 * decode() must stay in step, since the file has no header to tell layouts apart.
 */
#include "ActivityLog.h"

#include "Cp1254.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace ActivityLog {

namespace {

const QDate kEpoch(1899, 12, 30);

void putString(QByteArray& rec, int offset, const QString& s, int max) {
    // The cut comes before encoding: the code page uses one byte per character, so the bytes fit
    // the field and its length byte.
    const QByteArray bytes = cp1254::encode(s.left(max));
    rec[offset] = char(bytes.size());
    std::memcpy(rec.data() + offset + 1, bytes.constData(), size_t(bytes.size()));
}

QString getString(const QByteArray& rec, int offset, int max) {
    // Read as unsigned, a length byte of 200 stays 200 and is then cut to max, so a damaged length
    // cannot reach into the next field.
    const int n = std::min<int>(static_cast<unsigned char>(rec[offset]), max);
    return cp1254::decode(rec.mid(offset + 1, n));
}

void putDouble(QByteArray& rec, int offset, double v) { qToLittleEndian(v, rec.data() + offset); }
double getDouble(const QByteArray& rec, int offset) { return qFromLittleEndian<double>(rec.constData() + offset); }

}  // namespace

QString fileFor(const Home& home, const QString& user) {
    QString name;
    for (QChar c : user) {
        if (c.unicode() < 32 || QStringLiteral("\\/:*?\"<>|'").contains(c)) continue;
        name.append(c);
    }
    while (name.startsWith(QLatin1Char('.'))) name.remove(0, 1);
    if (name.isEmpty()) name = QStringLiteral("_");
    // Home::path() cleans away the trailing slash, so it is added again here.
    return home.path(QStringLiteral("Temp/")) + QLatin1Char('/') + name + QStringLiteral(".Anf");
}

QByteArray encode(const Entry& e) {
    QByteArray rec(kRecordSize, '\0');
    putString(rec, 0, e.user, 15);
    // 1 January 1900 is stored as 2.0 and, below, 18:00 as 64800000 / 86400000 = 0.75.
    putDouble(rec, 16, double(kEpoch.daysTo(e.when.date())));
    putDouble(rec, 24, double(e.when.time().msecsSinceStartOfDay()) / 86400000.0);
    qToLittleEndian<qint32>(e.code, rec.data() + 32);
    putString(rec, 36, e.message, 150);
    return rec;
}

Entry decode(const QByteArray& rec) {
    Entry e;
    if (rec.size() < kRecordSize) return e;
    e.user = getString(rec, 0, 15);
    const double day = getDouble(rec, 16);
    const double fraction = getDouble(rec, 24);
    const QDate date = std::isfinite(day) ? kEpoch.addDays(qint64(std::floor(day))) : QDate();
    const int ms = std::isfinite(fraction) ? int(std::llround(std::clamp(fraction, 0.0, 1.0) * 86400000.0)) : 0;
    // A fraction of 1.0 gives 86400000 ms, one past the day's last valid time, so it is capped at
    // 23:59:59.999.
    e.when = QDateTime(date, QTime::fromMSecsSinceStartOfDay(std::min(ms, 86399999)));
    e.code = qFromLittleEndian<qint32>(rec.constData() + 32);
    e.message = getString(rec, 36, 150);
    return e;
}

bool write(const Home& home, const QString& user, int code, const QString& message, QString* error) {
    QDir().mkpath(home.tempDir());
    QFile f(fileFor(home, user));
    // Keep whole records: a torn last record from a crash is cut off before appending.
    if (!f.open(QIODevice::ReadWrite)) {
        if (error) *error = f.errorString();
        return false;
    }
    // Integer division drops the remainder: 400 bytes give 2 * 192 = 384, and the last 16 are cut
    // off.
    const qint64 whole = f.size() / kRecordSize * kRecordSize;
    const QDateTime now = QDateTime::currentDateTime();
    const QByteArray rec = encode({user.left(15), now, code, message});
    // The steps run in order and the first failure ends them; flush() brings out errors that
    // buffering would hide.
    if ((whole != f.size() && !f.resize(whole)) || !f.seek(whole) || f.write(rec) != kRecordSize || !f.flush()) {
        if (error) *error = f.errorString();
        return false;
    }
    return true;
}

std::vector<Entry> read(const Home& home, const QString& user) {
    std::vector<Entry> out;
    QFile f(fileFor(home, user));
    if (!f.open(QIODevice::ReadOnly)) return out;
    for (;;) {
        const QByteArray rec = f.read(kRecordSize);
        if (rec.size() < kRecordSize) break;
        out.push_back(decode(rec));
    }
    return out;
}

}  // namespace ActivityLog
