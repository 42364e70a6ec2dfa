// SPDX-License-Identifier: MIT
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The outcome of a file operation: success, or the file system's own text for what went wrong.
class Outcome {
public:
    static Outcome Success() { return Outcome({}, false); }
    static Outcome Failure(std::string reason) { return Outcome(std::move(reason), false); }
    /// A delete refused because the file changed or was replaced after it was copied.
    static Outcome ChangedSinceCopied() { return Outcome("changed since it was copied", true); }

    bool succeeded() const { return !m_reason.has_value(); }
    bool changedSinceCopied() const { return m_changed; }
    /// The reason of a failure; empty after a success.
    const std::string& reason() const { return m_reason ? *m_reason : kNone; }

private:
    Outcome(std::optional<std::string> reason, bool changed)
        : m_reason(std::move(reason)), m_changed(changed) {}
    inline static const std::string kNone;
    std::optional<std::string> m_reason;
    bool m_changed;
};

/// Which file a path leads to: equal for two paths exactly when they reach the same file, through
/// links, linked folders or letter case.
struct FileId {
    std::uint64_t volume = 0;
    std::uint64_t file = 0;
    auto operator<=>(const FileId&) const = default;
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

/// A file that stands at a copy's target, as the copy finds it before replacing it.
struct ExistingFile {
    FileId id;
    /// The user protected it: no write permission for its owner, or the read-only attribute.
    bool readOnly = false;
};

/// Asked by a copy before it replaces a file that stands at its target: a reason refuses it.
using ReplaceCheck = std::function<std::optional<std::string>(const ExistingFile&)>;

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

/// What the migration run and the window need of the file system. Paths are UTF-8 text.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// The separator between a folder and its entries: backslash on Windows, slash elsewhere.
    virtual char separator() const = 0;
    /// True when the path, taken exactly as given, names an existing folder.
    virtual bool isFolder(const std::string& path) const = 0;
    /// Opens a folder (its path ends with the separator) for listing; nothing when it cannot be
    /// opened because it does not exist, is no folder or may not be read.
    virtual std::unique_ptr<FolderListing> openFolder(const std::string& folderPath) = 0;
    /// The file that a path leads to, following links; nothing when it leads nowhere.
    virtual std::optional<FileId> fileIdOf(const std::string& path) const = 0;
    /// Copies a regular file (or a link to one) and sets `copied` to the version of the source
    /// that the copy holds. Anything else at the source fails. A file that stands at the target
    /// is replaced only when `mayReplace` gives no reason against it (the reason is then the
    /// failure's). A failed copy leaves no partial file at the target and leaves a file that
    /// stood there before as it was.
    virtual Outcome copyFile(const std::string& sourcePath, const std::string& targetPath,
                             const ReplaceCheck& mayReplace, FileVersion& copied) = 0;
    /// Puts the given copies, all made into the folder, on stable storage, so that neither a power
    /// cut nor a system crash can take them. Costs one flush of the folder's file system where the
    /// system offers that, whatever the number of copies.
    virtual Outcome makeCopiesDurable(const std::string& folderPath,
                                      const std::vector<std::string_view>& copyPaths) = 0;
    /// Deletes a file, but only while the path still leads to the given version of a file: a file
    /// replaced or changed since then stays, and the outcome is `ChangedSinceCopied`.
    virtual Outcome deleteFile(const std::string& path, const FileVersion& expected) = 0;
    /// Removes what copies of this program that were killed left in the folder (hidden temporary
    /// files of processes that no longer run). Nothing else is touched, and nothing is reported.
    virtual void removeLeftovers(const std::string& folderPath) = 0;
    /// Returns a key that is equal for two paths exactly when they name the same file: the path
    /// itself where names are case-sensitive, a case-folded form where the file system folds case.
    virtual std::string pathKey(const std::string& path) const = 0;
};
