#pragma once
// Turkish order and Turkish case in SQL over the WIN1254 text columns. The PXW_TURK
// collation of Firebird orders "Ahmet, Cem, Çiğdem, Ilgın, ılık, İbrahim, Ömer, Şule,
// Ünal, Zeynep" and upper-cases i to İ and ı to I; it compares case-sensitively, so a
// search compares the upper-cased texts. Column names given here are the program's own
// identifiers, never user text; the searched text is always a bound parameter.

#include <QString>

namespace db::turkish {

// "AD collate PXW_TURK": the column in Turkish alphabetical order, for ORDER BY and
// for the comparisons of a keyset page over it.
QString collated(const QString& column);

// "upper(AD collate PXW_TURK) starting with upper(? ...)": the column begins with the
// bound text, case ignored the Turkish way (i/İ, ı/I). One parameter.
QString startsWith(const QString& column);

// The same for "contains the bound text anywhere". One parameter.
QString contains(const QString& column);

}  // namespace db::turkish
