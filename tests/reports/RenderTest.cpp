/*
 * Paints prepared pages to PDF and to an image and checks the result from outside, by reading the
 * PDF's bytes and the image's pixels. longList() builds the report used by both PDF tests;
 * prepare() lays it out over generated staff rows and writePdf() turns the pages into a file. The
 * clipping test skips the layout and hands paintPage() a hand-made page with one text item. The
 * large run also records how long layout and writing take.
 */
#include "ReportFixtures.h"
#include "reports/Format.h"
#include "reports/PageRenderer.h"
#include "reports/ReportError.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace report;

namespace {

// A file that cannot be opened gives an empty array, so the caller's check for the PDF signature
// fails.
QByteArray readAll(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int pdfPages(const QByteArray& pdf) {
    // The lookahead skips /Type /Pages, the page tree node, which would otherwise be counted as a
    // page. Latin-1 maps each byte to one character, so binary streams in the file do no harm to
    // the search.
    return int(QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}

// A list of many rows with a group per department, a page total and a grand total.
Report longList() {
    Report r;
    r.title = QStringLiteral("Uzun Liste");
    r.page.orientation = Orientation::Landscape;
    r.titleBand.height = 30;
    r.titleBand.add(Control::label(QStringLiteral("Uzun Liste"), 0, 0, 1047).aligned(HAlign::Center));
    r.columnHeader.height = 18;
    r.columnHeader.frame = Sides{false, true, false, true};
    r.columnHeader.add(Control::label(QStringLiteral("Kart No"), 0, 0, 56));
    r.columnHeader.add(Control::label(QStringLiteral("Adı Soyadı"), 56, 0, 200));
    r.columnHeader.add(Control::label(QStringLiteral("Maaşı"), 850, 0, 100).aligned(HAlign::Right));
    Group& g = r.addGroup(QStringLiteral("AD2"));
    g.repeatHeader = true;
    g.header.height = 18;
    g.header.add(Control::field(QStringLiteral("'Bölüm : ' + AD2"), 0, 0, 400));
    g.footer.height = 18;
    g.footer.add(Control::field(QStringLiteral("Sum(MAAS)"), 850, 0, 100)
                     .withMask(QStringLiteral("#,# "))
                     .aligned(HAlign::Right));
    r.detail.height = 15;
    r.detail.add(Control::field(QStringLiteral("PKNO"), 0, 0, 56).aligned(HAlign::Center));
    r.detail.add(Control::field(QStringLiteral("'  ' + AD"), 56, 0, 200));
    r.detail.add(Control::field(QStringLiteral("IGTARIH"), 300, 0, 80).withMask(QStringLiteral("dd.mm.yyyy")));
    r.detail.add(Control::field(QStringLiteral("MAAS"), 850, 0, 100)
                     .withMask(QStringLiteral("#,##0.00;;") + kNoBreakSpace)
                     .aligned(HAlign::Right));
    r.summary.height = 20;
    // The same expression as in the group footer, but in the summary band it adds up the whole
    // report.
    r.summary.add(Control::field(QStringLiteral("Sum(MAAS)"), 850, 0, 100)
                      .withMask(QStringLiteral("#,# "))
                      .aligned(HAlign::Right));
    r.pageFooter.height = 18;
    // 847 + 200 = 1047 units, the printable width of landscape A4 with default margins, so the
    // text ends at the right margin.
    r.pageFooter.add(
        Control::field(QStringLiteral("'Sayfa : ' + PAGE + ' / ' + PAGES"), 847, 0, 200).aligned(HAlign::Right));
    return r;
}

TEST(Render, PdfHoldsEveryPageOnTheReportsPaper) {
    DataSets sets;
    sets.bind(QStringLiteral("Liste"), fixture::staff(50, {QStringLiteral("Muhasebe"), QStringLiteral("Üretim")}));
    const PreparedReport p = prepare(longList(), sets, fixture::options());
    ASSERT_GT(p.pageCount(), 1);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("liste.pdf"));
    writePdf(p, file);
    const QByteArray pdf = readAll(file);
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_EQ(pdfPages(pdf), p.pageCount());
    // Landscape A4 in points: 842 x 595.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("/MediaBox \\[0 0 84[12]\\.?\\d* 59[45]\\.?\\d*\\]"))
                    .match(QString::fromLatin1(pdf))
                    .hasMatch());

    // The folder "yok" is never created, so the PDF cannot be opened for writing.
    EXPECT_THROW(writePdf(p, dir.filePath(QStringLiteral("yok/liste.pdf"))), ReportError);
}

TEST(Render, TextStaysInsideItsBox) {
    Page page;
    PageItem text;
    text.kind = PageItem::Kind::Text;
    text.rect = QRectF(20, 20, 40, 14);
    text.text = QStringLiteral("Çok uzun bir açıklama metni");
    text.font = FontSpec{QStringLiteral("DejaVu Sans"), 10};
    text.flags = Qt::AlignLeft | Qt::AlignVCenter;
    page.items.push_back(text);
    QImage image(200, 60, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; without the fill they could count as ink.
    image.fill(Qt::white);
    {
        // The inner scope ends the painter before the pixels are read.
        QPainter painter(&image);
        paintPage(painter, page, 1.0);
    }
    int inside = 0, outside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Light pixels count as background. The rest are tested at their centre: x = 59 gives
            // 59.5, inside the box that ends at 60, while x = 60 gives 60.5, outside it.
            if (qGray(image.pixel(x, y)) > 200) continue;
            (text.rect.contains(QPointF(x + 0.5, y + 0.5)) ? inside : outside) += 1;
        }
    // Guards against passing because nothing was drawn.
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);
}

// Two thousand rows: laid out and written as PDF (the time is recorded, not judged).
TEST(Render, TwoThousandRows) {
    QStringList departments;
    for (int d = 1; d <= 20; ++d) departments << QStringLiteral("Bölüm %1").arg(d);
    DataSets sets;
    sets.bind(QStringLiteral("Liste"), fixture::staff(100, departments));
    QElapsedTimer clock;
    clock.start();
    const PreparedReport p = prepare(longList(), sets, fixture::options());
    const qint64 laidOut = clock.elapsed();
    QTemporaryDir dir;
    writePdf(p, dir.filePath(QStringLiteral("uzun.pdf")));
    const qint64 written = clock.elapsed() - laidOut;
    RecordProperty("pages", p.pageCount());
    RecordProperty("layout_ms", int(laidOut));
    RecordProperty("pdf_ms", int(written));
    std::printf("2000 rows: %d pages, layout %lld ms, PDF %lld ms\n", p.pageCount(), laidOut, written);
    EXPECT_TRUE(p.texts(p.pageCount() - 1).contains(QStringLiteral("02000")));
    // The salaries are 1000 times the row number, so the total is 2,001,000,000. Starting with
    // 1000.0 keeps the product in double; 1000 * 2000 * 2001 would overflow a 32-bit int.
    EXPECT_TRUE(
        p.texts(p.pageCount() - 1)
            .contains(formatNumber(QStringLiteral("#,# "), 1000.0 * 2000 * 2001 / 2, fixture::options().locale)));
}

}  // namespace
