// SPDX-License-Identifier: MIT
#pragma once

// Stands in for the C library's renameat2 in the test program that includes this header (in one
// of its files), so that a test can look at the disk just before a file is renamed, change it,
// cut its power, or fail the rename.

#include <dlfcn.h>
#include <stdio.h>

#include <cerrno>
#include <functional>

namespace parvane {

/// Called with the paths before each renameat2 while it is set: returns 0 for the rename to go
/// on, or the error number to fail it with. Set for one test by `RenameWatch`.
inline std::function<int(const char* from, const char* to)> beforeRename;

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

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to,
                         unsigned int flags) {
    using Rename = int (*)(int, const char*, int, const char*, unsigned int);
    static const auto next = reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "renameat2"));
    if (parvane::beforeRename) {
        if (const int error = parvane::beforeRename(from, to); error != 0) {
            errno = error;
            return -1;
        }
    }
    return next(fromFolder, from, toFolder, to, flags);
}
