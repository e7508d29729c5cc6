/*
 * Drives the salary raise window and the Logo transfer window through their widgets and checks
 * what reaches the database, the settings file, the activity log and the exported file. Each
 * fixture inserts its people first, and a test then builds the window on the shared session and
 * clicks its buttons. Messages go to a scripted desktop, where the tests read them back. The last
 * test runs the same export through the window and the command line and compares the bytes; the
 * settings saved by the window are what links the two.
 */
#include "PayrollFixture.h"

#include "payroll/ui/TMaasArtirF.h"
#include "payroll/ui/TTransferWinLogoF.h"

#include "tests/support/ui/WindowTest.h"

#include "app/core/ActivityLog.h"
#include "app/core/Cp1254.h"
#include "app/core/IniFile.h"
#include "app/core/Users.h"
#include "app/ui/widgets/DateEdit.h"
#include "app/ui/widgets/LookupBox.h"
#include "attendance/ui/CardNumberField.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

using namespace payrolltest;

namespace {

// Grabs the window at its current size and at 1024x768. The current size is read before the first
// resize, so the first picture shows the window as the test left it; afterwards the window stays
// at 1024x768. The size is part of the file name, which keeps the two pictures apart.
void screenshots(QWidget& w, const char* name) {
    for (const QSize size : {w.size(), QSize(1024, 768)}) {
        w.resize(size);
        const QImage shot = w.grab().toImage();
        EXPECT_FALSE(shot.isNull());
        shot.save(QStringLiteral("/tmp/%1-%2x%3.png").arg(QLatin1String(name)).arg(size.width()).arg(size.height()));
    }
}

class TMaasArtirFTest : public WindowTest {
protected:
    // Two people in two departments, so a raise limited to one department must leave the other
    // salary alone.
    void SetUp() override {
        db().execute(QStringLiteral("insert into GRUP (KOD, AD, TSAAT) values (1, 'Gündüz', 13500)"));
        insertCode(db(), "BOLUM", 1, "Üretim");
        insertCode(db(), "BOLUM", 2, "Ambar");
        insertPerson(db(), {"00001", "Ali", "Kaya", 1, QDate(2020, 1, 1), {}, {}, {}, 10000.0, 1});
        insertPerson(db(), {"00002", "Veli", "Ak", 2, QDate(2020, 1, 1), {}, {}, {}, 5000.0, 1});
    }
    double salary(const char* card) {
        return db().selectOne(QStringLiteral("select MAAS from KIMLIK where PKNO = ?"), {card})->at(0).toDouble();
    }
};

TEST_F(TMaasArtirFTest, ATenPercentRaiseOfADepartmentIsAppliedInOneStepAndPreviewed) {
    TMaasArtirF w(session);
    EXPECT_EQ(w.percentEdit->text(), QStringLiteral("000"));
    EXPECT_FALSE(w.hiredBefore->isChecked());
    w.departmentBox->setCurrentText(QStringLiteral("Üretim"));
    // The field holds three digits, so 010 means 10 percent.
    w.percentEdit->setText(QStringLiteral("010"));

    int previews = 0;
    // Takes the place of the real preview, so the test can look at the report and its data. A
    // failed ASSERT in here leaves just the lambda; the count below shows that the preview was
    // called.
    w.showPreview = [&](const report::Report& r, const report::DataSets& data) {
        ++previews;
        EXPECT_EQ(r.title, QStringLiteral("Personel Maaş Zamları"));
        const auto rows = data.find(payroll::raise::kPreviewData);
        ASSERT_EQ(rows->rowCount(), 1);
        // 10000 + 10 % = 11000. The single row is the one person in the chosen department.
        EXPECT_DOUBLE_EQ(rows->value(0, rows->columnIndex(QStringLiteral("YENIMAAS"))).toDouble(), 11000);
    };
    w.previewButton->click();
    EXPECT_EQ(previews, 1);
    EXPECT_DOUBLE_EQ(salary("00001"), 10000);  // the preview changes nothing

    w.raiseButton->click();
    EXPECT_EQ(takeShown(), QStringList{"Personel Maaş Zammı | Personel maaş zamları başarıyla tamamlandı..!"});
    EXPECT_DOUBLE_EQ(salary("00001"), 11000);
    EXPECT_DOUBLE_EQ(salary("00002"), 5000);
    EXPECT_FALSE(w.progress->isVisible());
    const auto log = ActivityLog::read(t.home(), QStringLiteral("ADMIN"));
    ASSERT_FALSE(log.empty());
    // The log entry gives the rate as a plain 10 and counts one person, the one whose salary
    // changed.
    EXPECT_EQ(log.back().message, QStringLiteral("Maaş Zammı. Zam Oranı : % 10 Personel Sayısı : 1"));
    screenshots(w, "TMaasArtirF");
}

TEST_F(TMaasArtirFTest, AUserWithoutTheRightChangesNothing) {
    db().execute(QStringLiteral("insert into KULLANICI (KAD, PERBILGI) values ('AYSE', 0)"));
    // The user is switched before the window is built and has PERBILGI 0, so the raise must be
    // refused with one message and 50 percent must not reach any salary.
    session.setUser(QStringLiteral("AYSE"));
    TMaasArtirF w(session);
    w.percentEdit->setText(QStringLiteral("050"));
    w.raiseButton->click();
    const QStringList shown = takeShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(Users::kRefusalTitle)) << shown[0].toStdString();
    EXPECT_DOUBLE_EQ(salary("00001"), 10000);
}

class TTransferWinLogoFTest : public WindowTest {
protected:
    void SetUp() override {
        insertPerson(db(), {"00100", "Ali", "Kaya", 1, QDate(2020, 1, 1), {}, "12", "001002003"});
        insertWages(db(), "00100", {{"NCGUN", 22}, {"GUN1", 22}, {"SAAT1", "170:30"}});
    }
    QTemporaryDir dir;
};

TEST_F(TTransferWinLogoFTest, TicksCodesAndTheFileAreSavedAndTheExportWritesTheFile) {
    const QString file = dir.filePath(QStringLiteral("Mart"));
    {
        // The first window lives in its own block, so it is gone before the file is read and a
        // second window has to load the saved values.
        TTransferWinLogoF w(session);
        EXPECT_EQ(w.grid->rowCount(), 14);
        EXPECT_EQ(w.grid->item(13, 0)->text(), QStringLiteral("Erken Çıkma"));
        EXPECT_TRUE(w.decimalFormat->isChecked());
        EXPECT_EQ(w.formatEdit->text(), QStringLiteral("0.##"));
        // The answer for the file dialog is queued before the click that asks for it. It has no
        // extension, so the field must show .ltx added.
        desktop.fileNames.push_back(file);
        w.fileButton->click();
        EXPECT_EQ(w.fileEdit->text(), file + QStringLiteral(".ltx"));
        // The signal is raised directly in place of a mouse click. Columns 1 and 2 hold the ticks
        // and column 3 the code.
        w.grid->cellClicked(0, 1);
        w.grid->cellClicked(0, 2);
        w.grid->cellClicked(0, 3);  // "Kod" is typed, not ticked
        EXPECT_EQ(w.grid->item(0, 3)->text(), QString());
        w.grid->item(0, 3)->setText(QStringLiteral("N1"));
        EXPECT_FALSE(w.grid->item(0, 0)->flags() & Qt::ItemIsEditable);
        EXPECT_TRUE(w.grid->item(0, 3)->flags() & Qt::ItemIsEditable);
        w.saveButton->click();
        EXPECT_TRUE(takeShown().isEmpty());
        screenshots(w, "TTransferWinLogoF");
    }
    const IniFile ini(t.home().path(QStringLiteral("Transfer/LogoWin.ini")));
    // Grid row 0 is stored under key number 1, because the keys count the header row.
    EXPECT_EQ(ini.value("Screen", "BKod1"), QStringLiteral("N1"));
    EXPECT_EQ(ini.value("Screen", "BGun1"), QStringLiteral("X"));
    EXPECT_EQ(ini.value("Screen", "FileName"), file + QStringLiteral(".ltx"));

    TTransferWinLogoF w(session);
    EXPECT_EQ(w.grid->item(0, 3)->text(), QStringLiteral("N1"));
    EXPECT_EQ(w.grid->item(0, 2)->text(), QStringLiteral("X"));
    w.fromDate->setDate(kFrom);
    w.toDate->setDate(kTo);
    // The file name, ticks and code come from the saved settings; the dates are set by hand. The
    // format was left at decimal, so 170:30 is written as 170,5.
    w.exportButton->click();
    EXPECT_TRUE(takeShown().isEmpty());
    QFile out(file + QStringLiteral(".ltx"));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    const QByteArray bytes = out.readAll();
    EXPECT_TRUE(bytes.startsWith("#Logo Data Transfer File#\r\n#Type PUANTAJ.DEF#\r\n\r\n@1  003    002    12"));
    EXPECT_TRUE(bytes.contains("@2  1      22                   170,5                                     N1    \r\n"));
}

TEST_F(TTransferWinLogoFTest, AnUnwritableFileIsReported) {
    TTransferWinLogoF w(session);
    // The folder does not exist, so the file cannot be opened for writing and the window has to
    // show an error.
    w.fileEdit->setText(QStringLiteral("/nonexistent-folder/x.ltx"));
    w.exportButton->click();
    EXPECT_EQ(desktop.lastTitle(), QStringLiteral("Dosya Hatası"));
}

// The command line opens the database itself: every connection of the window is
// closed before it runs.
TEST(LogoCliTest, TheCommandLineWritesTheSameBytesAsTheWindow) {
    TestHome t;
    {
        auto db = t.connect();
        insertPerson(*db, {"00100", "Ali", "Kaya", 1, QDate(2020, 1, 1), {}, "12", "001002003"});
        insertWages(*db, "00100", {{"NCGUN", 22}, {"GUN1", 22}, {"SAAT1", "170:30"}});
    }
    QTemporaryDir dir;
    const QString viaWindow = dir.filePath(QStringLiteral("window.ltx"));
    {
        ScriptedDesktop desktop;
        Session session(t.home());
        session.setConnection(t.connect());
        session.setUser(QStringLiteral("ADMIN"));
        TTransferWinLogoF w(session);
        w.fileEdit->setText(viaWindow);
        w.grid->cellClicked(0, 1);
        w.grid->cellClicked(0, 2);
        // Row 10 is ticked but gets no code, for the check on a blank code at the end.
        w.grid->cellClicked(10, 1);
        w.grid->item(0, 3)->setText(QStringLiteral("N1"));
        w.clockFormat->setChecked(true);
        // Saving is what passes the ticks, the code and the clock format on to the command, which
        // is given just the dates and the target file.
        w.saveButton->click();
        w.fromDate->setDate(kFrom);
        w.toDate->setDate(kTo);
        w.exportButton->click();
        EXPECT_TRUE(desktop.shown.empty());
    }
    const QString viaCli = dir.filePath(QStringLiteral("cli.ltx"));
    QString output;
    const int rc = runCli({QStringLiteral("--home"), t.home().root(), QStringLiteral("--user"), QStringLiteral("ADMIN"),
                           QStringLiteral("logo-export"), QStringLiteral("--from"), QStringLiteral("01.03.2024"),
                           QStringLiteral("--to"), QStringLiteral("31.03.2024"), QStringLiteral("--file"), viaCli},
                          {}, &output, {QStringLiteral("TIRVELA_PASSWORD=") + TestHome::adminPassword()});
    ASSERT_EQ(rc, 0) << output.toStdString();
    QFile a(viaWindow), b(viaCli);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    const QByteArray bytes = a.readAll();
    // Both files come from the same wages and settings, so a difference would mean that the two
    // ways into the export have drifted apart.
    EXPECT_EQ(bytes, b.readAll());
    EXPECT_TRUE(bytes.contains("170:30"));
    // A ticked row without a code still gets its line, with the code field left blank. A row with
    // a code but no tick gets none.
    EXPECT_TRUE(bytes.contains("@2  1      0                    0                                               \r\n"));
}

}  // namespace
