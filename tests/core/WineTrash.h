// SPDX-License-Identifier: MIT
#pragma once

// The desktop's trash of the Windows tests, which Wine keeps as the Linux user's.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "WindowsText.h"

namespace parvane {

// The Linux path that Wine gives a Windows path, or nothing when not running under Wine.
inline std::optional<std::string> UnixPathOf(const std::filesystem::path& path) {
    using UnixFileName = char* (*)(const wchar_t*);
    const auto unixFileName = reinterpret_cast<UnixFileName>(reinterpret_cast<void (*)()>(
        ::GetProcAddress(::GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));
    char* name = unixFileName != nullptr ? unixFileName(path.c_str()) : nullptr;
    if (name == nullptr) {
        return std::nullopt;
    }
    std::string unixPath = name;
    ::HeapFree(::GetProcessHeap(), 0, name);
    return unixPath;
}

// Wine's Recycle Bin is the Linux user's freedesktop.org trash. Wine finds it through
// XDG_DATA_HOME as the program's own Windows environment holds it, which SetEnvironmentVariableW
// changes, and reads it once, at the first move. So every test of this program, also a migration
// that replaces files, trashes into one folder of the program's own, named before the first test
// runs, and never into the home of the machine.
class WineTrashHome : public testing::Environment {
public:
    void SetUp() override {
        const std::filesystem::path home =
            std::filesystem::temp_directory_path() /
            ("parvane-trash-" + std::to_string(::GetCurrentProcessId()));
        // Made here, as Wine makes them only at its first move, and a test may move nothing.
        for (const char* part : {"files", "info"}) {
            std::filesystem::create_directories(home / "Trash" / part);
        }
        const auto unixHome = UnixPathOf(home);
        if (unixHome && ::SetEnvironmentVariableW(L"XDG_DATA_HOME", Wide(*unixHome).c_str())) {
            Folder() = home;
        }
    }
    void TearDown() override {
        if (Folder().empty()) {
            return;
        }
        // What the trash took keeps its read-only attribute, which would stop its removal.
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Folder(), ignored)) {
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::add, ignored);
        }
        std::filesystem::remove_all(Folder(), ignored);
    }
    /// The folder that holds Trash/files and Trash/info; empty when not running under Wine.
    static std::filesystem::path& Folder() {
        static std::filesystem::path folder;
        return folder;
    }
};

// Once in each test program that includes this.
[[maybe_unused]] inline const testing::Environment* const kWineTrashHome =
    testing::AddGlobalTestEnvironment(new WineTrashHome);

}  // namespace parvane
