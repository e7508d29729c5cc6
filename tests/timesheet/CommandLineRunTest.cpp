// The arguments of the timesheet commands.

#include "timesheet/CommandLineRun.h"

#include <gtest/gtest.h>

namespace timesheet {
namespace {

// Passes typed dates and card numbers to readRunArguments and checks the parsed range or the error
// text. A wrong argument is reported through the error field, which stays empty on success, so
// callers must look at it first.
TEST(RunArguments, DatesAndCards) {
    RunArguments a = readRunArguments("01.03.2024", "31.03.2024", " 00012 ", "");
    EXPECT_TRUE(a.error.isEmpty());
    EXPECT_EQ(a.from, QDate(2024, 3, 1));
    EXPECT_EQ(a.to, QDate(2024, 3, 31));
    EXPECT_EQ(a.persons.cardFrom, "00012");
    EXPECT_TRUE(a.persons.cardTo.isEmpty());

    // One fault in each case: a date in another order, an empty date, a day that does not exist, a
    // letter in a card and a card of six digits.
    for (const auto& [from, to, card] :
         {std::tuple{"2024-03-01", "31.03.2024", ""}, std::tuple{"", "31.03.2024", ""},
          std::tuple{"31.02.2024", "31.03.2024", ""}, std::tuple{"01.03.2024", "31.03.2024", "12a"},
          std::tuple{"01.03.2024", "31.03.2024", "123456"}})
        EXPECT_FALSE(readRunArguments(from, to, card, "").error.isEmpty()) << from << " " << card;
}

// Blanks are trimmed before padding, so " 42 " becomes 00042. An empty card stays empty and does
// not become 00000.
TEST(RunArguments, ShortCardsArePaddedToFiveDigits) {
    for (const auto& [typed, card] : {std::pair{"101", "00101"}, std::pair{"1", "00001"}, std::pair{" 42 ", "00042"},
                                      std::pair{"00101", "00101"}, std::pair{"12345", "12345"}, std::pair{"", ""}}) {
        const RunArguments a = readRunArguments("01.03.2024", "31.03.2024", typed, typed);
        EXPECT_TRUE(a.error.isEmpty()) << typed;
        EXPECT_EQ(a.persons.cardFrom, card) << typed;
        EXPECT_EQ(a.persons.cardTo, card) << typed;
    }
}

TEST(RunArguments, AWrongDateNamesItsOptionAndTheForm) {
    EXPECT_TRUE(readRunArguments("2024-03-01", "31.03.2024", "", "").error.contains("--from"));
    // 31.02.2024 has the right form but is no real day, and it gets the same hint about the form.
    const QString e = readRunArguments("01.03.2024", "31.02.2024", "", "").error;
    EXPECT_TRUE(e.contains("--to") && e.contains("GG.AA.YYYY")) << e.toStdString();
}

}  // namespace
}  // namespace timesheet
