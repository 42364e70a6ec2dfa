// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "InMemoryFileSystem.h"

namespace parvane {

// The simulator root of the in-memory tests, on a Windows-like file system, and its folders as
// the run names them.
inline const std::string kRoot = "C:\\Sim";
inline const std::string kOldFolder = kRoot + "\\data\\settings";
inline const std::string kSetupsFolder = kRoot + "\\data\\setups";
inline const std::string kColoursFolder = kRoot + "\\data\\colours";
// The same with their separator, as the paths of their files begin.
inline const std::string kOld = kOldFolder + "\\";
inline const std::string kSetups = kSetupsFolder + "\\";
inline const std::string kColours = kColoursFolder + "\\";

/// Makes the root and its old folder; each test makes the new folders it needs, or links them.
inline void AddRootAndOldFolder(InMemoryFileSystem& fs) {
    for (const std::string& folder : {std::string("C:"), kRoot, kRoot + "\\data", kOldFolder}) {
        fs.addFolder(folder);
    }
}

}  // namespace parvane
