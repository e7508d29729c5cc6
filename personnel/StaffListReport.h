#pragma once
// The printed personnel list: a title in the user's font and colours, the card number
// and name, then up to ten columns the user places (section PerList of
// Data/Options.ini), grouped as the list is grouped.

#include "StaffList.h"

#include "app/core/Refusal.h"
#include "reports/Report.h"

#include <QColor>

#include <array>

class Home;

namespace stafflist {

// The 21 fields a column slot can print: the choice and its column.
struct PrintField {
    QString choice;
    const char* column;
};
const std::vector<PrintField>& printFields();

struct Slot {
    bool checked = false;
    int field = -1;       // index into printFields(); -1 none
    QString left, width;  // as typed; whole numbers when the slot is used
    int alignment = -1;   // 0 right, 1 left, 2 centre; -1 none
};

struct PrintLayout {
    QString caption = QStringLiteral("Personel Listesi");
    QString fontName = QStringLiteral("MS Sans Serif");
    QColor fontColor = Qt::black;
    int fontSize = 8;
    QColor backColor = Qt::white;
    bool portrait = true;  // "Dikey"
    bool rowLines = true;
    bool columnLines = true;
    std::array<Slot, 10> fieldSlots;
    QStringList headings;  // CCaption0 .. CCaption20 (only read)
};

// Colours are kept as the integers of the stored files: blue * 65536 + green * 256 + red.
int colourValue(const QColor& c);
QColor colourOf(int value);

PrintLayout readLayout(const Home& home);
// The slot whose start or width is not a whole number stops the save with the
// number-conversion message ("'x' geçerli bir tam sayı değil"); the fieldSlots before it
// stay written.
Check saveLayout(const Home& home, const PrintLayout& l);

// The report over all(db, filter) (data set "PerList"); the same number check.
struct Built {
    Check refused;
    report::Report report;
};
Built buildReport(const PrintLayout& l, Grouping g);

}  // namespace stafflist
