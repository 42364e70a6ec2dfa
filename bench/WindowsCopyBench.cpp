// SPDX-License-Identifier: MIT
// Times the migration run of the Windows core with auto-delete on against the bare loop over the
// same files: per file CopyFileW to the run's new path, FlushFileBuffers through a handle opened
// to write the copy, and DeleteFileW of the original. Then the runs a user makes with the
// originals kept: a first run, Fix pressed again in the same window, and a run in a new window.
// Built by the windows preset; bench/run-wine runs it under Wine as the Windows tests run.
// Usage: windows_copy_bench [--passes N | --once run|loop] [work folder [file counts...]]
//          (defaults: .\bench-data, removed at the end; 500 files; 5 passes)
//        --once: one pass of one contender, for counting its calls from outside (strace)
//
// Every time is the median of the passes, each on freshly reset folders, after every contender
// has run once over a few files untimed. The first table, the two contenders taking turns to go
// first:
//   files        files in data\settings, 1.5 KB each, a quarter of them colour schemes
//   run ms       the migration run with the native file system and a view that does nothing
//   loop ms      the bare loop
//   run/loop     the figure the run is judged by
//   run us/f     the run's time per file
//   loop us/f    the loop's time per file
// The second table, auto-delete off, the three runs one after the other in each pass:
//   first ms     a first run, over empty new folders
//   second ms    the second run in the same window (the same file system object): every copy
//                stands with its original's bytes, and is kept
//   second/first the figure the second run is judged by
//   later ms     the same run once more in a new window, which knows nothing of the others
//   later/first  its figure
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "CarCodes.h"
#include "Migration.h"
#include "NativeFileSystem.h"
#include "SilentView.h"

using namespace parvane;

namespace {

constexpr std::size_t kFileSize = 1500;
constexpr std::array<const char*, 6> kCars{"XR GT TURBO", "RA",      "FZ50",
                                           "BMW SAUBER",  "UF 1000", "LX4"};

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "%s (error %lu)\n", what.c_str(), ::GetLastError());
    std::exit(1);
}

void Check(bool ok, const std::string& what) {
    if (!ok) {
        Fail(what);
    }
}

std::wstring Wide(const std::string& text) {
    const int length =
        ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                          length);
    return wide;
}

double Seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// The names of a folder's files, without the folder.
std::vector<std::wstring> FilesIn(const std::wstring& folder) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW entry{};
    const HANDLE find = ::FindFirstFileW((folder + L"*").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE) {
        return names;
    }
    do {
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
            names.emplace_back(entry.cFileName);
        }
    } while (::FindNextFileW(find, &entry));
    ::FindClose(find);
    return names;
}

// A simulator root whose old folder holds `count` setups and colour schemes. The originals live
// in an untouched folder and are hard-linked into place before each pass.
class Tree {
public:
    Tree(const std::wstring& base, std::size_t count)
        : m_root(base + L"\\sim-" + std::to_wstring(count) + L"\\") {
        for (const wchar_t* folder :
             {L"", L"pristine", L"data", L"data\\settings", L"data\\setups", L"data\\colours"}) {
            ::CreateDirectoryW((m_root + folder).c_str(), nullptr);
        }
        const std::string bytes(kFileSize, 's');
        for (std::size_t i = 0; i < count; ++i) {
            const std::string car = kCars[i % kCars.size()];
            const std::string rest = "_lap " + std::to_string(i) + (i % 4 == 0 ? ".col" : ".set");
            const std::wstring name = Wide(car + rest);
            const HANDLE file = ::CreateFileW((m_root + L"pristine\\" + name).c_str(),
                                              GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
            DWORD written = 0;
            Check(file != INVALID_HANDLE_VALUE &&
                      ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                                  nullptr),
                  "write a pristine file");
            ::CloseHandle(file);
            m_names.push_back(name);
            m_newPaths.push_back(m_root + L"data\\" + (i % 4 == 0 ? L"colours\\" : L"setups\\") +
                                 Wide(GetCarCode(car) + rest));
        }
    }
    Tree(const Tree&) = delete;
    Tree& operator=(const Tree&) = delete;
    ~Tree() {
        for (const wchar_t* folder :
             {L"pristine\\", L"data\\settings\\", L"data\\setups\\", L"data\\colours\\"}) {
            Empty(m_root + folder);
            ::RemoveDirectoryW((m_root + folder).c_str());
        }
        ::RemoveDirectoryW((m_root + L"data").c_str());
        ::RemoveDirectoryW(m_root.c_str());
    }

    std::size_t count() const { return m_names.size(); }
    std::wstring root() const { return m_root.substr(0, m_root.size() - 1); }
    std::wstring old() const { return m_root + L"data\\settings\\"; }

    // Empties the three folders of the simulator and puts every original back.
    void reset() const {
        for (const wchar_t* folder : {L"data\\settings\\", L"data\\setups\\", L"data\\colours\\"}) {
            Empty(m_root + folder);
        }
        for (const std::wstring& name : m_names) {
            Check(::CreateHardLinkW((old() + name).c_str(), (m_root + L"pristine\\" + name).c_str(),
                                    nullptr),
                  "link an original");
        }
    }

    // Fails unless the old folder is empty and the new folders hold a copy of every original.
    void checkMigrated(const char* who) const {
        const std::size_t copies = FilesIn(m_root + L"data\\setups\\").size() +
                                   FilesIn(m_root + L"data\\colours\\").size();
        if (!FilesIn(old()).empty() || copies != count()) {
            Fail(std::string(who) + " did not copy and delete every file");
        }
    }

    // Fails unless the old folder still holds every original and the new folders a copy of each.
    void checkCopied() const {
        const std::size_t copies = FilesIn(m_root + L"data\\setups\\").size() +
                                   FilesIn(m_root + L"data\\colours\\").size();
        if (FilesIn(old()).size() != count() || copies != count()) {
            Fail("the runs with the originals kept did not copy every file");
        }
    }

    // The bare loop: no checks, no names worked out, the run's own new paths.
    void loop() const {
        for (std::size_t i = 0; i < m_names.size(); ++i) {
            const std::wstring original = old() + m_names[i];
            Check(::CopyFileW(original.c_str(), m_newPaths[i].c_str(), TRUE) != 0, "CopyFileW");
            const HANDLE copy = ::CreateFileW(m_newPaths[i].c_str(), GENERIC_WRITE, 0, nullptr,
                                              OPEN_EXISTING, 0, nullptr);
            Check(copy != INVALID_HANDLE_VALUE && ::FlushFileBuffers(copy) != 0,
                  "FlushFileBuffers");
            ::CloseHandle(copy);
            Check(::DeleteFileW(original.c_str()) != 0, "DeleteFileW");
        }
    }

private:
    static void Empty(const std::wstring& folder) {
        for (const std::wstring& name : FilesIn(folder)) {
            const std::wstring path = folder + name;
            ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            ::DeleteFileW(path.c_str());
        }
    }

    std::wstring m_root;
    std::vector<std::wstring> m_names;
    std::vector<std::wstring> m_newPaths;
};

std::string Narrow(const std::wstring& text) {
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                             nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(),
                          length, nullptr, nullptr);
    return narrow;
}

// One run in the window of that file system, which must deal with every file.
double TimedRun(const Tree& tree, NativeFileSystem& fileSystem, bool autoDelete) {
    SilentView view(Narrow(tree.root()), autoDelete);
    const double seconds = Seconds([&] { RunMigration(view, fileSystem); });
    const std::string expected = ReportOfEveryFile(tree.count(), autoDelete, false);
    if (view.report() != expected) {
        Fail("the run did not migrate every file: " + view.report() + "\n" + view.firstProblem());
    }
    return seconds;
}

double TimedRun(const Tree& tree) {
    NativeFileSystem fileSystem;
    const double seconds = TimedRun(tree, fileSystem, true);
    tree.checkMigrated("the run");
    return seconds;
}

// The runs with the originals kept: a first one, the second in the same window, and a later one
// in a new window; their times in that order.
std::array<double, 3> TimedReruns(const Tree& tree) {
    NativeFileSystem window;
    const double first = TimedRun(tree, window, false);
    const double second = TimedRun(tree, window, false);
    NativeFileSystem newWindow;
    const double later = TimedRun(tree, newWindow, false);
    tree.checkCopied();
    return {first, second, later};
}

double TimedLoop(const Tree& tree) {
    const double seconds = Seconds([&] { tree.loop(); });
    tree.checkMigrated("the loop");
    return seconds;
}

[[noreturn]] void Usage() {
    Fail("usage: windows_copy_bench [--passes N | --once run|loop] [work folder [file counts...]]");
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> arguments(argv + 1, argv + argc);
    int passes = 5;
    std::string_view once;
    if (arguments.size() >= 2 && arguments[0] == "--passes") {
        passes = std::max(1, std::atoi(std::string(arguments[1]).c_str()));
        arguments.erase(arguments.begin(), arguments.begin() + 2);
    } else if (arguments.size() >= 2 && arguments[0] == "--once") {
        once = arguments[1];
        if (once != "run" && once != "loop") {
            Usage();
        }
        arguments.erase(arguments.begin(), arguments.begin() + 2);
    } else if (!arguments.empty() && arguments[0].starts_with("--")) {
        Usage();
    }
    std::array<wchar_t, MAX_PATH> full{};
    const std::wstring work = Wide(arguments.empty() ? "bench-data" : std::string(arguments[0]));
    Check(::GetFullPathNameW(work.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr) !=
              0,
          "the work folder");
    const std::wstring base = full.data();
    ::CreateDirectoryW(base.c_str(), nullptr);
    std::vector<std::size_t> counts{500};
    if (arguments.size() > 1) {
        counts.clear();
        for (std::size_t i = 1; i < arguments.size(); ++i) {
            counts.push_back(std::stoul(std::string(arguments[i])));
        }
    }

    if (once.empty()) {
        // What a process does once, on its first run (loading what the calls need, the trash),
        // is paid before the clock starts, so that it weighs on no contender's first pass.
        const Tree warmUp(base, 10);
        warmUp.reset();
        TimedRun(warmUp);
        warmUp.reset();
        TimedLoop(warmUp);
        warmUp.reset();
        TimedReruns(warmUp);
        std::printf("%8s %10s %10s %9s %9s %9s\n", "files", "run ms", "loop ms", "run/loop",
                    "run us/f", "loop us/f");
    }
    std::vector<std::array<double, 3>> reruns;
    for (const std::size_t count : counts) {
        const Tree tree(base, count);
        if (!once.empty()) {
            tree.reset();
            const double seconds = once == "run" ? TimedRun(tree) : TimedLoop(tree);
            std::printf("%zu files, %.*s: %.1f ms\n", count, static_cast<int>(once.size()),
                        once.data(), seconds * 1e3);
            continue;
        }
        std::array<std::vector<double>, 2> seconds;
        for (int pass = 0; pass < passes; ++pass) {
            for (std::size_t turn = 0; turn < 2; ++turn) {
                const std::size_t contender = (static_cast<std::size_t>(pass) + turn) % 2;
                tree.reset();
                seconds[contender].push_back(contender == 0 ? TimedRun(tree) : TimedLoop(tree));
            }
        }
        const double run = Median(seconds[0]);
        const double loop = Median(seconds[1]);
        const double perFile = 1e6 / static_cast<double>(count);
        std::printf("%8zu %10.1f %10.1f %9.3f %9.1f %9.1f\n", count, run * 1e3, loop * 1e3,
                    run / loop, run * perFile, loop * perFile);
        std::fflush(stdout);
        std::array<std::vector<double>, 3> rerun;
        for (int pass = 0; pass < passes; ++pass) {
            tree.reset();
            const std::array<double, 3> times = TimedReruns(tree);
            for (std::size_t i = 0; i < times.size(); ++i) {
                rerun[i].push_back(times[i]);
            }
        }
        reruns.push_back({Median(rerun[0]), Median(rerun[1]), Median(rerun[2])});
    }
    if (once.empty()) {
        std::printf(
            "\n== The same files with auto-delete off: a first run, the second run in the "
            "same window, a later one in a new window (median of passes)\n");
        std::printf("%8s %10s %10s %12s %10s %11s\n", "files", "first ms", "second ms",
                    "second/first", "later ms", "later/first");
        for (std::size_t i = 0; i < counts.size(); ++i) {
            const auto [first, second, later] = reruns[i];
            std::printf("%8zu %10.1f %10.1f %12.3f %10.1f %11.3f\n", counts[i], first * 1e3,
                        second * 1e3, second / first, later * 1e3, later / first);
        }
    }
    ::RemoveDirectoryW(base.c_str());
    return 0;
}
