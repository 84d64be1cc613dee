/*
 * Pins down the edge cases of three small helpers: splitting text into lines, labelling a
 * duration, and picking a block by its case.
 */
#include <gmock/gmock.h>

#include "game/text/Utils.hpp"

namespace mellotop::Utils {
namespace {

using namespace std::chrono_literals;

TEST(TextHelpersTest, LinesAreTheRunsBetweenBreaks) {
    EXPECT_THAT(splitStringInLines("\nOne\r\n\ntwo words\rend"), testing::ElementsAre("One", "two words", "end"));
    EXPECT_THAT(splitStringInLines("\r\n"), testing::IsEmpty());
}

TEST(TextHelpersTest, ATimeLabelShowsHoursOnlyWhenThereAreAny) {
    // Fractions are cut off, not rounded: 59.9 s stays 00:59.
    EXPECT_EQ(newTimeLabel(59.9s), "00:59");
    EXPECT_EQ(newTimeLabel(3600s), "01:00:00");
    // Five days are 120 hours and 3725 s are 1:02:05, so hours run on past 24.
    EXPECT_EQ(newTimeLabel(daysToSeconds(5) + 3725s), "121:02:05");
}

TEST(TextHelpersTest, ACaseWithoutABlockTakesTheDefaultOrGivesNothing) {
    Cases<std::string, int(int)> cases{.blocks = {{"twice", [](int n) { return 2 * n; }}}};
    EXPECT_EQ(caseOf("twice", cases, 4), 8);
    EXPECT_EQ(caseOf("thrice", cases, 4), std::nullopt);
    cases.otherwise = [](int n) { return -n; };
    EXPECT_EQ(caseOf("thrice", cases, 4), -4);
}

}  // namespace
}  // namespace mellotop::Utils
