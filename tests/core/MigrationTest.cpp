// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <tuple>

#include "Expect.h"
#include "InMemorySimulator.h"
#include "Migration.h"
#include "MigrationText.h"
#include "RecordingView.h"
#include "TableRow.h"

using namespace parvane;

namespace {

using Step = InMemoryFileSystem::Step;

// The simulator's root with its old and both new folders.
class MigrationTest : public testing::Test {
protected:
    // Passing foldsCase to the file system makes every folder fold letter case, which is how
    // CollisionTest models a whole system that ignores case; the default leaves case counting
    // everywhere. Both new folders are made here, so a test that needs one missing or linked must
    // remove it first, as MissingDestinationFolderKeepsTheOriginals and SharedFolderTest do.
    explicit MigrationTest(bool foldsCase = false) : fs('\\', foldsCase) {
        AddRootAndOldFolder(fs);
        fs.addFolder(kSetupsFolder);
        fs.addFolder(kColoursFolder);
    }

    // Runs over the folder and returns the view with what the run showed.
    RecordingView run(bool autoDelete = false, const std::string& root = kRoot) {
        // Every test that runs through this helper also checks that the view's calls other than
        // appends match its expected sequence, so call order is checked on each such run; tests
        // that expect an exception or an early refusal call RunMigration themselves instead.
        RecordingView view(root, autoDelete);
        RunMigration(view, fs);
        EXPECT_EQ(view.callsBesideAppends(), view.expectedCalls());
        return view;
    }

    // One file system per test: a second run in the same test sees the copies, deletes and faults
    // that the first left behind, which SecondRunWhileTheFirstIsBusyChangesNothing, CollisionTest
    // and SharedFolderTest rely on.
    InMemoryFileSystem fs;
};

// The leading string of each row's initializer fills the TableRow base, so oldName and newPath are
// the second and third values in the rows below.
struct NameCase : TableRow<NameCase> {
    std::string oldName;
    // Where the copy goes; empty when the entry is passed over.
    std::string newPath;
};

// Inherits the fixture's constructor, so the old folder and both new folders exist before each row
// runs.
class NameMigrationTest : public MigrationTest, public testing::WithParamInterface<NameCase> {};

TEST_P(NameMigrationTest, CopiesToTheNewNameOrPassesOver) {
    const auto& c = GetParam();
    // The same bytes at every row let the test check that the copy at the new path holds exactly
    // what the original held.
    fs.addFile(kOld + c.oldName, "setup bytes");

    // Auto-delete is off here, so every original must still be in place at the end, whatever
    // happened to it.
    const RecordingView view = run();

    // An empty newPath marks an entry the run passes over: it gets no line, nothing is updated and
    // neither new folder gains a file.
    if (c.newPath.empty()) {
        EXPECT_EQ(view.records, std::vector<FileRecord>{});
        EXPECT_EQ(view.summaries, OneReport({.updated = 0, .deleted = 0}));
        EXPECT_EQ(fs.filesUnder(kSetupsFolder), std::vector<std::string>{});
        EXPECT_EQ(fs.filesUnder(kColoursFolder), std::vector<std::string>{});
    } else {
        EXPECT_EQ(view.records,
                  (std::vector<FileRecord>{{kOld + c.oldName, c.newPath, FileOutcome::Copied}}));
        EXPECT_EQ(fs.file(c.newPath), "setup bytes");
        EXPECT_EQ(view.summaries, OneReport({.updated = 1, .deleted = 0}));
    }
    // Holds in both branches, because without auto-delete no original is ever removed.
    EXPECT_EQ(fs.file(kOld + c.oldName), "setup bytes");
}

// The part before the first underscore is the car name, matched ignoring case and after trimming
// blanks, and each occurrence of that exact spelling in the name becomes the code: "XR GT TURBO_XR
// GT TURBO.set" gives "XRT_XRT.set", while "Xr Gt Turbo_xr gt turbo.set" keeps its lower-case rest
// as "XRT_xr gt turbo.set". For "RA_RACE.col" the spelling RA also sits inside RACE, so the rest
// becomes "RACCE". Only a final extension of set or col in any case qualifies, and a leading dot
// passes a name over.
INSTANTIATE_TEST_SUITE_P(
    Migration, NameMigrationTest,
    testing::Values(
        NameCase{"longName", "XR GT TURBO_race.set", kSetups + "XRT_race.set"},
        NameCase{"lowerCaseName", "xr gt turbo_race.set", kSetups + "XRT_race.set"},
        NameCase{"onlyExactSpellingReplaced", "Xr Gt Turbo_xr gt turbo.set",
                 kSetups + "XRT_xr gt turbo.set"},
        NameCase{"everyOccurrenceReplaced", "XR GT TURBO_XR GT TURBO.set", kSetups + "XRT_XRT.set"},
        NameCase{"firstUnderscoreEndsTheCarName", "XR GT_XR GT TURBO.set",
                 kSetups + "XRG_XRG TURBO.set"},
        NameCase{"colourScheme", "RA_RACE.col", kColours + "RAC_RACCE.col"},
        NameCase{"codeLongerThanName", "RA_x.col", kColours + "RAC_x.col"},
        NameCase{"trimmedBlanksStay", "  RA _x.col", kColours + "  RAC _x.col"},
        NameCase{"extensionCaseKept", "BMW SAUBER_quali.Set", kSetups + "BF1_quali.Set"},
        NameCase{"upperCaseColours", "FZ50_hotlap.COL", kColours + "FZ5_hotlap.COL"},
        NameCase{"moreUnderscores", "FXO TURBO_a_b.set", kSetups + "FXO_a_b.set"},
        NameCase{"backupPassedOver", "LX4_race.set.bak", ""},
        NameCase{"longerExtensionPassedOver", "LX4_race.sets", ""},
        NameCase{"textPassedOver", "LX4_notes.txt", ""},
        NameCase{"noExtensionPassedOver", "readme", ""},
        NameCase{"dotNamePassedOver", ".LX4_race.set", ""}),
    ByLabel());

// The parameter is the root text as the user typed it, with blanks, trailing separators, slashes
// or quotes around it.
class RootTextTest : public MigrationTest, public testing::WithParamInterface<std::string> {};

// Each spelling of the root must give the same old and new paths, with single backslashes and no
// doubled separator where the data folders are joined on.
TEST_P(RootTextTest, FormsTheSameFoldersWithoutDoubledSeparators) {
    fs.addFile(kOld + "LX6_a.set", "x");
    EXPECT_EQ(run(false, GetParam()).records,
              (std::vector<FileRecord>{
                  {kOld + "LX6_a.set", kSetups + "LX6_a.set", FileOutcome::Copied}}));
}

// Typed with slashes, the root is written with backslashes in every line.
INSTANTIATE_TEST_SUITE_P(Migration, RootTextTest,
                         testing::Values("C:\\Sim", "C:\\Sim\\", "  C:\\Sim \t", "\tC:\\Sim\\\n",
                                         "C:/Sim", "C:/Sim/", "C:\\Sim/", "\"C:/Sim/\""));

// No folder exists under that root, so the run refuses to start; the refusal's path is the old
// folder spelled with backslashes and ending in its separator, whatever separators were typed.
TEST_F(MigrationTest, FolderThatCannotBeOpenedIsNamedWithBackslashesWhenTypedWithSlashes) {
    const RecordingView view = run(false, "C:/Games/Other/");
    EXPECT_EQ(view.errors,
              (std::vector<RunRefusal>{{.kind = RunRefusal::Kind::CannotOpen,
                                        .oldFolderPath = "C:\\Games\\Other\\data\\settings\\"}}));
}

// With auto-delete on, a setup inside a subfolder of the old folder still gets no line and keeps
// its file, so the listing of the old folder is never followed down.
TEST_F(MigrationTest, SubfolderIsNeverEntered) {
    fs.addFolder(kOld + "old");
    fs.addFile(kOld + "old\\LX4_race.set", "x");
    const RecordingView view = run(true);
    EXPECT_EQ(view.records, std::vector<FileRecord>{});
    EXPECT_EQ(fs.file(kOld + "old\\LX4_race.set"), "x");
}

// A setup and a colour scheme go to different new folders; with auto-delete on the old folder ends
// up with no regular file at all.
TEST_F(MigrationTest, AutoDeleteRemovesEachCopiedOriginal) {
    fs.addFile(kOld + "LX4_a.set", "a");
    fs.addFile(kOld + "LX6_b.col", "b");
    const RecordingView view = run(true);
    EXPECT_EQ(view.outcomes(),
              (std::vector{FileOutcome::CopiedAndDeleted, FileOutcome::CopiedAndDeleted}));
    EXPECT_EQ(view.summaries, OneReport({.updated = 2, .deleted = 2}));
    EXPECT_EQ(fs.filesUnder(kOldFolder), std::vector<std::string>{});
    EXPECT_EQ(fs.file(kSetups + "LX4_a.set"), "a");
    EXPECT_EQ(fs.file(kColours + "LX6_b.col"), "b");
}

// Called without the helper, so the call order is not checked here; only the paths and the copied
// bytes are.
TEST_F(MigrationTest, RootInQuotesAsWindowsCopiesAPathIsTakenWithoutThem) {
    fs.addFile(kOld + "LX4_a.set", "a");
    RecordingView view(" \"" + kRoot + "\" ", false);
    RunMigration(view, fs);
    EXPECT_EQ(view.records, (std::vector<FileRecord>{
                                {kOld + "LX4_a.set", kSetups + "LX4_a.set", FileOutcome::Copied}}));
    EXPECT_EQ(fs.file(kSetups + "LX4_a.set"), "a");
}

// The leading string fills the TableRow base as the row's label; the other values follow in
// declaration order.
struct EarlierFileCase : TableRow<EarlierFileCase> {
    // What stands at the new path before the run.
    std::string earlier;
    // Runs after both files are made and the earlier file's id is taken, so it can set faults or
    // turn off the trash without disturbing that setup.
    std::function<void(InMemoryFileSystem&)> arrange;
    // The one line the run must show, built with TunedRecord.
    FileRecord record;
    // What the trash holds afterwards, and what stands at the new path, if anything.
    std::vector<std::pair<std::string, std::string>> trashed;
    // Nothing here means no file stands at the new path afterwards, as after a rename that failed
    // once the tuned file was already in the trash.
    std::optional<std::string> atNewPath;
    // The report the run must give, compared through OneReport.
    RunSummary summary;
};

class EarlierFileTest : public MigrationTest,
                        public testing::WithParamInterface<EarlierFileCase> {};

// A user who kept the originals tunes a setup in the new folder, then presses Fix again: the
// tuned file goes where the user can restore it, or stays; it is never simply overwritten.
TEST_P(EarlierFileTest, AtTheNewPathIsKeptOrGoesToTheTrash) {
    // Every row uses the same original and new path; only the earlier bytes and the arranged
    // faults differ.
    const auto& c = GetParam();
    const std::string newPath = kSetups + "XRT_race.set";
    fs.addFile(newPath, c.earlier);
    fs.addFile(kOld + "XR GT TURBO_race.set", "current");
    // Taken before the run, so a copy kept because it already held the original's bytes can be
    // told from one written again with the same bytes.
    const FileId earlierId = fs.versionOf(newPath)->id;
    c.arrange(fs);

    // With auto-delete on, the original's survival shows whether the run judged its copy to be
    // standing at the new path.
    const RecordingView view = run(true);

    EXPECT_EQ(view.records, std::vector{c.record});
    EXPECT_EQ(fs.trashed(), c.trashed);
    EXPECT_EQ(fs.file(newPath), c.atNewPath);
    EXPECT_EQ(view.summaries, OneReport(c.summary));
    // What is kept as the copy is kept as it was, not written again.
    if (c.earlier == "current") {
        EXPECT_EQ(fs.versionOf(newPath)->id, earlierId);
    }
    // The original goes only once its copy stands at the new path.
    EXPECT_EQ(fs.file(kOld + "XR GT TURBO_race.set").has_value(),
              c.record.outcome != FileOutcome::CopiedAndDeleted);
}

// The new path of the tuned setup, "XR GT TURBO_race.set" under its code XRT.
const std::string kTunedPath = kSetups + "XRT_race.set";
const std::string kTunedOld = kOld + "XR GT TURBO_race.set";

// The trashed flag records on the line that the earlier file at the new path went to the trash;
// the reason stays empty for outcomes that need none.
FileRecord TunedRecord(FileOutcome outcome, std::string reason = {}, bool trashed = false) {
    return {kTunedOld, kTunedPath, outcome, std::move(reason), trashed};
}

// Fails the given step of the file operations on every path.
std::function<void(InMemoryFileSystem&)> Failing(Step failing) {
    return [failing](InMemoryFileSystem& fs) {
        fs.setFaultHook([failing](Step step, const std::string&) -> std::optional<std::string> {
            return step == failing ? std::optional<std::string>("injected") : std::nullopt;
        });
    };
}

// An arrange step that adds no fault, for rows where only the earlier bytes differ.
const auto kNothing = [](InMemoryFileSystem&) {};

// Per the step order the file system keeps (write the temporary copy, trash the target, rename), a
// failed write stops before the trash, so the tuned file stays; a failed rename comes after the
// trash, so the tuned file is only in the trash and nothing stands at the new path. An empty
// earlier file is replaced without going to the trash, and a file with the original's bytes is
// kept as the copy.
INSTANTIATE_TEST_SUITE_P(
    Migration, EarlierFileTest,
    testing::Values(EarlierFileCase{"otherBytesGoToTheTrash",
                                    "tuned",
                                    kNothing,
                                    TunedRecord(FileOutcome::CopiedAndDeleted, {}, true),
                                    {{kTunedPath, "tuned"}},
                                    "current",
                                    {.updated = 1, .deleted = 1, .trashed = 1}},
                    EarlierFileCase{"theOriginalsBytesAreKeptAsTheCopy",
                                    "current",
                                    kNothing,
                                    TunedRecord(FileOutcome::CopiedAndDeleted),
                                    {},
                                    "current",
                                    {.updated = 1, .deleted = 1}},
                    EarlierFileCase{"anEmptyFileHoldsNothingToKeep",
                                    "",
                                    kNothing,
                                    TunedRecord(FileOutcome::CopiedAndDeleted),
                                    {},
                                    "current",
                                    {.updated = 1, .deleted = 1}},
                    EarlierFileCase{"withoutATrashNothingIsReplaced",
                                    "tuned",
                                    [](InMemoryFileSystem& fs) { fs.setNoTrash(kSetupsFolder); },
                                    TunedRecord(FileOutcome::TargetNotTrashed,
                                                "no trash on this file system can take it"),
                                    {},
                                    "tuned",
                                    {.updated = 0, .deleted = 0, .skipped = 1}},
                    EarlierFileCase{"aTrashThatFailsLeavesItInPlace",
                                    "tuned",
                                    Failing(Step::Trash),
                                    TunedRecord(FileOutcome::TargetNotTrashed, "injected"),
                                    {},
                                    "tuned",
                                    {.updated = 0, .deleted = 0, .skipped = 1}},
                    EarlierFileCase{"aFailedWriteLeavesItInPlace",
                                    "tuned",
                                    Failing(Step::Write),
                                    TunedRecord(FileOutcome::CopyFailed, "injected"),
                                    {},
                                    "tuned",
                                    {.updated = 0, .deleted = 0, .skipped = 1}},
                    EarlierFileCase{"aFailedRenameLeavesItInTheTrash",
                                    "tuned",
                                    Failing(Step::Rename),
                                    TunedRecord(FileOutcome::CopyFailed, "injected", true),
                                    {{kTunedPath, "tuned"}},
                                    std::nullopt,
                                    {.updated = 0, .deleted = 0, .skipped = 1, .trashed = 1}}),
    ByLabel());

// A line that an earlier run left in the list.
const FileRecord kEarlierLine{kOld + "LX6_z.set", kSetups + "LX6_z.set", FileOutcome::Copied};

// The root points where no old folder exists, so the run refuses: the earlier line is neither
// cleared nor replaced and the view hears nothing but the error, not even the start of a list
// update.
TEST_F(MigrationTest, MissingOldFolderShowsTheErrorAndKeepsEarlierLines) {
    fs.addFile(kOld + "LX4_a.set", "a");
    RecordingView view("C:\\Elsewhere");
    view.records = {kEarlierLine};
    RunMigration(view, fs);
    EXPECT_EQ(view.errors,
              (std::vector<RunRefusal>{{.kind = RunRefusal::Kind::CannotOpen,
                                        .oldFolderPath = "C:\\Elsewhere\\data\\settings\\"}}));
    EXPECT_EQ(view.records, std::vector{kEarlierLine});
    EXPECT_EQ(view.calls, std::vector<std::string>{"error"});
}

// Lines come in the order the listing yields the files, which here is the order they were made;
// "UF 1000_z.set" becomes "UF1_z.set" and "MRT5_m.set" becomes "MRT_m.set".
TEST_F(MigrationTest, LinesFollowTheListingAndASecondRunReplacesThem) {
    for (const char* name : {"UF 1000_z.set", "LX4_a.col", "MRT5_m.set"}) {
        fs.addFile(kOld + name, name);
    }
    RecordingView view(kRoot);
    view.records = {kEarlierLine};
    RunMigration(view, fs);
    const FileRecord first{kOld + "UF 1000_z.set", kSetups + "UF1_z.set", FileOutcome::Copied};
    EXPECT_EQ(
        view.records,
        (std::vector{first,
                     FileRecord{kOld + "LX4_a.col", kColours + "LX4_a.col", FileOutcome::Copied},
                     FileRecord{kOld + "MRT5_m.set", kSetups + "MRT_m.set", FileOutcome::Copied}}));

    // Auto-delete was off, so these originals are removed by hand to show that a second run clears
    // every earlier line rather than appending to them.
    fs.removeEntry(kOld + "LX4_a.col");
    fs.removeEntry(kOld + "MRT5_m.set");
    RunMigration(view, fs);
    // The first original's copy already stands at its new path with the same bytes, which still
    // counts as Copied.
    EXPECT_EQ(view.records, std::vector{first});
}

// A run that finds files but no setup still clears the list: an earlier line does not survive a
// run that found nothing to do.
TEST_F(MigrationTest, FolderWithoutSetupsEmptiesTheListAndReportsNothingDone) {
    fs.addFile(kOld + "notes.txt", "x");
    RecordingView view(kRoot);
    view.records = {kEarlierLine};
    RunMigration(view, fs);
    EXPECT_EQ(view.records, std::vector<FileRecord>{});
    EXPECT_EQ(view.summaries, OneReport({.updated = 0, .deleted = 0}));
}

// Names whose car is not in the table must keep their original even with auto-delete on.
class UnknownCarTest : public MigrationTest, public testing::WithParamInterface<std::string> {};

// Auto-delete is on, so the original's survival shows that no name with an unknown car is ever
// treated as copied.
TEST_P(UnknownCarTest, KeepsTheOriginalAndSaysWhy) {
    const std::string oldPath = kOld + GetParam();
    fs.addFile(oldPath, "mine");
    const RecordingView view = run(true);
    // The line of an unknown car has no new path, since no code gives it one.
    EXPECT_EQ(view.records, (std::vector<FileRecord>{{oldPath, {}, FileOutcome::UnknownCar}}));
    EXPECT_EQ(view.summaries, OneReport({.updated = 0, .deleted = 0, .skipped = 1}));
    EXPECT_EQ(fs.file(oldPath), "mine");
    EXPECT_EQ(fs.filesUnder(kSetupsFolder), std::vector<std::string>{});
}

// Cases: a car name not in the table, an empty car name, one of blanks only, a name with no
// underscore at all, and a name whose car part is already a new code.
INSTANTIATE_TEST_SUITE_P(Migration, UnknownCarTest,
                         testing::Values("ABC_x.set", "_x.set", "  _x.set", "XR GT TURBO.set",
                                         "XRT_already new.set"));

// Names that Windows lists where another system wrote them, and that no Windows program can use:
// each setup among them gets its line with the reason, counts as skipped and keeps its file, also
// with auto-delete on. Its kind is the one a Windows path gives it, without the dots and blanks at
// its end. The setup of the name that such a path reaches goes as usual.
struct UnusableCase : TableRow<UnusableCase> {
    // The file's name in the old folder, which this test lists where another system wrote it.
    std::string name;
    // What the file comes to; nothing where it is no setup and gets no line.
    std::optional<FileOutcome> outcome;
    // The forbidden character the line names; empty for names refused for their trailing dot or
    // blank.
    std::string character = {};
};

class UnusableNameTest : public MigrationTest, public testing::WithParamInterface<UnusableCase> {};

TEST_P(UnusableNameTest, SetupGetsItsLineAndStays) {
    const auto& c = GetParam();
    fs.addFile(kOld + c.name, "unusable");
    // An ordinary setup beside the unusable one shows that the refusal of one name does not stop
    // or disturb the rest of the run.
    fs.addFile(kOld + "RA_x.set", "usable");

    const RecordingView view = run(true);

    std::vector<FileRecord> expected;
    if (c.outcome) {
        // The unusable name's line has no new path, only the reason and, for a forbidden
        // character, that character.
        expected.push_back({kOld + c.name, {}, *c.outcome, c.character});
    }
    expected.push_back({kOld + "RA_x.set", kSetups + "RAC_x.set", FileOutcome::CopiedAndDeleted});
    EXPECT_EQ(view.records, expected);
    EXPECT_EQ(view.summaries,
              OneReport({.updated = 1, .deleted = 1, .skipped = c.outcome ? 1U : 0U}));
    EXPECT_EQ(fs.file(kOld + c.name), "unusable");
    EXPECT_EQ(fs.file(kSetups + "RAC_x.set"), "usable");
    // Only the usable setup's copy reaches the setups folder: nothing is made for the unusable
    // name under any spelling.
    EXPECT_EQ(fs.filesUnder(kSetupsFolder), std::vector{kSetups + "RAC_x.set"});
    EXPECT_EQ(fs.filesUnder(kColoursFolder), std::vector<std::string>{});
}

// The last character decides between dot and blank: "RA_z.set ." ends in a dot and "RA_z.Col. " in
// a blank. A forbidden character takes precedence over a trailing dot, and an unusable name is
// reported before its car is looked up, so "ABC_x.set." gets NameEndsInDot rather than UnknownCar.
// "RA_x.set.bak." loses its trailing dot to end in bak, so it is no setup and gets no line.
INSTANTIATE_TEST_SUITE_P(
    Migration, UnusableNameTest,
    testing::Values(
        UnusableCase{"trailingDot", "RA_x.set.", FileOutcome::NameEndsInDot},
        UnusableCase{"trailingDots", "RA_y.SET..", FileOutcome::NameEndsInDot},
        UnusableCase{"trailingDotAfterBlank", "RA_z.set .", FileOutcome::NameEndsInDot},
        UnusableCase{"trailingBlank", "RA_x.col ", FileOutcome::NameEndsInBlank},
        UnusableCase{"trailingBlankAfterDot", "RA_z.Col. ", FileOutcome::NameEndsInBlank},
        UnusableCase{"unknownCarWithTrailingDot", "ABC_x.set.", FileOutcome::NameEndsInDot},
        UnusableCase{"colon", "RA_a:b.set", FileOutcome::NameHoldsForbiddenCharacter, ":"},
        UnusableCase{"asterisk", "RA_*.col", FileOutcome::NameHoldsForbiddenCharacter, "*"},
        UnusableCase{"question", "RA_why?.set", FileOutcome::NameHoldsForbiddenCharacter, "?"},
        UnusableCase{"quote", "RA_\"x\".set", FileOutcome::NameHoldsForbiddenCharacter, "\""},
        UnusableCase{"angles", "RA_<x>.set", FileOutcome::NameHoldsForbiddenCharacter, "<"},
        UnusableCase{"bar", "RA_a|b.set", FileOutcome::NameHoldsForbiddenCharacter, "|"},
        UnusableCase{"controlCharacter", "RA_\x01.set", FileOutcome::NameHoldsForbiddenCharacter,
                     "\x01"},
        UnusableCase{"forbiddenCharacterBeforeTrailingDot", "RA_a*b.set.",
                     FileOutcome::NameHoldsForbiddenCharacter, "*"},
        UnusableCase{"backupWithTrailingDotIsNoSetup", "RA_x.set.bak.", std::nullopt},
        UnusableCase{"textWithForbiddenCharacterIsNoSetup", "RA_a*b.txt", std::nullopt},
        UnusableCase{"dotNameIsPassedOver", ".RA_x.set.", std::nullopt}),
    ByLabel());

// Where every name the folder lists is one its paths reach (Linux), such names are ordinary: a
// dot at the end makes no setup, and a colon is part of a setup's name.
TEST(SlashSeparatedMigrationTest, NamesWindowsCannotUseAreOrdinaryNames) {
    // A slash-separated file system uses every listed name as it is, so no name counts as unusable
    // here.
    InMemoryFileSystem fs('/');
    for (const char* folder :
         {"/sim", "/sim/data", "/sim/data/settings", "/sim/data/setups", "/sim/data/colours"}) {
        fs.addFolder(folder);
    }
    // With the final dot counted as part of the name, its extension is not exactly set, so this
    // file is no setup and stays even with auto-delete on.
    fs.addFile("/sim/data/settings/RA_x.set.", "dot");
    // The colon is an ordinary character here, so the setup is copied as "RAC_a:b.set" and its
    // original deleted.
    fs.addFile("/sim/data/settings/RA_a:b.set", "colon");
    RecordingView view("/sim", true);

    RunMigration(view, fs);

    EXPECT_EQ(view.records, (std::vector<FileRecord>{{"/sim/data/settings/RA_a:b.set",
                                                      "/sim/data/setups/RAC_a:b.set",
                                                      FileOutcome::CopiedAndDeleted}}));
    EXPECT_EQ(fs.file("/sim/data/settings/RA_x.set."), "dot");
}

// Where letter case does not count: nowhere, in the whole file system (Windows), or only in the
// setups folder (exFAT, FAT or NTFS mounted on Linux, a case-folding folder), which says so when
// the run tries, or which the run cannot tell, or which takes the dotless ı for I, beyond
// Unicode's folding, and gives each spelling a file id of its own (exfat-fuse on such a disk).
enum class Folding { None, System, SetupsFolder, SetupsFolderUnseen, SetupsFolderDotlessIAsI };

// The leading string fills the TableRow base as the row's label; collide says whether the two
// originals reach one entry in the setups folder.
struct CollisionCase : TableRow<CollisionCase> {
    Folding folding;
    std::string first;
    std::string second;
    bool collide;
};

class CollisionTest : public MigrationTest, public testing::WithParamInterface<CollisionCase> {
protected:
    // GetParam is already available in a parameterized fixture's constructor, so the folding of
    // each row is set up before any file is added.
    CollisionTest() : MigrationTest(GetParam().folding == Folding::System) {
        switch (GetParam().folding) {
            case Folding::None:
            case Folding::System:
                break;
            case Folding::SetupsFolder:
            case Folding::SetupsFolderUnseen:
                // Both kinds fold case in the setups folder; they differ only in whether the
                // folder admits it when the run asks, so the unseen kind checks that the run does
                // not rely on that answer.
                fs.setFoldsCase(kSetupsFolder, GetParam().folding == Folding::SetupsFolder);
                break;
            case Folding::SetupsFolderDotlessIAsI:
                // A wider pair makes the folder take the two letters of the pair as one beyond
                // what FoldCase folds, and gives each spelling a file id of its own.
                fs.setFoldsCase(kSetupsFolder, true, {{"I", "\xc4\xb1"}});
                break;
        }
    }
};

// Auto-delete is on, so a collision shows in which originals survive.
TEST_P(CollisionTest, LaterFileForTheSameNewPathKeepsItsOriginal) {
    const auto& c = GetParam();
    fs.addFile(kOld + c.first, "first");
    fs.addFile(kOld + c.second, "second");

    const RecordingView view = run(true);

    // Without a collision both copies stand apart, so both originals go.
    if (!c.collide) {
        EXPECT_EQ(view.outcomes(),
                  (std::vector{FileOutcome::CopiedAndDeleted, FileOutcome::CopiedAndDeleted}));
        EXPECT_EQ(fs.file(kOld + c.first), std::nullopt);
        EXPECT_EQ(fs.file(kOld + c.second), std::nullopt);
        EXPECT_EQ(view.summaries, OneReport({.updated = 2, .deleted = 2}));
        return;
    }
    // The first original's copy holds the shared name and the original is kept; the second is
    // refused, so one copy is counted as updated, nothing is deleted and one setup is skipped.
    EXPECT_EQ(view.outcomes(),
              (std::vector{FileOutcome::KeptForSharedNewName, FileOutcome::NewNameTaken}));
    EXPECT_EQ(view.summaries, OneReport({.updated = 1, .deleted = 0, .skipped = 1}));
    // Both originals stay, so that no later run can replace the only copy of the first with the
    // second: running again changes nothing.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(fs.file(kOld + c.first), "first");
        EXPECT_EQ(fs.file(kOld + c.second), "second");
        EXPECT_EQ(fs.filesUnder(kSetupsFolder).size(), 1U);
        EXPECT_EQ(fs.file(fs.filesUnder(kSetupsFolder).front()), "first");
        run(true);
    }
}

// "xr gt_xr gt.set" replaces its own spelling of the car name, becoming "XRG_XRG.set", which
// differs from "XRG_xrg.set" only in case, so the two collide only where the setups folder folds
// case. "XR GT_a.set" and "xr gt_a.set" both become "XRG_a.set" and collide everywhere. The last
// row's two names go to different folders.
INSTANTIATE_TEST_SUITE_P(
    Migration, CollisionTest,
    testing::Values(
        CollisionCase{"carNameCase", Folding::None, "XR GT_a.set", "xr gt_a.set", true},
        CollisionCase{"restDiffersInCaseSensitiveSystem", Folding::None, "XR GT_A.set",
                      "XR GT_a.set", false},
        CollisionCase{"restDiffersInCaseFoldingSystem", Folding::System, "XR GT_A.set",
                      "XR GT_a.set", true},
        CollisionCase{"newNamesDifferInCaseInAFoldingFolder", Folding::SetupsFolder,
                      "XR GT_xrg.set", "xr gt_xr gt.set", true},
        CollisionCase{"newNamesDifferInCaseInAFolderThatCannotTell", Folding::SetupsFolderUnseen,
                      "XR GT_xrg.set", "xr gt_xr gt.set", true},
        CollisionCase{"accentsDifferInCaseInAFoldingFolder", Folding::SetupsFolder,
                      "XR GT_\xc3\xa9t\xc3\xa9.set", "XR GT_\xc3\x89t\xc3\x89.set", true},
        CollisionCase{"lettersOnlyTheFolderTakesForOne", Folding::SetupsFolderDotlessIAsI,
                      "XR GT_KIRMIZI.set", "xr gt_k\xc4\xb1rm\xc4\xb1z\xc4\xb1.set", true},
        CollisionCase{"newNamesDifferInCaseInAFolderThatDoesNotFold", Folding::None,
                      "XR GT_xrg.set", "xr gt_xr gt.set", false},
        CollisionCase{"sameNameOtherKind", Folding::None, "XR GT_a.set", "xr gt_a.col", false}),
    ByLabel());

// The injected reason comes back word for word on the line, and a failed copy is counted as
// skipped, not updated.
TEST_F(MigrationTest, FailedCopyKeepsTheOriginalAndSaysWhy) {
    fs.addFile(kOld + "LX4_a.set", "mine");
    fs.failCopyTo(kSetups + "LX4_a.set", "There is not enough space on the disk.");
    const RecordingView view = run(true);
    EXPECT_EQ(view.records, (std::vector<FileRecord>{{kOld + "LX4_a.set", kSetups + "LX4_a.set",
                                                      FileOutcome::CopyFailed,
                                                      "There is not enough space on the disk."}}));
    EXPECT_EQ(fs.file(kOld + "LX4_a.set"), "mine");
    EXPECT_EQ(view.summaries, OneReport({.updated = 0, .deleted = 0, .skipped = 1}));
}

// Removing the colours folder leaves the setups folder in place, so the colour scheme is refused
// with its new path shown while the setup beside it is copied and deleted as usual.
TEST_F(MigrationTest, MissingDestinationFolderKeepsTheOriginals) {
    fs.removeEntry(kColoursFolder);
    fs.addFile(kOld + "LX4_a.col", "colours");
    fs.addFile(kOld + "LX4_a.set", "setup");
    const RecordingView view = run(true);
    EXPECT_EQ(view.records,
              (std::vector<FileRecord>{
                  {kOld + "LX4_a.col", kColours + "LX4_a.col", FileOutcome::NewFolderMissing},
                  {kOld + "LX4_a.set", kSetups + "LX4_a.set", FileOutcome::CopiedAndDeleted}}));
    EXPECT_EQ(fs.file(kOld + "LX4_a.col"), "colours");
    EXPECT_EQ(fs.file(kSetups + "LX4_a.set"), "setup");
    EXPECT_EQ(view.summaries, OneReport({.updated = 1, .deleted = 1, .skipped = 1}));
}

// A pipe and a folder with setup-like names still get a line with their new path, each with its
// own reason text, and count as skipped; the regular file listed after them is copied and deleted.
TEST_F(MigrationTest, PipeOrFolderNamedLikeASetupIsPassedOverWithItsReason) {
    fs.addPipe(kOld + "LX4_pipe.set");
    fs.addFolder(kOld + "LX4_folder.col");
    fs.addFile(kOld + "LX4_real.set", "real");
    const RecordingView view = run(true);
    EXPECT_EQ(view.records,
              (std::vector<FileRecord>{{kOld + "LX4_pipe.set", kSetups + "LX4_pipe.set",
                                        FileOutcome::CopyFailed, std::string(kNotARegularFile)},
                                       {kOld + "LX4_folder.col", kColours + "LX4_folder.col",
                                        FileOutcome::CopyFailed, std::string(kIsAFolder)},
                                       {kOld + "LX4_real.set", kSetups + "LX4_real.set",
                                        FileOutcome::CopiedAndDeleted}}));
    EXPECT_EQ(view.summaries, OneReport({.updated = 1, .deleted = 1, .skipped = 2}));
}

// The copy succeeded, so it counts as updated, but the failed delete is not counted and the
// original stays.
TEST_F(MigrationTest, FailedDeleteIsShownAndNotCounted) {
    fs.addFile(kOld + "LX4_a.set", "mine");
    fs.failDeleteOf(kOld + "LX4_a.set", "Access is denied.");
    const RecordingView view = run(true);
    EXPECT_EQ(view.records,
              (std::vector<FileRecord>{{kOld + "LX4_a.set", kSetups + "LX4_a.set",
                                        FileOutcome::DeleteFailed, "Access is denied."}}));
    EXPECT_EQ(view.summaries, OneReport({.updated = 1, .deleted = 0}));
    EXPECT_EQ(fs.file(kOld + "LX4_a.set"), "mine");
}

// The second original's copy throws; the first is recorded as only Copied because deletes come
// after every copy has been made, so the throw arrives before any delete. RunMigration is called
// directly because the exception must leave the run.
TEST_F(MigrationTest, ExceptionInTheMiddleStillEndsTheListUpdate) {
    fs.addFile(kOld + "LX4_a.set", "a");
    fs.addFile(kOld + "LX4_b.set", "b");
    fs.throwOnCopyOf(kOld + "LX4_b.set");
    RecordingView view(kRoot, true);
    EXPECT_THROW(RunMigration(view, fs), std::runtime_error);
    // The report says how far the run got, as for a cancelled run; the error goes on after it.
    EXPECT_EQ(view.callsBesideAppends(),
              (std::vector<std::string>{"begin", "clear", "end", "information"}));
    EXPECT_EQ(view.records, (std::vector<FileRecord>{
                                {kOld + "LX4_a.set", kSetups + "LX4_a.set", FileOutcome::Copied}}));
    EXPECT_EQ(view.summaries,
              OneReport({.updated = 1, .deleted = 0, .notLookedAt = 1, .stoppedByFailure = true}));
    EXPECT_EQ(fs.file(kOld + "LX4_b.set"), "b");
}

// Three names in, only the first file of the old folder has been listed.
TEST_F(MigrationTest, ListingErrorEndsTheRunAndIsReported) {
    fs.addFile(kOld + "LX4_a.set", "a");
    fs.addFile(kOld + "LX4_b.set", "b");
    // The listing yields ".", ".." and the first file, then fails.
    fs.failListingAfter(3, "The network name is no longer available.");
    const RecordingView view = run();
    EXPECT_EQ(view.records, (std::vector<FileRecord>{
                                {kOld + "LX4_a.set", kSetups + "LX4_a.set", FileOutcome::Copied}}));
    // The line that says why the listing broke off ends the list.
    EXPECT_EQ(view.calls,
              (std::vector<std::string>{"begin", "clear", "append", "append listing stopped", "end",
                                        "information"}));
    // The reason the listing broke off is handed to the view as its own line as well as being
    // carried in the report.
    EXPECT_EQ(view.listingStops,
              std::vector<std::string>{"The network name is no longer available."});
    EXPECT_EQ(view.summaries,
              OneReport({.updated = 1,
                         .deleted = 0,
                         .listingFailure = "The network name is no longer available."}));
}

// A file that the listing never reached may share a new name with a listed one, or be the file
// at a listed one's new path: with the listing cut short, nothing that stands is replaced and no
// original is deleted.
TEST_F(MigrationTest, ListingErrorKeepsEveryOriginalAndReplacesNothing) {
    // The listing stops after four names, ".", "..", "LX4_a.set" and "LX6_b.set", so "lx4_a.set"
    // is never seen; on this file system, where case counts, it is a separate file.
    fs.addFile(kOld + "LX4_a.set", "a");
    fs.addFile(kOld + "LX6_b.set", "b");
    fs.addFile(kSetups + "LX6_b.set", "earlier copy");
    fs.addFile(kOld + "lx4_a.set", "never listed");
    fs.failListingAfter(4, "The network name is no longer available.");
    // LX4_a.set is copied but kept, since the unlisted file would have the same new name;
    // LX6_b.set finds a file with other bytes at its target and is not allowed to replace it, so
    // it counts as skipped.
    const RecordingView view = run(true);
    EXPECT_EQ(view.records,
              (std::vector<FileRecord>{
                  {kOld + "LX4_a.set", kSetups + "LX4_a.set", FileOutcome::KeptAfterListingFailure},
                  {kOld + "LX6_b.set", kSetups + "LX6_b.set",
                   FileOutcome::TargetUnknownAfterListingFailure}}));
    EXPECT_EQ(view.listingStops,
              std::vector<std::string>{"The network name is no longer available."});
    EXPECT_EQ(fs.file(kOld + "LX4_a.set"), "a");
    EXPECT_EQ(fs.file(kSetups + "LX6_b.set"), "earlier copy");
    EXPECT_EQ(view.summaries,
              OneReport({.updated = 1,
                         .deleted = 0,
                         .skipped = 1,
                         .listingFailure = "The network name is no longer available."}));
}

// Auto-delete over setups and colour schemes with a power cut at the first delete: the first
// delete already on disk, every copy whose bytes were not yet flushed left empty.
TEST_F(MigrationTest, PowerCutAtTheFirstDeleteLosesNothing) {
    // Two setups and two colour schemes, so copies land in both new folders before the first
    // delete is reached.
    const std::vector<std::string> names{"LX4_a.set", "RA_b.col", "FZ50_c.set", "LX6_d.col"};
    for (const auto& name : names) {
        fs.addFile(kOld + name, "bytes of " + name);
    }
    // A type of its own, so the throw can be told apart from any exception the run might raise
    // itself.
    struct PowerCut {};
    // The power is cut at the first delete step and the throw stops the run right there, as a
    // machine that loses power would.
    fs.setFaultHook([this](Step step, const std::string&) -> std::optional<std::string> {
        if (step == Step::Delete) {
            fs.cutPower();
            throw PowerCut();
        }
        return std::nullopt;
    });
    RecordingView view(kRoot, true);
    EXPECT_THROW(RunMigration(view, fs), PowerCut);

    // No delete reached an original whose copy was not yet durable.
    EXPECT_EQ(fs.deletesBeforeDurable(), 0);
    const std::vector<std::string> newPaths{kSetups + "LX4_a.set", kColours + "RAC_b.col",
                                            kSetups + "FZ5_c.set", kColours + "LX6_d.col"};
    // cutPower empties every copy not yet durable, so each file's bytes survive either at the old
    // path or at the new one only if the run flushed the copies before it began deleting.
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string bytes = "bytes of " + names[i];
        EXPECT_TRUE(fs.file(kOld + names[i]) == bytes || fs.file(newPaths[i]) == bytes)
            << "lost: " << names[i];
    }
}

class FlushFailureTest : public MigrationTest, public testing::WithParamInterface<bool> {};

// The disk refuses a setup's bytes at write-back; the file system reports that once, and it holds
// both new folders, so the colour scheme's copy may be just as damaged.
TEST_P(FlushFailureTest, MarksEveryCopyOnThatFileSystemAndKeepsTheirOriginals) {
    // The same failure is checked with and without auto-delete: no original may go either way.
    const bool autoDelete = GetParam();
    fs.addFile(kOld + "LX4_a.set", "a");
    fs.addFile(kOld + "LX6_b.col", "b");
    // Only the setup's write-back fails; the colour scheme's bytes are not refused, yet its copy
    // is marked too.
    fs.setFaultHook([](Step step, const std::string& path) -> std::optional<std::string> {
        if (step == Step::WriteBack && path == kSetups + "LX4_a.set") {
            return "No space left on device";
        }
        return std::nullopt;
    });

    const RecordingView view = run(autoDelete);

    // One write-back error on the file system marks every copy whose flush could have hidden it,
    // and both lines carry the same reason.
    EXPECT_EQ(view.records,
              (std::vector<FileRecord>{{kOld + "LX4_a.set", kSetups + "LX4_a.set",
                                        FileOutcome::CopyNotFlushed, "No space left on device"},
                                       {kOld + "LX6_b.col", kColours + "LX6_b.col",
                                        FileOutcome::CopyNotFlushed, "No space left on device"}}));
    EXPECT_EQ(view.summaries, OneReport({.updated = 0, .deleted = 0, .skipped = 2}));
    EXPECT_EQ(fs.file(kOld + "LX4_a.set"), "a");
    EXPECT_EQ(fs.file(kOld + "LX6_b.col"), "b");
}

// Names each instance by its auto-delete setting rather than by an index.
INSTANTIATE_TEST_SUITE_P(Migration, FlushFailureTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& row) {
                             return row.param ? "AutoDelete" : "KeepOriginals";
                         });

struct ChangeCase : TableRow<ChangeCase> {
    // What another program does to the original between its copy and its delete.
    std::function<void(InMemoryFileSystem&, const std::string& path)> change;
};

class ChangedOriginalTest : public MigrationTest, public testing::WithParamInterface<ChangeCase> {};

// The change happens through the fault hook at the delete step, after the copy was made and
// checked, so the run must notice it when it looks at the original again.
TEST_P(ChangedOriginalTest, IsKeptAndTheLineSaysSo) {
    fs.addFile(kOld + "LX4_a.set", "as copied");
    fs.setFaultHook([this](Step step, const std::string& path) -> std::optional<std::string> {
        if (step == Step::Delete) {
            // The path here is the original about to be deleted; the row's change acts on it.
            GetParam().change(fs, path);
        }
        return std::nullopt;
    });
    const RecordingView view = run(true);
    EXPECT_EQ(view.records, (std::vector<FileRecord>{{kOld + "LX4_a.set", kSetups + "LX4_a.set",
                                                      FileOutcome::KeptAsChanged}}));
    EXPECT_EQ(view.summaries, OneReport({.updated = 1, .deleted = 0}));
    // The copy keeps the bytes it was made from; only the original's fate depends on the change.
    EXPECT_EQ(fs.file(kSetups + "LX4_a.set"), "as copied");
    EXPECT_NE(fs.file(kOld + "LX4_a.set"), "as copied");
}

// changeFile keeps the file's identity and writes new bytes in place; addFile makes a new file at
// the same path with a new identity, so the run must notice either a change of bytes or a change
// of identity.
INSTANTIATE_TEST_SUITE_P(
    Migration, ChangedOriginalTest,
    testing::Values(ChangeCase{"savedOverInPlace",
                               [](InMemoryFileSystem& fs, const std::string& path) {
                                   fs.changeFile(path, "newer setup");
                               }},
                    ChangeCase{"replacedByANewFile",
                               [](InMemoryFileSystem& fs, const std::string& path) {
                                   fs.addFile(path, "newer setup");
                               }},
                    ChangeCase{"replacedByTheSameBytes",
                               [](InMemoryFileSystem& fs, const std::string& path) {
                                   fs.addFile(path, "as copied, but another file");
                               }}),
    ByLabel());

TEST_F(MigrationTest, CoarseTimesShowARewriteOfTheSameSizeInTheBytes) {
    // In this folder a rewrite leaves the file's times unchanged, so times alone cannot show the
    // change.
    fs.setCoarseTimes(kOldFolder);
    fs.addFile(kOld + "LX4_a.set", "as copied");
    fs.addFile(kOld + "LX4_b.set", "untouched");
    fs.setFaultHook([this](Step step, const std::string& path) -> std::optional<std::string> {
        if (step == Step::Delete && path == kOld + "LX4_a.set") {
            // "AS COPIED" has the same 9 bytes of length as "as copied", so neither the size nor
            // the times differ and only the bytes themselves show the change.
            fs.changeFile(path, "AS COPIED");
        }
        return std::nullopt;
    });

    const RecordingView view = run(true);

    EXPECT_EQ(view.outcomes(),
              (std::vector{FileOutcome::KeptAsChanged, FileOutcome::CopiedAndDeleted}));
    EXPECT_EQ(fs.file(kOld + "LX4_a.set"), "AS COPIED");
    EXPECT_EQ(fs.file(kSetups + "LX4_a.set"), "as copied");
}

TEST_F(MigrationTest, CopyReplacedAfterItWasMadeKeepsItsOriginal) {
    // The first original's delete gives the hook its moment to act, before the second original's
    // delete is looked at.
    fs.addFile(kOld + "LX4_a.set", "a");
    fs.addFile(kOld + "LX6_b.set", "b");
    // Another writer puts a copy of its own, not yet on disk, in place of the second copy.
    fs.setFaultHook([this](Step step, const std::string& path) -> std::optional<std::string> {
        if (step == Step::Delete && path == kOld + "LX4_a.set") {
            // The replacement holds the same bytes as the second copy but is a new file whose
            // bytes are not yet durable, so it is not the copy the run made and flushed.
            fs.addUnflushedFile(kSetups + "LX6_b.set", "b");
        }
        return std::nullopt;
    });

    const RecordingView view = run(true);

    EXPECT_EQ(view.outcomes(),
              (std::vector{FileOutcome::CopiedAndDeleted, FileOutcome::KeptAsCopyReplaced}));
    // Both copies were made and count as updated; only the first original goes.
    EXPECT_EQ(view.summaries, OneReport({.updated = 2, .deleted = 1}));
    // After the cut the replacement at the second new path is left empty, so the original kept in
    // the old folder is the only place its bytes survive.
    fs.cutPower();
    EXPECT_EQ(fs.file(kOld + "LX6_b.set"), "b");
}

// Another run, through another mount of a shared folder, may delete an original this run has
// copied: its line says so, and does not claim that the file changed.
TEST_F(MigrationTest, OriginalRemovedByAnotherProgramIsSaidToBeGone) {
    // Both originals are copied before either delete, so the other run's actions all land in the
    // gap between copy and delete.
    fs.addFile(kOld + "LX4_a.set", "a");
    fs.addFile(kOld + "LX6_b.set", "b");
    fs.setFaultHook([this](Step step, const std::string& path) -> std::optional<std::string> {
        if (step == Step::Delete && path == kOld + "LX4_a.set") {
            fs.removeEntry(path);
            // And the other run's copy of the next one, the same bytes, replaces this run's.
            fs.removeEntry(kOld + "LX6_b.set");
            fs.addFile(kSetups + "LX6_b.set", "b");
        }
        return std::nullopt;
    });

    const RecordingView view = run(true);

    // Both originals are gone by the time the run looks again, so each line says so instead of
    // reporting a changed file.
    EXPECT_EQ(view.outcomes(), (std::vector{FileOutcome::KeptAsGone, FileOutcome::KeptAsGone}));
    EXPECT_EQ(view.summaries, OneReport({.updated = 2, .deleted = 0}));
    // The copies stand with the same bytes: the second is the other run's file, not this run's.
    EXPECT_EQ(fs.file(kSetups + "LX4_a.set"), "a");
    EXPECT_EQ(fs.file(kSetups + "LX6_b.set"), "b");
}

TEST_F(MigrationTest, SecondRunWhileTheFirstIsBusyChangesNothing) {
    fs.addFile(kOld + "LX4_a.set", "a");
    // The inner view receives only the refusal of the nested run.
    RecordingView inner(kRoot, true);
    // The user starts a second run, in this window or another, while the first copies.
    class NestingView final : public MigrationView {
    public:
        NestingView(InMemoryFileSystem& fs, RecordingView& inner) : m_fs(fs), m_inner(inner) {}
        std::string rootText() const override { return kRoot; }
        bool autoDelete() const override { return true; }
        void beginListUpdate() override {}
        void clearList() override {}
        void appendRecord(const FileRecord& record) override { records.push_back(record); }
        void appendListingStopped(const std::string&) override {}
        void endListUpdate() override {}
        // The run calls keepGoing while it works, and the first call starts the nested run over
        // the same folder while the outer one still holds it; m_nested keeps later calls from
        // starting another.
        bool keepGoing(const RunProgress&) override {
            if (!m_nested) {
                m_nested = true;
                RunMigration(m_inner, m_fs);
            }
            // Always going on lets the outer run finish its copy and delete while the inner run is
            // refused.
            return true;
        }
        void showReport(const RunSummary&) override {}
        void showError(const RunRefusal&) override {}
        std::vector<FileRecord> records;

    private:
        InMemoryFileSystem& m_fs;
        RecordingView& m_inner;
        bool m_nested = false;
    } outer(fs, inner);

    RunMigration(outer, fs);

    // The nested run is refused as busy with the old folder in its separator-ended form, and hears
    // nothing but that error.
    EXPECT_EQ(inner.errors,
              (std::vector<RunRefusal>{{.kind = RunRefusal::Kind::Busy, .oldFolderPath = kOld}}));
    EXPECT_EQ(inner.calls, std::vector<std::string>{"error"});
    EXPECT_EQ(outer.records, (std::vector<FileRecord>{{kOld + "LX4_a.set", kSetups + "LX4_a.set",
                                                       FileOutcome::CopiedAndDeleted}}));
    // Once the first run has ended, the next one may go.
    fs.addFile(kOld + "LX6_b.set", "b");
    // The lock was released when the first run ended, so a new run copies the file added since;
    // LX4_a.set's original was deleted by the outer run, so it gets no line.
    EXPECT_EQ(run(true).outcomes(), std::vector{FileOutcome::CopiedAndDeleted});
}

// The leading string fills the TableRow base as the row's label; atTarget is what already stands,
// read-only, at the new path.
struct ReadOnlyCase : TableRow<ReadOnlyCase> {
    std::string atTarget;
    FileOutcome outcome;
};

class ReadOnlyTargetTest : public MigrationTest,
                           public testing::WithParamInterface<ReadOnlyCase> {};

// A copy of a read-only original is read-only too: the next run finds it holding the very bytes
// and takes it as the copy; anything else the user made read-only stays as it is.
TEST_P(ReadOnlyTargetTest, IsKeptAsTheCopyOnlyWhenItHoldsTheOriginalsBytes) {
    // The read-only file stands at the new path before the original is made, so the run meets it
    // as an earlier file.
    fs.addFile(kSetups + "LX4_a.set", GetParam().atTarget);
    fs.setReadOnly(kSetups + "LX4_a.set");
    fs.addFile(kOld + "LX4_a.set", "setup");

    const RecordingView view = run(true);

    EXPECT_EQ(view.outcomes(), std::vector{GetParam().outcome});
    // Either way the read-only file keeps its bytes: it is taken as the copy or left untouched,
    // never rewritten.
    EXPECT_EQ(fs.file(kSetups + "LX4_a.set"), GetParam().atTarget);
    EXPECT_EQ(fs.file(kOld + "LX4_a.set").has_value(),
              GetParam().outcome != FileOutcome::CopiedAndDeleted);
}

// Bytes equal to the original's make the read-only file the copy, so the original may go; any
// other bytes refuse the replacement.
INSTANTIATE_TEST_SUITE_P(
    Migration, ReadOnlyTargetTest,
    testing::Values(ReadOnlyCase{"sameBytes", "setup", FileOutcome::CopiedAndDeleted},
                    ReadOnlyCase{"otherBytes", "the user's own", FileOutcome::TargetIsReadOnly}),
    ByLabel());

// A pipe at the target is neither replaced nor trashed, and the original stays even with
// auto-delete on.
TEST_F(MigrationTest, PipeAtTheNewPathIsLeftAlone) {
    fs.addPipe(kSetups + "LX4_a.set");
    fs.addFile(kOld + "LX4_a.set", "setup");
    const RecordingView view = run(true);
    EXPECT_EQ(view.outcomes(), std::vector{FileOutcome::TargetIsNotAFile});
    EXPECT_EQ(fs.file(kOld + "LX4_a.set"), "setup");
}

// The read-only file would need replacing, so the run skips it and the newer original stays in the
// old folder.
TEST_F(MigrationTest, ReadOnlyEarlierCopyIsNotReplaced) {
    fs.addFile(kSetups + "LX4_a.set", "protected");
    fs.setReadOnly(kSetups + "LX4_a.set");
    fs.addFile(kOld + "LX4_a.set", "newer");
    const RecordingView view = run(true);
    EXPECT_EQ(view.records, (std::vector<FileRecord>{{kOld + "LX4_a.set", kSetups + "LX4_a.set",
                                                      FileOutcome::TargetIsReadOnly}}));
    EXPECT_EQ(view.summaries, OneReport({.updated = 0, .deleted = 0, .skipped = 1}));
    EXPECT_EQ(fs.file(kSetups + "LX4_a.set"), "protected");
    EXPECT_EQ(fs.file(kOld + "LX4_a.set"), "newer");
}

// Old and new folders that are one folder, and old entries that are links to new files: a copy
// must never land on a file of the old folder, whatever the order of the listing.
struct SharedFolderCase : TableRow<SharedFolderCase> {
    // When true, the setups folder is removed and made an alias of the old folder, so each new
    // setup path lands in the old folder itself.
    bool setupsIsTheOldFolder;
    // Old names, with where a link leads ("" for a plain file), in listing order.
    std::vector<std::pair<std::string, std::string>> entries;
    // With auto-delete off; with it on, an original that was copied is deleted as well.
    std::vector<FileRecord> expectedRecords;
};

class SharedFolderTest : public MigrationTest,
                         public testing::WithParamInterface<SharedFolderCase> {};

TEST_P(SharedFolderTest, NoFileOfTheOldFolderIsReplacedOrLost) {
    const auto& c = GetParam();
    if (c.setupsIsTheOldFolder) {
        // The fixture made the setups folder, so it must be removed before the alias can stand at
        // its path.
        fs.removeEntry(kSetupsFolder);
        fs.linkFolder(kSetupsFolder, kOldFolder);
    }
    // Every plain original is refused or not migrated here, so it stays; a link may go, but
    // never the only copy it leads to.
    std::map<std::string, std::string> mustStay;
    for (const auto& [name, linkTo] : c.entries) {
        if (linkTo.empty()) {
            fs.addFile(kOld + name, "bytes of " + name);
            mustStay[kOld + name] = "bytes of " + name;
        } else {
            // The file behind a link is the only copy of its bytes, so that file rather than the
            // link must survive.
            fs.addFile(linkTo, "only copy behind " + name);
            fs.addLink(kOld + name, linkTo);
            mustStay[linkTo] = "only copy behind " + name;
        }
    }
    // Both runs act on the same file system in turn, off first and then on, so the second run
    // meets whatever the first left behind.
    for (const bool autoDelete : {false, true}) {
        SCOPED_TRACE(autoDelete ? "auto-delete on" : "auto-delete off");
        std::vector<FileRecord> expected = c.expectedRecords;
        for (FileRecord& record : expected) {
            // Only lines that copied without deleting change with auto-delete; every refusal stays
            // as it is.
            if (autoDelete && record.outcome == FileOutcome::Copied) {
                record.outcome = FileOutcome::CopiedAndDeleted;
            }
        }
        const RecordingView view = run(autoDelete);
        EXPECT_EQ(view.records, expected);
        // Checked after each run: a run that wrote over an original or deleted the only copy
        // behind a link fails here.
        for (const auto& [path, bytes] : mustStay) {
            EXPECT_EQ(fs.file(path), bytes) << path;
        }
    }
}

// In the shared folder, a new name that reaches the original itself gives TargetIsTheOriginal; one
// that reaches another original gives TargetIsAnotherOriginal; and a later original that would
// land on a name already claimed is NewNameRefused. In the last row the link's copy goes to
// "RAC_x.set", while "xr gt_a.set" refuses to land on the file that link leads to.
INSTANTIATE_TEST_SUITE_P(
    Migration, SharedFolderTest,
    testing::Values(
        SharedFolderCase{
            "sameNameInTwoSpellings",
            true,
            {{"LX4_a.set", ""}, {"lx4_a.set", ""}},
            {{kOld + "LX4_a.set", kSetups + "LX4_a.set", FileOutcome::TargetIsTheOriginal},
             {kOld + "lx4_a.set", kSetups + "LX4_a.set", FileOutcome::NewNameRefused}}},
        SharedFolderCase{
            "laterFileOwnsTheNewName",
            true,
            {{"lx4_a.set", ""}, {"LX4_a.set", ""}},
            {{kOld + "lx4_a.set", kSetups + "LX4_a.set", FileOutcome::TargetIsAnotherOriginal},
             {kOld + "LX4_a.set", kSetups + "LX4_a.set", FileOutcome::NewNameRefused}}},
        SharedFolderCase{
            "unknownCarHoldsTheNewName",
            true,
            {{"XRG_b.set", ""}, {"XR GT_b.set", ""}},
            {{kOld + "XRG_b.set", {}, FileOutcome::UnknownCar},
             {kOld + "XR GT_b.set", kSetups + "XRG_b.set", FileOutcome::TargetIsAnotherOriginal}}},
        SharedFolderCase{
            "oldEntryLinksToTheOnlyCopy",
            false,
            {{"XR GT_a.set", kSetups + "XRG_a.set"}, {"xr gt_a.set", ""}},
            {{kOld + "XR GT_a.set", kSetups + "XRG_a.set", FileOutcome::TargetIsTheOriginal},
             {kOld + "xr gt_a.set", kSetups + "XRG_a.set", FileOutcome::NewNameRefused}}},
        SharedFolderCase{
            "otherEntryLinksToTheTarget",
            false,
            {{"xr gt_a.set", ""}, {"RA_x.set", kSetups + "XRG_a.set"}},
            {{kOld + "xr gt_a.set", kSetups + "XRG_a.set", FileOutcome::TargetIsAnotherOriginal},
             {kOld + "RA_x.set", kSetups + "RAC_x.set", FileOutcome::Copied}}}),
    ByLabel());

TEST_F(MigrationTest, CancelStopsBeforeTheNextFileAndCountsTheRest) {
    for (const char* name : {"LX4_a.set", "LX4_b.set", "LX4_c.set", "LX4_d.set"}) {
        fs.addFile(kOld + name, name);
    }
    RecordingView view(kRoot, true);
    // The view is set to cancel after two files; the result below shows two copied and deleted and
    // the remaining two never looked at.
    view.cancelAfter(2);
    RunMigration(view, fs);

    EXPECT_EQ(view.outcomes(),
              (std::vector{FileOutcome::CopiedAndDeleted, FileOutcome::CopiedAndDeleted}));
    EXPECT_EQ(view.summaries, OneReport({.updated = 2, .deleted = 2, .notLookedAt = 2}));
    // The cancelled files were neither copied nor deleted.
    EXPECT_EQ(fs.file(kOld + "LX4_c.set"), "LX4_c.set");
    EXPECT_EQ(fs.file(kSetups + "LX4_c.set"), std::nullopt);
}

// Auto-delete is on, so progress runs in two phases: first over every listed setup, then over the
// originals that wait for their delete.
TEST_F(MigrationTest, ProgressCountsEveryFileAndThenTheOriginalsToDelete) {
    fs.addFile(kOld + "LX4_a.set", "a");
    fs.addFile(kOld + "XYZ_b.set", "unknown car");
    fs.addFile(kOld + "LX6_c.col", "c");
    const RecordingView view = run(true);
    std::vector<std::tuple<std::size_t, std::size_t, std::string, bool>> seen;
    for (const auto& progress : view.progress) {
        // Each report is reduced to its count done, its total, the current name and whether it
        // belongs to the delete phase.
        seen.emplace_back(progress.done, progress.total, progress.currentName, progress.deleting);
    }
    // The unknown car's original stays, so two wait for their delete.
    EXPECT_EQ(seen, (std::vector<std::tuple<std::size_t, std::size_t, std::string, bool>>{
                        {0, 3, "LX4_a.set", false},
                        {1, 3, "XYZ_b.set", false},
                        {2, 3, "LX6_c.col", false},
                        {0, 2, "LX4_a.set", true},
                        {1, 2, "LX6_c.col", true}}));
}

TEST_F(MigrationTest, AfterACancelTheDeletesCountOnlyTheCopiedFiles) {
    for (const char* name : {"LX4_a.set", "LX4_b.set", "LX4_c.set", "LX4_d.set"}) {
        fs.addFile(kOld + name, name);
    }
    RecordingView view(kRoot, true);
    // Cancelled after one file, the delete phase that still follows covers only that one copied
    // original, not all four.
    view.cancelAfter(1);
    RunMigration(view, fs);
    // Asserted first so that back() below never reads an empty list.
    ASSERT_FALSE(view.progress.empty());
    EXPECT_TRUE(view.progress.back().deleting);
    EXPECT_EQ(view.progress.back().total, 1U);
}

}  // namespace
