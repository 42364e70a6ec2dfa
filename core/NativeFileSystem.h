// SPDX-License-Identifier: MIT
#pragma once

#include "FileSystem.h"

/// The machine's own file system. On Windows names go through the wide (UTF-16) calls and
/// letter case is folded when paths are compared; elsewhere names are bytes, passed untouched.
class NativeFileSystem : public FileSystem {
public:
    char separator() const override;
    bool isFolder(const std::string& path) const override;
    std::unique_ptr<FolderListing> openFolder(const std::string& folderPath) override;
    std::optional<FileId> fileIdOf(const std::string& path) const override;
    /// Where nothing stands at the target, creates it exclusively and removes it again when the
    /// copy fails. Where a file stands there, builds the copy aside (as an unnamed file where the
    /// system offers one) and renames it over the target.
    Outcome copyFile(const std::string& sourcePath, const std::string& targetPath,
                     const ReplaceCheck& mayReplace, FileVersion& copied) override;
    /// Linux: one syncfs of the folder's file system. Windows: each copy made into the folder is
    /// flushed.
    Outcome makeCopiesDurable(const std::string& folderPath,
                              const std::vector<std::string_view>& copyPaths) override;
    Outcome deleteFile(const std::string& path, const FileVersion& expected) override;
    void removeLeftovers(const std::string& folderPath) override;
    std::string pathKey(const std::string& path) const override;
};
