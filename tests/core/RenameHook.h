// SPDX-License-Identifier: MIT
#pragma once

// The test programs stand in for the C library's renameat2 (RenameHook.cpp), so that a test can
// look at the disk just before a file is renamed, change it as another program would, cut its
// power, or fail the rename.

#include <functional>

namespace parvane {

/// Called with the names before each renameat2 while it is set (each as the call gives it: a
/// whole path, or a name in the folder it names by descriptor): returns 0 for the rename to go
/// on, or the error number to fail it with. Set for one test by `RenameWatch`.
extern std::function<int(const char* from, const char* to)> beforeRename;

/// Calls `watch` before each renameat2 while it exists.
class RenameWatch {
public:
    explicit RenameWatch(std::function<int(const char* from, const char* to)> watch) {
        beforeRename = std::move(watch);
    }
    ~RenameWatch() { beforeRename = nullptr; }
    RenameWatch(const RenameWatch&) = delete;
    RenameWatch& operator=(const RenameWatch&) = delete;
};

}  // namespace parvane
