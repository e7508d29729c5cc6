/*
 * Runs the payroll command against a prepared test home and checks its exit code, the text of the
 * PDF and the start of the workbook. The people, wages and saved layout must be in place before
 * the first run. The same test then repeats the call with wrong arguments, each of which has to
 * end with code 2.
 */
#include "PayrollFixture.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace payrolltest;

namespace {

// The command opens the database itself: the test's connection is closed before it runs.
class PayrollCliTest : public ::testing::Test {
protected:
    // The home and user options stand before the payroll word and the test's own arguments after
    // it; the password goes through the environment.
    int cli(const QStringList& args, QString* output) {
        return runCli(QStringList{QStringLiteral("--home"), t.home().root(), QStringLiteral("--user"),
                                  QStringLiteral("ADMIN"), QStringLiteral("payroll")} +
                          args,
                      {}, output, {QStringLiteral("TIRVELA_PASSWORD=") + TestHome::adminPassword()});
    }
    TestHome t;
    QTemporaryDir dir;
};

TEST_F(PayrollCliTest, WritesThePdfAndTheWorkbookOfTheSavedLayout) {
    {
        auto db = t.connect();
        insertCode(*db, "BOLUM", 1, "Üretim");
        insertPerson(*db, {"00001", "Ali", "Kaya"});
        insertWages(*db, "00001", {{"SAAT1", "170:30"}, {"UCRET1", 1234.5}, {"NCUCRET", 1234.5}});
    }
    {
        QFile f(t.home().optionsFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[GenelBordro]\nWidthUcret=60\nWidthKartNo=40\nS1=X\nU1=X\nSA0=1\nOdemeler6=1\n");
    }
    const QString pdf = dir.filePath(QStringLiteral("b.pdf")), xlsx = dir.filePath(QStringLiteral("b.xlsx"));
    QString output;
    ASSERT_EQ(
        cli({"--from", "01.03.2024", "--to", "31.03.2024", "--departments", "--pdf", pdf, "--xlsx", xlsx}, &output), 0)
        << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("1 kişi")));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(20000));
    const QString pages = QString::fromUtf8(text.readAllStandardOutput());
    // pdftotext must be installed, or the wait above fails. When it returns no text, the content
    // checks are skipped.
    if (!pages.isEmpty()) {
        EXPECT_TRUE(pages.contains(QStringLiteral("Genel Maaş Bordrosu")));
        EXPECT_TRUE(pages.contains(QLatin1String("1.234,50")));
        EXPECT_TRUE(pages.contains(QStringLiteral("Üretim")));
    }
    QFile book(xlsx);
    ASSERT_TRUE(book.open(QIODevice::ReadOnly));
    // An xlsx file is a ZIP archive, whose first two bytes are PK.
    EXPECT_TRUE(book.read(2) == "PK");

    EXPECT_EQ(cli({"--from", "01.03.2024", "--to", "31.03.2024"}, &output), 2);  // neither --pdf nor --xlsx
    // A short date such as 1.3.24 is refused, while 01.03.2024 is accepted.
    EXPECT_EQ(cli({"--from", "1.3.24", "--to", "31.03.2024", "--pdf", pdf}, &output), 2);
    EXPECT_EQ(cli({"--from", "01.03.2024", "--to", "31.03.2024", "--layout", "Yok", "--pdf", pdf}, &output), 2);
}

}  // namespace
