#pragma once
// Name boxes start every word with a capital while the user types: a lower-case
// letter typed at the start of the box or right after a blank becomes its Turkish
// capital ("i" becomes "İ", "ç" becomes "Ç"). Pasted text is left as it is.

#include <QString>

class QLineEdit;

void capitaliseWordStarts(QLineEdit* box);

// The letter to insert for a key typed at position in text ("" keeps the key).
QString capitalFor(const QString& key, const QString& text, int position);
