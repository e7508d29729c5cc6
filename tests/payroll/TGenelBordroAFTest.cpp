/*
 * Operates the general payroll window as a user would and checks what goes in and out of it. The
 * layout comes from the options file when the window is constructed, so a test writes that file
 * first, then opens the window and clicks. Saving is checked in the file and again in a second
 * window, previews through a replaced showPreview callback, and the transfer through the path
 * handed to the desktop for opening. Two persons with March wages provide the data.
 */
#include "PayrollFixture.h"

#include "payroll/ui/TGenelBordroAF.h"

#include "tests/support/ui/WindowTest.h"

#include "app/core/IniFile.h"
#include "app/ui/widgets/DateEdit.h"
#include "app/ui/widgets/LookupBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

using namespace payrolltest;

namespace {

class TGenelBordroAFTest : public WindowTest {
protected:
    void SetUp() override {
        insertCode(db(), "BOLUM", 1, "Üretim");
        insertPerson(db(), {"00001", "Ali", "Kaya"});
        insertPerson(db(), {"00002", "Veli", "Ak"});
        insertWages(db(), "00001", {{"SAAT1", "170:30"}, {"UCRET1", 1000.0}, {"NCUCRET", 1000.0}});
        insertWages(db(), "00002", {{"SAAT1", "160:00"}, {"UCRET1", 900.0}, {"NCUCRET", 900.0}});
    }
    // Replaces the whole options file. QFile closes when the function returns, so the text is on
    // disk before a window reads it. A failed ASSERT leaves just this helper, not the calling
    // test.
    void writeOptions(const char* text) {
        QFile f(t.home().optionsFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // The wages belong to March, so a test that needs rows has to set these dates before it
    // clicks.
    void march(TGenelBordroAF& w) {
        w.fromDate->setDate(kFrom);
        w.toDate->setDate(kTo);
    }
};

TEST_F(TGenelBordroAFTest, OpensWithTheStoredLayoutAndSavesItBackUnderTheStoredKeyNames) {
    // The unusual spellings, such as Horizantal, Veritical, RigthMargin and SpecicalReport, are
    // the stored key names. Correcting them in the program would make existing layouts unreadable.
    writeOptions(
        "[GenelBordro]\nWidthUcret=60\nWidthKartNo=40\nS1=X\nU1=X\nSA0=1\nOdemeler6=1\nHorizantal=0\n"
        "Veritical=1\nRigthMargin=12\n[SpecicalReport]\nCount=1\nCaption1=Banka Listesi\nFileName1=banka.ini\n"
        "Default=1\n");
    TGenelBordroAF w(session);
    EXPECT_EQ(w.tabs->tabText(0), QStringLiteral("Filitreler"));
    EXPECT_EQ(w.tabs->tabText(1), QStringLiteral("Rapor Seçenekleri"));
    EXPECT_EQ(w.tabs->tabText(2), QStringLiteral("Kağıt Ayarları"));
    EXPECT_EQ(w.grid->rowCount(), 20);  // ten payroll fields and the ten fixed groups
    EXPECT_EQ(w.grid->item(0, 0)->text(), QStringLiteral("Normal Çalışma"));
    // The keys S1 and U1 fill columns 2 and 3 of the first row. No key was given for column 1, so
    // it stays empty.
    EXPECT_EQ(w.grid->item(0, 1)->text(), QString());
    EXPECT_EQ(w.grid->item(0, 2)->text(), QStringLiteral("X"));
    EXPECT_EQ(w.grid->item(0, 3)->text(), QStringLiteral("X"));
    EXPECT_EQ(w.fixedList->item(0)->checkState(), Qt::Checked);
    // The payment and fixed column keys count from 0, so Odemeler6 is item 6. The grid keys count
    // from 1: S1 is row 0.
    EXPECT_EQ(w.paymentList->item(6)->checkState(), Qt::Checked);
    EXPECT_EQ(w.widthEdits[5]->text().trimmed(), QStringLiteral("60"));
    EXPECT_TRUE(w.portrait->isChecked());
    EXPECT_EQ(w.rightMarginEdit->text().trimmed(), QStringLiteral("12"));
    // The list holds a built-in entry at index 0 plus the one stored report, which Default=1
    // selects.
    EXPECT_EQ(w.reportType->count(), 2);
    EXPECT_EQ(w.reportType->currentText(), QStringLiteral("Banka Listesi"));
    EXPECT_EQ(w.fromDate->date().day(), 1);

    // A click on a tick cell toggles its X; the name column does nothing.
    w.grid->cellClicked(10, 2);
    // This second click lands in column 0 and must leave the X just set in column 2 alone.
    w.grid->cellClicked(10, 0);
    EXPECT_EQ(w.grid->item(10, 2)->text(), QStringLiteral("X"));
    w.widthEdits[4]->setText(QStringLiteral("45"));
    w.landscape->setChecked(true);
    w.reportType->setCurrentIndex(0);
    w.saveButton->click();
    EXPECT_TRUE(takeShown().isEmpty());

    const IniFile ini(t.home().optionsFile());
    // Row 10 is stored under number 11, because the grid keys start at 1.
    EXPECT_EQ(ini.value("GenelBordro", "S11"), QStringLiteral("X"));
    EXPECT_EQ(ini.value("GenelBordro", "WidthSaat"), QStringLiteral("45"));
    EXPECT_EQ(ini.value("GenelBordro", "Horizantal"), QStringLiteral("1"));
    // Orientation is kept in two keys that have to be switched together, or the file would claim
    // both.
    EXPECT_EQ(ini.value("GenelBordro", "Veritical"), QStringLiteral("0"));
    // A value nobody edited has to survive the save unchanged.
    EXPECT_EQ(ini.value("GenelBordro", "RigthMargin"), QStringLiteral("12"));
    EXPECT_EQ(ini.value("SpecicalReport", "Default"), QStringLiteral("0"));
    // Going back to the standard report changes the default but must not drop the stored special
    // report.
    EXPECT_EQ(ini.value("SpecicalReport", "Caption1"), QStringLiteral("Banka Listesi"));

    TGenelBordroAF again(session);
    EXPECT_EQ(again.grid->item(10, 2)->text(), QStringLiteral("X"));
    EXPECT_EQ(again.widthEdits[4]->text().trimmed(), QStringLiteral("45"));
    // The edited width also has to reach the settings used to build the report, as a number.
    EXPECT_EQ(again.payroll().settings.widths.saat, 45);
    EXPECT_TRUE(again.landscape->isChecked());
}

TEST_F(TGenelBordroAFTest, APreviewRequestWhileOneIsBeingProducedBuildsNoSecondReport) {
    writeOptions("[GenelBordro]\nWidthUcret=60\nU1=X\nSA0=1\n");
    TGenelBordroAF w(session);
    march(w);
    int shown = 0;
    std::vector<report::Report> reports;
    // Runs while the first preview is still in progress. Without a guard in the window, the click
    // inside would call this function again and again.
    w.showPreview = [&](const report::Report& r, const report::DataSets& data) {
        ++shown;
        reports.push_back(r);
        EXPECT_EQ(data.find(payroll::kDataSetName)->rowCount(), 2);
        w.previewButton->click();  // the user clicks again while the preview is up
    };
    w.previewButton->click();
    // The nested click was ignored, so the callback ran once.
    EXPECT_EQ(shown, 1);
    w.departmentReport->setChecked(true);
    w.previewButton->click();  // once the first is done, a new request builds again
    // An ASSERT is needed because reports[1] is read below.
    ASSERT_EQ(shown, 2);
    EXPECT_TRUE(reports[0].groups.empty());
    EXPECT_TRUE(reports[0].summary.visible);
    // The report by department has one group and hides the overall summary, the reverse of the
    // plain report.
    ASSERT_EQ(reports[1].groups.size(), 1u);
    EXPECT_FALSE(reports[1].summary.visible);
    EXPECT_TRUE(takeShown().isEmpty());
}

TEST_F(TGenelBordroAFTest, TheTransferWritesTheWorkbookAndOpensIt) {
    writeOptions("[GenelBordro]\nWidthUcret=60\nS1=X\nU1=X\nSA0=1\nSA2=1\n");
    TGenelBordroAF w(session);
    march(w);
    w.transferButton->click();
    EXPECT_TRUE(takeShown().isEmpty());
    // The path to open is recorded by the test desktop, where it can be checked.
    ASSERT_EQ(desktop.opened.size(), 1u);
    EXPECT_TRUE(desktop.opened[0].endsWith(QLatin1String(".xlsx")));
    EXPECT_TRUE(QFile::exists(desktop.opened[0]));
}

// Renders the three tabs at the window's own size and at 1024 x 768, for looking at by eye. The
// check itself just requires that an image was produced.
TEST_F(TGenelBordroAFTest, Screenshots) {
    TGenelBordroAF w(session);
    for (const QSize size : {w.size(), QSize(1024, 768)}) {
        w.resize(size);
        for (int tab = 0; tab < 3; ++tab) {
            w.tabs->setCurrentIndex(tab);
            const QImage shot = w.grab().toImage();
            EXPECT_FALSE(shot.isNull());
            shot.save(QStringLiteral("/tmp/TGenelBordroAF-%1x%2-%3.png").arg(size.width()).arg(size.height()).arg(tab));
        }
    }
}

}  // namespace
