// SPDX-License-Identifier: MIT
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string>
#include <system_error>

#include "UniqueResource.h"

namespace parvane {

// What the Linux sources share about files: owning a descriptor, the system's words for an error,
// and writing a whole buffer.

struct DescriptorTraits {
    using Value = int;
    static int None() { return -1; }
    static bool Release(int fd) { return ::close(fd) == 0; }
};
using Descriptor = UniqueResource<DescriptorTraits>;

struct DirectoryTraits {
    using Value = DIR*;
    static DIR* None() { return nullptr; }
    static bool Release(DIR* folder) { return ::closedir(folder) == 0; }
};
/// A folder open for listing.
using Directory = UniqueResource<DirectoryTraits>;

/// Returns the system's text for an error number, as the run shows it.
inline std::string ErrorText(int error) {
    return std::generic_category().message(error);
}

/// Writes all of `size` bytes, again after an interruption; returns 0 or the error number.
inline int WriteAll(int target, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t put = ::write(target, data, size);
        if (put < 0 && errno != EINTR) {
            return errno;
        }
        if (put > 0) {
            data += put;
            size -= static_cast<std::size_t>(put);
        }
    }
    return 0;
}

/// Opens a folder to flush it, lock it or look at it; owns nothing when it cannot be opened.
inline Descriptor OpenFolder(const std::string& folderPath) {
    return Descriptor(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

}  // namespace parvane
