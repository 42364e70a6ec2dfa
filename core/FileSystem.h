#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// The outcome of a file operation: success, or the file system's own text for what went wrong.
class Outcome {
public:
    static Outcome Success() { return Outcome({}); }
    static Outcome Failure(std::string reason) { return Outcome(std::move(reason)); }

    bool succeeded() const { return !m_reason.has_value(); }
    /// The reason of a failure; empty after a success.
    const std::string& reason() const { return m_reason ? *m_reason : kNone; }

private:
    explicit Outcome(std::optional<std::string> reason) : m_reason(std::move(reason)) {}
    inline static const std::string kNone;
    std::optional<std::string> m_reason;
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
    /// Copies a regular file (or a link to one), replacing a file that stands at the target.
    /// Anything else at the source fails. A failed copy leaves no partial file at the target
    /// and leaves a file that stood there before as it was.
    virtual Outcome copyFile(const std::string& sourcePath, const std::string& targetPath) = 0;
    /// Deletes a file.
    virtual Outcome deleteFile(const std::string& path) = 0;
    /// Returns a key that is equal for two paths exactly when they name the same file: the path
    /// itself where names are case-sensitive, a case-folded form where the file system folds case.
    virtual std::string pathKey(const std::string& path) const = 0;
};
