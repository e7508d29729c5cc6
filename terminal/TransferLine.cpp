/*
 * Cuts a line into texts by a profile's positions and, as separate steps, turns the time and date
 * texts into values. cutLine() checks nothing; a caller passes its timeText to passMinute() and
 * its dateText to passDate(), which answer nullopt for a bad text.
 */
#include "TransferLine.h"

#include "app/core/TimeValues.h"

#include <QStringList>

namespace terminal {

namespace {

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

std::optional<int> number(const QString& part) {
    const QString p = part.trimmed();
    // Four digits at most, so toInt() cannot overflow.
    if (p.isEmpty() || p.size() > 4) return std::nullopt;
    for (QChar c : p)
        if (!isAsciiDigit(c)) return std::nullopt;
    return p.toInt();
}

}  // namespace

QString cutField(const QString& line, FieldSpan span) {
    // A start of 0 or less counts as 1. For "12345", start 4 and count 5 give "45".
    const int start = std::max(span.start, 1);
    if (span.count <= 0 || start > line.size()) return {};
    return line.mid(start - 1, span.count);
}

TransferLine cutLine(const QString& line, const TransferProfile& p) {
    TransferLine l;
    l.card = cutField(line, p.card);
    l.dateText =
        cutField(line, p.day) + QLatin1Char('.') + cutField(line, p.month) + QLatin1Char('.') + cutField(line, p.year);
    l.timeText = cutField(line, p.hour) + QLatin1Char(':') + cutField(line, p.minute);
    l.key = cutField(line, p.key);
    l.terminal = cutField(line, p.terminal);
    return l;
}

std::optional<int> passMinute(const QString& t) {
    // The size is tested first, so t[2] exists.
    if (t.size() < 5 || t[2] != QLatin1Char(':')) return std::nullopt;
    for (int i = 0; i < t.size(); ++i)
        if (i != 2 && !isAsciiDigit(t[i])) return std::nullopt;
    const int m = TimeValues::TimeTextToMinutes(t);
    if (m < 0) return std::nullopt;  // more digits than a minute count holds
    return m;
}

std::optional<QDate> passDate(const QString& text) {
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 3) return std::nullopt;
    const auto day = number(parts[0]), month = number(parts[1]);
    auto year = number(parts[2]);
    if (!day || !month || !year) return std::nullopt;
    // The width decides, not the value: in the 2000s "24" becomes 2024, while "0024" stays year
    // 24.
    if (parts[2].trimmed().size() <= 2) *year += QDate::currentDate().year() / 100 * 100;
    const QDate d(*year, *month, *day);
    if (!d.isValid() || *year < 1) return std::nullopt;
    return d;
}

}  // namespace terminal
