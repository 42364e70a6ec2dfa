// SPDX-License-Identifier: MIT
#pragma once

#include <sys/syscall.h>
#include <unistd.h>

#include <exception>
#include <optional>
#include <string>
#include <thread>

#include "Migration.h"
#include "NativeFileSystem.h"
#include "RecordingView.h"

namespace parvane {

// Runs the migration as the given user and returns what it showed, or nothing when it could not
// become the user. Linux keeps a user per thread: the C library's calls change it for every thread
// of the process, the raw system calls for the calling thread alone. So the run goes on a thread
// of its own, while the test stays root and reads the records directly.
inline std::optional<RecordingView> RunAs(uid_t user, gid_t group, const std::string& root) {
    std::optional<RecordingView> view;
    std::exception_ptr failure;
    std::thread([&] {
        if (::syscall(SYS_setgroups, 0, nullptr) != 0 ||
            ::syscall(SYS_setresgid, group, group, group) != 0 ||
            ::syscall(SYS_setresuid, user, user, user) != 0) {
            return;
        }
        try {
            view.emplace(root, true);
            NativeFileSystem fileSystem;
            RunMigration(*view, fileSystem);
        } catch (...) {
            failure = std::current_exception();
        }
    }).join();
    if (failure) {
        std::rethrow_exception(failure);
    }
    return view;
}

}  // namespace parvane
