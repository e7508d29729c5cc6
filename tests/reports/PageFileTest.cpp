/*
 * Checks that prepared pages survive a trip through savePages and loadPages, and that bad files
 * and paths end in a ReportError. sample() lays out the report that both tests save. The first
 * test compares what comes back with the original. The second gives loadPages a missing, a foreign
 * and a truncated file, then saves into a folder that does not exist.
 */
#include "ReportFixtures.h"
#include "reports/PreparedReport.h"
#include "reports/ReportError.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace report;

namespace {

// Sets properties to distinctive values, such as non-ASCII letters, a half-millimetre margin and a
// translucent colour, so that one lost on saving shows up as a difference.
PreparedReport sample() {
    Report r;
    r.title = QStringLiteral("Örnek Çıktı");
    r.page.paper = Paper::B5;
    r.page.orientation = Orientation::Landscape;
    r.page.leftMm = 12.5;
    r.detail.height = 20;
    r.detail.background = QColor(0x10, 0x20, 0x30, 0x80);
    r.detail.add(
        Control::field(QStringLiteral("PKNO + ' ' + AD"), 0, 0, 200).framed(Sides::all()).aligned(HAlign::Right));
    FontSpec f{QStringLiteral("DejaVu Serif"), 11.5, true, true, true};
    r.detail.add(Control::field(QStringLiteral("AD2"), 200, 0, 100).withFont(f));
    r.detail.add(Control::line(0, 19, 300, 0));
    DataSets sets;
    // Two departments of 30 give 60 rows of 20 units, too many for one B5 landscape page.
    sets.bind(QStringLiteral("x"), fixture::staff(30, {QStringLiteral("Çağrı Merkezi"), QStringLiteral("İşletme")}));
    return prepare(r, sets, fixture::options());
}

TEST(PageFile, SavedPagesReadBackTheSame) {
    QTemporaryDir dir;
    const PreparedReport before = sample();
    // With a single page the comparison would not cover how several pages are stored.
    ASSERT_GT(before.pageCount(), 1);
    const QString file = dir.filePath(QStringLiteral("rapor.frp"));
    savePages(before, file);
    const PreparedReport after = loadPages(file);
    EXPECT_EQ(after.title, before.title);
    EXPECT_EQ(after.page, before.page);
    ASSERT_EQ(after.pageCount(), before.pageCount());
    EXPECT_TRUE(after == before);
}

TEST(PageFile, FaultsAreReportedWithTheFile) {
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("yok.frp"));
    EXPECT_THROW(loadPages(missing), ReportError);

    const QString other = dir.filePath(QStringLiteral("baska.pdf"));
    QFile f(other);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4 not ours");
    // Closing flushes the bytes to disk before loadPages opens the same path.
    f.close();
    try {
        loadPages(other);
        ADD_FAILURE() << "no error";
    } catch (const ReportError& e) {
        EXPECT_EQ(e.text(), other + QStringLiteral(": Bu dosya kaydedilmiş bir rapor değil."));
    }

    // A page file cut short is refused, not read as fewer pages.
    const QString whole = dir.filePath(QStringLiteral("tam.frp"));
    savePages(sample(), whole);
    QFile w(whole);
    ASSERT_TRUE(w.open(QIODevice::ReadOnly));
    const QByteArray bytes = w.readAll();
    w.close();
    const QString cut = dir.filePath(QStringLiteral("kesik.frp"));
    QFile c(cut);
    ASSERT_TRUE(c.open(QIODevice::WriteOnly));
    c.write(bytes.left(bytes.size() / 2));
    c.close();
    EXPECT_THROW(loadPages(cut), ReportError);

    // No folder to write into: the save fails with the file's name.
    const QString nowhere = dir.filePath(QStringLiteral("Temp/RPreview.frp"));
    try {
        savePages(sample(), nowhere);
        ADD_FAILURE() << "no error";
    } catch (const ReportError& e) {
        // The exception carries the path separately from its message text.
        EXPECT_EQ(e.file(), nowhere);
    }
}

}  // namespace
