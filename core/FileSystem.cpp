// SPDX-License-Identifier: MIT
#include "FileSystem.h"

namespace parvane {

std::unordered_map<FileId, std::size_t, FileIdHash> FileSystem::filesNamedIn(
    const std::string& folderPath, const std::vector<std::string>& names) const {
    std::unordered_map<FileId, std::size_t, FileIdHash> files;
    std::string path;
    for (std::size_t index = 0; index < names.size(); ++index) {
        // No new path reaches a file that no path reaches, and its path would lead to another
        // file (on Windows, the one without the dot or blank at its end).
        if (unusableName(names[index])) {
            continue;
        }
        path.assign(folderPath).append(names[index]);
        if (const auto version = versionOf(path)) {
            files.emplace(version->id, index);
        }
    }
    return files;
}

}  // namespace parvane
