/*
 * Supplies the choices as lists that are built on first use and then shared. Since the item text
 * itself is stored, rewording an entry leaves existing records with a text the list no longer
 * contains.
 */
#include "FixedLists.h"

namespace personnel::lists {

// Here the stored value is a single letter, not a word.
const QStringList& genders() {
    static const QStringList l{QStringLiteral("E"), QStringLiteral("K")};
    return l;
}

const QStringList& maritalStates() {
    static const QStringList l{QStringLiteral("Evli"), QStringLiteral("Bekar"), QStringLiteral("Dul")};
    return l;
}

const QStringList& militaryServices() {
    static const QStringList l{QStringLiteral("Yaptı"), QStringLiteral("Tecilli"), QStringLiteral("Muaf")};
    return l;
}

const QStringList& bloodGroups() {
    // The first two entries begin with the digit 0, not the letter O, which matters when texts are
    // compared.
    static const QStringList l{QStringLiteral("0 Rh(+)"),  QStringLiteral("0 Rh(-)"), QStringLiteral("A Rh(+)"),
                               QStringLiteral("A Rh(-)"),  QStringLiteral("B Rh(+)"), QStringLiteral("B Rh(-)"),
                               QStringLiteral("AB Rh(+)"), QStringLiteral("AB Rh(-)")};
    return l;
}

const QStringList& nationalities() {
    static const QStringList l{QStringLiteral("T.C"), QStringLiteral("K.K.T.C"), QStringLiteral("Diğer")};
    return l;
}

const QStringList& educations() {
    // Capitals, dots and spaces are part of the stored value.
    static const QStringList l{QStringLiteral("İlkÖğretim"), QStringLiteral("Lise"),      QStringLiteral("Önlisans"),
                               QStringLiteral("Lisans"),     QStringLiteral("Y. Lisans"), QStringLiteral("Okuyor"),
                               QStringLiteral("Yok")};
    return l;
}

const QStringList& languages() {
    // "Diğer" and "Yok" are stored as texts like the rest, so "Yok" differs from an empty field.
    static const QStringList l{QStringLiteral("İngilizce"), QStringLiteral("Almanca"), QStringLiteral("Fransızca"),
                               QStringLiteral("Diğer"), QStringLiteral("Yok")};
    return l;
}

}  // namespace personnel::lists
