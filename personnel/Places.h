#pragma once
// The provinces and districts of ILILCE offered by the place picker. A row with PKOD
// set is a province; the districts of a province are the rows without PKOD whose
// KOD begins with the province's first two characters.

#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

namespace personnel {

struct PlaceChoice {
    enum Kind {
        Any,        // "Doğum Yeri", "N. C. Verildiği Yer": every row with a code
        Provinces,  // "Nüfusa Kayıtlı Olduğu İl"
        Districts,  // "Nüfusa Kayıtlı Olduğu İlçe": of the province named
    };
    Kind kind = Any;
    QString province;  // for Districts: the name in the province field
};

// The names offered, in Turkish alphabetical order, narrowed to those beginning with
// prefix, case ignored the Turkish way (no narrowing when prefix is empty). Districts
// of a province name without a row: none.
QStringList places(db::Connection& db, const PlaceChoice& choice, const QString& prefix = {});

}  // namespace personnel
