// Whatever a transfer file holds, the run goes on: every bad line is rejected with
// its reason, blank lines are skipped, line endings and code pages do not matter.

#include "ImportFixture.h"

#include "terminal/TransferFile.h"

#include "app/core/Cp1254.h"

using namespace terminal;

namespace {

const QString D = QStringLiteral("05.03.2024");

class BadInputTest : public ImportFixture {
protected:
    // The base SetUp comes first, as addPerson needs the database it prepares. Card 00001 is the
    // only one these tests add, so its well-formed lines can be accepted, while altered card
    // numbers end as undefined.
    void SetUp() override {
        ImportFixture::SetUp();
        addPerson("00001");
    }
};

// Keeps the last values the import reported. lines starts at -1, so an import that never calls
// started differs from one that reports 0 lines; done holds the latest line number, not the number
// of calls.
class Progress : public ImportListener {
public:
    int lines = -1, done = 0;
    void started(int lineCount) override { lines = lineCount; }
    void lineDone(int n) override { done = n; }
};

// Each case wraps the same two passes, 08:00 and 17:00, in other bytes, so one set of expectations
// fits them all: two accepted lines, no rejected one and a single pair.
TEST_F(BadInputTest, EndingsAndCodePagesGiveTheSameImport) {
    const QByteArray a = line("00001", D, "08:00").toUtf8(), b = line("00001", D, "17:00").toUtf8();
    struct Case {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"LF", a + "\n" + b + "\n"},
        {"CRLF", a + "\r\n" + b + "\r\n"},
        {"no line break at the end", a + "\n" + b},
        {"Windows-1254 after the fields", a + " " + cp1254::encode(QStringLiteral("Giriş Kapısı")) + "\r\n" + b},
        {"UTF-8 after the fields", a + QStringLiteral(" Çıkış").toUtf8() + "\n" + b + "\n"},
        {"blank lines between", "\n   \n" + a + "\n\t\r\n" + b + "\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database and repeat the same passes, so both tables are emptied to
        // keep a case from meeting the rows of the one before.
        db().execute(QStringLiteral("delete from GIRCIK"));
        db().execute(QStringLiteral("delete from AKTARILANGECIS"));  // the passes kept as imported
        const ImportRun run = importFile(writeBytes(c.bytes));
        EXPECT_EQ(run.counts[Counter::Accepted], 2);
        EXPECT_EQ(run.counts.rejected(), 0) << reasons(run).join(", ").toStdString();
        EXPECT_EQ(pairs("00001"), QStringList({"05.03 08:00-05.03 17:00"}));
    }
}

// The file holds Windows-1254 bytes, yet the accepted line must equal the original text: decoded,
// with the words after the last field kept and the line break dropped.
TEST_F(BadInputTest, TheRawLineIsKeptInItsOwnLetters) {
    const QString turkish = line("00001", D, "08:00") + QStringLiteral(" Giriş Kapısı");
    const ImportRun run = importFile(writeBytes(cp1254::encode(turkish) + "\r\n"));
    ASSERT_EQ(run.accepted.size(), 1);
    EXPECT_EQ(run.accepted.front(), turkish);
}

TEST_F(BadInputTest, BadLinesAreRejectedWithTheirReason) {
    const QString longGarbage(100000, QLatin1Char('x'));
    // Ten lines, of which only the second and the last are good. The literal with \xff\xfe is
    // split because a hex escape would otherwise swallow the digits 001 after it, and the control
    // bytes need the explicit length 3 because a plain literal would end at the leading zero byte.
    const QByteArray bytes = longGarbage.toUtf8() + "\n" +                                // a very long line
                             (line("00001", D, "08:00") + longGarbage).toUtf8() + "\n" +  // fields first, then noise
                             QByteArray("0\t001 05.03.2024 09:00 1 001\n") +              // a tab in the card
                             QByteArray("00001 05.03.2024 0\t:00 1 001\n") +              // a tab in the time
                             QByteArray(
                                 "\xff\xfe"
                                 "001 05.03.2024 10:00 1 001\n") +           // bytes of no code page
                             QByteArray("00001 31.02.2024 11:00 1 001\n") +  // no such day
                             QByteArray("00001 05.03.2024 08:3a 1 001\n") +  // a letter for a digit
                             QByteArray("00001\n") +                         // cut short
                             QByteArray("\x00\x01\x02", 3) +
                             "\n" + line("00001", D, "17:00").toUtf8();
    Progress progress;
    ImportSettings settings{false, [] { return 5; }};
    settings.keepLines = true;
    const ImportRun run = importTransferFile(db(), profile(), writeBytes(bytes), settings, &progress);
    EXPECT_EQ(run.status, ImportRun::Completed);
    // The reasons come in file order, without the two good lines. A time is shown as hour field,
    // colon, minute field, so a line too short to reach them gives a bare ":". Bytes FF FE read as
    // Windows-1254 give "ÿş".
    const QStringList expected{
        "Geçersiz Saat|xx:xx",       "Tanımsız Kart|0\t001", "Geçersiz Saat|0\t:00", "Tanımsız Kart|ÿş001",
        "Geçersiz Tarih|31.02.2024", "Geçersiz Saat|08:3a",  "Geçersiz Saat|:",      "Geçersiz Saat|:"};
    EXPECT_EQ(reasons(run), expected);
    EXPECT_EQ(run.counts[Counter::Accepted], 2);
    // Five bad times and the one impossible date share this counter; with the two undefined cards
    // they make up the eight rejected lines.
    EXPECT_EQ(run.counts[Counter::InvalidDateTime], 6);
    EXPECT_EQ(run.counts[Counter::UndefinedCard], 2);
    EXPECT_EQ(pairs("00001"), QStringList({"05.03 08:00-05.03 17:00"}));
    EXPECT_EQ(progress.lines, 10);
    EXPECT_EQ(progress.done, 10);
    // The first rejected line was 100000 characters long; what the run keeps of it is bounded by
    // the reader's limit.
    EXPECT_LE(run.rejected.front().line.size(), TransferFileReader::kLineLimit);
}

// Columns count from 1, and the time begins at column 18 of the line. For " 8:30" the hour is the
// one character at 19 and the minutes are the two at 21, which gives the rejected "8:30".
TEST_F(BadInputTest, TimeFieldsOfOtherWidths) {
    struct Case {
        const char* name;
        int hourStart, hourCount, minuteStart, minuteCount;
        const char* text;
        const char* rejected;
    } cases[] = {
        {"one-character hour: 8:30", 19, 1, 21, 2, " 8:30", "Geçersiz Saat|8:30"},
        {"hour field over the whole time: 08.30", 18, 5, 21, 0, "08.30", "Geçersiz Saat|08.30:"},
        {"three-character minutes", 18, 2, 21, 3, "08:305", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SAATBIT and DAKIKABIT receive widths here, not end columns. A minute width of 0 leaves
        // the minute field empty, hence "08.30:" with nothing after the colon.
        db().execute(QStringLiteral("update SAAT set SAATBAS = ?, SAATBIT = ?, DAKIKABAS = ?, DAKIKABIT = ?"),
                     {c.hourStart, c.hourCount, c.minuteStart, c.minuteCount});
        db().execute(QStringLiteral("delete from GIRCIK"));
        db().execute(QStringLiteral("delete from AKTARILANGECIS"));  // the passes kept as imported
        const ImportRun run = import({QStringLiteral("00001 05.03.2024 %1 1 001").arg(QLatin1String(c.text))});
        // With no rejection the joined text is empty, which is what the three-character minutes
        // case expects.
        EXPECT_EQ(reasons(run).join(QString()), QString::fromUtf8(c.rejected));
    }
}

TEST_F(BadInputTest, BlankLinesAdvanceTheProgressOnly) {
    Progress progress;
    const ImportRun run = importTransferFile(db(), profile(), writeFile({"   ", line("00001", D, "08:00"), "\t", ""}),
                                             {false, [] { return 5; }}, &progress);
    EXPECT_EQ(run.counts[Counter::Accepted], 1);
    EXPECT_EQ(run.counts.rejected(), 0);
    // All four lines count for the progress, though only one holds a pass and the three blank ones
    // are neither accepted nor rejected.
    EXPECT_EQ(progress.lines, 4);
    EXPECT_EQ(progress.done, 4);
}

// Both a path that exists but is a folder and a path with nothing behind it must come back as a
// status in the result.
TEST_F(BadInputTest, AFileThatCannotBeOpenedImportsNothing) {
    const ImportRun run = importFile(t.path(QStringLiteral("Transfer")));  // a folder
    EXPECT_EQ(run.status, ImportRun::FileNotOpened);
    const ImportRun missing = importFile(t.path(QStringLiteral("Transfer/yok.txt")));
    EXPECT_EQ(missing.status, ImportRun::FileNotOpened);
}

TEST_F(BadInputTest, ExtremeDatesAndLongTerminalCodesDoNotStopTheRun) {
    // Widens the terminal code field to 20 characters, so that the whole long code of the third
    // line is read.
    db().execute(QStringLiteral("update SAAT set MKBIT = 20"));
    const ImportRun run = import({line("00001", "31.12.9999", "08:00"), line("00001", "01.01.0001", "08:00"),
                                  line("00001", D, "08:00", "1", "12345678901234567890")});
    EXPECT_EQ(run.status, ImportRun::Completed) << run.error.toStdString();
    EXPECT_EQ(run.counts[Counter::Accepted], 3);
    // Selecting by date picks the third pass out of the three stored. Its 20-character code is
    // kept as its first ten characters.
    auto row = db().selectOne(QStringLiteral("select MKOD from GIRCIK where GTARIH = ?"), {QDate(2024, 3, 5)});
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text("MKOD"), QStringLiteral("1234567890"));
}

}  // namespace
