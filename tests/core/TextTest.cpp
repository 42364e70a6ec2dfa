// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "TableRow.h"
#include "Text.h"

using namespace parvane;

namespace {

// The nul row builds its view with an explicit length of 3, so the zero bytes count as text
// instead of ending it.
struct TextCase : TableRow<TextCase> {
    std::string_view input;
    std::string_view expected;
};

class TrimTest : public testing::TestWithParam<TextCase> {};

TEST_P(TrimTest, RemovesBlanksAndControlCharactersFromBothEnds) {
    EXPECT_EQ(Trim(GetParam().input), GetParam().expected);
}

// Per the rows, blanks and control bytes (tab, CR, LF, 0x1f, nul) go from both ends while inner
// runs of blanks stay; bytes above 127 are never taken, so a two-byte space survives.
INSTANTIATE_TEST_SUITE_P(
    Text, TrimTest,
    testing::Values(TextCase{"empty", "", ""}, TextCase{"onlyBlanks", " \t\r\n ", ""},
                    TextCase{"bothEnds", " \tC:\\Sim \x1f", "C:\\Sim"},
                    TextCase{"innerBlanksStay", "  XR GT  TURBO ", "XR GT  TURBO"},
                    TextCase{"nulByteTrimmed", std::string_view("\0x\0", 3), "x"},
                    // A UTF-8 non-breaking space is two bytes above 127: it stays.
                    TextCase{"nonBreakingSpaceStays", "\xc2\xa0x\xc2\xa0", "\xc2\xa0x\xc2\xa0"}),
    ByLabel());

// Only a to z change; the two-byte letter is copied byte for byte, so the output keeps the input's
// length, and empty stays empty.
TEST(UpperCase, ChangesOnlyAsciiLettersAndKeepsLength) {
    EXPECT_EQ(UpperCase("xr gt_turbo.set"), "XR GT_TURBO.SET");
    EXPECT_EQ(UpperCase("\xc3\xa9z"), "\xc3\xa9Z");
    EXPECT_EQ(UpperCase(""), "");
}

// The separator is the platform a case models: a backslash for Windows, a slash for Linux. It is
// shared by three tests below.
struct SeparatorCase : TableRow<SeparatorCase> {
    std::string_view folder;
    char separator;
    std::string_view expected;
};

class PathQuotesTest : public testing::TestWithParam<SeparatorCase> {};

TEST_P(PathQuotesTest, RemovesOnePairAroundAWindowsPath) {
    EXPECT_EQ(WithoutPathQuotes(GetParam().folder, GetParam().separator), GetParam().expected);
}

// Quotes come off only when the text, past its outer blanks, starts and ends with a quote and
// holds none inside. The outer blanks go with them, while blanks inside the quotes stay. Unquoted
// text keeps even its outer blanks. A single quote character is no pair, and with a slash nothing
// is removed.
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

class RootFolderTest : public testing::TestWithParam<SeparatorCase> {};

TEST_P(RootFolderTest, WritesTheRootAsTheSystemWritesPaths) {
    EXPECT_EQ(RootFolderOf(GetParam().folder, GetParam().separator), GetParam().expected);
}

// For a backslash, outer blanks and one pair of quotes go, and each slash becomes a backslash. So
// "//server" turns into a UNC path, the long-path prefix keeps its form, and a trailing separator
// stays.
INSTANTIATE_TEST_SUITE_P(
    Text, RootFolderTest,
    testing::Values(SeparatorCase{"slashesBecomeBackslashes", "C:/Games/Sim/", '\\',
                                  "C:\\Games\\Sim\\"},
                    SeparatorCase{"mixedSeparators", " C:\\Games/Sim ", '\\', "C:\\Games\\Sim"},
                    SeparatorCase{"quotedWithSlashes", "\"C:/Sim\"", '\\', "C:\\Sim"},
                    SeparatorCase{"longPathPrefix", "\\\\?\\C:/Sim", '\\', "\\\\?\\C:\\Sim"},
                    SeparatorCase{"uncShare", "//server/share/Sim", '\\', "\\\\server\\share\\Sim"},
                    // A Linux name may hold a backslash: every byte stays.
                    SeparatorCase{"linuxUnchanged", " /home/a\\b/Sim/ ", '/', "/home/a\\b/Sim/"}),
    ByLabel());

class TrailingSeparatorTest : public testing::TestWithParam<SeparatorCase> {};

TEST_P(TrailingSeparatorTest, AppendsTheSeparatorOnlyWhenMissing) {
    EXPECT_EQ(WithTrailingSeparator(GetParam().folder, GetParam().separator), GetParam().expected);
}

// Only the given separator counts as an ending. "C:/Sim/" with a backslash therefore gains one,
// and empty text becomes the separator alone.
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

// The extension runs from the last dot to the end, with its letter case kept. A backslash or colon
// after that dot puts the dot in a folder or drive part, so there is none. A name that is only a
// dot and ending counts whole.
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

// The search resumes after each inserted text, so "RARA" in "RA_x" is placed once and never
// searched again. Matches never overlap: "aaa" with "aa" leaves one "a" after the "b". An empty
// search text changes nothing, and letter case must match.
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

// Two spellings of one letter, or of letters that look alike, each within a setup's new name.
struct FoldPairCase : TableRow<FoldPairCase> {
    // The text put between a prefix and an extension to form a name; "other" goes into the second
    // name.
    std::string one;
    std::string other;
    // True when both names should fold to one key.
    bool oneName;
};

class FoldCaseTest : public testing::TestWithParam<FoldPairCase> {};

TEST_P(FoldCaseTest, GivesOneKeyExactlyToNamesThatDifferOnlyInCase) {
    const auto& c = GetParam();
    // The prefixes and extensions differ in ASCII case as well, so each pair is tested inside a
    // whole name and the row only chooses the middle.
    const std::string one = FoldCase("XRG_" + c.one + ".set");
    const std::string other = FoldCase("xrg_" + c.other + ".SET");
    if (c.oneName) {
        EXPECT_EQ(one, other);
    } else {
        EXPECT_NE(one, other);
    }
}

// True rows pair a capital or title form with its small form across scripts and UTF-8 lengths of
// two to four bytes. False rows are pairs joined only by a special rule of one language, by
// look-alike letters from another script, or by a combining accent against a precomposed one,
// which folding does not normalise.
INSTANTIATE_TEST_SUITE_P(
    Text, FoldCaseTest,
    testing::Values(
        FoldPairCase{"ascii", "XR GT", "xr gt", true},
        FoldPairCase{"latin1", "\xc3\x89", "\xc3\xa9", true},                       // É é
        FoldPairCase{"latin1YWithDiaeresis", "\xc5\xb8", "\xc3\xbf", true},         // Ÿ ÿ
        FoldPairCase{"latinExtendedA", "\xc5\x81", "\xc5\x82", true},               // Ł ł
        FoldPairCase{"latinExtendedB", "\xc7\x8d", "\xc7\x8e", true},               // Ǎ ǎ
        FoldPairCase{"latinOfTwoAndThreeBytes", "\xc8\xba", "\xe2\xb1\xa5", true},  // Ⱥ ⱥ
        FoldPairCase{"titleCaseWithCapital", "\xc7\x84", "\xc7\x85", true},         // Ǆ ǅ
        FoldPairCase{"titleCaseWithSmall", "\xc7\x85", "\xc7\x86", true},           // ǅ ǆ
        FoldPairCase{"vietnamese", "\xe1\xba\xa0", "\xe1\xba\xa1", true},           // Ạ ạ
        FoldPairCase{"kelvinSignAndK", "\xe2\x84\xaa", "k", true},                  // K k
        FoldPairCase{"capitalSharpS", "\xe1\xba\x9e", "\xc3\x9f", true},            // ẞ ß
        FoldPairCase{"greek", "\xce\x9b", "\xce\xbb", true},                        // Λ λ
        FoldPairCase{"greekFinalSigma", "\xce\xa3", "\xcf\x82", true},              // Σ ς
        FoldPairCase{"greekTonos", "\xce\x86", "\xce\xac", true},                   // Ά ά
        FoldPairCase{"cyrillic", "\xd0\x96", "\xd0\xb6", true},                     // Ж ж
        FoldPairCase{"cyrillicExtended", "\xd1\xa0", "\xd1\xa1", true},             // Ѡ ѡ
        FoldPairCase{"armenian", "\xd4\xb1", "\xd5\xa1", true},                     // Ա ա
        FoldPairCase{"glagolitic", "\xe2\xb0\x80", "\xe2\xb0\xb0", true},           // Ⰰ ⰰ
        FoldPairCase{"coptic", "\xe2\xb2\x80", "\xe2\xb2\x81", true},               // Ⲁ ⲁ
        FoldPairCase{"cherokee", "\xe1\x8e\xa0", "\xea\xad\xb0", true},             // Ꭰ ꭰ
        FoldPairCase{"fullwidth", "\xef\xbc\xa1", "\xef\xbd\x81", true},            // Ａ ａ
        FoldPairCase{"romanNumeral", "\xe2\x85\xa0", "\xe2\x85\xb0", true},         // Ⅰ ⅰ
        FoldPairCase{"circled", "\xe2\x92\xb6", "\xe2\x93\x90", true},              // Ⓐ ⓐ
        FoldPairCase{"deseretOfFourBytes", "\xf0\x90\x90\x80", "\xf0\x90\x90\xa8", true},  // 𐐀 𐐨
        FoldPairCase{"dotlessIAndI", "\xc4\xb1", "I", false},                              // ı I
        FoldPairCase{"dottedCapitalIAndI", "\xc4\xb0", "i", false},                        // İ i
        FoldPairCase{"sharpSAndDoubleS", "\xc3\x9f", "SS", false},                         // ß SS
        FoldPairCase{"otherAccent", "\xc3\xa9", "\xc3\xa8", false},                        // é è
        FoldPairCase{"cyrillicAndLatin", "\xd0\x90", "A", false},                          // А A
        FoldPairCase{"greekAndLatin", "\xce\x91", "a", false},                             // Α a
        FoldPairCase{"combiningAccentAndPrecomposed", "e\xcc\x81", "\xc3\xa9", false},     // é é
        FoldPairCase{"notALetterOfTheTable", "\xe2\x82\xac", "E", false}),                 // € E
    ByLabel());

// Bytes that are not UTF-8 stay as they are; the letters around them fold.
class FoldCaseInvalidTest : public testing::TestWithParam<TextCase> {};

TEST_P(FoldCaseInvalidTest, KeepsBytesThatAreNotUtf8) {
    // As the rows show, the key lower-cases ASCII letters, so "X" becomes "x".
    EXPECT_EQ(FoldCase(GetParam().input), GetParam().expected);
}

// No letter after an escape is a hex digit, which would belong to the escape.
INSTANTIATE_TEST_SUITE_P(
    Text, FoldCaseInvalidTest,
    testing::Values(TextCase{"latin1Bytes", "X\xc9R\xe9", "x\xc9r\xe9"},
                    TextCase{"strayContinuation", "\x80X\xbf", "\x80x\xbf"},
                    TextCase{"leadWithoutContinuation", "\xc3X", "\xc3x"},
                    TextCase{"cutOffAtTheEnd", "X\xe1\xba", "x\xe1\xba"},
                    TextCase{"cutOffFourBytes", "\xf0\x90\x90X", "\xf0\x90\x90x"},
                    // An overlong 'A' and an overlong 'É' are not letters.
                    TextCase{"overlongTwoBytes", "\xc1\x81", "\xc1\x81"},
                    TextCase{"overlongThreeBytes", "\xe0\x83\x89", "\xe0\x83\x89"},
                    TextCase{"overlongFourBytes", "\xf0\x80\x83\x89", "\xf0\x80\x83\x89"},
                    TextCase{"surrogate", "\xed\xa0\x80X", "\xed\xa0\x80x"},
                    TextCase{"beyondTheLastCodePoint", "\xf4\x90\x90\x80", "\xf4\x90\x90\x80"},
                    TextCase{"leadBytesNeverUsed", "\xf5\xff\xfeX", "\xf5\xff\xfex"}),
    ByLabel());

// Two names that some file system, whatever its table of letters, could take for one: the copy
// of one is then recognised at the other's path.
class CouldBeOneNameTest : public testing::TestWithParam<FoldPairCase> {};

TEST_P(CouldBeOneNameTest, MatchesAsciiInEitherCaseAndAnyOtherCharacter) {
    EXPECT_EQ(CouldBeOneName(GetParam().one, GetParam().other), GetParam().oneName);
}

// Per the rows, the names must hold the same number of characters. ASCII letters must agree apart
// from case, and a character beyond ASCII on either side matches any character, ASCII or not, as
// with the dotless i against I. Bytes that are not UTF-8 must be equal.
INSTANTIATE_TEST_SUITE_P(
    Text, CouldBeOneNameTest,
    testing::Values(
        FoldPairCase{"asciiInEitherCase", "XRG_Race.set", "xrg_race.SET", true},
        FoldPairCase{"dotlessIForI", "FZ5_KIRMIZI.col", "FZ5_k\xc4\xb1rm\xc4\xb1z\xc4\xb1.col",
                     true},
        FoldPairCase{"anyTwoLettersBeyondAscii", "LX4_\xce\x86.set", "LX4_\xe1\xba\xa1.set", true},
        FoldPairCase{"otherAsciiLetter", "XRG_a.set", "XRG_b.set", false},
        FoldPairCase{"moreCharacters", "XRG_\xce\x86\xce\x86.set", "XRG_\xce\x86.set", false},
        FoldPairCase{"asciiAgainstALetterBeyond", "XRG_a.set", "XRG_\xce\xb1.set", true},
        FoldPairCase{"bytesThatAreNotUtf8", "XRG_\xe9.set", "XRG_\xe9.set", true},
        FoldPairCase{"otherByteThatIsNotUtf8", "XRG_\xe9.set", "XRG_\xe8.set", false}),
    ByLabel());

}  // namespace
