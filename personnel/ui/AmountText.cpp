/*
 * Formats an amount as Turkish text, leaving zero blank.
 */
#include "AmountText.h"

#include <QLocale>

QString amountText(double v) {
    if (v == 0) return {};
    static const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    return turkish.toString(v, 'f', 2);
}
