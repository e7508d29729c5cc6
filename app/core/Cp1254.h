#pragma once
// Windows-1254 (Turkish) text, used by files shared with the terminals' programs and
// by files written in the formats of the earlier Windows installations.

#include <QByteArray>
#include <QString>

namespace cp1254 {

QString decode(const QByteArray& bytes);
// Characters that the code page lacks become '?'.
QByteArray encode(const QString& text);
// True when every character of the text has a place in the code page.
bool canEncode(const QString& text);
// True when the bytes are well-formed UTF-8 (plain ASCII included).
bool isUtf8(const QByteArray& bytes);

}  // namespace cp1254
