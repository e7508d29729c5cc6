// The run marker and the last-user file: what a previous run left behind, whatever it is.

#include "support/TestHome.h"

#include "app/core/Cp1254.h"
#include "app/shell/LastUser.h"
#include "app/shell/RunMarker.h"

#include <QDir>
#include <QFile>

namespace {

// The tests put raw bytes on disk and check how the run marker and the last-user file are read
// back, then let the program write and compare the exact bytes. Each case gets a new TestHome, so
// no file carries over from one case to the next. Both readers must give an answer for missing,
// empty or damaged files, and both writers must return false with a reason when Temp cannot be
// written.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // ASSERT_TRUE leaves only this helper, not the calling test. The file is flushed and closed
    // when f goes out of scope.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    // The marker text keeps a missing file apart from an empty one in a failed comparison.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Temp/ replaced by a plain file: nothing can be written below it, even as root.
void breakTemp(const TestHome& t) {
    // The folder has to go first, since a file cannot take the name while the folder exists.
    QDir(t.path("Temp")).removeRecursively();
    writeFile(t.path("Temp"), "not a folder");
}

TEST(RunMarker, WhatThePreviousRunLeft) {
    struct Case {
        const char* what;
        std::optional<QByteArray> content;  // nullopt: no file
        bool abnormal;
    };
    // The garbage row passes its length of 6 because it starts with a zero byte; without the
    // length it would be an empty array and repeat the row above.
    const Case cases[] = {
        {"first start", std::nullopt, false},
        {"orderly end", QByteArray("C\r\n"), false},
        {"still running", QByteArray("G\r\n"), true},
        {"written without line end", QByteArray("G"), true},
        {"written on Linux", QByteArray("G\n"), true},
        {"empty", QByteArray(""), false},
        {"garbage", QByteArray("\x00\xff\x13GG\n", 6), false},
        {"only the first line counts", QByteArray("C\nG\n"), false},
    };
    for (const Case& c : cases) {
        TestHome t(false);
        if (c.content) writeFile(RunMarker::file(t.home()), *c.content);
        EXPECT_EQ(RunMarker::previousRunEndedAbnormally(t.home()), c.abnormal) << c.what;
    }
}

TEST(RunMarker, MarksRunningThenEnded) {
    TestHome t(false);
    ASSERT_TRUE(RunMarker::markRunning(t.home()));
    // The bytes are read directly, so a writer and reader that merely agree with each other do not
    // pass.
    EXPECT_EQ(readFile(RunMarker::file(t.home())), "G\r\n");
    // A run's own mark already reads as an abnormal end, so the previous run has to be asked about
    // before markRunning is called.
    EXPECT_TRUE(RunMarker::previousRunEndedAbnormally(t.home()));
    ASSERT_TRUE(RunMarker::markEnded(t.home()));
    EXPECT_EQ(readFile(RunMarker::file(t.home())), "C\r\n");
    EXPECT_FALSE(RunMarker::previousRunEndedAbnormally(t.home()));
}

TEST(RunMarker, UnwritableTempGivesTheReason) {
    TestHome t(false);
    breakTemp(t);
    QString error;
    EXPECT_FALSE(RunMarker::markRunning(t.home(), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(LastUser, ReadsWhatWasWritten) {
    TestHome t(false);
    EXPECT_EQ(LastUser::read(t.home()), QString());
    ASSERT_TRUE(LastUser::write(t.home(), QStringLiteral("AYŞE")));
    // The earlier installations wrote and read this file in Windows-1254.
    EXPECT_EQ(readFile(LastUser::file(t.home())), cp1254::encode(QStringLiteral("AYŞE")) + "\r\n");
    EXPECT_EQ(LastUser::read(t.home()), QStringLiteral("AYŞE"));
}

TEST(LastUser, DamagedFilesGiveAName) {
    struct Case {
        QByteArray content;
        QString name;
    };
    // Control bytes drop out: the six bytes A, L, 00, I, 07 and line feed give "ALI". The last row
    // has no line end and is still read whole.
    const Case cases[] = {
        {QByteArray(""), QString()},
        {QByteArray("MEHMET\r\nOTHER\r\n"), QStringLiteral("MEHMET")},
        {QByteArray("AL\x00I\x07\n", 6), QStringLiteral("ALI")},
        {QByteArray("\xdd\xde\xd0"), QStringLiteral("İŞĞ")},
    };
    for (const Case& c : cases) {
        TestHome t(false);
        writeFile(LastUser::file(t.home()), c.content);
        EXPECT_EQ(LastUser::read(t.home()), c.name) << c.content.toHex().toStdString();
    }
}

TEST(LastUser, UnwritableTempGivesTheReason) {
    TestHome t(false);
    breakTemp(t);
    QString error;
    EXPECT_FALSE(LastUser::write(t.home(), QStringLiteral("ADMIN"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(LastUser::read(t.home()), QString());
}

}  // namespace
