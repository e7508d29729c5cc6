// The command line's runner of long runs: printed progress, the summary as text and
// JSON, the outcome's exit code and message.

#include "tools/cli/RunCommand.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace cli {
namespace {

// Checks what a long run prints and returns on the command line. TextProgress turns progress calls
// into text, and runCommand runs a body with such progress, then prints the summary and maps the
// outcome to an exit code. Streams over strings stand in for the console, so the exact characters
// can be compared. With JSON, the messages and the summary go to separate streams.
TEST(TextProgress, MemoLinesOnlyWhenNotATerminal) {
    QString text;
    QTextStream out(&text);
    {
        // The inner braces end the object's life before the text is compared, so anything it
        // writes on destruction is included.
        TextProgress p(out, false);
        p.total(2);
        p.innerTotal(3);
        p.note("*** Hesaplama İşlemi Başladı ***");
        p.innerDone(1);
        p.done(1);
        p.note("00002 Grubu Bulunamadı...");
    }
    EXPECT_EQ(text, "*** Hesaplama İşlemi Başladı ***\n00002 Grubu Bulunamadı...\n");
}

TEST(TextProgress, OnATerminalTheGaugesShareOneLine) {
    QString text;
    QTextStream out(&text);
    {
        TextProgress p(out, true);
        p.total(2);
        p.innerTotal(3);
        p.done(0);
        p.note("satır");
        p.done(1);
    }
    // A carriage return and an erase code come before each piece of output, so a message replaces
    // the gauge and the next gauge starts on a fresh line. The last erase leaves no gauge behind.
    EXPECT_EQ(text,
              "\r\033[KPersonel 0/2  Gün 0/3"
              "\r\033[Ksatır\n"
              "\r\033[KPersonel 1/2  Gün 0/3"
              "\r\033[K");
}

TEST(TextProgress, StopFlag) {
    QString text;
    QTextStream out(&text);
    std::atomic<bool> stop{false};
    TextProgress p(out, false, &stop);
    EXPECT_FALSE(p.stopRequested());
    stop = true;
    EXPECT_TRUE(p.stopRequested());
    // Without a flag there is nothing to ask, so the answer is false.
    EXPECT_FALSE(TextProgress(out, false).stopRequested());
}

// The streams write into the strings of the same object, so the strings must be declared first.
// Tests pass it by reference.
struct Printed {
    QString out, err;
    QTextStream outStream{&out}, errStream{&err};
};

// The summary is handed over empty and filled inside the body, so it can be printed only after the
// body has returned. The list is given twice, as JSON objects and as ready text lines.
int runWith(Printed& p, bool json, run::Outcome outcome, const QString& note = "*** Başladı ***") {
    Summary summary;
    return runCommand(p.outStream, p.errStream, {json, false, {}}, summary, [&](run::Progress& progress) {
        progress.note(note);
        summary.add("persons", "Hesaplanan personel", 3);
        summary.addList("skipped", "Atlanan personel",
                        QJsonArray{QJsonObject{{"card", "00007"}, {"reason", "Grubu Bulunamadı"}}},
                        {"00007: Grubu Bulunamadı"});
        return outcome;
    });
}

TEST(RunCommand, SummaryAsText) {
    Printed p;
    EXPECT_EQ(runWith(p, false, {}), 0);
    // A list prints as its length, followed by its lines indented by two blanks.
    EXPECT_EQ(p.out, "*** Başladı ***\nHesaplanan personel: 3\nAtlanan personel: 1\n  00007: Grubu Bulunamadı\n");
    EXPECT_TRUE(p.err.isEmpty());
}

TEST(RunCommand, SummaryAsOneJsonObjectNotesApart) {
    Printed p;
    EXPECT_EQ(runWith(p, true, {}), 0);
    // Messages go to the error stream, or the output could not be parsed as one JSON object.
    EXPECT_EQ(p.err, "*** Başladı ***\n");
    const QJsonObject json = QJsonDocument::fromJson(p.out.toUtf8()).object();
    EXPECT_EQ(json.value("outcome").toString(), "completed");
    EXPECT_EQ(json.value("persons").toInt(), 3);
    ASSERT_EQ(json.value("skipped").toArray().size(), 1);
    EXPECT_EQ(json.value("skipped").toArray()[0].toObject().value("reason").toString(), "Grubu Bulunamadı");
}

TEST(RunCommand, OutcomesAndExitCodes) {
    // Title and text are joined by a colon. These three outcomes give exit code 1, while the
    // default outcome in the tests above is "completed" and gives 0.
    for (const auto& [outcome, name, text] :
         {std::tuple{run::Outcome::refused("Tarih Hatası", "Bitiş tarihi..."), "refused",
                     "Tarih Hatası: Bitiş tarihi..."},
          std::tuple{run::Outcome::failed("Puantaj Hesaplaması", "Kayıtlar değişti"), "failed",
                     "Puantaj Hesaplaması: Kayıtlar değişti"},
          std::tuple{run::Outcome::stopped(), "stopped", "İşlem durduruldu."}}) {
        Printed text1;
        EXPECT_EQ(runWith(text1, false, outcome), 1) << name;
        EXPECT_TRUE(text1.err.contains(text)) << text1.err.toStdString();
        Printed json;
        EXPECT_EQ(runWith(json, true, outcome), 1) << name;
        EXPECT_EQ(QJsonDocument::fromJson(json.out.toUtf8()).object().value("outcome").toString(), name);
    }
}

}  // namespace
}  // namespace cli
