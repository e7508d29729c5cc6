#pragma once
// The fixed choices of the personnel record; each is stored as the item's text.

#include <QStringList>

namespace personnel::lists {

const QStringList& genders();           // CINSIYET
const QStringList& maritalStates();     // MEDHAL
const QStringList& militaryServices();  // ASDURUM
const QStringList& bloodGroups();       // KGB
const QStringList& nationalities();     // UYRUK
const QStringList& educations();        // EGTDURUM
const QStringList& languages();         // YDIL

}  // namespace personnel::lists
