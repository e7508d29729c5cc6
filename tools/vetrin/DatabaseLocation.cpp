/*
 * Converts between the single connection text kept in the settings and the parts a user edits.
 * Parsing tries the URL form before the plain "host:path" form, and connectionString writes only
 * the plain forms.
 */
#include "DatabaseLocation.h"

#include "data/Connection.h"

#include <QRegularExpression>

DatabaseLocation DatabaseLocation::parse(const QString& s) {
    if (!db::isRemote(s)) return {false, {}, s};
    static const QRegularExpression url(QStringLiteral("^inet[46]?://([^/:]+)(?::(\\d+))?/(.*)$"),
                                        QRegularExpression::CaseInsensitiveOption);
    if (const auto m = url.match(s); m.hasMatch())
        return {true, m.captured(2).isEmpty() ? m.captured(1) : m.captured(1) + QLatin1Char('/') + m.captured(2),
                m.captured(3)};
    // Only the first colon separates, so later ones stay in the path.
    const int colon = s.indexOf(QLatin1Char(':'));
    return {true, s.left(colon), s.mid(colon + 1)};
}

QString DatabaseLocation::connectionString() const {
    return remote ? server.trimmed() + QLatin1Char(':') + path.trimmed() : path.trimmed();
}
