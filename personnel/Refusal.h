#pragma once
// A rule that stops a save: the message box to show and the field the user has to
// correct. Nothing is written when a check gives a refusal.

#include <QString>

#include <optional>

namespace personnel {

// The entry dialog's fields that a check can be about.
enum class Field { Card, FirstName, Group, Department };

struct Refusal {
    QString title;
    QString text;
    Field field;
};

using Check = std::optional<Refusal>;

}  // namespace personnel
