#pragma once
// Gives a new control the object name tests and style sheets find it by.

#include <QString>

template <class W> W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}
