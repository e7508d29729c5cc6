/*
 * Holds the table of paper sizes and derives sheet and printable sizes from it. The table lists
 * sheets upright in millimetres; PageSetup turns them for landscape, takes off the margins and
 * converts to layout units.
 */
#include "Paper.h"

namespace report {

const std::vector<PaperInfo>& papers() {
    // paperInfo uses the enum's value as an index, so the entries must stand in the order of the
    // enum.
    static const std::vector<PaperInfo> list = {
        {Paper::A3, QStringLiteral("A3"), QStringLiteral("A3 297 x 420 mm"), 297, 420},
        {Paper::A4, QStringLiteral("A4"), QStringLiteral("A4 210 x 297 mm"), 210, 297},
        {Paper::A4Small, QStringLiteral("A4Small"), QStringLiteral("A4 Small 210 x 297 mm"), 210, 297},
        {Paper::A5, QStringLiteral("A5"), QStringLiteral("A5 148 x 210 mm"), 148, 210},
        {Paper::B4, QStringLiteral("B4"), QStringLiteral("B4 250 x 354 mm"), 250, 354},
        {Paper::B5, QStringLiteral("B5"), QStringLiteral("B5 182 x 257 mm"), 182, 257},
        {Paper::Letter, QStringLiteral("Letter"), QStringLiteral("Letter 81/2 x 11 in"), 215.9, 279.4},
        {Paper::LetterSmall, QStringLiteral("LetterSmall"), QStringLiteral("Letter Small 81/2 x 11 in"), 215.9, 279.4},
    };
    return list;
}

const PaperInfo& paperInfo(Paper p) { return papers()[size_t(p)]; }

std::optional<Paper> paperNamed(const QString& name) {
    // Matches the short name, not the caption, so " a4 " finds A4.
    for (const PaperInfo& i : papers())
        if (i.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0) return i.paper;
    return std::nullopt;
}

Paper paperAt(int index) {
    // An index outside the table falls back to the first entry.
    if (index < 0 || index >= int(papers().size())) return Paper::A3;
    return papers()[size_t(index)].paper;
}

QPageSize pageSize(Paper p) {
    const PaperInfo& i = paperInfo(p);
    // Matched to the printer's named sizes where one is within rounding of it.
    return QPageSize(QSizeF(i.widthMm, i.heightMm), QPageSize::Millimeter, i.caption, QPageSize::FuzzyMatch);
}

QSizeF PageSetup::sizeMm() const {
    const PaperInfo& i = paperInfo(paper);
    // Landscape swaps the sides: A4 becomes 297 x 210.
    return orientation == Orientation::Portrait ? QSizeF(i.widthMm, i.heightMm) : QSizeF(i.heightMm, i.widthMm);
}

QSizeF PageSetup::sizeUnits() const {
    const QSizeF mm = sizeMm();
    return {unitsFromMm(mm.width()), unitsFromMm(mm.height())};
}

// Margins belong to the sheet as turned, so they come off after the swap: A4 landscape with 10 mm
// left and right leaves 277 mm.
double PageSetup::printableWidth() const { return unitsFromMm(sizeMm().width() - leftMm - rightMm); }
double PageSetup::printableHeight() const { return unitsFromMm(sizeMm().height() - topMm - bottomMm); }

}  // namespace report
