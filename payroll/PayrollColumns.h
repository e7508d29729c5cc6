#pragma once
// The columns the general payroll offers and the ones a layout chooses: the six
// fixed columns, a group of "Gün", "Saat" and "Ücret" per payroll field and per
// fixed figure, the extra earnings and deductions, the payments. The report and
// the workbook are built from the same chosen columns.

#include "PayrollSettings.h"

#include "data/PayrollColumns.h"
#include "reports/Report.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace payroll {

inline const QString kMoneyMask = QStringLiteral("#,##0.00;; ");
inline const QString kTotalMask = QStringLiteral("#,# ");
inline const QString kDateMask = QStringLiteral("dd.mm.yyyy");

// How a column's cells are written into the workbook.
enum class CellKind { Text, Hours, Amount, Date, General };

struct Column {
    QString data;  // a column of the payroll query; empty for a column without data
    QString caption;
    int width = 0;  // report pixels
    QString mask;
    report::HAlign align = report::HAlign::Left;
    bool total = false;
    CellKind cell = CellKind::General;
};

struct ColumnGroup {
    QString rowName;  // the grid row
    QString caption;  // the group caption above its columns
    Column gun, saat, ucret;
};

struct EarningType {
    int code;
    QString name;
};

struct Catalog {
    QStringList fixedItems, extraItems, paymentItems;
    std::vector<Column> fixed, extras, payments;
    std::vector<ColumnGroup> groups;  // the grid rows: payroll fields, then the ten fixed groups
};

Catalog catalog(const std::vector<db::payroll::Field>& fields, const std::vector<EarningType>& types,
                const Widths& widths);

// A chosen column at its place, and the captions of the groups above them.
struct PlacedColumn {
    Column column;
    double x = 0;
    int group = -1;  // index into Layout::groups, -1 outside a group
};
struct GroupCaption {
    QString caption;
    double x = 0, width = 0;
    int first = 0, count = 0;  // the columns under it
};
struct Layout {
    std::vector<PlacedColumn> columns;
    std::vector<GroupCaption> groups;
    double width() const { return columns.empty() ? 0 : columns.back().x + columns.back().column.width; }
};

// Fixed columns, grid groups ("Gn", "St", "Üct" in this order), extras, payments.
Layout chooseColumns(const Catalog& c, const PayrollSettings& s);

// "A", "B" ... "Z", "AA" ... for the 0-based column index.
QString columnLetters(int index);

}  // namespace payroll
