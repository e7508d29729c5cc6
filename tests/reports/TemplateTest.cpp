/*
 * Checks how report templates are read, from the XML text to the prepared page. One large template
 * uses the elements and attributes together and is compared value by value with the resulting
 * Report; a table of broken templates then checks that each fault carries its file, line and
 * reason. Faults within the template show up in parseTemplate, but a field name is checked only in
 * prepare, once data sets are bound. The remaining tests cover finding a template by name and the
 * files the program ships, two of which are printed with known data and compared with the expected
 * texts.
 */
#include "ReportFixtures.h"
#include "reports/ReportError.h"
#include "reports/Template.h"
#include "support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace report;

namespace {

QByteArray xml(const char* body) { return QByteArray(body); }

TEST(Template, ReadsEveryPartOfTheFormat) {
    const Report r = parseTemplate(xml(R"xml(<?xml version="1.0" encoding="UTF-8"?>
<report title="Giriş ve Çıkışlar" dataset="GirisCikis" paper="A4" orientation="landscape"
        margins="15" margin-top="12" font="DejaVu Sans Condensed" font-size="9">
  <title height="40" background="#e0e0e0" frame="bottom">
    <label x="0" width="1000" align="center" font-size="14" bold="true">Giriş &amp; Çıkış</label>
  </title>
  <page-header height="10" first-page="false"/>
  <column-header height="18" frame="top bottom">
    <label x="0" width="50" text="Kart No" frame="all" frame-color="navy" frame-width="0.5"/>
  </column-header>
  <group expression="AD2" repeat-header="true" new-page="false">
    <header height="20" bold="true"><field x="0" width="300" expression="'Bölüm : ' + AD2"/></header>
    <footer height="20"><field x="0" width="300" expression="Count()" reset="report"/></footer>
  </group>
  <detail height="16">
    <field x="0" width="50" expression="PKNO" align="center"/>
    <field x="60" y="2" width="80" height="12" expression="GTARIH" mask="dd.mm.yyyy" align="right" valign="top"
           color="#336699" background="yellow" wrap="true" italic="true"/>
    <line x="0" y="15" width="1000" thickness="0.5" color="gray"/>
  </detail>
  <sub-detail dataset="Alanlar" link="PKNO=KARTNO" height="14">
    <field x="20" width="200" expression="AD"/>
  </sub-detail>
  <sub-detail dataset="Notlar"/>
  <summary height="20" visible="false"/>
  <page-footer height="20"><field x="900" width="100" expression="'Sayfa : ' + PAGE" align="right"/></page-footer>
</report>)xml"),
                                   QStringLiteral("Test.frf"));

    EXPECT_EQ(r.title, QStringLiteral("Giriş ve Çıkışlar"));
    EXPECT_EQ(r.dataSet, QStringLiteral("GirisCikis"));
    EXPECT_EQ(r.sourceFile, QStringLiteral("Test.frf"));
    EXPECT_EQ(r.page.paper, Paper::A4);
    EXPECT_EQ(r.page.orientation, Orientation::Landscape);
    // margins sets all sides at once and a single margin overrides its own: the top becomes 12
    // while left and bottom stay 15.
    EXPECT_EQ(r.page.leftMm, 15);
    EXPECT_EQ(r.page.topMm, 12);
    EXPECT_EQ(r.page.bottomMm, 15);
    EXPECT_EQ(r.font, (FontSpec{QStringLiteral("DejaVu Sans Condensed"), 9}));
    // The attribute stands on the page-header element, but its value is kept in the report and not
    // in the band.
    EXPECT_FALSE(r.pageHeaderOnFirstPage);

    EXPECT_EQ(r.titleBand.height, 40);
    EXPECT_EQ(r.titleBand.background, QColor(0xe0, 0xe0, 0xe0));
    EXPECT_EQ(r.titleBand.frame, (Sides{false, false, false, true}));
    const Control& title = r.titleBand.controls.at(0);
    EXPECT_EQ(title.kind, Control::Kind::Label);
    // This label takes its text from the element's content, with the entity resolved; the next one
    // takes it from the text attribute.
    EXPECT_EQ(title.text, QStringLiteral("Giriş & Çıkış"));
    EXPECT_EQ(title.align, HAlign::Center);
    // Size and bold come from the label and the family from the report, so a partly given font is
    // completed when it is read.
    EXPECT_EQ(title.font, (FontSpec{QStringLiteral("DejaVu Sans Condensed"), 14, true}));
    EXPECT_EQ(title.sourceLine, 5);

    const Control& card = r.columnHeader.controls.at(0);
    EXPECT_EQ(card.text, QStringLiteral("Kart No"));
    EXPECT_EQ(card.frame, Sides::all());
    EXPECT_EQ(card.frameColor, QColor(QStringLiteral("navy")));
    EXPECT_EQ(card.frameWidth, 0.5);
    // A control without font attributes keeps no font of its own, which tells it apart from one
    // that repeats the report's.
    EXPECT_FALSE(card.font.has_value());

    ASSERT_EQ(r.groups.size(), size_t(1));
    EXPECT_EQ(r.groups[0].expression, QStringLiteral("AD2"));
    EXPECT_TRUE(r.groups[0].repeatHeader);
    // bold on the band gives the band a font; its field stays without one.
    EXPECT_TRUE(r.groups[0].header.font->bold);
    EXPECT_TRUE(r.groups[0].header.controls.at(0).font == std::nullopt);  // takes the band's
    EXPECT_EQ(r.groups[0].footer.controls.at(0).reset, Reset::Report);

    ASSERT_EQ(r.detail.controls.size(), size_t(3));
    const Control& date = r.detail.controls[1];
    EXPECT_EQ(date.kind, Control::Kind::Field);
    EXPECT_EQ(date.text, QStringLiteral("GTARIH"));
    EXPECT_EQ(date.mask, QStringLiteral("dd.mm.yyyy"));
    EXPECT_EQ(date.x, 60);
    EXPECT_EQ(date.y, 2);
    EXPECT_EQ(date.width, 80);
    EXPECT_EQ(date.height, 12);
    EXPECT_EQ(date.align, HAlign::Right);
    EXPECT_EQ(date.valign, VAlign::Top);
    EXPECT_EQ(date.color, QColor(0x33, 0x66, 0x99));
    EXPECT_EQ(date.background, QColor(Qt::yellow));
    EXPECT_TRUE(date.wordWrap);
    EXPECT_TRUE(date.font->italic);
    // Only italic is given for this field, so the size is the report's 9.
    EXPECT_EQ(date.font->size, 9);
    const Control& rule = r.detail.controls[2];
    EXPECT_EQ(rule.kind, Control::Kind::Line);
    // A line keeps its thickness in frameWidth, and its height is 0.
    EXPECT_EQ(rule.frameWidth, 0.5);
    EXPECT_EQ(rule.width, 1000);
    EXPECT_EQ(rule.height, 0);

    ASSERT_EQ(r.subDetails.size(), size_t(2));
    EXPECT_EQ(r.subDetails[0].dataSet, QStringLiteral("Alanlar"));
    // In PKNO=KARTNO the left name is the master's column and the right one the child's.
    EXPECT_EQ(r.subDetails[0].masterColumn, QStringLiteral("PKNO"));
    EXPECT_EQ(r.subDetails[0].childColumn, QStringLiteral("KARTNO"));
    EXPECT_EQ(r.subDetails[0].band.height, 14);
    EXPECT_EQ(r.subDetails[0].band.controls.at(0).text, QStringLiteral("AD"));
    // Without a link both rows and master stay unconnected, and the column name is empty, not
    // missing.
    EXPECT_EQ(r.subDetails[1].masterColumn, QString());
    EXPECT_EQ(r.subDetails[1].sourceLine, 24);

    EXPECT_FALSE(r.summary.visible);
    EXPECT_EQ(r.pageFooter.controls.at(0).text, QStringLiteral("'Sayfa : ' + PAGE"));
}

// One broken template and the fault it must raise.
struct Fault {
    const char* xml;
    // Counted from 1. For a wrong attribute it is the line of the element that carries it.
    int line;
    const char* reason;  // a part of the message
};

TEST(Template, FaultsNameTheFileAndTheLine) {
    const std::vector<Fault> faults = {
        {"<report>\n<detial height=\"16\"/>\n</report>", 2, "bilinmeyen öğe <detial>"},
        {"<report>\n<detail height=\"16\">\n<field x=\"0\" widht=\"5\" expression=\"PKNO\"/>\n</detail>\n</report>", 3,
         "bilinmeyen özellik 'widht'"},
        {"<report>\n<detail height=\"on altı\"/>\n</report>", 2, "'height' özelliği"},
        {"<report>\n<detail height=\"-4\"/>\n</report>", 2, "'height' özelliği"},
        {"<report>\n<detail>\n\n<label background=\"mor\">x</label>\n</detail>\n</report>", 4,
         "'background' özelliği bir renk"},
        {"<report>\n<group expression=\"AD2\" repeat-header=\"belki\"/>\n</report>", 2,
         "'repeat-header' özelliği true ya da false"},
        {"<report>\n<detail>\n<field x=\"0\"/>\n</detail>\n</report>", 3, "'expression' özelliği eksik"},
        {"<report>\n<detail>\n<field expression=\"'Sayfa : ' +\"/>\n</detail>\n</report>", 3, "ifade eksik"},
        {"<report>\n<detail>\n<label>x</labl>\n</detail>\n</report>", 3, "XML hatası"},
        {"<report>\n<detail/>\n<detail/>\n</report>", 3, "<detail> bandı birden çok kez"},
        {"<rapor/>", 1, "kök öğe <report> olmalı"},
        {"<report paper=\"A6\"/>", 1, "bilinmeyen kağıt 'A6'"},
        {"<report orientation=\"yatay\"/>", 1, "'orientation' portrait ya da landscape"},
        {"<report>\n<detail>\n<field expression=\"PKNO\">PKNO</field>\n</detail>\n</report>", 3, "<field> metin almaz"},
        {"<report>\n<detail>\n<label align=\"justify\">x</label>\n</detail>\n</report>", 3,
         "'align' left, center ya da right"},
        {"<report>\n<detail>\n<label frame=\"left middle\">x</label>\n</detail>\n</report>", 3,
         "bilinmeyen kenar 'middle'"},
        {"<report>\n<group expression=\"AD2\">\n<footer/>\n<fotter/>\n</group>\n</report>", 4,
         "bilinmeyen öğe <fotter>"},
        {"<report>\n<detail>\n<field expression=\"X\" reset=\"hep\"/>\n</detail>\n</report>", 3,
         "'reset' band, group, page ya da report"},
        {"", 1, "şablon boş"},
        {"<report>\n<sub-detail link=\"PKNO\"/>\n</report>", 2, "'dataset' özelliği eksik"},
        {"<report>\n<sub-detail dataset=\"A\" link=\"=PKNO\"/>\n</report>", 2, "'link' bir alan adı ya da ALAN=ALAN"},
    };
    for (const Fault& f : faults) {
        // Caught by hand because the content of the error is checked, not just its type.
        // ADD_FAILURE lets the loop go on, so one run shows all the cases that fail.
        try {
            parseTemplate(QByteArray(f.xml), QStringLiteral("/ev/Report/Bozuk.frf"));
            ADD_FAILURE() << "no error for " << f.xml;
        } catch (const ReportError& e) {
            EXPECT_EQ(e.file(), QStringLiteral("/ev/Report/Bozuk.frf")) << f.xml;
            EXPECT_EQ(e.line(), f.line) << f.xml << " -> " << e.text().toStdString();
            // The table is UTF-8, so fromUtf8 is needed for the Turkish letters to match.
            EXPECT_TRUE(e.reason().contains(QString::fromUtf8(f.reason))) << f.xml << " -> " << e.text().toStdString();
            EXPECT_TRUE(e.text().startsWith(QStringLiteral("/ev/Report/Bozuk.frf, satır %1: ").arg(f.line)));
        }
    }
}

TEST(Template, NamesThatNoDataSetHasAreReportedWithTheirLine) {
    // Reading succeeds although EX7 is unknown, because the expression itself is well formed and
    // no data is at hand yet.
    const Report r = parseTemplate(xml("<report>\n<detail>\n<field expression=\"PKNO\"/>\n"
                                       "<field x=\"100\" expression=\"'x' + EX7\"/>\n</detail>\n</report>"),
                                   QStringLiteral("Genel.frf"));
    DataSets sets;
    sets.bind(QStringLiteral("Bordro"), fixture::staff(1, {QStringLiteral("A")}));
    try {
        prepare(r, sets);
        ADD_FAILURE() << "no error";
    } catch (const ReportError& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Genel.frf, satır 4: bilinmeyen alan 'EX7'"));
    }
}

TEST(Template, AMissingFileIsNamed) {
    TestHome t(false);
    // A path is returned even when no such file exists; the error comes from loadTemplate. Its
    // text has no line part, since nothing was read.
    const QString path = templatePath(t.home(), QStringLiteral("KPuantajGec.frf"));
    EXPECT_EQ(path, t.path(QStringLiteral("Report/KPuantajGec.frf")));
    try {
        loadTemplate(path);
        ADD_FAILURE() << "no error";
    } catch (const ReportError& e) {
        EXPECT_EQ(e.file(), path);
        EXPECT_EQ(e.text(), path + QStringLiteral(": Rapor şablonu bulunamadı."));
    }
}

TEST(Template, FileNamesIgnoreLetterCase) {
    TestHome t(false);
    QDir().mkpath(t.path(QStringLiteral("Report")));
    QFile f(t.path(QStringLiteral("Report/bolums.frf")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<report><detail height=\"10\"/></report>");
    // Writes the buffered text to disk; otherwise loadTemplate could find an empty file.
    f.close();
    const QString found = templatePath(t.home(), QStringLiteral("BOLUMS.frf"));
    // The result has the spelling on disk, not the one asked for, so it also opens where file
    // names are case sensitive.
    EXPECT_EQ(found, t.path(QStringLiteral("Report/bolums.frf")));
    EXPECT_EQ(loadTemplate(found).detail.height, 10);
}

// Every template the program ships reads without a fault.
TEST(Template, ShippedTemplatesRead) {
    // The macro must be a string literal, because it is joined with the path at compile time.
    const QDir dir(QStringLiteral(TIRVELA_SOURCE_DIR "/home/Report"));
    const QStringList files = dir.entryList({QStringLiteral("*.frf")}, QDir::Files);
    // Without this check an empty or wrong folder would pass, as the loop would have nothing to
    // read.
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) EXPECT_NO_THROW(loadTemplate(dir.filePath(name))) << name.toStdString();
}

TEST(Template, TheHeadCountListPrintsNamesCountsAndTheirTotal) {
    const Report r = loadTemplate(QStringLiteral(TIRVELA_SOURCE_DIR "/home/Report/BOLUMS.frf"));
    DataSet counts({QStringLiteral("COUNT"), QStringLiteral("AD")});
    // Counts 1 to 80 give a total that is easy to work out: 80 * 81 / 2 = 3240.
    for (int i = 1; i <= 80; ++i) counts.addRow({std::int64_t(i), QStringLiteral("Bölüm %1").arg(i)});
    DataSets sets;
    sets.bind(QStringLiteral("PersonelSayisi"), counts);
    const PreparedReport p = prepare(r, sets, fixture::options());
    // The second page is read below, so the test has to stop here if there is none.
    ASSERT_EQ(p.pageCount(), 2);
    const QStringList first = p.texts(0);
    EXPECT_TRUE(first.contains(QStringLiteral("Bölüm 1")));
    EXPECT_TRUE(first.contains(QStringLiteral("Sayfa : 1 / 2")));
    const QStringList last = p.texts(1);
    EXPECT_TRUE(last.contains(QStringLiteral("Bölüm 80")));
    // The dot groups the thousands as in Turkish, the locale that fixture::options() sets.
    EXPECT_TRUE(last.contains(QStringLiteral("3.240")));  // 1 + 2 + ... + 80
    EXPECT_TRUE(last.contains(QStringLiteral("Sayfa : 2 / 2")));
}

// The example of Report/README reads and prints as it says.
TEST(Template, TheReadmeExamplePrints) {
    QFile f(QStringLiteral(TIRVELA_SOURCE_DIR "/home/Report/README"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString readme = QString::fromUtf8(f.readAll());
    // The search starts at the example's heading, so XML shown earlier in the README is not picked
    // up.
    const int start = int(readme.indexOf(QStringLiteral("    <?xml"), readme.indexOf(QStringLiteral("Örnek\n-----"))));
    // 9 is the length of "</report>", so the closing tag is part of the cut.
    const int end = int(readme.indexOf(QStringLiteral("</report>"), start)) + 9;
    ASSERT_GT(start, 0);
    QString example = readme.mid(start, end - start);
    // Takes the four blanks of README indentation off each line but the first, whose blanks go
    // with trimmed() below. They have to go, as an XML declaration may only stand at the very
    // start of the text.
    example.replace(QStringLiteral("\n    "), QStringLiteral("\n"));
    const Report r = parseTemplate(example.trimmed().toUtf8(), QStringLiteral("README"));
    DataSet d({QStringLiteral("PKNO"), QStringLiteral("AD"), QStringLiteral("SOYAD"), QStringLiteral("AD2"),
               QStringLiteral("MAAS")});
    d.addRow(
        {QStringLiteral("00001"), QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Muhasebe"), 1500.0});
    // A salary of 0 shows the blank case: its cell prints as a single space, but the row still
    // counts towards the 2 records.
    d.addRow({QStringLiteral("00002"), QStringLiteral("Can"), QStringLiteral("Ak"), QStringLiteral("Muhasebe"), 0.0});
    DataSets sets;
    sets.bind(QStringLiteral("Liste"), d);
    // The texts come in page order: column titles, group header, the rows, the totals and the page
    // footer. The total is 1500 + 0, printed as "1.500 ".
    EXPECT_EQ(prepare(r, sets, fixture::options()).texts(0),
              (QStringList{QStringLiteral("Kart No"), QStringLiteral("Adı Soyadı"), QStringLiteral("Maaşı"),
                           QStringLiteral("Bölüm : Muhasebe"), QStringLiteral("00001"), QStringLiteral("Ali Kaya"),
                           QStringLiteral("1.500,00"), QStringLiteral("00002"), QStringLiteral("Can Ak"),
                           QStringLiteral(" "), QStringLiteral("Listelenen Kayıt Sayısı : 2"), QStringLiteral("1.500 "),
                           QStringLiteral("Sayfa : 1")}));
}

}  // namespace
