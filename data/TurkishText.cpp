#include "TurkishText.h"

namespace db::turkish {

namespace {

// The parameter is cast to the database's character set so that the collation
// (and with it the Turkish upper case) applies to it as to the column.
const QString kUpperParameter = QStringLiteral("upper(cast(? as varchar(255) character set WIN1254) collate PXW_TURK)");

QString upperColumn(const QString& column) { return QStringLiteral("upper(%1)").arg(collated(column)); }

}  // namespace

QString collated(const QString& column) { return column + QStringLiteral(" collate PXW_TURK"); }

QString startsWith(const QString& column) {
    return upperColumn(column) + QStringLiteral(" starting with ") + kUpperParameter;
}

QString contains(const QString& column) {
    return upperColumn(column) + QStringLiteral(" containing ") + kUpperParameter;
}

}  // namespace db::turkish
