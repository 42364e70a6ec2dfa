// SPDX-License-Identifier: MIT
#include "MigrationRecord.h"

namespace parvane {

// True for every outcome but Copied and CopiedAndDeleted, so the Kept outcomes and DeleteFailed
// count as problems even though WasCopied gives true for them: a file can be both copied and a
// problem.
bool IsProblem(FileOutcome outcome) {
    return outcome != FileOutcome::Copied && outcome != FileOutcome::CopiedAndDeleted;
}

bool WasCopied(FileOutcome outcome) {
    // No default, so that the compiler names an outcome left out.
    switch (outcome) {
        // These eight outcomes give true, including those that kept the original or failed to
        // delete it.
        case FileOutcome::Copied:
        case FileOutcome::CopiedAndDeleted:
        case FileOutcome::KeptForSharedNewName:
        case FileOutcome::KeptAfterListingFailure:
        case FileOutcome::KeptAsCopyReplaced:
        case FileOutcome::KeptAsChanged:
        case FileOutcome::KeptAsGone:
        case FileOutcome::DeleteFailed:
            return true;
        // These sixteen outcomes give false, CopyNotFlushed among them.
        case FileOutcome::UnknownCar:
        case FileOutcome::NameEndsInDot:
        case FileOutcome::NameEndsInBlank:
        case FileOutcome::NameHoldsForbiddenCharacter:
        case FileOutcome::NewNameTaken:
        case FileOutcome::NewNameRefused:
        case FileOutcome::TargetIsTheOriginal:
        case FileOutcome::TargetIsAnotherOriginal:
        case FileOutcome::TargetIsReadOnly:
        case FileOutcome::TargetIsNotAFile:
        case FileOutcome::TargetUnknownAfterListingFailure:
        case FileOutcome::TargetNotTrashed:
        case FileOutcome::TargetSavedMeanwhile:
        case FileOutcome::NewFolderMissing:
        case FileOutcome::CopyFailed:
        case FileOutcome::CopyNotFlushed:
            return false;
    }
    // Only a value outside the enumeration comes here, and it counts as not copied.
    return false;
}

}  // namespace parvane
