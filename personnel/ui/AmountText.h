#pragma once
// Amounts of the personnel record as the boxes show them: "#,###.00" in Turkish
// ("1.234,50"); an amount of 0 (or NULL) shows as an empty box.

#include <QString>

QString amountText(double v);
