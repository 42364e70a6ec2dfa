// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

namespace parvane {

/// What became of one setup or colour scheme of the old folder.
enum class FileOutcome {
    /// Copied; the original stays, as auto-delete is off (or as the run ended before it came to
    /// the delete).
    Copied,
    /// Copied, and the original deleted.
    CopiedAndDeleted,
    /// Not copied: the car's long name is not in the table.
    UnknownCar,
    /// Not copied: the name ends in a dot, which Windows drops from every path, so that no
    /// Windows program reaches the file by its name (a name another system wrote on a shared
    /// disk).
    NameEndsInDot,
    /// Not copied: the name ends in a blank, which Windows drops from every path.
    NameEndsInBlank,
    /// Not copied: the name holds a character that Windows names cannot hold; the reason is that
    /// character.
    NameHoldsForbiddenCharacter,
    /// Not copied: an earlier file of this run was copied to the same new path.
    NewNameTaken,
    /// Not copied: an earlier file of this run could not be copied to the same new path.
    NewNameRefused,
    /// Not copied: the new path is the original itself.
    TargetIsTheOriginal,
    /// Not copied: the new path is another file of the old folder.
    TargetIsAnotherOriginal,
    /// Not copied: the file at the new path is read-only and holds other bytes.
    TargetIsReadOnly,
    /// Not copied: a folder, pipe or device stands at the new path.
    TargetIsNotAFile,
    /// Not copied: a file stands at the new path and the listing of the old folder broke off,
    /// so it may be a file of the old folder that the run never saw.
    TargetUnknownAfterListingFailure,
    /// Not copied: the file at the new path holds other bytes and no trash took it; the reason
    /// says why.
    TargetNotTrashed,
    /// Not copied: another program saved a file at the new path while the copy was put in
    /// place; that file stays.
    TargetSavedMeanwhile,
    /// Not copied: the new path's folder is not there (the run creates none).
    NewFolderMissing,
    /// Not copied: the file system refused; the reason says why.
    CopyFailed,
    /// Not copied: the copy was made but could not be flushed to disk, so it may be damaged; the
    /// original stays, and the reason says why.
    CopyNotFlushed,
    /// Copied, original kept: another file of the old folder has the same new name.
    KeptForSharedNewName,
    /// Copied, original kept: the listing of the old folder broke off.
    KeptAfterListingFailure,
    /// Copied, original kept: something else replaced or changed the copy after it was flushed.
    KeptAsCopyReplaced,
    /// Copied, original kept: it changed or was replaced after it was copied.
    KeptAsChanged,
    /// Copied, original not deleted: another program removed it after it was copied.
    KeptAsGone,
    /// Copied, original kept: the file system refused the delete; the reason says why.
    DeleteFailed,
};

/// True for the outcomes where the file did not go through as asked: it was not copied, or its
/// original was to be deleted and stays.
bool IsProblem(FileOutcome outcome);

/// True when the file was copied to its new path.
bool WasCopied(FileOutcome outcome);

/// One setup or colour scheme and what became of it.
struct FileRecord {
    std::string oldPath;
    /// Empty when the car is unknown, so that the file has no new path.
    std::string newPath = {};
    FileOutcome outcome = FileOutcome::Copied;
    /// The system's own text for a failure; empty otherwise.
    std::string reason = {};
    /// The file that stood at the new path went to the trash.
    bool earlierFileTrashed = false;
};

/// Why a run changed nothing and ended in an error box instead of its report.
struct RunRefusal {
    enum class Kind {
        /// The old folder could not be opened for reading.
        CannotOpen,
        /// Another run is busy with the old folder.
        Busy,
        /// Other runs could not be kept out of the old folder; the reason says why.
        CannotLock,
    };
    Kind kind = Kind::CannotOpen;
    /// The old folder, ending with the separator.
    std::string oldFolderPath;
    /// The system's own text for a lock that failed; empty otherwise.
    std::string reason = {};

    bool operator==(const RunRefusal&) const = default;
};

/// What a run did, in numbers.
struct RunSummary {
    std::uint64_t updated = 0;
    std::uint64_t deleted = 0;
    std::uint64_t skipped = 0;
    /// Files that stood at new paths, held other bytes, and went to the trash.
    std::uint64_t trashed = 0;
    /// Setups and colour schemes the run did not reach because the user cancelled it.
    std::uint64_t notLookedAt = 0;
    /// Why the listing of the old folder broke off; empty when it ended normally.
    std::string listingFailure = {};
    /// True when an error stopped the run; `notLookedAt` then counts the files it did not reach.
    bool stoppedByFailure = false;
};

}  // namespace parvane
