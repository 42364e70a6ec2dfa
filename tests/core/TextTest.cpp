// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "TableRow.h"
#include "Text.h"

using namespace parvane;

namespace {

struct TextCase : TableRow<TextCase> {
    std::string_view input;
    std::string_view expected;
};

class TrimTest : public testing::TestWithParam<TextCase> {};

TEST_P(TrimTest, RemovesBlanksAndControlCharactersFromBothEnds) {
    EXPECT_EQ(Trim(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Text, TrimTest,
    testing::Values(TextCase{"empty", "", ""}, TextCase{"onlyBlanks", " \t\r\n ", ""},
                    TextCase{"bothEnds", " \tC:\\Sim \x1f", "C:\\Sim"},
                    TextCase{"innerBlanksStay", "  XR GT  TURBO ", "XR GT  TURBO"},
                    TextCase{"nulByteTrimmed", std::string_view("\0x\0", 3), "x"},
                    // A UTF-8 non-breaking space is two bytes above 127: it stays.
                    TextCase{"nonBreakingSpaceStays", "\xc2\xa0x\xc2\xa0", "\xc2\xa0x\xc2\xa0"}),
    ByLabel());

TEST(UpperCase, ChangesOnlyAsciiLettersAndKeepsLength) {
    EXPECT_EQ(UpperCase("xr gt_turbo.set"), "XR GT_TURBO.SET");
    EXPECT_EQ(UpperCase("\xc3\xa9z"), "\xc3\xa9Z");
    EXPECT_EQ(UpperCase(""), "");
}

struct SeparatorCase : TableRow<SeparatorCase> {
    std::string_view folder;
    char separator;
    std::string_view expected;
};

class PathQuotesTest : public testing::TestWithParam<SeparatorCase> {};

TEST_P(PathQuotesTest, RemovesOnePairAroundAWindowsPath) {
    EXPECT_EQ(WithoutPathQuotes(GetParam().folder, GetParam().separator), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Text, PathQuotesTest,
    testing::Values(SeparatorCase{"copiedAsPath", "\"C:\\Games\\Sim\"", '\\', "C:\\Games\\Sim"},
                    SeparatorCase{"blanksOutside", " \"C:\\Sim\\ \"\t", '\\', "C:\\Sim\\ "},
                    SeparatorCase{"unquotedUnchanged", " C:\\Sim ", '\\', " C:\\Sim "},
                    SeparatorCase{"oneQuoteOnly", "\"C:\\Sim", '\\', "\"C:\\Sim"},
                    SeparatorCase{"quoteInside", "\"C:\\a\" \"b\"", '\\', "\"C:\\a\" \"b\""},
                    SeparatorCase{"quotesAlone", "\"\"", '\\', ""},
                    SeparatorCase{"singleQuoteCharacter", "\"", '\\', "\""},
                    // A Linux name may hold quotes.
                    SeparatorCase{"linuxKeepsQuotes", "\"/home/sim\"", '/', "\"/home/sim\""}),
    ByLabel());

class TrailingSeparatorTest : public testing::TestWithParam<SeparatorCase> {};

TEST_P(TrailingSeparatorTest, AppendsTheSeparatorOnlyWhenMissing) {
    EXPECT_EQ(WithTrailingSeparator(GetParam().folder, GetParam().separator), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Text, TrailingSeparatorTest,
    testing::Values(SeparatorCase{"appended", "C:\\Sim", '\\', "C:\\Sim\\"},
                    SeparatorCase{"alreadyThere", "C:\\Sim\\", '\\', "C:\\Sim\\"},
                    SeparatorCase{"driveRootUnchanged", "C:\\", '\\', "C:\\"},
                    SeparatorCase{"forwardSlashDoesNotCount", "C:/Sim/", '\\', "C:/Sim/\\"},
                    SeparatorCase{"emptyBecomesSeparator", "", '\\', "\\"},
                    SeparatorCase{"slashOnLinux", "/home/sim", '/', "/home/sim/"},
                    SeparatorCase{"slashAlreadyThere", "/home/sim/", '/', "/home/sim/"}),
    ByLabel());

class ExtensionTest : public testing::TestWithParam<TextCase> {};

TEST_P(ExtensionTest, IsTheTextFromTheLastDot) {
    EXPECT_EQ(ExtensionOf(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Text, ExtensionTest,
    testing::Values(TextCase{"plain", "race.set", ".set"},
                    TextCase{"lastDotCounts", "race.set.bak", ".bak"},
                    TextCase{"letterCaseKept", "race.SeT", ".SeT"}, TextCase{"noDot", "readme", ""},
                    TextCase{"onlyADot", "race.", "."}, TextCase{"backslashAfterDot", "a.b\\c", ""},
                    TextCase{"colonAfterDot", "a.b:c", ""}, TextCase{"dotFile", ".set", ".set"}),
    ByLabel());

struct ReplaceCase : TableRow<ReplaceCase> {
    std::string_view text;
    std::string_view from;
    std::string_view to;
    std::string_view expected;
};

class ReplaceAllTest : public testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceAllTest, ReplacesEveryOccurrenceLeftToRight) {
    const auto& c = GetParam();
    EXPECT_EQ(ReplaceAll(c.text, c.from, c.to), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Text, ReplaceAllTest,
    testing::Values(ReplaceCase{"atStart", "RA_x.col", "RA", "RAC", "RAC_x.col"},
                    ReplaceCase{"everywhere", "RA_RACE.col", "RA", "RAC", "RAC_RACCE.col"},
                    ReplaceCase{"insertedTextNotSearchedAgain", "RA_x", "RA", "RARA", "RARA_x"},
                    ReplaceCase{"noOverlap", "aaa", "aa", "b", "ba"},
                    ReplaceCase{"letterCaseCounts", "Ra_RA", "RA", "RAC", "Ra_RAC"},
                    ReplaceCase{"emptyFromChangesNothing", "x_y", "", "RAC", "x_y"},
                    ReplaceCase{"toEmpty", "ABC_x.set", "ABC", "", "_x.set"},
                    ReplaceCase{"notFound", "x_y", "RA", "RAC", "x_y"}),
    ByLabel());

struct FoldCaseCase : TableRow<FoldCaseCase> {
    std::string text;
    std::string expected;
};

class FoldCaseTest : public testing::TestWithParam<FoldCaseCase> {};

TEST_P(FoldCaseTest, GivesNamesThatDifferOnlyInCaseOneForm) {
    EXPECT_EQ(FoldCase(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Text, FoldCaseTest,
    testing::Values(
        FoldCaseCase{"ascii", "XRG_xr gt.set", "XRG_XR GT.SET"},
        FoldCaseCase{"latin1", "\xc3\xa9t\xc3\xa9 \xc3\xbf", "\xc3\x89T\xc3\x89 \xc5\xb8"},
        FoldCaseCase{"divisionSignStays", "\xc3\xb7", "\xc3\xb7"},
        FoldCaseCase{"latinExtendedA", "\xc5\x82\xc4\x85\xc5\xbc", "\xc5\x81\xc4\x84\xc5\xbb"},
        FoldCaseCase{"dotlessIStays", "\xc4\xb1", "\xc4\xb1"},
        FoldCaseCase{"greekWithFinalSigma", "\xce\xbb\xcf\x82", "\xce\x9b\xce\xa3"},
        FoldCaseCase{"cyrillic", "\xd0\xb6\xd1\x91", "\xd0\x96\xd0\x81"},
        FoldCaseCase{"capitalsStay", "\xc3\x89\xc5\x81", "\xc3\x89\xc5\x81"},
        FoldCaseCase{"invalidBytesStay",
                     "a\xe9"
                     "b\xc3",
                     "A\xe9"
                     "B\xc3"}),
    ByLabel());

}  // namespace
