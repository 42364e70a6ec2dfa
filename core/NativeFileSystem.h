#pragma once

#include "FileSystem.h"

/// The machine's own file system. On Windows names go through the wide (UTF-16) calls and
/// letter case is folded when paths are compared; elsewhere names are bytes, passed untouched.
class NativeFileSystem final : public FileSystem {
public:
    char separator() const override;
    bool isFolder(const std::string& path) const override;
    std::unique_ptr<FolderListing> openFolder(const std::string& folderPath) override;
    /// Where the target exists, copies to a temporary name in its folder and renames that over
    /// it; otherwise creates the target exclusively and removes it again when the copy fails.
    Outcome copyFile(const std::string& sourcePath, const std::string& targetPath) override;
    Outcome deleteFile(const std::string& path) override;
    std::string pathKey(const std::string& path) const override;
};
