// SPDX-License-Identifier: MIT
#pragma once

// Comparison and printing of the run's records and summaries, so that tests compare what the
// run did as data, and a failing EXPECT_EQ prints both sides with outcome names and counts
// instead of bytes. Only the texts' own test compares words (MigrationTextTest).

#include <gtest/gtest.h>

#include <ostream>
#include <tuple>
#include <utility>
#include <vector>

#include "FileSystem.h"
#include "MigrationRecord.h"

namespace parvane {

// Compares all five fields at once through std::tie. A field left out of both ties would never
// make two records differ.
inline bool operator==(const FileRecord& a, const FileRecord& b) {
    return std::tie(a.oldPath, a.newPath, a.outcome, a.reason, a.earlierFileTrashed) ==
           std::tie(b.oldPath, b.newPath, b.outcome, b.reason, b.earlierFileTrashed);
}

// Compares the six listed counts and texts through std::tie, so EXPECT_EQ on whole summaries
// checks them all in one step.
inline bool operator==(const RunSummary& a, const RunSummary& b) {
    return std::tie(a.updated, a.deleted, a.skipped, a.trashed, a.notLookedAt, a.listingFailure) ==
           std::tie(b.updated, b.deleted, b.skipped, b.trashed, b.notLookedAt, b.listingFailure);
}

// The switch has no default. A value that matches no case falls through to the text returned after
// it.
inline const char* NameOf(FileOutcome outcome) {
    switch (outcome) {
        case FileOutcome::Copied:
            return "Copied";
        case FileOutcome::CopiedAndDeleted:
            return "CopiedAndDeleted";
        case FileOutcome::UnknownCar:
            return "UnknownCar";
        case FileOutcome::NameEndsInDot:
            return "NameEndsInDot";
        case FileOutcome::NameEndsInBlank:
            return "NameEndsInBlank";
        case FileOutcome::NameHoldsForbiddenCharacter:
            return "NameHoldsForbiddenCharacter";
        case FileOutcome::NewNameTaken:
            return "NewNameTaken";
        case FileOutcome::NewNameRefused:
            return "NewNameRefused";
        case FileOutcome::TargetIsTheOriginal:
            return "TargetIsTheOriginal";
        case FileOutcome::TargetIsAnotherOriginal:
            return "TargetIsAnotherOriginal";
        case FileOutcome::TargetIsReadOnly:
            return "TargetIsReadOnly";
        case FileOutcome::TargetIsNotAFile:
            return "TargetIsNotAFile";
        case FileOutcome::TargetUnknownAfterListingFailure:
            return "TargetUnknownAfterListingFailure";
        case FileOutcome::TargetNotTrashed:
            return "TargetNotTrashed";
        case FileOutcome::TargetSavedMeanwhile:
            return "TargetSavedMeanwhile";
        case FileOutcome::NewFolderMissing:
            return "NewFolderMissing";
        case FileOutcome::CopyFailed:
            return "CopyFailed";
        case FileOutcome::CopyNotFlushed:
            return "CopyNotFlushed";
        case FileOutcome::KeptForSharedNewName:
            return "KeptForSharedNewName";
        case FileOutcome::KeptAfterListingFailure:
            return "KeptAfterListingFailure";
        case FileOutcome::KeptAsCopyReplaced:
            return "KeptAsCopyReplaced";
        case FileOutcome::KeptAsChanged:
            return "KeptAsChanged";
        case FileOutcome::KeptAsGone:
            return "KeptAsGone";
        case FileOutcome::DeleteFailed:
            return "DeleteFailed";
    }
    // Reached only for a value outside the listed enumerators, such as an integer cast to
    // FileOutcome.
    return "an outcome without a name";
}

// gtest finds PrintTo overloads in the type's namespace, so a failing expectation prints the
// outcome's name instead of its bytes.
inline void PrintTo(FileOutcome outcome, std::ostream* out) {
    *out << NameOf(outcome);
}

// Prints, for example, {"old/a.set" -> "new/a.set", Copied}, with the reason and the trash note
// added only when present.
inline void PrintTo(const FileRecord& record, std::ostream* out) {
    *out << "{" << testing::PrintToString(record.oldPath) << " -> "
         << testing::PrintToString(record.newPath) << ", " << NameOf(record.outcome);
    // An empty reason is left out, so records without one print shorter.
    if (!record.reason.empty()) {
        *out << ", " << testing::PrintToString(record.reason);
    }
    // Printed only when set, since most records leave it false.
    if (record.earlierFileTrashed) {
        *out << ", earlier file trashed";
    }
    *out << "}";
}

// Prints the file id's volume and file number, then the size and both times, as plain numbers.
inline void PrintTo(const FileVersion& version, std::ostream* out) {
    *out << "{volume " << version.id.volume << ", file " << version.id.file << ", size "
         << version.size << ", modified " << version.modified << ", changed " << version.changed
         << "}";
}

// Prints the five counts in a fixed order, so two failing summaries line up side by side.
inline void PrintTo(const RunSummary& summary, std::ostream* out) {
    *out << "{updated " << summary.updated << ", deleted " << summary.deleted << ", skipped "
         << summary.skipped << ", trashed " << summary.trashed << ", not looked at "
         << summary.notLookedAt;
    // The listing failure is printed only when one happened.
    if (!summary.listingFailure.empty()) {
        *out << ", listing stopped: " << testing::PrintToString(summary.listingFailure);
    }
    *out << "}";
}

/// What a run that ends with one report box shows in it.
inline std::vector<RunSummary> OneReport(RunSummary summary) {
    // Wraps the summary in a one-element vector, so it compares directly with a view's list of
    // summaries.
    return {std::move(summary)};
}

}  // namespace parvane
