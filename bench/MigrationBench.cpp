// SPDX-License-Identifier: MIT
// Times the migration run on real folders against the floor: a bare loop over the same folder
// that does the same file work with the platform's calls and no name logic at all.
// Usage: migration_bench [work folder [file counts...]]
//        (defaults: ./bench-data, removed at the end; 1000 10000 100000 files)
//
// One row per file count, state of the new folders and auto-delete choice; every time is the
// median of 15 passes (5 at 100,000 files or more), the contenders of a row taking turns to go
// first, each on freshly reset folders.
//   files        files in data/settings, a quarter of them colour schemes
//   targets      new: the new folders are empty (a first run); stand: the files of a first run
//                are there and the originals were put back, so every copy replaces a file
//   delete       auto-delete off or on
//   run ms       the migration run, with the native file system and a view that does nothing
//   floor ms     the floor: opendir/readdir, and per file open, sendfile, close into the file
//                the run writes (its new name in data/setups or data/colours, looked up in a
//                table made before the clock starts: names decide how long the file system
//                searches a folder, so the floor uses the run's); with targets standing, into a
//                fresh temporary file beside the target (open O_CREAT|O_EXCL), then rename over
//                the target. After all copies one syncfs, as every run flushes its copies; with
//                delete on, then one unlink per original. So the floor is as durable as the run
//   run/floor    the figure the run is judged by
//   nosync ms    the floor without its syncfs, i.e. what a run that does not make its copies
//                durable would be measured against
//   run/nosync   the run against that floor, so what durability costs the run compared with a
//                run without it
//   cp ms        first run with delete off only: `cp -r` of data/settings into data/setups, for
//                comparison
//   run us/f     the run's time per file
// Originals and standing targets are hard links into untouched folders, so that resetting is
// cheap; deleting or replacing one therefore frees no data, in the run as in the floors. Most of
// the bench's own time goes into removing, between passes, copies that were written to disk
// (by a syncfs, or by ext4 when a rename replaces a file): minutes with the default counts, and
// more where the file system discards freed blocks as it frees them.
#include <dirent.h>
#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <unordered_map>
#include <vector>

#include "CarCodes.h"
#include "Migration.h"
#include "MigrationText.h"
#include "MigrationView.h"
#include "NativeFileSystem.h"

using namespace parvane;

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kFileSize = 1500;
constexpr std::array<const char*, 6> kCars{"XR GT TURBO", "RA",      "FZ50",
                                           "BMW SAUBER",  "UF 1000", "LX4"};

class SilentView final : public MigrationView {
public:
    SilentView(std::string root, bool deleteOriginals)
        : m_root(std::move(root)), m_autoDelete(deleteOriginals) {}
    std::string rootText() const override { return m_root; }
    bool autoDelete() const override { return m_autoDelete; }
    void beginListUpdate() override {}
    void clearList() override {}
    void appendRecord(const FileRecord& record) override {
        if (m_firstProblem.empty() && IsProblem(record.outcome)) {
            m_firstProblem = LineOf(record, '/');
        }
    }
    void appendListingStopped(const std::string&) override {}
    void endListUpdate() override {}
    bool keepGoing(const RunProgress&) override { return true; }
    void showReport(const RunSummary& summary) override { m_report = ReportOf(summary); }
    void showError(const std::string& text) override { m_report = text; }

    const std::string& report() const { return m_report; }
    const std::string& firstProblem() const { return m_firstProblem; }

private:
    std::string m_firstProblem;
    std::string m_root;
    bool m_autoDelete;
    std::string m_report;
};

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::exit(1);
}

void Check(bool ok, const std::string& what) {
    if (!ok) {
        Fail(what + ": " + std::strerror(errno));
    }
}

// What a pass finds in the new folders.
enum class NewFolders {
    Empty,
    // The files of a first run, under the run's new names in data/setups and data/colours.
    RunCopies,
};

// A simulator root whose old folder holds `count` setups and colour schemes, with the files a
// first run leaves in the new folders at hand. The files live in untouched folders and are
// hard-linked into place before each pass, so resetting is cheap.
class Tree {
public:
    Tree(const fs::path& base, std::size_t count)
        : m_root(base / ("sim-" + std::to_string(count))),
          m_pristine(m_root / "pristine"),
          m_standing(m_root / "standing") {
        for (const char* folder :
             {"pristine", "standing", "data/settings", "data/setups", "data/colours"}) {
            fs::create_directories(m_root / folder);
        }
        const std::string bytes(kFileSize, 's');
        for (std::size_t i = 0; i < count; ++i) {
            const std::string car = kCars[i % kCars.size()];
            const std::string rest = "_lap " + std::to_string(i) + (i % 4 == 0 ? ".col" : ".set");
            const std::string name = car + rest;
            // The standing files are files of their own: the run refuses to replace a file of the
            // old folder.
            for (const fs::path& folder : {m_pristine, m_standing}) {
                std::ofstream(folder / name, std::ios::binary) << bytes;
            }
            m_names.push_back(name);
            m_newPaths.push_back(m_root / "data" / (i % 4 == 0 ? "colours" : "setups") /
                                 (GetCarCode(car) + rest));
        }
    }
    ~Tree() { fs::remove_all(m_root); }

    std::size_t count() const { return m_names.size(); }
    std::string root() const { return m_root.string(); }
    std::string old() const { return (m_root / "data" / "settings").string() + "/"; }
    std::string setups() const { return (m_root / "data" / "setups").string() + "/"; }
    // Where the run copies each old name.
    std::unordered_map<std::string, std::string> newPathOfEachName() const {
        std::unordered_map<std::string, std::string> newPaths;
        for (std::size_t i = 0; i < m_names.size(); ++i) {
            newPaths.emplace(m_names[i], m_newPaths[i].string());
        }
        return newPaths;
    }

    // Puts every original back into the old folder and gives the new folders what the pass
    // expects to find there.
    void reset(NewFolders newFolders) const {
        for (const char* folder : {"data/settings", "data/setups", "data/colours"}) {
            fs::remove_all(m_root / folder);
            fs::create_directories(m_root / folder);
        }
        for (std::size_t i = 0; i < m_names.size(); ++i) {
            Link(m_pristine / m_names[i], old() + m_names[i]);
            if (newFolders == NewFolders::RunCopies) {
                Link(m_standing / m_names[i], m_newPaths[i]);
            }
        }
        ::sync();
    }

    std::size_t filesInNewFolders() const {
        std::size_t files = 0;
        for (const char* folder : {"data/setups", "data/colours"}) {
            files += static_cast<std::size_t>(
                std::distance(fs::directory_iterator(m_root / folder), {}));
        }
        return files;
    }

private:
    static void Link(const fs::path& existing, const fs::path& link) {
        Check(::link(existing.c_str(), link.c_str()) == 0, "link " + link.string());
    }

    fs::path m_root;
    fs::path m_pristine;
    fs::path m_standing;
    std::vector<std::string> m_names;
    std::vector<fs::path> m_newPaths;
};

// What the floor does besides copying each file of the old folder into data/setups.
struct FloorWork {
    // A file stands at each copy's target: copy into a fresh temporary file beside it and rename
    // that over it, so that a failed copy could never leave the earlier file damaged.
    bool replace = false;
    bool deleteOriginals = false;
    // One syncfs of data/setups after all copies, before any unlink.
    bool durable = false;
};

// Creates the file at `path`, which must not exist yet, and fills it from `in`.
void CopyInto(int in, const std::string& path) {
    const int out = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    Check(out >= 0, "open " + path);
    while (::sendfile(out, in, nullptr, 1 << 20) > 0) {
    }
    ::close(out);
}

// `newPaths` gives the target of each old name, made before the clock starts.
void Floor(const Tree& tree, const std::unordered_map<std::string, std::string>& newPaths,
           const FloorWork& work) {
    const std::string old = tree.old();
    DIR* folder = ::opendir(old.c_str());
    Check(folder != nullptr, "opendir");
    std::string source = old;
    std::string temporary;
    std::vector<std::string> copied;
    while (const dirent* entry = ::readdir(folder)) {
        if (entry->d_name[0] == '.') {
            continue;
        }
        source.resize(old.size());
        source += entry->d_name;
        const std::string& copy = newPaths.at(entry->d_name);
        const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
        Check(in >= 0, "open " + source);
        if (work.replace) {
            temporary.assign(copy, 0, copy.rfind('/') + 1).append(".floor.tmp");
            CopyInto(in, temporary);
            Check(::rename(temporary.c_str(), copy.c_str()) == 0, "rename");
        } else {
            CopyInto(in, copy);
        }
        ::close(in);
        if (work.deleteOriginals) {
            copied.emplace_back(entry->d_name);
        }
    }
    ::closedir(folder);
    if (work.durable) {
        // Both new folders are on one file system.
        const int setups = ::open(tree.setups().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        Check(setups >= 0 && ::syncfs(setups) == 0, "syncfs");
        ::close(setups);
    }
    for (const std::string& name : copied) {
        source.resize(old.size());
        source += name;
        ::unlink(source.c_str());
    }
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

// One of the programs a row compares: the folders it starts from, and its work, which returns
// the seconds it took.
struct Contender {
    NewFolders start;
    std::function<double()> timedWork;
    std::vector<double> seconds = {};
};

// Times every contender `passes` times; each pass another one goes first, so that the disk's
// background writing favours none.
void TakeTurns(const Tree& tree, std::vector<Contender>& contenders, int passes) {
    for (int pass = 0; pass < passes; ++pass) {
        for (std::size_t turn = 0; turn < contenders.size(); ++turn) {
            Contender& contender = contenders[(pass + turn) % contenders.size()];
            tree.reset(contender.start);
            contender.seconds.push_back(contender.timedWork());
        }
    }
}

// A table cell: the value, or "-" where the row does not measure it.
std::string Cell(const char* format, double value, bool measured) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), format, value);
    return measured ? text.data() : "-";
}

// Times the run and its floors over the tree with or without standing targets and auto-delete,
// and prints the row.
void TimeRow(const Tree& tree, bool targetsStand, bool deleteOriginals, int passes,
             FileSystem& fileSystem) {
    const std::size_t count = tree.count();
    const auto timedRun = [&] {
        SilentView view(tree.root(), deleteOriginals);
        const double seconds = Seconds([&] { RunMigration(view, fileSystem); });
        // A run that skipped files, or wrote beside the standing files instead of replacing them,
        // would look fast for the wrong reason.
        const std::string expected =
            "Files updated: " + std::to_string(count) +
            "\nFiles deleted: " + std::to_string(deleteOriginals ? count : 0);
        if (view.report() != expected || tree.filesInNewFolders() != count) {
            Fail("the run did not migrate every file: " + view.report() + "\n" +
                 view.firstProblem());
        }
        return seconds;
    };
    const auto newPaths = tree.newPathOfEachName();
    const auto timedFloor = [&tree, &newPaths](FloorWork work) {
        return [&tree, &newPaths, work] { return Seconds([&] { Floor(tree, newPaths, work); }); };
    };
    const FloorWork durable{
        .replace = targetsStand, .deleteOriginals = deleteOriginals, .durable = true};
    FloorWork unsynced = durable;
    unsynced.durable = false;
    const std::string cp = "cp -r '" + tree.old() + ".' '" + tree.setups() + "'";
    const auto timedCp = [&cp] {
        return Seconds([&] { Check(std::system(cp.c_str()) == 0, "cp"); });
    };

    const NewFolders runStart = targetsStand ? NewFolders::RunCopies : NewFolders::Empty;
    std::vector<Contender> contenders{
        {runStart, timedRun}, {runStart, timedFloor(durable)}, {runStart, timedFloor(unsynced)}};
    // Over standing files cp overwrites each in place, which is no safe replacement to compare
    // with.
    const bool withCp = !deleteOriginals && !targetsStand;
    if (withCp) {
        contenders.push_back({runStart, timedCp});
    }
    TakeTurns(tree, contenders, passes);

    const double run = Median(contenders[0].seconds);
    const double floor = Median(contenders[1].seconds);
    const double unsyncedFloor = Median(contenders[2].seconds);
    const double cpTime = withCp ? Median(contenders[3].seconds) : 0;
    std::printf("%8zu %7s %6s %10.1f %10.1f %9.3f %10.1f %10.3f %10s %9.2f\n", count,
                targetsStand ? "stand" : "new", deleteOriginals ? "on" : "off", run * 1e3,
                floor * 1e3, run / floor, unsyncedFloor * 1e3, run / unsyncedFloor,
                Cell("%.1f", cpTime * 1e3, withCp).c_str(), run * 1e6 / static_cast<double>(count));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path base = fs::absolute(argc > 1 ? argv[1] : "bench-data");
    std::printf("%8s %7s %6s %10s %10s %9s %10s %10s %10s %9s\n", "files", "targets", "delete",
                "run ms", "floor ms", "run/floor", "nosync ms", "run/nosync", "cp ms", "run us/f");
    std::vector<std::size_t> counts{1000, 10000, 100000};
    if (argc > 2) {
        counts.clear();
        for (int i = 2; i < argc; ++i) {
            counts.push_back(std::stoul(argv[i]));
        }
    }
    NativeFileSystem fileSystem;
    for (const std::size_t count : counts) {
        const Tree tree(base, count);
        // A shared virtual disk moves single times by 10 % or more: the medians need many passes.
        const int passes = count >= 100000 ? 5 : 15;
        for (const bool targetsStand : {false, true}) {
            for (const bool deleteOriginals : {false, true}) {
                TimeRow(tree, targetsStand, deleteOriginals, passes, fileSystem);
            }
        }
    }
    fs::remove_all(base);
    return 0;
}
