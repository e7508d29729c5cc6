/*
 * Exercises the layout engine from report definition to positioned page items. Most tests build a
 * Report in code, bind generated staff rows, call prepare() and compare the texts of each page, in
 * print order, with a list worked out by hand. The generated salaries are 1000 times the running
 * card number, which makes every sum easy to derive. facts() condenses pages for the page-break
 * tests, while textItem() finds single items for position and font checks. The paper table and
 * sub-details over other data sets are covered at the end.
 */
#include "ReportFixtures.h"
#include "reports/Format.h"
#include "reports/ReportError.h"

#include <gtest/gtest.h>

#include <map>

using namespace report;

namespace {

const QString kMoney = QStringLiteral("#,##0.00;;") + kNoBreakSpace;

// A grouped personnel list: title, column header, department groups with sums,
// detail, summary and a page footer.
Report grouped(bool repeatHeader) {
    // Each test takes its own copy and may change it before running. Apart from the title band's
    // 50 units every band is 20 high, which keeps page capacity easy to work out.
    Report r;
    r.title = QStringLiteral("Personel Listesi");
    r.titleBand.height = 50;
    r.titleBand.add(Control::label(QStringLiteral("Personel Listesi"), 0, 0, 400, 30));
    r.columnHeader.height = 20;
    r.columnHeader.add(Control::label(QStringLiteral("Kart No"), 0, 0, 60));
    r.columnHeader.add(Control::label(QStringLiteral("Maaşı"), 200, 0, 100).aligned(HAlign::Right));
    // The reference points into r, so changes made through g end up in the report that is
    // returned.
    Group& g = r.addGroup(QStringLiteral("AD2"));
    g.repeatHeader = repeatHeader;
    g.header.height = 20;
    g.header.add(Control::field(QStringLiteral("'Bölüm : ' + AD2"), 0, 0, 300));
    g.footer.height = 20;
    // Formats inside the expression, because the number is joined to a caption; a mask on the
    // control is used where the number stands alone, as in the detail band.
    g.footer.add(Control::field(QStringLiteral("'Toplam : ' + Format('#,# ', Sum(MAAS))"), 0, 0, 300));
    r.detail.height = 20;
    r.detail.add(Control::field(QStringLiteral("PKNO"), 0, 0, 60));
    r.detail.add(Control::field(QStringLiteral("MAAS"), 200, 0, 100).withMask(kMoney).aligned(HAlign::Right));
    r.summary.height = 20;
    r.summary.add(Control::field(QStringLiteral("'Genel Toplam : ' + Format('#,# ', Sum(MAAS))"), 0, 0, 300));
    r.pageFooter.height = 20;
    r.pageFooter.add(Control::field(QStringLiteral("'Sayfa : ' + PAGE + ' / ' + PAGES"), 600, 0, 100));
    return r;
}

PreparedReport run(const Report& r, const DataSet& data) {
    DataSets sets;
    // The reports that come through here name no data set, so the single one bound supplies the
    // rows.
    sets.bind(QStringLiteral("Liste"), data);
    return prepare(r, sets, fixture::options());
}

// Expected numbers come from the same formatter and locale as the report, so these tests check
// values and places, not the formatting rules.
QString money(double v) { return formatNumber(kMoney, v, fixture::options().locale); }
QString whole(double v) { return formatNumber(QStringLiteral("#,# "), v, fixture::options().locale); }

// The texts printed within a vertical range of a page.
const PageItem* textItem(const Page& page, const QString& text) {
    // Returns the first text item whose whole text matches, or null. The pointer leads into
    // page.items, so the page must outlive it.
    for (const PageItem& i : page.items)
        if (i.kind == PageItem::Kind::Text && i.text == text) return &i;
    return nullptr;
}

TEST(ReportEngine, BandsPrintInTheirOrder) {
    // Cards 1 and 2 fall to the first department and 3 and 4 to the second: 1000 + 2000 = 3000,
    // 3000 + 4000 = 7000, together 10000.
    const PreparedReport p =
        run(grouped(true), fixture::staff(2, {QStringLiteral("Muhasebe"), QStringLiteral("Üretim")}));
    ASSERT_EQ(p.pageCount(), 1);
    EXPECT_EQ(p.title, QStringLiteral("Personel Listesi"));
    EXPECT_EQ(p.texts(0), (QStringList{
                              QStringLiteral("Personel Listesi"),
                              QStringLiteral("Kart No"),
                              QStringLiteral("Maaşı"),
                              QStringLiteral("Bölüm : Muhasebe"),
                              QStringLiteral("00001"),
                              money(1000),
                              QStringLiteral("00002"),
                              money(2000),
                              QStringLiteral("Toplam : ") + whole(3000),
                              QStringLiteral("Bölüm : Üretim"),
                              QStringLiteral("00003"),
                              money(3000),
                              QStringLiteral("00004"),
                              money(4000),
                              QStringLiteral("Toplam : ") + whole(7000),
                              QStringLiteral("Genel Toplam : ") + whole(10000),
                              QStringLiteral("Sayfa : 1 / 1"),
                          }));
    // The page footer sits on the bottom margin, the rest flows from the top margin.
    const PageItem* footer = textItem(p.pages[0], QStringLiteral("Sayfa : 1 / 1"));
    // Stops the test before a null pointer is used below.
    ASSERT_TRUE(footer);
    EXPECT_NEAR(footer->rect.bottom(), p.page.sizeUnits().height() - unitsFromMm(10), 0.01);
    EXPECT_NEAR(textItem(p.pages[0], QStringLiteral("Personel Listesi"))->rect.top(), unitsFromMm(10), 0.01);
}

// What one page shows, gathered from its printed texts alone, so that it can be held against the
// data independently of the engine's own sums.
struct PageFacts {
    std::vector<QString> cards;  // detail rows in print order
    QString firstBodyText;       // the first text below the column header
    QString footerText;
    double sum = 0;  // of the salaries printed on the page
};

std::vector<PageFacts> facts(const PreparedReport& p, const DataSet& data) {
    std::map<QString, double> salary;
    // Column 0 holds the card number and column 3 the salary. Card numbers are unique, so each row
    // gets its own key.
    for (int i = 0; i < data.rowCount(); ++i) salary[data.value(i, 0).toString()] = data.value(i, 3).toDouble();
    std::vector<PageFacts> out;
    for (int n = 0; n < p.pageCount(); ++n) {
        PageFacts f;
        const QStringList texts = p.texts(n);
        // "Maaşı" is the last label of the column header, so the text after it is the first one of
        // the body. A missing header gives -1 and leaves firstBodyText empty.
        const int header = int(texts.indexOf(QStringLiteral("Maaşı")));
        if (header >= 0 && header + 1 < texts.size()) f.firstBodyText = texts[header + 1];
        for (const QString& t : texts) {
            // A text counts as a detail row only if it equals a card number. Testing with count()
            // first also keeps operator[] from adding other texts to the map.
            if (salary.count(t)) {
                f.cards.push_back(t);
                f.sum += salary[t];
            }
            if (t.startsWith(QStringLiteral("Sayfa"))) f.footerText = t;
        }
        out.push_back(f);
    }
    return out;
}

TEST(ReportEngine, PageBreaksKeepEveryRowOnceAndRepeatGroupHeaders) {
    const DataSet data =
        fixture::staff(40, {QStringLiteral("Muhasebe"), QStringLiteral("Satış"), QStringLiteral("Üretim")});
    Report r = grouped(true);
    // In the page footer a sum covers only the rows printed on that page.
    r.pageFooter.add(Control::field(QStringLiteral("Sum(MAAS)"), 0, 0, 200));  // the page's own total
    const PreparedReport p = run(r, data);
    // 120 rows of 20 units need 2400, while two A4 bodies of about 1027 units hold 2054 at best.
    // So there is at least one page that is neither first nor last.
    ASSERT_GT(p.pageCount(), 2);

    const std::vector<PageFacts> pages = facts(p, data);
    // Joining the pages' cards in order and comparing them with the data shows at once whether a
    // row was lost, printed twice or moved at a page break.
    std::vector<QString> all;
    for (const PageFacts& f : pages) all.insert(all.end(), f.cards.begin(), f.cards.end());
    // Fatal, because the loop below indexes the list by row number.
    ASSERT_EQ(int(all.size()), data.rowCount());
    for (int i = 0; i < data.rowCount(); ++i) EXPECT_EQ(all[size_t(i)], data.value(i, 0).toString());

    // The body ends above the bottom margin of 10 mm and the 20 units of the page footer.
    const double bodyBottom = p.page.sizeUnits().height() - unitsFromMm(10) - 20;
    for (int n = 0; n < p.pageCount(); ++n) {
        const PageFacts& f = pages[size_t(n)];
        EXPECT_EQ(f.footerText, QStringLiteral("Sayfa : %1 / %2").arg(n + 1).arg(p.pageCount()));
        // An unmasked number prints with up to 15 significant digits. With the default six, a page
        // total such as 1081000 would become 1.081e+06 and not match.
        EXPECT_TRUE(p.texts(n).contains(QString::number(f.sum, 'g', 15))) << "page " << n + 1;
        // Column header on every page; a page that goes on with a group repeats its header.
        EXPECT_TRUE(p.texts(n).contains(QStringLiteral("Kart No")));
        // The first page is left out because it opens the first group anyway. On later pages the
        // first body text must be a header, either repeated or of a new group.
        if (n > 0) {
            EXPECT_TRUE(f.firstBodyText.startsWith(QStringLiteral("Bölüm : "))) << "page " << n + 1;
        }
        for (const PageItem& i : p.pages[size_t(n)].items) {
            // The page number and the page total belong to the footer and lie below the body's
            // limit, so they are exempt from the check.
            const bool footer = i.text.startsWith(QStringLiteral("Sayfa")) || i.text == QString::number(f.sum, 'g', 15);
            if (i.kind == PageItem::Kind::Text && !footer) {
                // The tolerance absorbs rounding in the conversion from millimetres.
                EXPECT_LE(i.rect.bottom(), bodyBottom + 0.01) << i.text.toStdString() << " on page " << n + 1;
            }
        }
    }
    // A group's sum covers its own rows, whichever page they are on.
    for (const auto& [dept, first] :
         {std::pair{QStringLiteral("Muhasebe"), 1}, {QStringLiteral("Satış"), 41}, {QStringLiteral("Üretim"), 81}}) {
        // Cards 1 to 40 give 820,000, 41 to 80 give 2,420,000 and 81 to 120 give 4,020,000. The
        // three differ, so each footer can be found by its amount, and finding it exactly once
        // rules out a subtotal at a page break.
        double sum = 0;
        for (int k = first; k < first + 40; ++k) sum += 1000.0 * k;
        int found = 0;
        for (int n = 0; n < p.pageCount(); ++n)
            found += int(p.texts(n).count(QStringLiteral("Toplam : ") + whole(sum)));
        EXPECT_EQ(found, 1) << dept.toStdString();
    }
    // 1000 * 120 * 121 / 2 = 7,260,000, which is also the sum of the three group totals.
    EXPECT_TRUE(p.texts(p.pageCount() - 1).contains(QStringLiteral("Genel Toplam : ") + whole(1000.0 * 120 * 121 / 2)));
}

TEST(ReportEngine, GroupHeadersAreNotRepeatedUnlessAsked) {
    const DataSet data = fixture::staff(100, {QStringLiteral("Muhasebe")});
    const PreparedReport p = run(grouped(false), data);
    ASSERT_GT(p.pageCount(), 1);
    const std::vector<PageFacts> pages = facts(p, data);
    // The second page goes on with the same group, so its body starts directly with a card number.
    EXPECT_EQ(pages[1].firstBodyText, pages[1].cards.front());
    int headers = 0;
    // Counted over all pages, because the header belongs only where the group begins.
    for (int n = 0; n < p.pageCount(); ++n) headers += int(p.texts(n).count(QStringLiteral("Bölüm : Muhasebe")));
    EXPECT_EQ(headers, 1);
}

TEST(ReportEngine, AGroupHeaderStaysWithItsFirstRow) {
    Report r;
    Group& g = r.addGroup(QStringLiteral("AD2"));
    g.header.height = 50;
    g.header.add(Control::field(QStringLiteral("'Bölüm : ' + AD2"), 0, 0, 300));
    r.detail.height = 100;
    r.detail.add(Control::field(QStringLiteral("PKNO"), 0, 0, 60));
    // Nine rows and a header fill 950 of the page's 1047 units: the next header
    // would fit, its first row would not.
    DataSet data = fixture::staff(9, {QStringLiteral("A")});
    // The values follow the generated rows: card number, name, department, salary and a null date.
    // The new department is what forces a second header.
    data.addRow({QStringLiteral("00010"), QStringLiteral("Kişi 10"), QStringLiteral("B"), 1.0, db::Value()});
    const PreparedReport p = run(r, data);
    // After 950 units the header would end at 1000, inside the limit, but its row would end at
    // 1100. Keeping them together moves both to page two.
    ASSERT_EQ(p.pageCount(), 2);
    EXPECT_EQ(p.texts(0).back(), QStringLiteral("00009"));
    EXPECT_EQ(p.texts(1), (QStringList{QStringLiteral("Bölüm : B"), QStringLiteral("00010")}));
}

TEST(ReportEngine, GroupsMayStartNewPages) {
    Report r = grouped(false);
    r.groups[0].newPage = true;
    const PreparedReport p = run(r, fixture::staff(2, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    // Three groups make three pages, not four: the first group must not leave an empty page before
    // it.
    ASSERT_EQ(p.pageCount(), 3);
    EXPECT_TRUE(p.texts(0).contains(QStringLiteral("Personel Listesi")));  // the title only on the first
    EXPECT_FALSE(p.texts(1).contains(QStringLiteral("Personel Listesi")));
    for (int n = 0; n < 3; ++n) EXPECT_EQ(p.texts(n).count(QStringLiteral("Bölüm : %1").arg(QChar(u'A' + n))), 1);
    // 1000 + 2000 + ... + 6000 = 21000; a page break between groups does not restart the report's
    // total.
    EXPECT_TRUE(p.texts(2).contains(QStringLiteral("Genel Toplam : ") + whole(21000)));
}

TEST(ReportEngine, AggregatesRestartByTheirReset) {
    Report r;
    Group& g = r.addGroup(QStringLiteral("AD2"));
    g.footer.height = 20;
    // Without an explicit reset, aggregates in a group footer cover that group: 3000, 2 and 1500
    // for A, then 7000, 2 and 3500 for B.
    g.footer.add(Control::field(QStringLiteral("'grup ' + Sum(MAAS) + ' ' + Count() + ' ' + Avg(MAAS)"), 0, 0, 300));
    // The reset overrides the band's default, so this sum carries on across groups: 3000 after A,
    // 10000 after B.
    g.footer.add(Control::field(QStringLiteral("'koşan ' + Sum(MAAS)"), 300, 0, 200).resetting(Reset::Report));
    r.detail.height = 20;
    // In the detail band the default runs through the whole report and includes the current row:
    // 1000, 3000, 6000, 10000.
    r.detail.add(Control::field(QStringLiteral("'satır ' + Sum(MAAS)"), 0, 0, 200));  // running total
    // Restarting with the group turns the count into a row number: 1, 2, then 1, 2 again.
    r.detail.add(
        Control::field(QStringLiteral("'gs ' + Count()"), 300, 0, 200).resetting(Reset::Group));  // row in group
    r.summary.height = 20;
    // Max also works on text, where "Kişi 4" is the greatest name.
    r.summary.add(Control::field(
        QStringLiteral("'hepsi ' + Sum(MAAS) + ' ' + Count(PKNO) + ' ' + Min(MAAS) + ' ' + Max(AD)"), 0, 0, 500));
    const PreparedReport p = run(r, fixture::staff(2, {QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(p.texts(0), (QStringList{
                              QStringLiteral("satır 1000"),
                              QStringLiteral("gs 1"),
                              QStringLiteral("satır 3000"),
                              QStringLiteral("gs 2"),
                              QStringLiteral("grup 3000 2 1500"),
                              QStringLiteral("koşan 3000"),
                              QStringLiteral("satır 6000"),
                              QStringLiteral("gs 1"),
                              QStringLiteral("satır 10000"),
                              QStringLiteral("gs 2"),
                              QStringLiteral("grup 7000 2 3500"),
                              QStringLiteral("koşan 10000"),
                              QStringLiteral("hepsi 10000 4 1000 Kişi 4"),
                          }));
}

TEST(ReportEngine, NestedGroupsCloseInnerFirst) {
    Report r;
    Group& outer = r.addGroup(QStringLiteral("AD2"));
    outer.footer.height = 20;
    // The footer prints after the next group's row has been reached, yet AD2 must still give the
    // closing group's value: "dış A", not "dış B".
    outer.footer.add(Control::field(QStringLiteral("'dış ' + AD2 + ' ' + Count()"), 0, 0, 300));
    // A group may break on a computed value. The salaries 1000 and 2000 are low, 3000 and 4000
    // high, so both levels change at the same row. The outer group is fully set up before this
    // second addGroup call, so nothing relies on the earlier reference afterwards.
    Group& inner = r.addGroup(QStringLiteral("IIF(MAAS > 2500, 'yüksek', 'düşük')"));
    inner.header.height = 20;
    inner.header.add(Control::field(QStringLiteral("'iç ' + IIF(MAAS > 2500, 'yüksek', 'düşük')"), 0, 0, 300));
    inner.footer.height = 20;
    inner.footer.add(Control::field(QStringLiteral("'iç son ' + Count()"), 0, 0, 300));
    const PreparedReport p = run(r, fixture::staff(2, {QStringLiteral("A"), QStringLiteral("B")}));
    // The detail band is left without controls, so only group bands print. At the change the inner
    // footer comes before the outer one, then the new inner header follows.
    EXPECT_EQ(p.texts(0), (QStringList{
                              QStringLiteral("iç düşük"),
                              QStringLiteral("iç son 2"),
                              QStringLiteral("dış A 2"),
                              QStringLiteral("iç yüksek"),
                              QStringLiteral("iç son 2"),
                              QStringLiteral("dış B 2"),
                          }));
}

TEST(ReportEngine, AnEmptyDataSetPrintsTheEmptyForm) {
    Report r = grouped(true);
    r.summary.add(Control::field(QStringLiteral("'Kayıt : ' + Count()"), 400, 0, 100));
    // The columns must be there even without rows, because expressions naming an unknown column
    // are refused.
    const PreparedReport p = run(r, DataSet({QStringLiteral("PKNO"), QStringLiteral("AD2"), QStringLiteral("MAAS")}));
    ASSERT_EQ(p.pageCount(), 1);
    // With no rows no group opens, so its header and footer are absent, while the summary still
    // prints with a sum and a count of 0.
    EXPECT_EQ(p.texts(0), (QStringList{QStringLiteral("Personel Listesi"), QStringLiteral("Kart No"),
                                       QStringLiteral("Maaşı"), QStringLiteral("Genel Toplam : ") + whole(0),
                                       QStringLiteral("Kayıt : 0"), QStringLiteral("Sayfa : 1 / 1")}));
}

TEST(ReportEngine, SwitchedOffBandsPrintNothing) {
    Report r = grouped(true);
    // Hidden bands keep their controls and height; only the flag keeps them off the page.
    r.groups[0].header.visible = false;
    r.groups[0].footer.visible = false;
    r.summary.visible = false;
    const QStringList texts = run(r, fixture::staff(1, {QStringLiteral("A")})).texts(0);
    EXPECT_EQ(texts,
              (QStringList{QStringLiteral("Personel Listesi"), QStringLiteral("Kart No"), QStringLiteral("Maaşı"),
                           QStringLiteral("00001"), money(1000), QStringLiteral("Sayfa : 1 / 1")}));
}

TEST(ReportEngine, LayoutUnitsAndPlacement) {
    Report r;
    r.page.paper = Paper::A4;
    r.page.orientation = Orientation::Landscape;
    // 297 mm less two margins of 10 mm is 277 mm, and at 96 units to 25.4 mm that is 1046.9,
    // rounded to 1047. Checked before the left margin changes.
    EXPECT_EQ(qRound(r.printableWidth()), 1047);
    r.page.leftMm = 15;
    r.detail.height = 15;
    r.detail.background = QColor(Qt::yellow);
    r.detail.frame.bottom = true;
    r.detail.add(Control::field(QStringLiteral("PKNO"), 56, 2, 80, 11).framed(Sides::all()).aligned(HAlign::Center));
    const PreparedReport p = run(r, fixture::staff(1, {QStringLiteral("A")}));
    ASSERT_EQ(p.pageCount(), 1);
    const std::vector<PageItem>& items = p.pages[0].items;
    // The item order is also the painting order: the fill comes first so that it does not cover
    // the text. The fixed positions used below depend on this count.
    ASSERT_EQ(items.size(), size_t(1 + 1 + 4 + 1));  // band fill, text, four frame sides, band bottom line
    EXPECT_EQ(items[0].kind, PageItem::Kind::Fill);
    // The margins are now 15 mm left and 10 mm right, 25 mm together; the fill spans the printable
    // width, not just the control.
    EXPECT_NEAR(items[0].rect.width(), unitsFromMm(297 - 25), 0.01);
    const PageItem& text = items[1];
    EXPECT_EQ(text.text, QStringLiteral("00001"));
    // Control positions are relative to the left margin and to the top of their band.
    EXPECT_NEAR(text.rect.left(), unitsFromMm(15) + 56, 0.01);
    EXPECT_NEAR(text.rect.top(), unitsFromMm(10) + 2, 0.01);
    EXPECT_EQ(text.rect.size(), QSizeF(80, 11));
    EXPECT_EQ(text.flags, int(Qt::AlignHCenter | Qt::AlignVCenter));
    // Neither the control nor the band sets a font, so the report's own applies.
    EXPECT_EQ(text.font, r.font);
    for (size_t k = 2; k < items.size(); ++k) EXPECT_EQ(items[k].kind, PageItem::Kind::Line);
    EXPECT_NEAR(items.back().rect.top(), unitsFromMm(10) + 15, 0.01);  // the band's bottom edge
}

TEST(ReportEngine, FontsFallFromReportToBandToControl) {
    Report r;
    r.font.family = QStringLiteral("DejaVu Serif");
    r.detail.height = 20;
    r.detail.font = FontSpec{QStringLiteral("DejaVu Sans"), 10};
    r.detail.add(Control::label(QStringLiteral("bant"), 0, 0, 100));
    // Starts from a copy of the band's font, so weight is the only difference and the check below
    // can tell the two apart.
    FontSpec bold = *r.detail.font;
    bold.bold = true;
    r.detail.add(Control::label(QStringLiteral("kalın"), 100, 0, 100).withFont(bold));
    r.summary.height = 20;
    r.summary.add(Control::label(QStringLiteral("rapor"), 0, 0, 100));
    // Each label gets its font from a different level: "kalın" from the control, "bant" from its
    // band and "rapor" from the report, as the summary sets none.
    const PreparedReport p = run(r, fixture::staff(1, {QStringLiteral("A")}));
    EXPECT_EQ(textItem(p.pages[0], QStringLiteral("bant"))->font, *r.detail.font);
    EXPECT_EQ(textItem(p.pages[0], QStringLiteral("kalın"))->font, bold);
    EXPECT_EQ(textItem(p.pages[0], QStringLiteral("rapor"))->font, r.font);
}

TEST(ReportEngine, VariablesAndGroupExpressionsAreCheckedWhenPrepared) {
    Report r = grouped(true);
    // The data has no such column, so the group expression cannot be resolved until a variable of
    // that name exists.
    r.groups[0].expression = QStringLiteral("BOLUMADI");
    EXPECT_THROW(run(r, fixture::staff(1, {QStringLiteral("A")})), ReportError);
    // The variable is found although its letters differ in case from the expression. Its constant
    // value puts all rows into one group.
    r.setVariable(QStringLiteral("BolumAdi"), QStringLiteral("sabit"));
    EXPECT_NO_THROW(run(r, fixture::staff(1, {QStringLiteral("A")})));
}

}  // namespace

namespace {

TEST(Paper, TheListOfTheReportSettings) {
    // Each entry gives list index, paper, caption, portrait width and height in millimetres, and
    // the Qt page size. The index order must stay, as papers are looked up by position. B5 maps to
    // JisB5 because 182 x 257 mm is the JIS size; ISO B5 is 176 x 250.
    const std::vector<std::tuple<int, Paper, QString, double, double, QPageSize::PageSizeId>> cases = {
        {0, Paper::A3, QStringLiteral("A3 297 x 420 mm"), 297, 420, QPageSize::A3},
        {1, Paper::A4, QStringLiteral("A4 210 x 297 mm"), 210, 297, QPageSize::A4},
        {2, Paper::A4Small, QStringLiteral("A4 Small 210 x 297 mm"), 210, 297, QPageSize::A4},
        {3, Paper::A5, QStringLiteral("A5 148 x 210 mm"), 148, 210, QPageSize::A5},
        {4, Paper::B4, QStringLiteral("B4 250 x 354 mm"), 250, 354, QPageSize::B4},
        {5, Paper::B5, QStringLiteral("B5 182 x 257 mm"), 182, 257, QPageSize::JisB5},
        {6, Paper::Letter, QStringLiteral("Letter 81/2 x 11 in"), 215.9, 279.4, QPageSize::Letter},
        {7, Paper::LetterSmall, QStringLiteral("Letter Small 81/2 x 11 in"), 215.9, 279.4, QPageSize::Letter},
    };
    for (const auto& [index, paper, caption, w, h, id] : cases) {
        EXPECT_EQ(paperAt(index), paper);
        EXPECT_EQ(paperInfo(paper).caption, caption);
        EXPECT_EQ(pageSize(paper).id(), id) << caption.toStdString();
        // The name is put in lower case to show that the lookup ignores case.
        EXPECT_EQ(paperNamed(paperInfo(paper).name.toLower()), paper);
        PageSetup s;
        s.paper = paper;
        s.orientation = Orientation::Landscape;
        // Landscape swaps the sides: A4 gives 297 x 210.
        EXPECT_EQ(s.sizeMm(), QSizeF(h, w));
    }
    EXPECT_EQ(paperAt(-1), Paper::A3);  // nothing chosen
    // The valid indexes are 0 to 7, and anything outside falls back to A3. An unknown name, by
    // contrast, gives no value.
    EXPECT_EQ(paperAt(8), Paper::A3);
    EXPECT_FALSE(paperNamed(QStringLiteral("A6")).has_value());
}

}  // namespace

namespace {

// Pay-slip-like: one detail row per person, the person's payroll fields under it.
TEST(SubDetail, EachRowBringsItsOwnRowsOfTheOtherDataSet) {
    Report r;
    // Three data sets are bound below and this one is not the first, so the main set has to be
    // named.
    r.dataSet = QStringLiteral("Pusula");
    r.detail.height = 20;
    // The qualified name reads the other set without matching it to the person: card 00002 has no
    // payroll row and still prints "Normal".
    r.detail.add(Control::field(QStringLiteral("PKNO + ' ' + AD + ' / ' + Alanlar.AD"), 0, 0, 300));
    SubDetail fields;
    fields.dataSet = QStringLiteral("Alanlar");
    // Rows are joined where the main row's PKNO equals the child row's KARTNO.
    fields.masterColumn = QStringLiteral("PKNO");
    fields.childColumn = QStringLiteral("KARTNO");
    fields.band.height = 15;
    // AD is the field's own name here; MAAS comes from the person's row.
    fields.band.add(Control::field(QStringLiteral("'  ' + AD + ' ' + UCRET + ' ' + MAAS"), 0, 0, 300));
    r.subDetails.push_back(fields);
    // No columns are named for this one, so there is nothing to match and every note prints under
    // each person.
    SubDetail every;
    every.dataSet = QStringLiteral("Notlar");
    every.band.height = 15;
    every.band.add(Control::field(QStringLiteral("'  not: ' + METIN"), 0, 0, 300));
    r.subDetails.push_back(every);
    r.summary.height = 20;
    // Counts rows of the main set only: 3 people, however many payroll and note rows were printed
    // between them.
    r.summary.add(Control::field(QStringLiteral("'kişi ' + Count()"), 0, 0, 300));

    DataSet people({QStringLiteral("PKNO"), QStringLiteral("AD"), QStringLiteral("MAAS")});
    people.addRow({QStringLiteral("00001"), QStringLiteral("Ali"), std::int64_t(100)});
    people.addRow({QStringLiteral("00002"), QStringLiteral("Can"), std::int64_t(200)});
    people.addRow({QStringLiteral("00003"), QStringLiteral("Ece"), std::int64_t(300)});
    DataSet payroll({QStringLiteral("KARTNO"), QStringLiteral("AD"), QStringLiteral("UCRET")});
    // Card 00003 comes first on purpose of order: matching does not need sorted rows, and the rows
    // of one person keep the order they have in the set.
    payroll.addRow({QStringLiteral("00003"), QStringLiteral("Normal"), std::int64_t(30)});
    payroll.addRow({QStringLiteral("00001"), QStringLiteral("Normal"), std::int64_t(10)});
    payroll.addRow({QStringLiteral("00001"), QStringLiteral("Mesai"), std::int64_t(11)});
    DataSet notes({QStringLiteral("METIN")});
    notes.addRow({QStringLiteral("imza")});
    DataSets sets;
    sets.bind(QStringLiteral("Alanlar"), payroll);
    sets.bind(QStringLiteral("Pusula"), people);
    sets.bind(QStringLiteral("Notlar"), notes);
    const PreparedReport p = prepare(r, sets, fixture::options());
    EXPECT_EQ(p.texts(0), (QStringList{
                              QStringLiteral("00001 Ali / Normal"),
                              QStringLiteral("  Normal 10 100"),
                              QStringLiteral("  Mesai 11 100"),
                              QStringLiteral("  not: imza"),
                              QStringLiteral("00002 Can / Normal"),
                              QStringLiteral("  not: imza"),
                              QStringLiteral("00003 Ece / Normal"),
                              QStringLiteral("  Normal 30 300"),
                              QStringLiteral("  not: imza"),
                              QStringLiteral("kişi 3"),
                          }));

    // The payroll set has no such column, which must raise an error instead of silently printing
    // no rows.
    r.subDetails[0].childColumn = QStringLiteral("SICIL");
    EXPECT_THROW(prepare(r, sets, fixture::options()), ReportError);
    r.subDetails[0].childColumn.clear();  // the same name on both sides: KARTNO has no PKNO
    EXPECT_THROW(prepare(r, sets, fixture::options()), ReportError);
    // No data set is bound under this name.
    r.subDetails[0].dataSet = QStringLiteral("Yok");
    EXPECT_THROW(prepare(r, sets, fixture::options()), ReportError);
}

}  // namespace
