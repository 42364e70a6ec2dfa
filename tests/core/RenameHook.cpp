// SPDX-License-Identifier: MIT
#include "RenameHook.h"

#include <dlfcn.h>
#include <stdio.h>

#include <cerrno>

namespace parvane {

std::function<int(const char* from, const char* to)> beforeRename;

}  // namespace parvane

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to,
                         unsigned int flags) {
    using Rename = int (*)(int, const char*, int, const char*, unsigned int);
    // RTLD_NEXT finds the renameat2 that this definition hides, the C library's; the static looks
    // it up once, on the first rename.
    static const auto next = reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "renameat2"));
    if (parvane::beforeRename) {
        if (const int error = parvane::beforeRename(from, to); error != 0) {
            // A nonzero answer fails the call the way the C library does: errno set, -1 returned,
            // and the rename never made.
            errno = error;
            return -1;
        }
    }
    return next(fromFolder, from, toFolder, to, flags);
}
