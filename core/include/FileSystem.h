// SPDX-License-Identifier: MIT
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "MigrationRecord.h"

namespace parvane {

/// The reasons the file systems word themselves, for a setup's name that leads to no file the
/// system would refuse to copy; the run's texts say them in the user's language.
inline constexpr std::string_view kIsAFolder = "it is a folder";
inline constexpr std::string_view kNotARegularFile = "it is not a regular file";
/// The reasons the trash words itself where a file that was to go there stays; the run's texts
/// say them in the user's language too. Linux: no trash on the file's own file system.
inline constexpr std::string_view kNoTrashCanTakeIt = "no trash on this file system can take it";
/// Windows: where a drive has no Recycle Bin, the system would delete for good.
inline constexpr std::string_view kRemovableDriveHasNoRecycleBin =
    "the drive has no Recycle Bin, as it is a removable drive";
inline constexpr std::string_view kNetworkDriveHasNoRecycleBin =
    "the drive has no Recycle Bin, as it is a network drive";
inline constexpr std::string_view kDiscDriveHasNoRecycleBin =
    "the drive has no Recycle Bin, as it is a CD or DVD drive";
inline constexpr std::string_view kRamDiskHasNoRecycleBin =
    "the drive has no Recycle Bin, as it is a RAM disk";
inline constexpr std::string_view kUnknownDriveHasNoRecycleBin =
    "the drive has no Recycle Bin, as Windows cannot tell what kind of drive it is";
inline constexpr std::string_view kRecycleBinOffByPolicy =
    "the drive has no Recycle Bin, as a policy of this computer turns it off";
inline constexpr std::string_view kRecycleBinOffForDrive =
    "the drive has no Recycle Bin, as it is turned off for this drive";
inline constexpr std::string_view kNoRecycleBinFound = "Windows finds no Recycle Bin on the drive";
inline constexpr std::string_view kTooLargeForRecycleBin =
    "the file is larger than the Recycle Bin of its drive may hold";
inline constexpr std::string_view kPathTooLongForRecycleBin =
    "the path is too long for the Recycle Bin";
inline constexpr std::string_view kNameNotForRecycleBin =
    "the Recycle Bin cannot take a file of this name";
inline constexpr std::string_view kRecycleBinCancelled =
    "the move to the Recycle Bin was cancelled";
inline constexpr std::string_view kStillThereAfterRecycleBin =
    "the file is still there after the move to the Recycle Bin";

/// The outcome of a file operation: success, or the file system's own text for what went wrong.
class Outcome {
public:
    /// Why a delete of an original did not happen, where the file itself is the reason.
    enum class Refusal {
        None,
        /// The file changed or was replaced after it was copied.
        ChangedSinceCopied,
        /// Nothing stands at the path any more: another program removed it.
        Gone,
    };

    static Outcome Success() { return Outcome({}, Refusal::None); }
    static Outcome Failure(std::string reason) { return Outcome(std::move(reason), Refusal::None); }
    static Outcome ChangedSinceCopied() {
        return Outcome("changed since it was copied", Refusal::ChangedSinceCopied);
    }
    static Outcome Gone() { return Outcome("removed by another program", Refusal::Gone); }

    bool succeeded() const { return !m_reason.has_value(); }
    Refusal refusal() const { return m_refusal; }
    /// The reason of a failure; empty after a success.
    const std::string& reason() const { return m_reason ? *m_reason : kNone; }

private:
    Outcome(std::optional<std::string> reason, Refusal refusal)
        : m_reason(std::move(reason)), m_refusal(refusal) {}
    inline static const std::string kNone;
    std::optional<std::string> m_reason;
    Refusal m_refusal;
};

/// Which file a path leads to: equal for two paths exactly when they reach the same file, through
/// links, linked folders or letter case.
struct FileId {
    std::uint64_t volume = 0;
    std::uint64_t file = 0;
    auto operator<=>(const FileId&) const = default;
};

/// Hashes a file's identity, for sets and maps of files.
struct FileIdHash {
    std::size_t operator()(const FileId& id) const {
        return std::hash<std::uint64_t>()(id.file) ^ (std::hash<std::uint64_t>()(id.volume) << 1);
    }
};

/// A file and the state of its content: equal only while the very same file is unchanged.
struct FileVersion {
    FileId id;
    std::uint64_t size = 0;
    /// Last change of the content, and last change of anything about the file where the system
    /// keeps that; in the system's own units.
    std::int64_t modified = 0;
    std::int64_t changed = 0;
    bool operator==(const FileVersion&) const = default;
};

/// True while a path still holds the copy that was made: the same file with the same size. Times
/// are left out, as naming a finished copy changes them and some file systems round them later.
inline bool IsSameCopy(const FileVersion& now, const FileVersion& made) {
    return now.id == made.id && now.size == made.size;
}

/// A file that stands at a copy's target, as the copy finds it before replacing it.
struct ExistingFile {
    FileVersion version;
    /// A regular file, or a link that leads nowhere (which a copy replaces like a file). False
    /// for a folder, a pipe, a device or a socket.
    bool isFile = true;
    /// The user protected it: no write permission for its owner, or the read-only attribute.
    bool readOnly = false;
};

/// What a copy may do with a file that already stands at its target, and what the copy comes to
/// when it leaves that file alone.
struct AtTarget {
    enum class Action {
        /// Leave it alone: the copy is refused.
        Refuse,
        /// Keep it as the copy when it holds exactly the original's bytes; otherwise move it to
        /// the trash and put a fresh copy in its place, or leave it alone, refused, where no
        /// trash takes it.
        Replace,
        /// Keep it as the copy when the disk holds exactly the original's bytes there (nothing to
        /// write); leave it alone, refused, otherwise.
        KeepIfSame,
    };
    static AtTarget Replace() { return {Action::Replace, FileOutcome::Copied}; }
    static AtTarget KeepIfSame(FileOutcome refusal) { return {Action::KeepIfSame, refusal}; }
    static AtTarget Refuse(FileOutcome refusal) { return {Action::Refuse, refusal}; }

    Action action;
    /// What the copy came to if it leaves the file alone.
    FileOutcome refusal;
};

/// Why the system's programs cannot use a file by the name its folder lists, a name that another
/// system wrote on a shared disk: what becomes of the file, and the character at fault where the
/// name holds one that the system's names cannot hold.
struct UnusableName {
    FileOutcome outcome = FileOutcome::NameHoldsForbiddenCharacter;
    std::string character = {};
    bool operator==(const UnusableName&) const = default;
};

/// Asked by a copy before it touches a file that stands at its target.
using ReplaceCheck = std::function<AtTarget(const ExistingFile&)>;

/// What a copy came to.
struct CopyResult {
    enum class Kind {
        /// The copy was written to the target (new, or replacing the file that stood there).
        Written,
        /// The file at the target already held the original's bytes and was kept as the copy.
        AlreadyThere,
        /// The file at the target was left alone; `refusal` says why.
        Refused,
        /// The file system failed; `reason` says why.
        Failed,
    };
    Kind kind = Kind::Failed;
    std::string reason = {};
    /// Why the copy left the file at the target alone, as the replace check said.
    FileOutcome refusal = FileOutcome::Copied;
    /// The version of the original that the copy holds.
    FileVersion original = {};
    /// The copy at the target as the copy left it; the file found there when it was refused.
    FileVersion copy = {};
    /// True when the file that stood at the target went to the trash, also when the copy failed
    /// after that.
    bool earlierFileTrashed = false;
};

/// An open listing of one folder's entries. Destroying it closes the folder.
class FolderListing {
public:
    virtual ~FolderListing() = default;
    /// Returns the next entry's name, without its folder, or nothing at the end of the listing
    /// or when reading the folder failed; `failure()` tells the two apart. The name stays valid
    /// until the next call.
    virtual std::optional<std::string_view> nextName() = 0;
    /// Why the listing ended early; empty while it has not ended or when it ended normally.
    virtual const std::string& failure() const = 0;
};

/// Keeps other runs out of a folder while it exists.
class FolderLock {
public:
    virtual ~FolderLock() = default;
    /// Lists the very folder that is locked, from its start, whatever its path leads to now;
    /// nothing where the system lists it only by its path.
    virtual std::unique_ptr<FolderListing> listing() { return nullptr; }
};

/// What asking for a folder's lock came to: the lock, or that another run holds it, or why no
/// lock could be had.
struct LockResult {
    std::unique_ptr<FolderLock> lock;
    bool busy = false;
    std::string failure = {};
};

/// A copy to flush, and which of the flush's folders holds it: their index in the order the
/// flush was prepared for.
struct CopyInFolder {
    std::string_view path;
    std::size_t folder = 0;
    /// The copy as the run made it or found it in place.
    FileVersion copy = {};
};

/// Puts the copies of a run on stable storage. Made before the first copy, so that it sees every
/// write error of the copies, also one the system reports only once per file system.
class CopyFlush {
public:
    virtual ~CopyFlush() = default;
    /// Flushes the given copies, all made into the folders the flush was made for, so that
    /// neither a power cut nor a system crash can take them. Returns one outcome per copy, in
    /// order: a failure names every copy it may concern, and only those.
    virtual std::vector<Outcome> makeDurable(const std::vector<CopyInFolder>& copies) = 0;
};

/// What the migration run and the window need of the file system. Paths are UTF-8 text.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// The separator between a folder and its entries: backslash on Windows, slash elsewhere.
    virtual char separator() const = 0;
    /// True when the path, taken exactly as given, names an existing folder.
    virtual bool isFolder(const std::string& path) const = 0;
    /// The name by which a path reaches the file that a folder lists as `listedName`, whose
    /// extension tells the file's kind: Windows drops the dots and blanks at the end of a path.
    /// Elsewhere the name itself.
    virtual std::string_view nameInPaths(std::string_view listedName) const { return listedName; }
    /// Why the system's programs cannot use the file that a folder lists as `listedName`;
    /// nothing where they can. Windows: a name that ends in a dot or a blank, or that holds a
    /// character its names cannot hold. Elsewhere nothing.
    virtual std::optional<UnusableName> unusableName(std::string_view /*listedName*/) const {
        return std::nullopt;
    }
    /// Opens a folder (its path ends with the separator) for listing; nothing when it cannot be
    /// opened because it does not exist, is no folder or may not be read.
    virtual std::unique_ptr<FolderListing> openFolder(const std::string& folderPath) = 0;
    /// Takes a folder for one run alone, against runs in this and in other processes; the lock
    /// is released when it is destroyed, and by the system when the process ends.
    virtual LockResult lockFolder(const std::string& folderPath) = 0;
    /// The version of the file that a path leads to, following links; nothing when it leads
    /// nowhere.
    virtual std::optional<FileVersion> versionOf(const std::string& path) const = 0;
    /// The files that the entries `names` of a folder (its path ends with the separator) lead
    /// to, links followed, each with the place of its name in `names` (the first, where several
    /// lead to one file); names that lead nowhere, or that no path reaches, are left out. By
    /// default the version of each name in turn.
    virtual std::unordered_map<FileId, std::size_t, FileIdHash> filesNamedIn(
        const std::string& folderPath, const std::vector<std::string>& names) const;
    /// Copies a regular file (or a link to one). Anything else at the source fails. A file that
    /// stands at the target is kept or replaced as `mayReplace` decides. A failed copy leaves no
    /// partial file at the target and leaves a file that stood there before as it was.
    virtual CopyResult copyFile(const std::string& sourcePath, const std::string& targetPath,
                                const ReplaceCheck& mayReplace) = 0;
    /// Prepares flushing copies that are about to be made into these folders.
    virtual std::unique_ptr<CopyFlush> prepareFlush(
        const std::vector<std::string>& folderPaths) = 0;
    /// Deletes an original, but only while the path still leads to the given version of a file,
    /// and where the file system's times are too coarse to tell a rewrite straight after the copy
    /// (FAT, exFAT, file systems in user space), only while its bytes are those of the copy at
    /// `copyPath`. A file replaced or changed since then stays, and the outcome is
    /// `ChangedSinceCopied`; where nothing stands at the path any more, it is `Gone`.
    virtual Outcome deleteOriginal(const std::string& path, const FileVersion& expected,
                                   const std::string& copyPath) = 0;
    /// Starts reading, from the disk, the file that stands at a copy's target, so that comparing
    /// it with its original soon after waits less. Only a hint: nothing changes, nothing is
    /// reported, and a path where nothing stands costs little.
    virtual void readAhead(const std::string& /*path*/) {}
    /// Lets go of whatever was read ahead and not yet compared: the run copies no more.
    virtual void endReadAhead() {}
    /// Clears up after copies of this program that were killed, in the folder: removes their
    /// hidden temporary files, and puts back the originals they had set aside to delete (to the
    /// trash where a new version was saved under the name since). Nothing else is touched, and
    /// nothing is reported.
    virtual void removeLeftovers(const std::string& folderPath) = 0;
    /// True when the folder takes names that differ only in letter case for one name, as FAT,
    /// exFAT, NTFS and case-folding folders do; found out by trying where the system cannot say.
    virtual bool foldsCase(const std::string& folderPath) = 0;
    /// Returns a key that is equal for two paths exactly when they name the same file: the path
    /// itself where names are case-sensitive, a case-folded form where the file system folds case.
    virtual std::string pathKey(const std::string& path) const = 0;
};

}  // namespace parvane
