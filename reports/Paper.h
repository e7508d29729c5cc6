#pragma once
// Paper sizes, orientation and margins of a report page, and the layout unit: one
// unit is 1/96 inch, so a landscape A4 page with 10 mm margins is 1047 units wide.

#include <QPageSize>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

namespace report {

// The paper list of the report settings, in its order (the index is the stored
// paper type).
enum class Paper { A3, A4, A4Small, A5, B4, B5, Letter, LetterSmall };
enum class Orientation { Portrait, Landscape };

struct PaperInfo {
    Paper paper;
    QString name;              // as written in templates: "A4", "A4Small", "Letter" ...
    QString caption;           // as offered in the paper list: "A4 210 x 297 mm"
    double widthMm, heightMm;  // portrait
};

const std::vector<PaperInfo>& papers();
const PaperInfo& paperInfo(Paper p);
// By template name, letter case ignored.
std::optional<Paper> paperNamed(const QString& name);
// By index in the paper list; A3 for an index outside it (nothing chosen).
Paper paperAt(int index);
QPageSize pageSize(Paper p);

inline constexpr double kUnitsPerInch = 96.0;
inline double unitsFromMm(double mm) { return mm * kUnitsPerInch / 25.4; }
inline double mmFromUnits(double units) { return units * 25.4 / kUnitsPerInch; }

struct PageSetup {
    Paper paper = Paper::A4;
    Orientation orientation = Orientation::Portrait;
    double leftMm = 10, topMm = 10, rightMm = 10, bottomMm = 10;

    // The sheet in millimetres and in units, turned for landscape.
    QSizeF sizeMm() const;
    QSizeF sizeUnits() const;
    // The area inside the margins, in units.
    double printableWidth() const;
    double printableHeight() const;
    bool operator==(const PageSetup&) const = default;
};

}  // namespace report
