/*
 * Turns a value into text by scanning a mask by hand. applyMask picks the route by the value's
 * kind: a number goes to formatNumber, which splits the mask into sections and parses the chosen
 * one into a NumberSection; a date goes to formatDateTime, which reads runs of equal letters from
 * left to right; the rest goes to plainText. Masks are parsed anew on each call and nothing is
 * kept between calls. A malformed mask raises no error: an unclosed quote simply takes the text up
 * to the end.
 */
#include "Format.h"

#include <cmath>
#include <vector>

namespace report {

namespace {

// The parts of one numeric mask section.
struct NumberSection {
    enum Kind { Literal, IntegerDigit, DecimalPoint, FractionDigit };
    struct Token {
        Kind kind;
        QString text;       // Literal
        bool zero = false;  // digit placeholders: '0' rather than '#'
    };
    std::vector<Token> tokens;
    bool thousands = false;
    int integerDigits = 0;        // placeholders before the decimal point
    int forcedIntegerDigits = 0;  // from the first '0' before the decimal point
    int maxDecimals = 0;
    int minDecimals = 0;  // up to the last '0' after the decimal point

    explicit NumberSection(const QString& text) {
        bool afterPoint = false;
        int firstZero = -1;
        for (int i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c == u'\'' || c == u'"') {
                const int end = text.indexOf(c, i + 1);
                // Without a closing quote the literal takes the rest of the section. Leaving i on
                // the closing quote lets the loop's own step pass over it.
                const int stop = end < 0 ? text.size() : end;
                literal(text.mid(i + 1, stop - i - 1));
                i = stop;
            } else if (c == u'0' || c == u'#') {
                const bool zero = c == u'0';
                if (afterPoint) {
                    tokens.push_back({FractionDigit, {}, zero});
                    ++maxDecimals;
                    // The last '0' wins, so a '#' before it is forced too: "0.#0" gives
                    // minDecimals 2, "0.0#" gives 1.
                    if (zero) minDecimals = maxDecimals;
                } else {
                    if (zero && firstZero < 0) firstZero = integerDigits;
                    tokens.push_back({IntegerDigit, {}, zero});
                    ++integerDigits;
                }
            } else if (c == u'.') {
                if (!afterPoint) tokens.push_back({DecimalPoint, {}, false});
                afterPoint = true;
            } else if (c == u',') {
                thousands = true;
            } else {
                literal(QString(c));
            }
        }
        // The position of the first '0' becomes a count once the placeholders are all known:
        // "#,##0" has 4 with the first zero at index 3, which forces 1 digit, while "0###" forces
        // 4.
        forcedIntegerDigits = firstZero < 0 ? 0 : integerDigits - firstZero;
    }

    bool hasDigits() const { return integerDigits > 0 || maxDecimals > 0; }

    QString format(double magnitude, const QLocale& locale) const {
        // A section without placeholders prints just its literals, which is how a no-break space
        // can stand in for zero.
        if (!hasDigits()) return literalsOnly();
        // Rounding happens here, on plain digits, and the locale's separators are put in
        // afterwards: 1234.5 through "#,##0.0#" becomes 1234.50, splits into 1234 and 50, loses
        // the last zero and ends as 1,234.5 in an English locale.
        QString digits = QString::number(magnitude, 'f', maxDecimals);
        QString whole = digits.section(u'.', 0, 0);
        QString fraction = digits.section(u'.', 1, 1);
        // A lone zero is not significant: 0.5 gives ".5" through "#.0" but "0.5" through "0.0",
        // where the padding below puts the zero back.
        if (whole == u"0") whole.clear();
        while (whole.size() < forcedIntegerDigits) whole.prepend(u'0');
        while (fraction.size() > minDecimals && fraction.endsWith(u'0')) fraction.chop(1);
        // Grouping follows the padding so that forced zeros are grouped as well. Inserting from
        // the right keeps the positions still to come valid: 1234567 gets separators at 4 and then
        // at 1.
        if (thousands) {
            const QString sep = locale.groupSeparator();
            for (int i = int(whole.size()) - 3; i > 0; i -= 3) whole.insert(i, sep);
        }
        QString out;
        bool wholeDone = false, fractionDone = false;
        for (const Token& t : tokens) {
            switch (t.kind) {
            case Literal: out += t.text; break;
            case IntegerDigit:
                if (!wholeDone) out += whole;
                wholeDone = true;
                break;
            case DecimalPoint:
                if (!wholeDone) out += whole;  // a mask like ".00" still shows the whole part
                wholeDone = true;
                if (!fraction.isEmpty()) out += locale.decimalPoint() + fraction;
                fractionDone = true;
                break;
            case FractionDigit:
                if (!fractionDone && !fraction.isEmpty()) out += locale.decimalPoint() + fraction;
                fractionDone = true;
                break;
            }
        }
        return out;
    }

    double rounded(double magnitude) const {
        const double scale = std::pow(10.0, maxDecimals);
        return std::round(magnitude * scale) / scale;
    }

private:
    void literal(const QString& s) {
        if (!tokens.empty() && tokens.back().kind == Literal) tokens.back().text += s;
        else tokens.push_back({Literal, s, false});
    }
    QString literalsOnly() const {
        QString out;
        for (const Token& t : tokens)
            if (t.kind == Literal) out += t.text;
        return out;
    }
};

// The sections of a mask, split at ';' outside quotes.
QStringList sections(const QString& mask) {
    QStringList out;
    QString current;
    QChar quote;
    for (QChar c : mask) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u';') {
            out << current;
            current.clear();
            continue;
        }
        current += c;
    }
    // Added even when empty, so there is at least one section and parts[0] exists for an empty
    // mask. The quotes are still in the text because NumberSection parses them again.
    out << current;
    return out;
}

int runLength(const QString& s, int i) {
    const QChar c = s[i].toLower();
    int n = 1;
    while (i + n < s.size() && s[i + n].toLower() == c) ++n;
    return n;
}

QString twoDigits(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

// A Qt date pattern, not a mask of this program: in Qt MM is the month and mm the minutes.
const QString kShortDate = QStringLiteral("dd.MM.yyyy");

}  // namespace

QString plainText(const db::Value& value, const QLocale& locale) {
    if (value.isDouble()) {
        QLocale plain = locale;
        plain.setNumberOptions(QLocale::OmitGroupSeparator);
        return plain.toString(value.toDouble(), 'g', 15);
    }
    if (value.isBytes()) return {};
    return value.toString();
}

QString formatNumber(const QString& mask, double value, const QLocale& locale) {
    const QStringList parts = sections(mask);
    const NumberSection positive(parts[0]);
    const bool negative = value < 0;
    const bool ownNegative = negative && parts.size() > 1 && !parts[1].isEmpty();
    const NumberSection chosen(ownNegative ? parts[1] : parts[0]);
    const double magnitude = std::fabs(value);
    // Tested before the sign is used, so that -0.001 through "0.00" prints 0.00 and not -0.00. NaN
    // takes the same path.
    if (chosen.rounded(magnitude) == 0.0 || std::isnan(value)) {
        if (parts.size() > 2 && !parts[2].isEmpty()) return NumberSection(parts[2]).format(0.0, locale);
        return positive.format(0.0, locale);
    }
    const QString text = chosen.format(magnitude, locale);
    return negative && !ownNegative ? QStringLiteral("-") + text : text;
}

QString formatDateTime(const QString& mask, const QDateTime& value, const QLocale& locale) {
    if (!value.isValid()) return {};
    const QDate d = value.date();
    const QTime t = value.time();
    QString out;
    // Decides what m and mm mean. An hour sets it and a day, month or year clears it, while
    // separators and seconds leave it alone, so in "hh:mm dd.mm.yyyy" the first mm is the minutes
    // and the second the month.
    bool afterHour = false;
    for (int i = 0; i < mask.size();) {
        const QChar c = mask[i];
        const QChar lower = c.toLower();
        if (c == u'\'' || c == u'"') {
            const int end = mask.indexOf(c, i + 1);
            const int stop = end < 0 ? int(mask.size()) : end;
            out += mask.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        const int n = runLength(mask, i);
        // A branch that uses fewer letters than the run leaves the rest to be read as a new run:
        // "hhh" gives the padded hour and then the hour again without padding.
        int used = n;
        if (lower == u'd') {
            if (n >= 5) {
                out += d.toString(kShortDate);
                used = 5;
            } else if (n == 4) out += locale.dayName(d.dayOfWeek(), QLocale::LongFormat);
            else if (n == 3) out += locale.dayName(d.dayOfWeek(), QLocale::ShortFormat);
            else if (n == 2) out += twoDigits(d.day());
            else out += QString::number(d.day());
            afterHour = false;
        } else if (lower == u'm') {
            if (afterHour && n <= 2) {
                out += n == 2 ? twoDigits(t.minute()) : QString::number(t.minute());
            } else if (n >= 4) {
                out += locale.monthName(d.month(), QLocale::LongFormat);
                used = 4;
            } else if (n == 3) out += locale.monthName(d.month(), QLocale::ShortFormat);
            else if (n == 2) out += twoDigits(d.month());
            else out += QString::number(d.month());
            afterHour = false;
        } else if (lower == u'y') {
            out += n <= 2 ? twoDigits(d.year() % 100) : QString::number(d.year());
            afterHour = false;
        } else if (lower == u'h') {
            used = std::min(n, 2);
            out += used == 2 ? twoDigits(t.hour()) : QString::number(t.hour());
            afterHour = true;
        } else if (lower == u'n') {
            used = std::min(n, 2);
            out += used == 2 ? twoDigits(t.minute()) : QString::number(t.minute());
        } else if (lower == u's') {
            used = std::min(n, 2);
            out += used == 2 ? twoDigits(t.second()) : QString::number(t.second());
        } else if (lower == u'z') {
            out += n >= 3 ? QStringLiteral("%1").arg(t.msec(), 3, 10, QLatin1Char('0')) : QString::number(t.msec());
        } else if (c == u'/') {
            out += u'.';
            used = 1;
        } else {
            out += c;
            used = 1;
        }
        i += used;
    }
    return out;
}

QString applyMask(const QString& mask, const db::Value& value, const QLocale& locale) {
    // NULL is tested first so that no mask can print a zero or a date for it.
    if (value.isNull()) return {};
    if (mask.isEmpty()) return plainText(value, locale);
    if (value.isNumber()) return formatNumber(mask, value.toDouble(), locale);
    if (value.isDate() || value.isTimestamp()) return formatDateTime(mask, value.toDateTime(), locale);
    return plainText(value, locale);
}

}  // namespace report
