/*
 * Converts between clock texts, minutes and dates, counts days and file lines, and rounds to a
 * step. The functions keep no state. Bad input gives a marker or neutral value (-1, 0, an invalid
 * date, the unchanged amount) instead of an exception, so callers have to test for it where the
 * difference matters.
 */
#include "TimeValues.h"

#include <QFile>

#include <cmath>

namespace TimeValues {

namespace {

// Digits of one side of the colon with blanks and mask places removed; false when
// anything else is there.
bool digitsOf(const QString& part, QString* digits) {
    digits->clear();
    for (QChar c : part) {
        if (c.isSpace() || c == QLatin1Char('_')) continue;
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
        digits->append(c);
    }
    return true;
}

}  // namespace

int TimeTextToMinutes(const QString& text) {
    const int colon = text.indexOf(QLatin1Char(':'));
    // Exactly one colon is accepted: "0830" and "08:30:00" both give -1.
    if (colon < 0 || text.indexOf(QLatin1Char(':'), colon + 1) >= 0) return -1;
    QString h, m;
    if (!digitsOf(text.left(colon), &h) || !digitsOf(text.mid(colon + 1), &m)) return -1;
    // A single empty side counts as 0, so ":30" is 30 and "8:" is 480; only two empty sides mean
    // no time.
    if (h.isEmpty() && m.isEmpty()) return -1;
    // Six digits a side keep the sum within int: 999999 * 60 + 999999 is 60999939.
    if (h.size() > 6 || m.size() > 6) return -1;
    return (h.isEmpty() ? 0 : h.toInt()) * 60 + (m.isEmpty() ? 0 : m.toInt());
}

QString MinutesToTimeText(int minutes) {
    if (minutes < 0) minutes = 0;
    return QStringLiteral("%1:%2")
        .arg((minutes / 60) % 100, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString MinutesToDurationText(int minutes) {
    const bool negative = minutes < 0;
    // Widened before the sign changes, since the smallest int has no positive counterpart.
    std::int64_t m = negative ? -std::int64_t(minutes) : minutes;
    const std::int64_t limit = negative ? 999 * 60 + 59 : 9999 * 60 + 59;
    if (m > limit) m = limit;
    return (negative ? QStringLiteral("-") : QString()) +
           QStringLiteral("%1:%2").arg(m / 60, 2, 10, QLatin1Char('0')).arg(m % 60, 2, 10, QLatin1Char('0'));
}

int CountFileLines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    int lines = 0;
    // Starts as a line break so that an empty file, for which the loop never sets it, gives 0 and
    // not 1.
    char last = '\n';
    char buf[65536];
    for (;;) {
        const qint64 n = f.read(buf, sizeof buf);
        // The end of the file and a read error both stop here; after an error, the lines read so
        // far are counted.
        if (n <= 0) break;
        for (qint64 i = 0; i < n; ++i)
            if (buf[i] == '\n') ++lines;
        last = buf[n - 1];
    }
    return last == '\n' ? lines : lines + 1;
}

QDate parseDate(const QString& text) { return QDate::fromString(text.trimmed(), QStringLiteral("dd.MM.yyyy")); }
QString formatDate(const QDate& date) { return date.toString(QStringLiteral("dd.MM.yyyy")); }

int DayCount(const QDate& first, const QDate& last) {
    if (!first.isValid() || !last.isValid() || last < first) return 0;
    return int(first.daysTo(last)) + 1;
}

int DayCount(const QString& first, const QString& last) { return DayCount(parseDate(first), parseDate(last)); }

int WageBasisCode(const QString& name) {
    if (name == QStringLiteral("Normal Çalışma")) return 1;
    if (name == QStringLiteral("Fazla Mesai")) return 2;
    return 0;
}

QString WageBasisName(int code) { return code == 1 ? QStringLiteral("Normal Çalışma") : QStringLiteral("Fazla Mesai"); }

std::int64_t RoundMinutes(const QString& direction, std::int64_t minutes, std::int64_t step) {
    if (step <= 0) return minutes;
    std::int64_t down = minutes / step * step;
    // Division truncates toward zero: -7 with step 5 first gives -5, which lies above -7, and so
    // becomes -10.
    if (down > minutes) down -= step;  // toward minus infinity for negative values
    if (down == minutes) return minutes;
    if (direction == QLatin1String("+")) return down + step;
    if (direction == QLatin1String("-")) return down;
    return minutes;
}

double RoundAmount(const QString& direction, double amount, double step) {
    // Written as !(step > 0) so that a NaN step is caught too.
    if (!(step > 0) || !std::isfinite(amount)) return amount;
    double q = amount / step;
    // An amount that is a multiple but for the binary fraction stays where it is.
    const double nearest = std::round(q);
    // 0.3 / 0.1 is 2.9999999999999996; without this test "-" would floor it to 2 steps, 0.2. The
    // tolerance grows with the quotient, as the division's error does.
    if (std::fabs(q - nearest) < 1e-9 * std::max(1.0, std::fabs(nearest))) return nearest * step;
    if (direction == QLatin1String("+")) return std::ceil(q) * step;
    if (direction == QLatin1String("-")) return std::floor(q) * step;
    return amount;
}

}  // namespace TimeValues
