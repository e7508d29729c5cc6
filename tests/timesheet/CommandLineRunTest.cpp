// The arguments and the printed progress of the timesheet commands.

#include "timesheet/CommandLineRun.h"

#include <gtest/gtest.h>


namespace timesheet {
namespace {

TEST(RunArguments, DatesAndCards) {
    RunArguments a = readRunArguments("01.03.2024", "31.03.2024", " 00012 ", "");
    EXPECT_TRUE(a.error.isEmpty());
    EXPECT_EQ(a.from, QDate(2024, 3, 1));
    EXPECT_EQ(a.to, QDate(2024, 3, 31));
    EXPECT_EQ(a.persons.cardFrom, "00012");
    EXPECT_TRUE(a.persons.cardTo.isEmpty());

    for (const auto& [from, to, card] : {std::tuple{"2024-03-01", "31.03.2024", ""}, std::tuple{"", "31.03.2024", ""},
                                         std::tuple{"31.02.2024", "31.03.2024", ""},
                                         std::tuple{"01.03.2024", "31.03.2024", "12a"},
                                         std::tuple{"01.03.2024", "31.03.2024", "123456"}})
        EXPECT_FALSE(readRunArguments(from, to, card, "").error.isEmpty()) << from << " " << card;
}

TEST(TextProgress, MemoLinesOnlyWhenNotATerminal) {
    QString text;
    QTextStream out(&text);
    {
        TextProgress p(out, false);
        p.personsToDo(2);
        p.daysToDo(3);
        p.memo("*** Hesaplama İşlemi Başladı ***");
        p.daysDone(1);
        p.personsDone(1);
        p.memo("00002 Grubu Bulunamadı...");
    }
    EXPECT_EQ(text, "*** Hesaplama İşlemi Başladı ***\n00002 Grubu Bulunamadı...\n");
}

TEST(TextProgress, OnATerminalTheGaugesShareOneLine) {
    QString text;
    QTextStream out(&text);
    {
        TextProgress p(out, true);
        p.personsToDo(2);
        p.daysToDo(3);
        p.personsDone(0);
        p.memo("satır");
        p.personsDone(1);
    }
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
    EXPECT_FALSE(TextProgress(out, false).stopRequested());
}

}  // namespace
}  // namespace timesheet
