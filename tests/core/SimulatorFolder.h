// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Migration.h"
#include "NativeFileSystem.h"
#include "RecordingView.h"
#ifdef _WIN32
#include "WineTrash.h"
#endif

namespace parvane {

namespace fs = std::filesystem;

/// The UTF-8 text of a path, as the program shows it.
inline std::string Utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

/// The path that UTF-8 text names.
inline fs::path PathOf(const std::string& utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

#ifndef _WIN32
/// Sets an environment variable for as long as it exists, then puts back what was there.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::string name, const std::string& value) : m_name(std::move(name)) {
        if (const char* previous = std::getenv(m_name.c_str())) {
            m_previous = previous;
        }
        set(value);
    }
    ~ScopedEnvironment() { set(m_previous.value_or("")); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // An empty value unsets the variable.
    void set(const std::string& value) const {
        if (value.empty()) {
            unsetenv(m_name.c_str());
        } else {
            setenv(m_name.c_str(), value.c_str(), 1);
        }
    }

    std::string m_name;
    std::optional<std::string> m_previous;
};
#endif

// The folder that holds the desktop's trash: the test's own, or on Windows the test program's,
// as Wine reads where its trash is once in a program (WineTrash.h).
#ifdef _WIN32
inline fs::path HomeDataOf(const fs::path&) {
    return WineTrashHome::Folder();
}
#else
inline fs::path HomeDataOf(const fs::path& top) {
    return top / "home-data";
}
#endif

// A simulator root with data/settings, data/setups and data/colours in a fresh temporary folder,
// on the machine's own file system. The desktop's trash is a folder of the test's own (on Windows,
// of the test program's).
class SimulatorFolder : public testing::Test {
protected:
    SimulatorFolder()
        : top(fs::temp_directory_path() /
              ("parvane-test-" + std::to_string(std::random_device{}()))),
          root(top / "Sim"),
          old(root / "data" / "settings"),
          setups(root / "data" / "setups"),
          colours(root / "data" / "colours"),
          homeTrash(HomeDataOf(top) / "Trash") {
        for (const auto& folder : {old, setups, colours}) {
            fs::create_directories(folder);
        }
    }
    ~SimulatorFolder() override {
        std::error_code ignored;
        fs::permissions(top, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(top, ignored);
    }

    static void write(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static std::vector<std::string> namesIn(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.push_back(Utf8(entry.path().filename()));
        }
        std::ranges::sort(names);
        return names;
    }
    // In the order of their keys, for a listing whose order the file system chooses.
    template <typename T, typename Key = std::identity>
    static std::vector<T> sorted(std::vector<T> items, Key key = {}) {
        std::ranges::sort(items, {}, key);
        return items;
    }
    // A path as the run forms it: with the platform's separators.
    static std::string shown(fs::path path) { return Utf8(path.make_preferred()); }
    // The record of the original of that name in the old folder, whose copy goes to the new path.
    FileRecord record(const fs::path& oldName, const fs::path& newPath, FileOutcome outcome,
                      std::string reason = {}) const {
        return {shown(old / oldName), shown(newPath), outcome, std::move(reason)};
    }

    RecordingView run(bool autoDelete, const std::string& rootText,
                      std::function<void(std::size_t done)> beforeCopy = {}) {
        RecordingView view(rootText, autoDelete);
        view.beforeCopy = std::move(beforeCopy);
        RunMigration(view, fileSystem);
        EXPECT_EQ(view.callsBesideAppends(), view.expectedCalls());
        return view;
    }
    RecordingView run(bool autoDelete) { return run(autoDelete, Utf8(root)); }

    NativeFileSystem fileSystem;
    const fs::path top;
    const fs::path root;
    const fs::path old;
    const fs::path setups;
    const fs::path colours;
    // Where the files that copies replace go, with their .trashinfo files.
    const fs::path homeTrash;

private:
#ifndef _WIN32
    ScopedEnvironment m_dataHome{"XDG_DATA_HOME", Utf8(HomeDataOf(top))};
#endif
};

}  // namespace parvane
