#pragma once
// The personnel checks' refusals, and the entry dialog's fields they can be about.

#include "app/core/Refusal.h"

namespace personnel {

enum Field : int { Card = 1, FirstName, Group, Department };

using ::Check;
using ::Refusal;

}  // namespace personnel
