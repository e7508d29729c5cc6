// A whole press of "&Aktar": the run and what it leaves behind (the emptied file,
// the last import time, the log files, the activity log), and what a database
// error leaves as it was.

#include "ImportFixture.h"

#include "terminal/ImportLogs.h"
#include "terminal/TransferImport.h"

#include "app/core/ActivityLog.h"
#include "app/core/Settings.h"
#include "data/IndexStatistics.h"

#include <QFile>
#include <QRegularExpression>

using namespace terminal;

namespace {

// Each test writes a transfer file, sends it through press() and checks what the run leaves
// behind: the pairs in the database, the counts of the run and the files under the home folder.
// SetUp() registers the cards 00001 and 00002; a line with another card is how a test gets a
// rejection. The log paths are worked out for today, because a run files its blocks under the
// current date and not under the date D of the passes.
const QString D = QStringLiteral("05.03.2024");

class TransferImportTest : public ImportFixture {
protected:
    void SetUp() override {
        ImportFixture::SetUp();
        addPerson("00001");
        addPerson("00002");
    }
    // Writes into a list owned by the fixture, since the progress object lives for one press only;
    // the notes of several presses in a test add up.
    struct Notes : run::Progress {
        QStringList* notes;
        explicit Notes(QStringList* n) : notes(n) {}
        void note(const QString& line) override { *notes << line; }
    };
    // Supplies a fixed tolerance of 5 unless the test brings its own. It uses the fixture's
    // connection, so a trigger created through db() also acts on the run.
    ImportRun press(const QString& file, ImportOptions options = {}) {
        if (!options.tolerance) options.tolerance = [] { return 5; };
        Notes progress(&notes);
        return runTransferImport(t.home(), db(), QStringLiteral("ADMIN"), profile(), file, options, nullptr, progress);
    }
    // A file that cannot be opened reads as empty, just like an empty one. Where the difference
    // matters, the tests ask QFile::exists.
    static QByteArray read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString monthlyErrors() const { return monthlyRejectedFile(t.home(), QDate::currentDate()); }
    QString yearlyErrors() const { return yearlyRejectedFile(t.home(), QDate::currentDate()); }
    QString accepted() const { return monthlyAcceptedFile(t.home(), QDate::currentDate()); }
    std::vector<ActivityLog::Entry> activity() const { return ActivityLog::read(t.home(), QStringLiteral("ADMIN")); }

    QStringList notes;
};

TEST_F(TransferImportTest, ACompletedRunEmptiesTheFileAndWritesItsLogs) {
    // The middle card was not added in SetUp(), so one file gives both accepted and rejected
    // lines.
    const QString file = writeFile({line("00001", D, "08:00"), line("09999", D, "08:01"), line("00002", D, "08:02")});
    const ImportRun run = press(file);
    ASSERT_EQ(run.status, ImportRun::Completed);
    EXPECT_TRUE(notes.isEmpty()) << notes.join("\n").toStdString();

    // Both checks are needed: QFileInfo also gives size 0 for a file that is gone, and the file
    // has to stay in place.
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(QFileInfo(file).size(), 0);

    // This text has two spaces before the clock time, while the log header below has one.
    const QString loaded = Settings(t.home()).loadedDate();
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\d\\d \\S+ \\d{4} \\S+  \\d\\d:\\d\\d:\\d\\d$")).match(loaded).hasMatch())
        << loaded.toStdString();

    const QRegularExpression header(QStringLiteral("^\\*{33}  \\d\\d \\S+ \\d{4} \\S+ \\d\\d:\\d\\d:\\d\\d \\*{32}$"));
    // A rejected line goes, unchanged, under a header of its own into both the monthly and the
    // yearly file.
    for (const QString& log : {monthlyErrors(), yearlyErrors()}) {
        const QStringList lines = QString::fromUtf8(read(log)).split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 2) << log.toStdString();
        EXPECT_TRUE(header.match(lines[0]).hasMatch()) << lines[0].toStdString();
        EXPECT_EQ(lines[1], line("09999", D, "08:01"));
    }
    // mid(1) drops the header; the accepted lines keep the order of the file.
    const QStringList acceptedLines = QString::fromUtf8(read(accepted())).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(acceptedLines.mid(1), QStringList({line("00001", D, "08:00"), line("00002", D, "08:02")}));

    const auto entries = activity();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].code, 2);
    EXPECT_EQ(entries[0].message, QStringLiteral("Saatten Bilgi Aktarma. Aktarılan Kayıt : 2 Tanımsız Kart : 1 "
                                                 "Geçersiz Tarih ve Saat : 0 Kart Tekrarı : 0"));
}

TEST_F(TransferImportTest, TheSameFileTwiceAcceptsNothingTheSecondTime) {
    const QStringList lines{line("00001", D, "08:00"), line("00001", D, "17:00")};
    EXPECT_EQ(press(writeFile(lines)).counts[Counter::Accepted], 2);
    // The emptied file imports nothing; the same passes again are repeats.
    EXPECT_EQ(press(t.path(QStringLiteral("Transfer/hareket.txt"))).counts[Counter::Accepted], 0);
    // Writes the same two lines anew, so both meet the stored pair 08:00-17:00: 0 accepted, 2
    // repeats and still one pair.
    const ImportRun again = press(writeFile(lines));
    EXPECT_EQ(again.counts[Counter::Accepted], 0);
    EXPECT_EQ(again.counts[Counter::Repeat], 2);
    EXPECT_EQ(pairs("00001"), QStringList({"05.03 08:00-05.03 17:00"}));
    // Only the runs that accepted or rejected lines wrote blocks.
    EXPECT_EQ(QString::fromUtf8(read(accepted())).count(QStringLiteral("*********************************  ")), 1);
    // Repeats count as rejected lines, so the third press writes the only block here. The stars
    // that close a header are not followed by two spaces, so each header is counted once.
    EXPECT_EQ(QString::fromUtf8(read(monthlyErrors())).count(QStringLiteral("*********************************  ")), 1);
    // Every press is logged, the one over the emptied file included.
    EXPECT_EQ(activity().size(), 3u);
}

TEST_F(TransferImportTest, AFileThatCannotBeOpenedIsLoggedWithZeroCounts) {
    // A marker value shows that the setting was left alone and not merely empty.
    Settings(t.home()).setText(QStringLiteral("Transfer"), QStringLiteral("LoadedDate"), QStringLiteral("önceki"));
    // The path names the folder that holds the transfer file, which cannot be opened as a file.
    const ImportRun run = press(t.path(QStringLiteral("Transfer")));
    EXPECT_EQ(run.status, ImportRun::FileNotOpened);
    EXPECT_EQ(Settings(t.home()).loadedDate(), QStringLiteral("önceki"));
    ASSERT_EQ(activity().size(), 1u);
    EXPECT_TRUE(activity()[0].message.startsWith(QStringLiteral("Saatten Bilgi Aktarma. Aktarılan Kayıt : 0 ")));
}

// A database error ends the run at its line. What the lines before it stored stays;
// the file, the last import time and the logs stay as they were; a second run over
// the same file stores only what the first did not.
TEST_F(TransferImportTest, ADatabaseErrorLeavesTheRestForTheNextRun) {
    db().execute(QStringLiteral("create exception IMPORT_REFUSED 'refused'"));
    // 16:39 is 16 * 60 + 39 = 999 minutes, so the fourth line is refused when it would close the
    // open pair of 00002. Checking both columns makes this work for an entry as well as an exit.
    db().execute(
        QStringLiteral("create trigger GIRCIK_REFUSE for GIRCIK before insert or update as begin"
                       " if (new.GDAKIKA = 999 or new.CDAKIKA = 999) then exception IMPORT_REFUSED; end"));
    Settings(t.home()).setText(QStringLiteral("Transfer"), QStringLiteral("LoadedDate"), QStringLiteral("önceki"));
    const QStringList lines{line("00001", D, "08:00"), line("00001", D, "12:00"),
                            line("00002", D, "08:00"), line("00002", D, "16:39") /* 999: refused */,
                            line("00001", D, "17:00"), line("00002", D, "17:00")};
    const QString file = writeFile(lines);
    const QByteArray before = read(file);

    const ImportRun failed = press(file);
    EXPECT_EQ(failed.status, ImportRun::DatabaseError);
    EXPECT_TRUE(failed.error.contains(QStringLiteral("refused"))) << failed.error.toStdString();
    // The three lines before the refused one. The two 17:00 lines after it are acceptable but are
    // not reached.
    EXPECT_EQ(failed.counts[Counter::Accepted], 3);
    EXPECT_EQ(pairs("00001"), QStringList({"05.03 08:00-05.03 12:00"}));
    EXPECT_EQ(pairs("00002"), QStringList({"05.03 08:00-"}));
    EXPECT_EQ(read(file), before);
    EXPECT_EQ(Settings(t.home()).loadedDate(), QStringLiteral("önceki"));
    EXPECT_FALSE(QFile::exists(accepted()));
    EXPECT_FALSE(QFile::exists(monthlyErrors()));
    EXPECT_TRUE(activity().empty());

    db().execute(QStringLiteral("drop trigger GIRCIK_REFUSE"));
    const ImportRun rerun = press(file);
    EXPECT_EQ(rerun.status, ImportRun::Completed);
    // The 08:00, 12:00 and 08:00 of the first run are repeats now; 16:39 and both 17:00 lines are
    // new. 16:39 closes the pair left open, so each 17:00 starts a second pair.
    EXPECT_EQ(rerun.counts[Counter::Repeat], 3);
    EXPECT_EQ(rerun.counts[Counter::Accepted], 3);
    EXPECT_EQ(pairs("00001"), QStringList({"05.03 08:00-05.03 12:00", "05.03 17:00-"}));
    EXPECT_EQ(pairs("00002"), QStringList({"05.03 08:00-05.03 16:39", "05.03 17:00-"}));
    EXPECT_EQ(QFileInfo(file).size(), 0);
    // The single entry is the rerun's; the failed run added none.
    EXPECT_EQ(activity().size(), 1u);
}

// After an import of many passes into a young database the optimizer's statistics
// of the pairs' indexes count them; a small import leaves them alone.
TEST_F(TransferImportTest, AnImportOfManyPassesTakesTheIndexStatisticsAgain) {
    // The statistic is 1 divided by the number of distinct keys. -1 stands for an index that was
    // not found, so that it cannot pass for the 0.0 of an index not yet counted.
    auto statistic = [&] { return db::indexStatistic(db(), "GIRCIK_PKNO_GTARIH").value_or(-1); };
    import({line("00001", "04.03.2024", "08:00")});
    EXPECT_EQ(statistic(), 0.0);
    QStringList lines;
    for (int day = 0; day < 500; ++day) {
        // 500 days from 01.01.2021 end in May 2022, well before the pass of 04.03.2024, so no key
        // of card and date occurs twice.
        const QString date = QDate(2021, 1, 1).addDays(day).toString("dd.MM.yyyy");
        lines << line("00001", date, "08:00") << line("00002", date, "08:00");
    }
    const ImportRun run = import(lines);
    ASSERT_EQ(run.counts[Counter::Accepted], 1000) << reasons(run).join(", ").toStdString();
    // 2 * 500 passes and the earlier one make 1001 keys.
    EXPECT_NEAR(1 / statistic(), 1001, 5);
}

}  // namespace
