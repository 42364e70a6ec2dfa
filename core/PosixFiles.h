// SPDX-License-Identifier: MIT
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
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

/// What statfs calls the file systems whose time stamps cannot be trusted to tell a rewrite: FAT
// keeps two seconds, exFAT ten milliseconds, and a file system in user space what its program
// chooses (fusefat's did not move at all).
inline constexpr auto kFatMagic = 0x4d44;
inline constexpr auto kExfatMagic = 0x2011BAB0;
inline constexpr auto kFuseMagic = 0x65735546;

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

/// Renames a file of this program's own, under a name no other program uses, to `to`, but never
/// over anything that stands there; returns 0 or the error number, EEXIST where something does.
/// Where the file system cannot promise that itself (FUSE programs answer EINVAL), a hard link
/// does, as it fails on a name that exists; where it takes no links either (exFAT, FAT), a look
/// just before a plain rename leaves only the moment between the two.
inline int RenameOwnFileNoReplace(int fromFolder, const char* from, int toFolder, const char* to) {
    if (::renameat2(fromFolder, from, toFolder, to, RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL) {
        return errno;
    }
    if (::linkat(fromFolder, from, toFolder, to, 0) == 0) {
        if (::unlinkat(fromFolder, from, 0) == 0) {
            return 0;
        }
        const int error = errno;
        ::unlinkat(toFolder, to, 0);
        return error;
    }
    if (errno == EEXIST) {
        return EEXIST;
    }
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS && errno != EMLINK) {
        return errno;
    }
    struct stat status {};
    if (::fstatat(toFolder, to, &status, AT_SYMLINK_NOFOLLOW) == 0) {
        return EEXIST;
    }
    if (errno != ENOENT) {
        return errno;
    }
    return ::renameat(fromFolder, from, toFolder, to) == 0 ? 0 : errno;
}

/// Opens a folder to flush it, lock it or look at it; owns nothing when it cannot be opened.
inline Descriptor OpenFolder(const std::string& folderPath) {
    return Descriptor(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

}  // namespace parvane
