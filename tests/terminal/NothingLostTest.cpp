// Nothing lost, nothing stored twice: a pass imported before is a repeat whatever
// the rounding made of it; a run over a file an earlier run imported in part ends
// as one whole run would; lines the terminal appends during a run, lines with
// foreign characters or odd line endings, and the file's own bytes are never lost.

#include "ImportFixture.h"

#include "terminal/ImportLogs.h"
#include "terminal/Terminex.h"
#include "terminal/TransferFile.h"
#include "terminal/TransferImport.h"

#include "app/core/Cp1254.h"
#include "app/core/Settings.h"
#include "data/RunLock.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

using namespace terminal;

namespace {

// Two days in a row, in the date form of the profile's lines.
const QString D1 = QStringLiteral("05.03.2024"), D2 = QStringLiteral("06.03.2024");

QByteArray readAll(const QString& path) {
    QFile f(path);
    // A file that cannot be opened reads the same as an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class NothingLostTest : public ImportFixture {
protected:
    void SetUp() override {
        // The base comes first: it stores the group that addPerson refers to.
        ImportFixture::SetUp();
        addPerson("00001");
        addPerson("00002");
    }
    // Everything the import writes, in the order written.
    QStringList snapshot() {
        // SIRA is part of the text, so two snapshots match only if the rows were also numbered
        // alike. Comparing them across reset() relies on the numbering starting over once the
        // tables are empty.
        QStringList out;
        for (const db::Row& r : db().select(QStringLiteral("select * from GIRCIK order by SIRA")))
            out << QStringList{r.text("SIRA"),   r.text("PKNO"),  r.text("GTARIH"), r.text("GSAAT"),
                               r.text("CTARIH"), r.text("CSAAT"), r.text("MKOD"),   r.text("BOLUM")}
                       .join(QLatin1Char('|'));
        for (const db::Row& r : db().select(QStringLiteral("select * from OZELIZIN order by SIRA")))
            out << QStringList{r.text("SIRA"),    r.text("PKNO"),    r.text("TARIH"),
                               r.text("BASSAAT"), r.text("BITSAAT"), r.text("SURESAAT")}
                       .join(QLatin1Char('|'));
        return out;
    }
    void reset() {
        // AKTARILANGECIS holds the passes already imported. Left filled, it would turn the next
        // round's passes into repeats although their pairs are gone.
        for (const char* table : {"GIRCIK", "OZELIZIN", "AKTARILANGECIS"})
            db().execute(QStringLiteral("delete from %1").arg(QLatin1String(table)));
    }
    int keptPasses() { return db().selectOne(QStringLiteral("select count(*) N from AKTARILANGECIS"))->integer("N"); }
};

// The exit 17:06 is stored as 17:00; read again it found its pair closed, was taken
// as an entry and opened a new pair.
TEST_F(NothingLostTest, TheSameFileTwiceStoresNothingNew) {
    // The exits 17:06, 17:10 and 17:14 lie inside the range of the rounding rule, the last one on
    // its upper bound.
    const QStringList lines{line("00001", D1, "08:03"), line("00001", D1, "17:06", "2"),
                            line("00002", D1, "08:01"), line("00002", D1, "17:10", "2"),
                            line("00001", D2, "07:58"), line("00001", D2, "17:14", "2")};
    for (bool keyDirection : {false, true})
        for (bool rounding : {false, true}) {
            SCOPED_TRACE(std::string(keyDirection ? "key" : "inferred") + (rounding ? ", rounding" : ""));
            reset();
            // reset() does not touch the rules. Without this line the key direction round without
            // rounding would still run with the rule added before it.
            db().execute(QStringLiteral("delete from SAATYUV"));
            if (rounding) addRule("17:00", "17:14", "17:00", "17:01", "C");
            const ImportRun first = import(lines, keyDirection);
            EXPECT_EQ(first.counts[Counter::Accepted], 6);
            const QStringList once = snapshot();
            const ImportRun second = import(lines, keyDirection);
            EXPECT_EQ(second.counts[Counter::Accepted], 0);
            // The repeats are counted one for one: six lines, six repeats, whether or not the
            // stored exits were rounded.
            EXPECT_EQ(second.counts[Counter::Repeat], 6);
            EXPECT_EQ(snapshot(), once);
            EXPECT_EQ(keptPasses(), 6);
        }
}

// A file that goes back to a day the run has read past: its passes are still found.
TEST_F(NothingLostTest, APassOfADayLeftBehindIsStillARepeat) {
    // With this rule the exit read as 17:06 is stored as 17:00, so the pair alone no longer tells
    // that 17:06 was imported.
    addRule("17:00", "17:14", "17:00", "17:01", "C");
    QStringList lines{line("00001", D1, "08:03"), line("00001", D1, "17:06", "2")};
    // Gives 20 days from 20 March on, each with an entry at 08:00 and an exit at 17:00: i / 2
    // picks the day, i % 2 the pass.
    for (int i = 0; i < 40; ++i)  // enough for batches of kept passes to be written
        lines << line("00001", QDate(2024, 3, 20).addDays(i / 2).toString("dd.MM.yyyy"), i % 2 ? "17:00" : "08:00",
                      i % 2 ? "2" : "1");
    // Back to the first day, exit before entry, so neither the date nor the order of the lines
    // helps to find them.
    lines << line("00001", D1, "17:06", "2") << line("00001", D1, "08:03");
    const ImportRun run = import(lines);
    // The reason names the time as read, 17:06, while the stored pair shows the rounded 17:00.
    EXPECT_EQ(reasons(run), QStringList({"Kart Tekrarı|17:06", "Kart Tekrarı|08:03"}));
    EXPECT_EQ(pairs("00001").first(), QStringLiteral("05.03 08:03-05.03 17:00"));
    // One pair of the first day and 20 of the days after it; a missed repeat would add another.
    EXPECT_EQ(pairs("00001").size(), 21);
}

// A run that died after a commit leaves the first lines stored; the run after it
// reads them as repeats and goes on as the dead run would have: the pass cards and
// leave cards after a repeated pass still belong to its person.
TEST_F(NothingLostTest, ARunOverAPartlyImportedFileEndsAsOneWholeRun) {
    addRule("17:00", "17:14", "17:00", "17:01", "C");
    addDepartmentCard("90001", 7);
    addLeaveCard("90002", "S", 60);
    // A 9xxxx card acts on the person whose pass stands before it. The list puts such cards after
    // an entry, after a mid-day exit and after another person's line, so that many cuts fall
    // between a person and the card that belongs to him.
    const QStringList lines{line("00001", D1, "08:03"),      line("90001", D1, "08:03"),
                            line("00002", D1, "08:05"),      line("00002", D1, "08:05") /* repeat */,
                            line("00001", D1, "12:00", "2"), line("90002", D1, "12:00", "2"),
                            line("00001", D1, "17:06", "2"), line("00002", D1, "17:09", "2"),
                            line("90001", D1, "17:09"),      line("00001", D2, "08:00"),
                            line("90001", D2, "08:00"),      line("00001", D2, "17:02", "2")};
    for (bool keyDirection : {false, true}) {
        SCOPED_TRACE(keyDirection ? "key direction" : "inferred direction");
        reset();
        // The whole run over empty tables sets what each cut run has to reach.
        const ImportRun whole = import(lines, keyDirection);
        const QStringList expected = snapshot();
        // Guards the comparison: if most of the 12 lines were rejected, the snapshots could match
        // without showing much.
        ASSERT_GT(whole.counts[Counter::Accepted], 8) << reasons(whole).join(", ").toStdString();
        // The first run stops after k lines, from 1 to 11. With k = 1 it ends between the entry of
        // 00001 and department card 90001; the second run reads the entry as a repeat and must
        // still give the card to 00001.
        for (int k = 1; k < lines.size(); ++k) {
            SCOPED_TRACE(k);
            reset();
            import(lines.mid(0, k), keyDirection);
            const ImportRun rest = import(lines, keyDirection);
            EXPECT_EQ(snapshot(), expected);
            // Only the sum can be compared: a pass the first run stored moves from accepted to
            // repeat in the second.
            EXPECT_EQ(rest.counts[Counter::Accepted] + rest.counts[Counter::Repeat],
                      whole.counts[Counter::Accepted] + whole.counts[Counter::Repeat]);
        }
    }
}

// The time text of 99:99 wraps at 100 hours; the repeat check compares minutes.
TEST_F(NothingLostTest, OneLineAThousandTimesStoresOnePair) {
    // 99:99 is 99 * 60 + 99 = 6039 minutes, or 100 hours 39 minutes, more than two hour digits can
    // show.
    const ImportRun run = import(QStringList(1000, line("00001", D1, "99:99")));
    EXPECT_EQ(run.counts[Counter::Accepted], 1);
    EXPECT_EQ(run.counts[Counter::Repeat], 999);
    EXPECT_EQ(pairs("00001").size(), 1);
}

TEST_F(NothingLostTest, ALineWithACharacterOutsideWindows1254IsRejectedAndTheRunGoesOn) {
    // The value is the code point the rejection has to name; byte 0x81 cannot be decoded and is
    // reported as the replacement character U+FFFD. Its literal is split in two because a hex
    // escape takes in every hex digit after it, the "1" included.
    struct Case {
        const char* name;
        QByteArray bytes;  // the line's terminal field
        const char* value;
    } cases[] = {
        {"emoji", QString::fromUtf8("0\xF0\x9F\x98\x80").toUtf8(), "U+1F600"},
        {"Cyrillic", QString::fromUtf8("Ж01").toUtf8(), "U+0416"},
        {"right-to-left override", QString(QChar(0x202E)).toUtf8() + "01", "U+202E"},
        {"byte 0x81",
         QByteArray("0\x81"
                    "1"),
         "U+FFFD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        // The placeholder is swapped after the conversion to UTF-8, so a byte that is not valid
        // UTF-8 reaches the file unchanged.
        const QByteArray bad = line("00001", D1, "08:00", "1", "XXX").toUtf8().replace("XXX", c.bytes);
        // The bad line stands between the entry and the exit of 00002. That pair is closed only if
        // the run goes on past it.
        const QString file = writeBytes(line("00002", D1, "08:00").toUtf8() + "\n" + bad + "\n" +
                                        line("00002", D1, "17:00", "2").toUtf8() + "\n");
        const ImportRun run = importFile(file);
        EXPECT_EQ(run.status, ImportRun::Completed) << run.error.toStdString();
        EXPECT_EQ(reasons(run), QStringList{QStringLiteral("Geçersiz Karakter|") + QLatin1String(c.value)});
        EXPECT_EQ(pairs("00002"), QStringList({"05.03 08:00-05.03 17:00"}));
        EXPECT_TRUE(pairs("00001").isEmpty());
    }
}

TEST_F(NothingLostTest, CrLfAndCrAloneEndALine) {
    QStringList lines;
    // Two cards on 100 days, one pass per card and day, so no line can be a repeat of another.
    for (int i = 0; i < 200; ++i)
        lines << line(i % 2 ? "00001" : "00002", QDate(2024, 3, 1).addDays(i / 2).toString("dd.MM.yyyy"), "08:00");
    for (const QByteArray& eol : {QByteArray("\r"), QByteArray("\r\n"), QByteArray("\n"), QByteArray("mixed")}) {
        SCOPED_TRACE(eol.toStdString());
        reset();
        QByteArray bytes;
        const QByteArray cycle[] = {"\r", "\n", "\r\n"};
        for (int i = 0; i < lines.size(); ++i) bytes += lines[i].toUtf8() + (eol == "mixed" ? cycle[i % 3] : eol);
        const ImportRun run = importFile(writeBytes(bytes));
        EXPECT_EQ(run.counts[Counter::Accepted], 200) << reasons(run).mid(0, 3).join(", ").toStdString();
        EXPECT_EQ(run.counts.rejected(), 0);
    }
    // A CR LF whose two halves fall into different reads is one line break.
    QByteArray big;
    while (big.size() < (1 << 16) - 1) big += "x";
    big.chop(big.size() - ((1 << 16) - 1));
    // "a\n" and the filler without its first two bytes make 65,535 bytes. The CR is then the last
    // byte of the first 64 KiB and the LF the first byte after it.
    const QString file = writeBytes(QByteArray("a\n") + big.mid(2) + "\r\nb\r\n");
    TransferFileReader reader(file);
    ASSERT_TRUE(reader.open());
    QStringList read;
    while (auto l = reader.next()) read << l->left(1);
    // Taking the LF for a second line break would put an empty text between "x" and "b".
    EXPECT_EQ(read, QStringList({"a", "x", "b"}));
}

// Sorting by [Order] writes the sorted lines beside the file and renames them into
// place: the file's old contents are never truncated in place.
TEST_F(NothingLostTest, TheSortedFileIsRenamedIntoPlace) {
    // Written with CR and in the wrong order, so both the sorting and the LF endings of the result
    // can be seen.
    const QString file = writeFile({line("00001", D1, "17:00"), line("00001", D1, "08:00")}, "\r");
    const QString link = file + QStringLiteral(".link");
    // The hard link is a second name for the same file on disk. A rename gives only the first name
    // new contents, while writing in place would change what the link shows as well.
    ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(link).constData()), 0);
    const QByteArray before = readAll(file);
    // Pairs of start and length, as in the profile but with the year first: 13/4, 10/2, 7/2, 18/2,
    // 21/2. Compared in that order, the lines come out by time.
    terminex::OrderColumns columns{13, 4, 10, 2, 7, 2, 18, 2, 21, 2, 1, 0};
    QStringList notes;
    terminex::pOrders(file, columns, [&](const QString& n) { notes << n; });
    EXPECT_TRUE(notes.isEmpty()) << notes.join("\n").toStdString();
    EXPECT_EQ(readAll(file), (line("00001", D1, "08:00") + "\n" + line("00001", D1, "17:00") + "\n").toUtf8());
    EXPECT_EQ(readAll(link), before) << "the old file was written over in place";
}

// Runs the import through runTransferImport, with the steps around the reading: the lock, the
// archive copy, the emptying of the file and the outcome told to the user. The import() of the
// fixture calls the engine directly.
class PressTest : public NothingLostTest {
protected:
    // Stands in for the user's side of a run. It keeps the notes and asks for a stop once the
    // count last reported through done() reaches stopAfter; a negative stopAfter never stops.
    struct Progress : run::Progress {
        QStringList notes;
        int stopAfter = -1;  // lines
        int lines = 0;
        void note(const QString& line) override { notes << line; }
        void done(int count) override { lines = count; }
        bool stopRequested() override { return stopAfter >= 0 && lines >= stopAfter; }
    };
    ImportRun press(const QString& file, ImportOptions options = {}, ImportListener* listener = nullptr) {
        // Tests that do not care about the tolerance get 5 minutes, the default of importFile. The
        // options are taken by value, so the caller's own stay as they were.
        if (!options.tolerance) options.tolerance = [] { return 5; };
        return runTransferImport(t.home(), db(), QStringLiteral("ADMIN"), profile(), file, options, listener, progress);
    }
    // Sorted by name, and empty if the folder does not exist yet.
    QStringList archived() { return QDir(archiveFolder(t.home())).entryList(QDir::Files); }
    // One object serves each press() of a test, so notes pile up and the last line count stays
    // until the next run reports its own.
    Progress progress;
};

// Whatever the terminal writes to the file while the run reads it is there for the
// next run.
TEST_F(PressTest, LinesAppendedDuringTheRunStayForTheNextRun) {
    // Writes to the file from inside the run, after each accepted pass, as a terminal would while
    // the import is reading.
    struct Appender : ImportListener {
        QString file;
        QStringList added;
        void accepted(const QString&, const ImportCounts& counts) override {
            // The hour follows from the count, 11:00 for a count of 1 and 16:00 for 2. The
            // appended passes are therefore hours apart, and on another day than the lines being
            // read, so the next run can accept each of them.
            const QString l = line(
                "00002", D2, QStringLiteral("%1:00").arg(6 + 5 * counts[Counter::Accepted], 2, 10, QLatin1Char('0')));
            // The file object lives for one call only, so the line is on disk before the run goes
            // on.
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Append));
            f.write(l.toUtf8() + "\r\n");
            added << l;
        }
    } appender;
    appender.file =
        writeFile({line("00001", D1, "08:00"), line("00001", D1, "17:00", "2"), line("00002", D1, "08:00")}, "\r\n");
    const ImportRun run = press(appender.file, {}, &appender);
    EXPECT_TRUE(run.outcome.completed()) << run.outcome.message.toStdString();
    EXPECT_EQ(run.counts[Counter::Accepted], 3);
    // Only the part that was read is taken away; the appended lines remain byte for byte, in the
    // order they were added.
    EXPECT_EQ(QString::fromUtf8(readAll(appender.file)), appender.added.join("\r\n") + "\r\n");
    EXPECT_TRUE(pairs("00002").size() == 1) << "the appended lines were not read";

    // Without the listener nothing is appended, so this run accepts the three waiting lines and
    // leaves the file empty.
    const ImportRun next = press(appender.file);
    EXPECT_EQ(next.counts[Counter::Accepted], 3);
    EXPECT_EQ(readAll(appender.file), QByteArray());
}

TEST_F(PressTest, WhatWasReadIsArchivedBeforeTheFileIsEmptied) {
    // Card 09999 is unknown. Its rejected line has to be in the archive copy too, as the bytes are
    // compared whole.
    const QString file = writeFile({line("00001", D1, "08:00"), line("09999", D1, "08:01")});
    const QByteArray bytes = readAll(file);
    ASSERT_TRUE(press(file).outcome.completed());
    ASSERT_EQ(archived().size(), 1);
    EXPECT_TRUE(archived()[0].startsWith(QStringLiteral("hareket-") + QDate::currentDate().toString("yyyyMMdd")))
        << archived()[0].toStdString();
    EXPECT_TRUE(archived()[0].endsWith(QStringLiteral(".txt")));
    EXPECT_EQ(readAll(archiveFolder(t.home()) + "/" + archived()[0]), bytes);
    EXPECT_EQ(readAll(file), QByteArray());
    writeFile({line("00001", D1, "17:00")});
    ASSERT_TRUE(press(file).outcome.completed());
    EXPECT_EQ(archived().size(), 2) << "a second run in the same second keeps the first copy";
}

// A file of which no line could be used (the wrong profile, say) is emptied only
// when the user says so; a file of repeats only is safe to empty.
TEST_F(PressTest, AFileOfRejectedLinesIsEmptiedOnlyWhenConfirmed) {
    // Neither card is on record, so the run has nothing to accept and no repeat either.
    const QStringList lines{line("09998", D1, "08:00"), line("09999", D1, "8:01")};
    const QString file = writeFile(lines);
    const QByteArray bytes = readAll(file);
    // Counts the questions of both callbacks; the later checks show when none was asked.
    int asked = 0;
    ImportOptions no;
    no.confirmEmptying = [&] {
        ++asked;
        return false;
    };
    const ImportRun kept = press(file, no);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(kept.outcome.kind, run::Outcome::Refused);
    EXPECT_EQ(kept.outcome.message, importText::kNotEmptied);
    EXPECT_EQ(readAll(file), bytes);
    // A refusal leaves no traces: no last import time and no monthly file of rejected lines, so
    // the same file can be imported again.
    EXPECT_TRUE(Settings(t.home()).loadedDate().isEmpty());
    EXPECT_FALSE(QFile::exists(monthlyRejectedFile(t.home(), QDate::currentDate())));

    ImportOptions yes;
    yes.confirmEmptying = [&] {
        ++asked;
        return true;
    };
    EXPECT_TRUE(press(file, yes).outcome.completed());
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(readAll(file), QByteArray());

    // An accepted pass is reason enough to empty the file, so this run needs no confirmEmptying.
    // It also makes the next one a run of repeats only.
    writeFile({line("00001", D1, "08:00")});
    ASSERT_TRUE(press(file).outcome.completed());
    writeFile({line("00001", D1, "08:00")});
    // Passes the callback that says no: had it been asked, the file would have been kept.
    const ImportRun repeats = press(file, no);
    EXPECT_EQ(asked, 2) << "repeats only: not asked";
    EXPECT_TRUE(repeats.outcome.completed());
    EXPECT_EQ(readAll(file), QByteArray());
}

TEST_F(PressTest, AFileThatCannotBeEmptiedFailsTheRun) {
    // Swaps the file for a folder of the same name while the run has it open. The lines can still
    // be read through the open file, but the path no longer leads to anything that can be emptied.
    struct Replacer : ImportListener {
        QString file;
        void accepted(const QString&, const ImportCounts&) override {
            QFile::remove(file);
            QDir().mkpath(file);
        }
    } replacer;
    replacer.file = writeFile({line("00001", D1, "08:00")});
    const ImportRun run = press(replacer.file, {}, &replacer);
    // Two results are told apart: status says the lines were read to the end, outcome that the
    // command as a whole failed.
    EXPECT_EQ(run.status, ImportRun::Completed);
    EXPECT_EQ(run.outcome.kind, run::Outcome::Failed);
    EXPECT_TRUE(run.outcome.message.contains(QStringLiteral("boşaltılmadı"))) << run.outcome.message.toStdString();
    QDir().rmdir(replacer.file);
}

// A stop between two lines: what the lines before it stored is committed and counted
// truly; the file and the last import time stay as they were.
TEST_F(PressTest, AStoppedRunLeavesTheFileAndTheLastImportTime) {
    // A text no run would write, so that an unchanged value can be told from one set anew.
    Settings(t.home()).setText(QStringLiteral("Transfer"), QStringLiteral("LoadedDate"), QStringLiteral("önceki"));
    QStringList lines;
    for (int i = 0; i < 10; ++i)
        lines << line(i % 2 ? "00001" : "00002", QDate(2024, 3, 1).addDays(i).toString("dd.MM.yyyy"), "08:00");
    const QString file = writeFile(lines);
    const QByteArray bytes = readAll(file);
    // The ten lines alternate between two cards on ten days. The first four give each card two
    // passes two days apart, too far for one pair, hence four pairs below.
    progress.stopAfter = 4;
    const ImportRun run = press(file);
    EXPECT_EQ(run.status, ImportRun::Stopped);
    EXPECT_EQ(run.outcome.kind, run::Outcome::Stopped);
    EXPECT_EQ(run.outcome.message, importText::kStopped);
    EXPECT_EQ(run.counts[Counter::Accepted], 4);
    // The counter, the kept passes and the pairs must agree on four; a difference would mean a
    // pass counted but not stored, or the other way round.
    EXPECT_EQ(keptPasses(), 4);
    EXPECT_EQ(pairs("00001").size() + pairs("00002").size(), 4);
    EXPECT_EQ(readAll(file), bytes);
    EXPECT_EQ(Settings(t.home()).loadedDate(), QStringLiteral("önceki"));
    EXPECT_TRUE(archived().isEmpty());

    // progress still holds the stop limit of the run before, so it is lifted first. The second run
    // then reads all ten lines: four repeats and six new passes.
    progress.stopAfter = -1;
    const ImportRun rest = press(file);
    EXPECT_TRUE(rest.outcome.completed());
    EXPECT_EQ(rest.counts[Counter::Repeat], 4);
    EXPECT_EQ(rest.counts[Counter::Accepted], 6);
}

// Imports of one database run one at a time.
TEST_F(PressTest, AnImportWaitsForTheOneRunningAndSaysSo) {
    auto other = t.connect();
    // Holds the lock of that name on a second connection, as another workstation would. It is
    // declared after the connection, so it is released before the connection closes.
    auto lock = db::RunLock::take(*other, QStringLiteral("AKTARIM"), 0);
    ASSERT_TRUE(lock);
    const QString file = writeFile({line("00001", D1, "08:00")});
    ImportOptions options;
    // One second is enough to see the run wait and give up.
    options.lockWaitSeconds = 1;
    const ImportRun run = press(file, options);
    EXPECT_EQ(run.outcome.kind, run::Outcome::Refused);
    EXPECT_EQ(run.outcome.message, importText::kBusy);
    // Checked before the next press(), which would add to the same notes.
    EXPECT_EQ(progress.notes, QStringList{importText::kWaiting});
    EXPECT_TRUE(pairs("00001").isEmpty());
    EXPECT_FALSE(readAll(file).isEmpty());

    // Frees the lock. The refused run left the file as it was, so the same call now imports it.
    lock.reset();
    EXPECT_TRUE(press(file, options).outcome.completed());
    EXPECT_EQ(pairs("00001").size(), 1);
}

}  // namespace
