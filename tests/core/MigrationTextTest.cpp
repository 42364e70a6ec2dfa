// SPDX-License-Identifier: MIT
// The one place that words the run's records: every line and report text the user sees.
#include <gtest/gtest.h>

#include "MigrationText.h"

namespace {

struct LineCase {
    const char* label;
    friend void PrintTo(const LineCase& c, std::ostream* out) { *out << c.label; }
    FileRecord record;
    std::string line;
    bool problem;
};

class LineTextTest : public testing::TestWithParam<LineCase> {};

TEST_P(LineTextTest, WordsTheRecord) {
    const auto& c = GetParam();
    EXPECT_EQ(LineOf(c.record), c.line);
    EXPECT_EQ(IsProblem(c.record.outcome), c.problem);
}

const std::string kOld = "C:\\Sim\\data\\settings\\XR GT_a.set";
const std::string kNew = "C:\\Sim\\data\\setups\\XRG_a.set";
const std::string kArrow = kOld + "->" + kNew;

FileRecord Record(FileOutcome outcome, std::string reason = {}) {
    return {.oldPath = kOld, .newPath = kNew, .outcome = outcome, .reason = std::move(reason)};
}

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
        LineCase{"copyFailed", Record(FileOutcome::CopyFailed, "Access is denied."),
                 kArrow + " [copy failed: Access is denied.]", true},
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
        LineCase{"notDeleted", Record(FileOutcome::NotDeleted, "Access is denied."),
                 kArrow + " [not deleted: Access is denied.]", true},
        LineCase{
            "controlCharactersShown",
            {.oldPath = "/sim/data/settings/LX4_a\nb\tc\x1b.set",
             .newPath = "/sim/data/setups/LX4_a\nb\tc\x1b.set",
             .outcome = FileOutcome::Copied,
             .reason = {}},
            "/sim/data/settings/LX4_a\\nb\\tc\\x1b.set->/sim/data/setups/LX4_a\\nb\\tc\\x1b.set",
            false}),
    [](const auto& info) { return std::string(info.param.label); });

struct ReportCase {
    const char* label;
    friend void PrintTo(const ReportCase& c, std::ostream* out) { *out << c.label; }
    RunSummary summary;
    std::string report;
};

class ReportTextTest : public testing::TestWithParam<ReportCase> {};

TEST_P(ReportTextTest, WordsTheSummary) {
    EXPECT_EQ(ReportOf(GetParam().summary), GetParam().report);
}

INSTANTIATE_TEST_SUITE_P(
    MigrationText, ReportTextTest,
    testing::Values(
        ReportCase{
            "countsOnly", {.updated = 12, .deleted = 3}, "Files updated: 12\nFiles deleted: 3"},
        ReportCase{"nothingDone", {}, "Files updated: 0\nFiles deleted: 0"},
        ReportCase{"skipped",
                   {.updated = 1, .deleted = 0, .skipped = 2},
                   "Files updated: 1\nFiles deleted: 0\nFiles skipped: 2"},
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
    [](const auto& info) { return std::string(info.param.label); });

TEST(MigrationText, OtherTexts) {
    EXPECT_EQ(ListingStoppedLine("Input/output error"),
              "[listing stopped early: Input/output error]");
    EXPECT_EQ(CannotOpenText("C:\\Sim\\data\\settings\\"),
              "Could not open C:\\Sim\\data\\settings\\ for reading.");
    EXPECT_EQ(BusyText("/sim/data/settings/"),
              "Another run of Parvane is working in /sim/data/settings/ right now. Nothing was "
              "changed; press Fix again once it has finished.");
    EXPECT_EQ(CannotLockText("/sim/data/settings/", "No locks available"),
              "Could not keep other runs out of /sim/data/settings/: No locks available. Nothing "
              "was changed.");
}

}  // namespace
