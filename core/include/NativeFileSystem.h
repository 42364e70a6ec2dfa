// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "FileSystem.h"

namespace parvane {

class CopiesOnDisk;
class ReadAheadFiles;
class RunFolders;
class Trash;

/// The machine's own file system. On Windows names go through the wide (UTF-16) calls and
/// letter case is folded when paths are compared; elsewhere names are bytes, passed untouched.
class NativeFileSystem : public FileSystem {
public:
    NativeFileSystem();
    ~NativeFileSystem() override;
    NativeFileSystem(const NativeFileSystem&) = delete;
    NativeFileSystem& operator=(const NativeFileSystem&) = delete;

    char separator() const override;
    bool isFolder(const std::string& path) const override;
    /// Windows: the name without the dots and blanks at its end. Elsewhere the name itself.
    std::string_view nameInPaths(std::string_view listedName) const override;
    /// Windows: a name that ends in a dot or a blank, or that holds a character Windows names
    /// cannot hold, which Windows lists where another system wrote it. Elsewhere nothing.
    std::optional<UnusableName> unusableName(std::string_view listedName) const override;
    std::unique_ptr<FolderListing> openFolder(const std::string& folderPath) override;
    /// Linux: flock on the open folder. Windows: a named mutex of the folder's file identity. The
    /// lock holds the folder open, and the new folders once the flush is prepared for them; each
    /// original is then opened, checked and deleted, and each new copy created, through them by
    /// name (on Windows only where they all lie on one volume). A file that a copy replaces is
    /// still reached by its path.
    LockResult lockFolder(const std::string& folderPath) override;
    std::optional<FileVersion> versionOf(const std::string& path) const override;
    /// Linux: where the listing gives each file's own number (ext4, XFS, btrfs, tmpfs), a plain
    /// file is known by its number in the listing of the folder, the run's held one; links and
    /// any other entries are looked at one by one. Windows: each name in turn.
    std::unordered_map<FileId, std::size_t, FileIdHash> filesNamedIn(
        const std::string& folderPath, const std::vector<std::string>& names) const override;
    /// Where nothing stands at the target, creates it exclusively and removes it again when the
    /// copy fails. Where a file stands there, keeps it when it holds the original's bytes;
    /// otherwise builds the copy aside under a hidden temporary name, moves the file to the
    /// desktop's trash (Linux: freedesktop.org; Windows: the drive's Recycle Bin) and renames the
    /// copy into its place. On Linux a copy keeps its original's modification time, as
    /// `CopyFileW` does on Windows, and is cloned where the file system can.
    CopyResult copyFile(const std::string& sourcePath, const std::string& targetPath,
                        const ReplaceCheck& mayReplace) override;
    /// Linux: one syncfs per file system; each copy alone on a file system in user space without
    /// a device. Windows: each copy is flushed, also a read-only one, except a copy that this
    /// file system flushed before and that is still the very version flushed.
    std::unique_ptr<CopyFlush> prepareFlush(const std::vector<std::string>& folderPaths) override;
    Outcome deleteOriginal(const std::string& path, const FileVersion& expected,
                           const std::string& copyPath) override;
    /// Linux: drops the file's clean pages and asks for them again from the disk, so that the
    /// comparison that follows reads what the disk holds, and keeps the file open for it. A copy
    /// that this file system made or kept at the path, whose flush succeeded, is not read ahead:
    /// the comparison opens it, and reads it from memory, which holds what the disk does, while
    /// it is still the very version flushed. Windows: nothing.
    void readAhead(const std::string& path) override;
    void endReadAhead() override;
    void removeLeftovers(const std::string& folderPath) override;
    /// Linux: tries a hidden file of its own. Windows: always.
    bool foldsCase(const std::string& folderPath) override;
    std::string pathKey(const std::string& path) const override;

private:
    // Whether each file system met so far has coarse times, by its device number.
    std::map<std::uint64_t, bool> m_coarseTimes;
    // Linux: the files read ahead for the comparisons to come.
    std::unique_ptr<ReadAheadFiles> m_readAhead;
    // Windows: the copies flushed so far, which need no flush again while nothing is written to
    // them.
    std::unique_ptr<CopiesOnDisk> m_copiesOnDisk;
    // The folders of the run that holds a lock, open while the lock lasts.
    std::weak_ptr<RunFolders> m_runFolders;
    // Where files that copies replace go.
    std::unique_ptr<Trash> m_trash;
};

}  // namespace parvane
