// SPDX-License-Identifier: MIT
// The one place that words the run's records: every line and report text the user sees.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "FileSystem.h"
#include "MigrationText.h"
#include "TableRow.h"

using namespace parvane;

namespace {

// Each row pairs one FileRecord with the exact line LineOf must give and whether IsProblem counts
// its outcome as a problem. The leading string of every row initializes the TableRow base ahead of
// these fields. The separator defaults to a backslash, so rows read as Windows paths unless they
// pass '/', as the two POSIX-path rows do.
struct LineCase : TableRow<LineCase> {
    FileRecord record;
    std::string line;
    bool problem;
    char separator = '\\';
};

class LineTextTest : public testing::TestWithParam<LineCase> {};

// Both checks come from one record: the text uses the row's separator, while the problem flag is
// taken from the outcome alone. So earlierFileTrashed never moves the flag: it stays false for
// CopiedAndDeleted and true for CopyFailed in the two rows that set it.
TEST_P(LineTextTest, WordsTheRecord) {
    const auto& c = GetParam();
    EXPECT_EQ(LineOf(c.record, c.separator), c.line);
    EXPECT_EQ(IsProblem(c.record.outcome), c.problem);
}

const std::string kOld = "C:\\Sim\\data\\settings\\XR GT_a.set";
const std::string kNew = "C:\\Sim\\data\\setups\\XRG_a.set";
// Every two-path line begins with the old path, "->" and the new path, with no spaces. Any note
// follows after one space, in square brackets.
const std::string kArrow = kOld + "->" + kNew;
#ifdef _WIN32
// The trash's name differs by platform, so expected texts splice kTrash in rather than spell one
// name. Each row therefore holds on every platform only if the wording picks the same name for it.
const std::string kTrash = "the Recycle Bin";
#else
const std::string kTrash = "the trash";
#endif

// Builds the common record on kOld and kNew with the given outcome, and reason is empty unless
// given. earlierFileTrashed keeps its default, and the rows built here expect that default to add
// no trash note.
FileRecord Record(FileOutcome outcome, std::string reason = {}) {
    return {.oldPath = kOld, .newPath = kNew, .outcome = outcome, .reason = std::move(reason)};
}

// An outcome reached before any new name was made shows only the old path; every other outcome
// keeps the arrow form, even when its copy failed. A forbidden-character reason is written out
// like a name: byte 0x01 shows as \x01 in the path and in the note alike. NewFolderMissing names
// newPath up to and including its last separator, so kNew gives C:\Sim\data\setups\. The
// earlierFileTrashed note comes after the outcome's own note.
INSTANTIATE_TEST_SUITE_P(
    MigrationText, LineTextTest,
    testing::Values(
        LineCase{"copied", Record(FileOutcome::Copied), kArrow, false},
        LineCase{"copiedAndDeleted", Record(FileOutcome::CopiedAndDeleted), kArrow, false},
        LineCase{"unknownCar",
                 {.oldPath = "C:\\Sim\\data\\settings\\ABC_x.set",
                  .newPath = {},
                  .outcome = FileOutcome::UnknownCar,
                  .reason = {}},
                 "C:\\Sim\\data\\settings\\ABC_x.set [not migrated: unknown car name]",
                 true},
        LineCase{"nameEndsInDot",
                 {.oldPath = "C:\\Sim\\data\\settings\\RA_x.set.",
                  .outcome = FileOutcome::NameEndsInDot},
                 "C:\\Sim\\data\\settings\\RA_x.set. [not migrated: Windows programs cannot "
                 "open a file whose name ends in a dot]",
                 true},
        LineCase{"nameEndsInBlank",
                 {.oldPath = "C:\\Sim\\data\\settings\\RA_x.set ",
                  .outcome = FileOutcome::NameEndsInBlank},
                 "C:\\Sim\\data\\settings\\RA_x.set  [not migrated: Windows programs cannot "
                 "open a file whose name ends in a space]",
                 true},
        LineCase{"nameHoldsBackslash",
                 {.oldPath = "C:\\Sim\\data\\settings\\RA_a\\b.set",
                  .outcome = FileOutcome::NameHoldsForbiddenCharacter,
                  .reason = "\\"},
                 "C:\\Sim\\data\\settings\\RA_a\\b.set [not migrated: Windows file names "
                 "cannot hold the character \\]",
                 true},
        LineCase{"nameHoldsControlCharacterWrittenOut",
                 {.oldPath = "C:\\Sim\\data\\settings\\RA_a\x01.set",
                  .outcome = FileOutcome::NameHoldsForbiddenCharacter,
                  .reason = "\x01"},
                 "C:\\Sim\\data\\settings\\RA_a\\x01.set [not migrated: Windows file names "
                 "cannot hold the character \\x01]",
                 true},
        LineCase{"newNameTaken", Record(FileOutcome::NewNameTaken),
                 kArrow + " [not migrated: an earlier file of this run has the same new name]",
                 true},
        LineCase{"newNameRefused", Record(FileOutcome::NewNameRefused),
                 kArrow + " [not migrated: an earlier file of this run could not be copied to the "
                          "same new name]",
                 true},
        LineCase{"targetIsTheOriginal", Record(FileOutcome::TargetIsTheOriginal),
                 kArrow + " [copy failed: the new path names the old file itself]", true},
        LineCase{"targetIsAnotherOriginal", Record(FileOutcome::TargetIsAnotherOriginal),
                 kArrow + " [copy failed: the new path names another file of the old folder]",
                 true},
        LineCase{"targetIsReadOnly", Record(FileOutcome::TargetIsReadOnly),
                 kArrow + " [copy failed: the file at the new path is read-only]", true},
        LineCase{"targetIsNotAFile", Record(FileOutcome::TargetIsNotAFile),
                 kArrow + " [copy failed: a folder, pipe or device stands at the new path]", true},
        LineCase{"targetUnknown", Record(FileOutcome::TargetUnknownAfterListingFailure),
                 kArrow + " [copy failed: a file stands at the new path, and the old folder could "
                          "not be listed to the end]",
                 true},
        LineCase{"targetNotTrashed",
                 Record(FileOutcome::TargetNotTrashed, "the drive has no Recycle Bin"),
                 kArrow +
                     " [copy failed: the file at the new path holds other bytes and could not "
                     "be moved to " +
                     kTrash + ": the drive has no Recycle Bin]",
                 true},
        LineCase{"earlierFileTrashed",
                 {.oldPath = kOld,
                  .newPath = kNew,
                  .outcome = FileOutcome::CopiedAndDeleted,
                  .reason = {},
                  .earlierFileTrashed = true},
                 kArrow + " [the file that stood at the new path is in " + kTrash + "]",
                 false},
        LineCase{"earlierFileTrashedThenCopyFailed",
                 {.oldPath = kOld,
                  .newPath = kNew,
                  .outcome = FileOutcome::CopyFailed,
                  .reason = "Access is denied.",
                  .earlierFileTrashed = true},
                 kArrow +
                     " [copy failed: Access is denied.] [the file that stood at the new path "
                     "is in " +
                     kTrash + "]",
                 true},
        LineCase{"copyFailed", Record(FileOutcome::CopyFailed, "Access is denied."),
                 kArrow + " [copy failed: Access is denied.]", true},
        LineCase{"newFolderMissing", Record(FileOutcome::NewFolderMissing),
                 kArrow + " [copy failed: the folder C:\\Sim\\data\\setups\\ does not exist]",
                 true},
        LineCase{
            "newFolderMissingShownWithItsEscapes",
            {.oldPath = "/sim/data/settings/LX4_a.set",
             .newPath = "/sim\u202e/data/setups/LX4_a.set",
             .outcome = FileOutcome::NewFolderMissing},
            "/sim/data/settings/LX4_a.set->/sim\\u202e/data/setups/LX4_a.set [copy failed: the "
            "folder /sim\\u202e/data/setups/ does not exist]",
            true,
            '/'},
        LineCase{"keptForSharedName", Record(FileOutcome::KeptForSharedNewName),
                 kArrow + " [not deleted: another file of the old folder has the same new name]",
                 true},
        LineCase{"keptAfterListingFailure", Record(FileOutcome::KeptAfterListingFailure),
                 kArrow + " [not deleted: the old folder could not be listed to the end]", true},
        LineCase{"notFlushed", Record(FileOutcome::CopyNotFlushed, "Input/output error"),
                 kArrow + " [copy failed: the copy could not be flushed to disk: Input/output "
                          "error]",
                 true},
        LineCase{"keptAsCopyReplaced", Record(FileOutcome::KeptAsCopyReplaced),
                 kArrow + " [not deleted: the copy was replaced or changed after it was made]",
                 true},
        LineCase{"keptAsChanged", Record(FileOutcome::KeptAsChanged),
                 kArrow + " [not deleted: the file changed after it was copied]", true},
        LineCase{"keptAsGone", Record(FileOutcome::KeptAsGone),
                 kArrow + " [not deleted: another program removed the file after it was copied]",
                 true},
        LineCase{"notDeleted", Record(FileOutcome::DeleteFailed, "Access is denied."),
                 kArrow + " [not deleted: Access is denied.]", true},
        LineCase{
            "controlCharactersShown",
            {.oldPath = "/sim/data/settings/LX4_a\nb\tc\x1b.set",
             .newPath = "/sim/data/setups/LX4_a\nb\tc\x1b.set",
             .outcome = FileOutcome::Copied,
             .reason = {}},
            "/sim/data/settings/LX4_a\\nb\\tc\\x1b.set->/sim/data/setups/LX4_a\\nb\\tc\\x1b.set",
            false,
            '/'}),
    ByLabel());

// Names a prankster, or a broken copy tool, could give a file: each line must show the name as
// it is, and nothing in a name may change how the rest of its line reads.
struct ShownNameCase : TableRow<ShownNameCase> {
    // The name is placed after a fixed folder, and shown is exactly how that name must read in the
    // line.
    std::string name;
    std::string shown;
    char separator = '/';
};

class ShownNameTest : public testing::TestWithParam<ShownNameCase> {};

TEST_P(ShownNameTest, WritesOutWhatWouldHideOrMislead) {
    const auto& c = GetParam();
    // The folder matches the separator, so the name always follows a real separator of that style;
    // only the last row takes the Windows form.
    const std::string folder = c.separator == '/' ? "/sim/settings/" : "C:\\sim\\settings\\";
    // UnknownCar with an empty newPath reduces the line to the old path and one fixed note, so any
    // difference the check finds lies in how the name was written out.
    const FileRecord record{.oldPath = folder + c.name,
                            .newPath = {},
                            .outcome = FileOutcome::UnknownCar,
                            .reason = {}};
    EXPECT_EQ(LineOf(record, c.separator), folder + c.shown + " [not migrated: unknown car name]");
}

INSTANTIATE_TEST_SUITE_P(
    MigrationText, ShownNameTest,
    testing::Values(
        ShownNameCase{"plainAndAccented", "XR GT_\u00e9t\u00e9 \u65e5\u672c.set",
                      "XR GT_\u00e9t\u00e9 \u65e5\u672c.set"},
        ShownNameCase{"emojiBeyondTheFirstPlane", "LX4_\U0001F600.set", "LX4_\U0001F600.set"},
        ShownNameCase{"rightToLeftOverride", "ABC_\u202Eeman.set", "ABC_\\u202eeman.set"},
        ShownNameCase{"isolatesAndMarks", "A\u2066B\u2069C\u200FD\u061C.set",
                      "A\\u2066B\\u2069C\\u200fD\\u061c.set"},
        ShownNameCase{"lineAndParagraphSeparators", "LX6_a\u2028b\u2029.set",
                      "LX6_a\\u2028b\\u2029.set"},
        ShownNameCase{"zeroWidthAndByteOrderMark", "LX6_\u200Bzero\uFEFF.set",
                      "LX6_\\u200bzero\\ufeff.set"},
        ShownNameCase{"spacesOtherThanTheBlank", "LX6_a\u00A0b\u3000c d.set",
                      "LX6_a\\u00a0b\\u3000c d.set"},
        ShownNameCase{"c1ControlAndSoftHyphen", "LX6_\u0085\u00AD.set", "LX6_\\u0085\\u00ad.set"},
        ShownNameCase{"tagCharacterBeyondTheFirstPlane", "LX6_\U000E0041.set",
                      "LX6_\\U000e0041.set"},
        ShownNameCase{"noncharacter", "LX6_\U0010FFFF.set", "LX6_\\U0010ffff.set"},
        ShownNameCase{"bytesThatAreNotUtf8", "LX4_\xe9t\xe9.set", "LX4_\\xe9t\\xe9.set"},
        ShownNameCase{"realReplacementCharacter", "LX4_\uFFFDt.set", "LX4_\uFFFDt.set"},
        ShownNameCase{"overlongSlash", "LX4_\xc0\xaf.set", "LX4_\\xc0\\xaf.set"},
        ShownNameCase{"encodedSurrogate", "LX4_\xed\xa0\x80.set", "LX4_\\xed\\xa0\\x80.set"},
        ShownNameCase{"cutOffAtTheEnd", "LX4_a.set\xe2\x80", "LX4_a.set\\xe2\\x80"},
        ShownNameCase{"beyondUnicode", "LX4_\xf4\x90\x80\x80", "LX4_\\xf4\\x90\\x80\\x80"},
        ShownNameCase{"backslashWhereItIsNoSeparator", "LX4_a\\nb.set", "LX4_a\\\\nb.set"},
        ShownNameCase{"deleteCharacter", "LX4_\x7f.set", "LX4_\\x7f.set"},
        ShownNameCase{"windowsNameWithFormatCharacter", "LX6_\u202Ex.set", "LX6_\\u202ex.set",
                      '\\'}),
    ByLabel());

// Writing names out must never make two different names look the same. Each name stands beside its
// written-out look-alike, such as a newline beside a backslash followed by n. This holds only
// because a literal backslash is doubled when '/' is the separator: "a\nb" with a real backslash
// shows as a\\nb, while a newline shows as a\nb.
TEST(MigrationText, DifferentNamesGiveDifferentLines) {
    const std::vector<std::string> names{
        "a\nb",     "a\\nb",   "a\\\\nb",  "a\xe9",       "a\\xe9",      "a\uFFFD", "a\u200B",
        "a\\u200b", "a",       "a\u00A0",  "a ",          "a\t",         "a\\t",    "a\x1b",
        "a\\x1b",   "a\u202E", "a\\u202e", "a\U000E0041", "a\\U000e0041"};
    std::set<std::string> lines;
    for (const std::string& name : names) {
        lines.insert(LineOf(
            {.oldPath = "/s/" + name, .newPath = {}, .outcome = FileOutcome::Copied, .reason = {}},
            '/'));
    }
    // Any two names that give one line shrink the set below the name count. So the names in the
    // list must themselves stay distinct for this check to mean anything.
    EXPECT_EQ(lines.size(), names.size());
}

// Each row pairs a RunSummary with the whole report text; members a row leaves out keep their
// defaults, which the nothingDone row shows give counts of zero.
struct ReportCase : TableRow<ReportCase> {
    RunSummary summary;
    std::string report;
};

class ReportTextTest : public testing::TestWithParam<ReportCase> {};

// Lines are joined by "\n" with no trailing newline. The updated and deleted lines always appear,
// even at zero, and the skipped, trashed and not-looked-at lines appear only when their count is
// above zero. The listing line appears only when listingFailure is given. With the default words,
// counts are plain digits, as 18546 shows.
TEST_P(ReportTextTest, WordsTheSummary) {
    EXPECT_EQ(ReportOf(GetParam().summary), GetParam().report);
}

INSTANTIATE_TEST_SUITE_P(
    MigrationText, ReportTextTest,
    testing::Values(
        ReportCase{
            "countsOnly", {.updated = 12, .deleted = 3}, "Files updated: 12\nFiles deleted: 3"},
        ReportCase{"nothingDone", {}, "Files updated: 0\nFiles deleted: 0"},
        ReportCase{"englishCountsArePlainDigits",
                   {.updated = 18546, .deleted = 7808, .skipped = 1234567},
                   "Files updated: 18546\nFiles deleted: 7808\nFiles skipped: 1234567"},
        ReportCase{"skipped",
                   {.updated = 1, .deleted = 0, .skipped = 2},
                   "Files updated: 1\nFiles deleted: 0\nFiles skipped: 2"},
        ReportCase{"trashed",
                   {.updated = 3, .deleted = 3, .skipped = 1, .trashed = 2},
                   "Files updated: 3\nFiles deleted: 3\nFiles skipped: 1\nFiles moved to " +
                       kTrash + ": 2"},
        ReportCase{"cancelled",
                   {.updated = 2, .deleted = 2, .skipped = 0, .notLookedAt = 7},
                   "Files updated: 2\nFiles deleted: 2\nFiles not looked at (the run was "
                   "cancelled): 7"},
        ReportCase{"listingStopped",
                   {.updated = 1,
                    .deleted = 0,
                    .skipped = 1,
                    .notLookedAt = 0,
                    .listingFailure = "Input/output error"},
                   "Files updated: 1\nFiles deleted: 0\nFiles skipped: 1\nThe listing of the old "
                   "folder stopped early: Input/output error"}),
    ByLabel());

// A refusal names its folder as typed, written out the way file names are. Only CannotLock adds
// the system's reason, which follows a colon, and only Busy tells the user to press Fix again.
TEST(MigrationText, OtherTexts) {
    EXPECT_EQ(ListingStoppedLine("Input/output error"),
              "[listing stopped early: Input/output error]");
    EXPECT_EQ(ErrorTextOf({.kind = RunRefusal::Kind::CannotOpen,
                           .oldFolderPath = "C:\\Sim\\data\\settings\\"}),
              "Could not open C:\\Sim\\data\\settings\\ for reading.");
    EXPECT_EQ(ErrorTextOf({.kind = RunRefusal::Kind::Busy, .oldFolderPath = "/sim/data/settings/"}),
              "Another run of Parvane is working in /sim/data/settings/ right now. Nothing was "
              "changed; press Fix again once it has finished.");
    EXPECT_EQ(ErrorTextOf({.kind = RunRefusal::Kind::CannotLock,
                           .oldFolderPath = "/sim/data/settings/",
                           .reason = "No locks available"}),
              "Could not keep other runs out of /sim/data/settings/: No locks available. Nothing "
              "was changed.");
    // The folder as typed may hold what would turn the box's text around.
    EXPECT_EQ(ErrorTextOf({.kind = RunRefusal::Kind::CannotOpen,
                           .oldFolderPath = "/sim\u202E/data/settings/"}),
              "Could not open /sim\\u202e/data/settings/ for reading.");
}

// Words of another language, in which what the sentences name comes in another order.
MigrationWords ReorderedWords() {
    // Placeholders let a language put what a sentence names in any order. For cannotLock, %1 is
    // the folder and %2 the reason, and the reordered form puts the reason first. Only the members
    // the test reads are set; the rest keep their defaults.
    MigrationWords words;
    words.copyFailed = "Kopieren fehlgeschlagen (%1)";
    words.filesUpdated = "%1 aktualisiert";
    words.filesDeleted = "%1 gel\u00f6scht";
    words.filesSkipped = "%1 \u00fcbersprungen";
    words.cannotLock = "%2 \u2013 %1 blieb offen";
    words.listingStopped = "[abgebrochen: %1]";
    words.isAFolder = "ist ein Ordner";
    words.notARegularFile = "keine normale Datei";
    words.targetNotTrashed = "Papierkorb voll (%1)";
    words.noTrashCanTakeIt = "kein Papierkorb";
    words.removableDriveHasNoRecycleBin = "Wechseldatentr\u00e4ger";
    words.smallestGroupedNumber = "1.000";
    return words;
}

// Every text function takes an optional words table, and these checks show that each one takes its
// sentences from the table it is given.
TEST(MigrationText, TakesItsWordsFromTheTable) {
    const MigrationWords words = ReorderedWords();
    EXPECT_EQ(LineOf(Record(FileOutcome::CopyFailed, "Disk full"), '\\', words),
              kArrow + " [Kopieren fehlgeschlagen (Disk full)]");
    // The file systems' own English reasons are said in the words, the system's as they come.
    EXPECT_EQ(LineOf(Record(FileOutcome::CopyFailed, std::string(kIsAFolder)), '\\', words),
              kArrow + " [Kopieren fehlgeschlagen (ist ein Ordner)]");
    EXPECT_EQ(LineOf(Record(FileOutcome::CopyFailed, std::string(kNotARegularFile)), '\\', words),
              kArrow + " [Kopieren fehlgeschlagen (keine normale Datei)]");
    // And so are the trash's.
    EXPECT_EQ(
        LineOf(Record(FileOutcome::TargetNotTrashed, std::string(kNoTrashCanTakeIt)), '\\', words),
        kArrow + " [Papierkorb voll (kein Papierkorb)]");
    // Their words, with the folder and the system's cause that follow in brackets as they are.
    EXPECT_EQ(LineOf(Record(FileOutcome::TargetNotTrashed,
                            std::string(kNoTrashCanTakeIt) + " (/mnt/.Trash-0: Permission denied)"),
                     '\\', words),
              kArrow + " [Papierkorb voll (kein Papierkorb (/mnt/.Trash-0: Permission denied))]");
    EXPECT_EQ(
        LineOf(Record(FileOutcome::TargetNotTrashed, std::string(kRemovableDriveHasNoRecycleBin)),
               '\\', words),
        kArrow + " [Papierkorb voll (Wechseldatentr\u00e4ger)]");
    // With the sample "1.000", 1234 becomes 1.234, while 3 and 2 stay whole because they are below
    // the smallest grouped count.
    EXPECT_EQ(ReportOf({.updated = 3, .deleted = 1234, .skipped = 2}, words),
              "3 aktualisiert\n1.234 gel\u00f6scht\n2 \u00fcbersprungen");
    EXPECT_EQ(ErrorTextOf({.kind = RunRefusal::Kind::CannotLock,
                           .oldFolderPath = "/sim/data/settings/",
                           .reason = "No locks available"},
                          words),
              "No locks available \u2013 /sim/data/settings/ blieb offen");
    EXPECT_EQ(ListingStoppedLine("Input/output error", words), "[abgebrochen: Input/output error]");
}

// What a sentence names is put in as it is: a placeholder within it stays.
TEST(MigrationText, PlaceholdersWithinWhatIsPutInStay) {
    // Placeholders are filled once: "%2 %1" inside the folder and "%1" inside the reason are never
    // expanded again. A lone percent sign, as in "100%", survives unchanged.
    EXPECT_EQ(ErrorTextOf({.kind = RunRefusal::Kind::CannotLock,
                           .oldFolderPath = "/sim %2 %1/data/settings/",
                           .reason = "lock %1 refused"}),
              "Could not keep other runs out of /sim %2 %1/data/settings/: lock %1 refused. "
              "Nothing was changed.");
    EXPECT_EQ(LineOf(Record(FileOutcome::DeleteFailed, "100% busy %1"), '\\'),
              kArrow + " [not deleted: 100% busy %1]");
}

// Counts are grouped as the language writes its smallest grouped count.
struct NumberCase : TableRow<NumberCase> {
    // smallestGrouped is a sample written the way the language writes its first grouped count.
    // count is the number to write, and text is the expected result.
    const char* smallestGrouped;
    std::uint64_t count;
    std::string text;
};

class NumberTextTest : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberTextTest, GroupsTheDigitsAsTheWordsShow) {
    MigrationWords words;
    words.smallestGroupedNumber = GetParam().smallestGrouped;
    EXPECT_EQ(NumberText(GetParam().count, words), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    MigrationText, NumberTextTest,
    testing::Values(NumberCase{"commaZero", "1,000", 0, "0"},
                    NumberCase{"commaBelowAThousand", "1,000", 999, "999"},
                    NumberCase{"commaThousands", "1,000", 7808, "7,808"},
                    NumberCase{"commaMillions", "1,000", 1234567, "1,234,567"},
                    NumberCase{"germanDot", "1.000", 18546, "18.546"},
                    NumberCase{"frenchNarrowNoBreakSpace", "1\u202f000", 18546, "18\u202f546"},
                    NumberCase{"polishFourDigitsStayWhole", "10\u00a0000", 7808, "7808"},
                    NumberCase{"polishFiveDigitsGrouped", "10\u00a0000", 18546, "18\u00a0546"},
                    NumberCase{"spanishMillionsGroupedThroughout", "10.000", 1234567, "1.234.567"},
                    NumberCase{"noMarkNeverGroups", "1000", 1234567, "1234567"},
                    NumberCase{"digitsInTheMarkNeverGroup", "1,0000", 1234567, "1234567"},
                    NumberCase{"noDigitsNeverGroups", "thousand", 1234567, "1234567"}),
    ByLabel());

}  // namespace
