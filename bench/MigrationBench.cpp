// SPDX-License-Identifier: MIT
// Times the migration run on real folders against the floor: a bare loop over the same folder
// that does the same file work with the platform's calls and no name logic at all.
// Usage: migration_bench [--first-run | --new | --trash] [work folder [file counts...]]
//          (defaults: ./bench-data, removed at the end; 1000 10000 100000 files)
//        without an option: the migration table, then the trash table
//        --first-run: only first runs with auto-delete off, against cp (bench/clone-vs-cp runs
//          it on file systems that clone)
//        --new: only the migration table's rows over empty new folders (first runs)
//        --trash: only the trash table
//
// Every time is the median of 15 passes (5 at 100,000 files or more), the contenders of a row
// taking turns to go first, each on freshly reset folders.
//
// The migration table: one row per file count, state of the new folders and auto-delete choice.
//   files        files in data/settings, a quarter of them colour schemes
//   targets      new: the new folders are empty (a first run); stand: the copies of a first run
//                are there and the originals were put back, so every copy finds a file that
//                already holds its original's bytes, and keeps it
//   delete       auto-delete off or on
//   run ms       the migration run, with the native file system and a view that does nothing
//   floor ms     the floor, what a run must at least do to be as sound: opendir/readdir, then per
//                file, new: open, copy_file_range, close into the file the run writes (its new
//                name in data/setups or data/colours, looked up in a table made before the clock
//                starts: names decide how long the file system searches a folder, so the floor
//                uses the run's); stand: open the original and the standing target,
//                posix_fadvise(DONTNEED) on the target so that its bytes come from the disk and
//                not from memory that may hold what the disk refused, pread both, compare, close
//                both. After all files one syncfs, as every run flushes its copies (over standing
//                targets there is next to nothing to write); with delete on, then per original a
//                rename to a name of its own beside it and the unlink of that name, as a delete
//                must that another program's save in the moment before it cannot turn into the
//                loss of that save. So the floor is as durable and as safe as the run
//   run/floor    the figure the run is judged by
//   rewrite ms   stand only: the floor of a second run that writes every copy again, as the run
//                did before it compared: a fresh temporary file beside the target (open
//                O_CREAT|O_EXCL, copy_file_range), renamed over the target; then syncfs and the
//                unlinks as above
//   run/rewrite  the run against that floor
//   nosync ms    the floor without its syncfs, i.e. what a run that does not make its copies
//                durable would be measured against
//   run/nosync   the run against that floor, so what durability costs the run compared with a
//                run without it
//   cp ms        first run with delete off only: `cp -r` of data/settings into data/setups, for
//                comparison
//   run us/f     the run's time per file
//
// The trash table: 1,000 files with auto-delete off; at every new path stands a tuned setup, a
// file of the original's size with other bytes, so each goes to the desktop's trash (the bench
// points XDG_DATA_HOME into its work folder and empties that trash between passes) and a copy
// written beside it is renamed into its place.
//   changed      files whose new path holds other bytes
//   run ms       the run
//   stand ms     the run over the same files with identical targets (a "stand" row above)
//   extra us/f   (run - stand) / changed: what a changed file costs beyond a kept one, i.e. the
//                move into the trash plus writing the copy beside and renaming it into place
//   info fsync us/f     of that, the time inside the fsync of each .trashinfo, per changed file
//   folder fsync us/f   and inside the fsync of the trash's info folder that follows it
//   nofsync ms   the run with both fsyncs answered at once without flushing (the bench's own
//                fsync, which its link puts before the C library's, so the product is as built)
//   run/nofsync  what those fsyncs cost the run as a whole, journal commits they force included
//
// The first-run table: one row per file count, empty new folders, auto-delete off.
//   run ms, floor ms, run/floor, nosync ms, run us/f   as in the migration table
//   cp ms        `cp -r` of data/settings into data/setups; coreutils 9 clones where the file
//                system can by default, and flushes nothing
//   run/cp       the run against it
//   cp auto ms   `cp -r --reflink=auto`, the same asked for explicitly, as coreutils 8 needed
//   run/cp auto  the run against it
//   cp as run ms `cp -r --preserve=timestamps`, then `sync -f` of data/setups: cp made to do what
//                the run does to its copies, keep their dates and put them on disk
//   run/cp as run  the run against it
//
// Originals and standing targets are hard links into untouched folders, so that resetting is
// cheap; deleting or replacing one therefore frees no data, in the run as in the floors. Most of
// the bench's own time goes into removing, between passes, copies that were written to disk
// (by a syncfs, or by ext4 when a rename replaces a file): minutes with the default counts, and
// more where the file system discards freed blocks as it frees them.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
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
#include <string_view>
#include <unordered_map>
#include <vector>

#include "CarCodes.h"
#include "Migration.h"
#include "MigrationText.h"
#include "MigrationView.h"
#include "NativeFileSystem.h"
#include "SilentView.h"

using namespace parvane;

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kFileSize = 1500;
constexpr std::array<const char*, 6> kCars{"XR GT TURBO", "RA",      "FZ50",
                                           "BMW SAUBER",  "UF 1000", "LX4"};
constexpr std::size_t kChangedFiles = 1000;

double Seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The fsyncs of this process, timed by the definition below. Only the trash calls fsync here:
// the run flushes its copies with syncfs and the bench resets with sync.
struct FsyncTally {
    bool skip = false;
    double infoSeconds = 0;
    double folderSeconds = 0;
};
FsyncTally g_fsyncs;

}  // namespace

// Put by the link before the C library's, so the trash in the core, as built, calls this one.
extern "C" int fsync(int fd) {
    if (g_fsyncs.skip) {
        return 0;
    }
    struct stat status {};
    const bool folder = ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode);
    int result = 0;
    const double seconds = Seconds([&] { result = static_cast<int>(::syscall(SYS_fsync, fd)); });
    (folder ? g_fsyncs.folderSeconds : g_fsyncs.infoSeconds) += seconds;
    return result;
}

namespace {

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::exit(1);
}

void Check(bool ok, const std::string& what) {
    if (!ok) {
        Fail(what + ": " + std::strerror(errno));
    }
}

std::size_t EntriesIn(const fs::path& folder) {
    return fs::exists(folder)
               ? static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}))
               : 0;
}

// What a pass finds in the new folders.
enum class NewFolders {
    Empty,
    // The files of a first run, under the run's new names in data/setups and data/colours.
    RunCopies,
    // Tuned setups under the run's new names: the original's size, other bytes.
    TunedCopies,
};

// A simulator root whose old folder holds `count` setups and colour schemes, with the files a
// first run leaves in the new folders at hand, and tuned ones where asked for. The files live in
// untouched folders and are hard-linked into place before each pass, so resetting is cheap.
class Tree {
public:
    Tree(const fs::path& base, std::size_t count, fs::path trash, bool withTuned = false)
        : m_root(base / ("sim-" + std::to_string(count))), m_trash(std::move(trash)) {
        for (const char* folder :
             {"pristine", "standing", "tuned", "data/settings", "data/setups", "data/colours"}) {
            fs::create_directories(m_root / folder);
        }
        const std::string bytes(kFileSize, 's');
        const std::string tunedBytes(kFileSize, 't');
        for (std::size_t i = 0; i < count; ++i) {
            const std::string car = kCars[i % kCars.size()];
            const std::string rest = "_lap " + std::to_string(i) + (i % 4 == 0 ? ".col" : ".set");
            const std::string name = car + rest;
            // The standing files are files of their own: the run refuses to replace a file of the
            // old folder.
            for (const char* folder : {"pristine", "standing"}) {
                std::ofstream(m_root / folder / name, std::ios::binary) << bytes;
            }
            if (withTuned) {
                std::ofstream(m_root / "tuned" / name, std::ios::binary) << tunedBytes;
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

    // Puts every original back into the old folder, gives the new folders what the pass expects
    // to find there and empties the trash.
    void reset(NewFolders newFolders) const {
        for (const char* folder : {"data/settings", "data/setups", "data/colours"}) {
            fs::remove_all(m_root / folder);
            fs::create_directories(m_root / folder);
        }
        // The trash's own folders stay, as they do on a desktop.
        for (const char* folder : {"files", "info"}) {
            if (fs::exists(m_trash / folder)) {
                for (const auto& entry : fs::directory_iterator(m_trash / folder)) {
                    fs::remove_all(entry.path());
                }
            }
        }
        for (std::size_t i = 0; i < m_names.size(); ++i) {
            Link(m_root / "pristine" / m_names[i], old() + m_names[i]);
            switch (newFolders) {
                case NewFolders::Empty:
                    break;
                case NewFolders::RunCopies:
                    Link(m_root / "standing" / m_names[i], m_newPaths[i]);
                    break;
                case NewFolders::TunedCopies:
                    Link(m_root / "tuned" / m_names[i], m_newPaths[i]);
                    break;
            }
        }
        ::sync();
    }

    std::size_t filesInNewFolders() const {
        return EntriesIn(m_root / "data/setups") + EntriesIn(m_root / "data/colours");
    }
    std::size_t filesInTrash() const { return EntriesIn(m_trash / "files"); }

private:
    static void Link(const fs::path& existing, const fs::path& link) {
        Check(::link(existing.c_str(), link.c_str()) == 0, "link " + link.string());
    }

    fs::path m_root;
    fs::path m_trash;
    std::vector<std::string> m_names;
    std::vector<fs::path> m_newPaths;
};

// What the floor does with each file of the old folder and its new path.
enum class FloorFileWork {
    // Copy into the new path, where nothing stands.
    Copy,
    // A copy of the same bytes stands there: compare the two from the disk.
    Compare,
    // A file stands there: copy into a fresh temporary file beside it and rename that over it, so
    // that a failed copy could never leave the earlier file damaged.
    Rewrite,
};

struct FloorWork {
    FloorFileWork perFile = FloorFileWork::Copy;
    bool deleteOriginals = false;
    // One syncfs of data/setups after all files, before any unlink.
    bool durable = false;
};

// Creates the file at `path`, which must not exist yet, and fills it from `in` with
// copy_file_range, which clones where the file system can, as the run's copies do.
void CopyInto(int in, const std::string& path) {
    const int out = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    Check(out >= 0, "open " + path);
    ssize_t copied = 0;
    while ((copied = ::copy_file_range(in, nullptr, out, nullptr, std::size_t{1} << 30, 0)) > 0) {
    }
    Check(copied == 0, "copy_file_range " + path);
    ::close(out);
}

// True when both files hold the same bytes. A read that returns less than asked for ends a
// regular file, so a setup takes one pread each.
bool SameBytes(int file, int otherFile) {
    constexpr std::size_t kChunk = std::size_t{64} * 1024;
    static std::array<char, kChunk> bytes;
    static std::array<char, kChunk> otherBytes;
    for (off_t offset = 0;;) {
        const ssize_t got = ::pread(file, bytes.data(), kChunk, offset);
        if (got < 0 || ::pread(otherFile, otherBytes.data(), kChunk, offset) != got ||
            std::memcmp(bytes.data(), otherBytes.data(), static_cast<std::size_t>(got)) != 0) {
            return false;
        }
        if (static_cast<std::size_t>(got) < kChunk) {
            return true;
        }
        offset += got;
    }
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
        switch (work.perFile) {
            case FloorFileWork::Copy:
                CopyInto(in, copy);
                break;
            case FloorFileWork::Compare: {
                const int standing = ::open(copy.c_str(), O_RDONLY | O_CLOEXEC);
                Check(standing >= 0, "open " + copy);
                ::posix_fadvise(standing, 0, 0, POSIX_FADV_DONTNEED);
                Check(SameBytes(in, standing), "compare " + copy);
                ::close(standing);
                break;
            }
            case FloorFileWork::Rewrite:
                temporary.assign(copy, 0, copy.rfind('/') + 1).append(".floor.tmp");
                CopyInto(in, temporary);
                Check(::rename(temporary.c_str(), copy.c_str()) == 0, "rename");
                break;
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
    // A delete that another program's save in the moment before it cannot turn into the loss of
    // that save moves the original aside under a name of its own first, then removes that name.
    std::string aside = old + ".floor-aside";
    for (const std::string& name : copied) {
        source.resize(old.size());
        source += name;
        Check(::rename(source.c_str(), aside.c_str()) == 0, "rename aside");
        ::unlink(aside.c_str());
    }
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
            Contender& contender =
                contenders[(static_cast<std::size_t>(pass) + turn) % contenders.size()];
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

// Runs the migration over the tree as last reset; the view's report, or its first problem after
// it where the report is not `expected`.
std::string Migrate(const Tree& tree, bool deleteOriginals, FileSystem& fileSystem,
                    const std::string& expected, double& seconds) {
    SilentView view(tree.root(), deleteOriginals);
    seconds = Seconds([&] { RunMigration(view, fileSystem); });
    return view.report() == expected ? expected : view.report() + "\n" + view.firstProblem();
}

// The timed run over the tree as last reset. A run that skipped files, or wrote beside the
// standing files instead of replacing them, would look fast for the wrong reason.
std::function<double()> TimedRun(const Tree& tree, bool deleteOriginals, bool trashed,
                                 FileSystem& fileSystem) {
    return [&tree, deleteOriginals, trashed, &fileSystem] {
        const std::string expected = ReportOfEveryFile(tree.count(), deleteOriginals, trashed);
        double seconds = 0;
        const std::string report = Migrate(tree, deleteOriginals, fileSystem, expected, seconds);
        if (report != expected || tree.filesInNewFolders() != tree.count() ||
            tree.filesInTrash() != (trashed ? tree.count() : 0)) {
            Fail("the run did not migrate every file: " + report);
        }
        return seconds;
    };
}

std::function<double()> TimedFloor(const Tree& tree,
                                   const std::unordered_map<std::string, std::string>& newPaths,
                                   FloorWork work) {
    return [&tree, &newPaths, work] { return Seconds([&] { Floor(tree, newPaths, work); }); };
}

std::function<double()> TimedCp(const Tree& tree, const std::string& options,
                                const std::string& then = "") {
    return [command = "cp -r " + options + "'" + tree.old() + ".' '" + tree.setups() + "'" + then] {
        return Seconds([&] { Check(std::system(command.c_str()) == 0, "cp"); });
    };
}

// A shared virtual disk moves single times by 10 % or more: the medians need many passes.
int PassesFor(std::size_t count) {
    return count >= 100000 ? 5 : 15;
}

// Times the run and its floors over the tree with or without standing targets and auto-delete,
// and prints the row.
void TimeMigrationRow(const Tree& tree, bool targetsStand, bool deleteOriginals,
                      FileSystem& fileSystem) {
    const std::size_t count = tree.count();
    const auto newPaths = tree.newPathOfEachName();
    const FloorWork durable{.perFile = targetsStand ? FloorFileWork::Compare : FloorFileWork::Copy,
                            .deleteOriginals = deleteOriginals,
                            .durable = true};
    FloorWork unsynced = durable;
    unsynced.durable = false;
    FloorWork rewrite = durable;
    rewrite.perFile = FloorFileWork::Rewrite;

    const NewFolders start = targetsStand ? NewFolders::RunCopies : NewFolders::Empty;
    std::vector<Contender> contenders{{start, TimedRun(tree, deleteOriginals, false, fileSystem)},
                                      {start, TimedFloor(tree, newPaths, durable)},
                                      {start, TimedFloor(tree, newPaths, unsynced)}};
    // Over standing files the rewrite floor, over none cp: never both in one row. Over standing
    // files cp overwrites each in place, which is no safe replacement to compare with.
    const bool withCp = !deleteOriginals && !targetsStand;
    if (targetsStand) {
        contenders.push_back({start, TimedFloor(tree, newPaths, rewrite)});
    } else if (withCp) {
        contenders.push_back({start, TimedCp(tree, "")});
    }
    TakeTurns(tree, contenders, PassesFor(count));

    const double run = Median(contenders[0].seconds);
    const double floor = Median(contenders[1].seconds);
    const double unsyncedFloor = Median(contenders[2].seconds);
    const double fourth = contenders.size() > 3 ? Median(contenders[3].seconds) : 0;
    std::printf("%8zu %7s %6s %10.1f %10.1f %9.3f %10s %11s %10.1f %10.3f %10s %9.2f\n", count,
                targetsStand ? "stand" : "new", deleteOriginals ? "on" : "off", run * 1e3,
                floor * 1e3, run / floor, Cell("%.1f", fourth * 1e3, targetsStand).c_str(),
                Cell("%.3f", run / fourth, targetsStand).c_str(), unsyncedFloor * 1e3,
                run / unsyncedFloor, Cell("%.1f", fourth * 1e3, withCp).c_str(),
                run * 1e6 / static_cast<double>(count));
    std::fflush(stdout);
}

// Times the run where every new path holds a tuned setup against the run where each holds the
// original's bytes, and prints the row; says why instead where the trash takes no file.
void TimeTrashRow(const Tree& tree, FileSystem& fileSystem) {
    const std::size_t count = tree.count();
    tree.reset(NewFolders::TunedCopies);
    double seconds = 0;
    const std::string expected = ReportOfEveryFile(count, false, true);
    if (const std::string report = Migrate(tree, false, fileSystem, expected, seconds);
        report != expected) {
        std::printf("not measured, the run did not move the tuned setups to the trash:\n%s\n",
                    report.c_str());
        return;
    }
    const auto trashRun = TimedRun(tree, false, true, fileSystem);
    std::vector<double> infoSeconds;
    std::vector<double> folderSeconds;
    const auto tallied = [&] {
        g_fsyncs = {};
        const double runSeconds = trashRun();
        infoSeconds.push_back(g_fsyncs.infoSeconds);
        folderSeconds.push_back(g_fsyncs.folderSeconds);
        return runSeconds;
    };
    const auto withoutFsync = [&] {
        g_fsyncs.skip = true;
        const double runSeconds = trashRun();
        g_fsyncs.skip = false;
        return runSeconds;
    };
    std::vector<Contender> contenders{
        {NewFolders::TunedCopies, tallied},
        {NewFolders::TunedCopies, withoutFsync},
        {NewFolders::RunCopies, TimedRun(tree, false, false, fileSystem)}};
    TakeTurns(tree, contenders, PassesFor(count));

    const double run = Median(contenders[0].seconds);
    const double unsynced = Median(contenders[1].seconds);
    const double stand = Median(contenders[2].seconds);
    const double perFile = 1e6 / static_cast<double>(count);
    std::printf("%8zu %10.1f %10.1f %10.1f %15.1f %17.1f %10.1f %11.3f\n", count, run * 1e3,
                stand * 1e3, (run - stand) * perFile, Median(infoSeconds) * perFile,
                Median(folderSeconds) * perFile, unsynced * 1e3, run / unsynced);
    std::fflush(stdout);
}

// Times a first run with auto-delete off against its floors and cp, and prints the row.
void TimeFirstRunRow(const Tree& tree, FileSystem& fileSystem) {
    const std::size_t count = tree.count();
    const auto newPaths = tree.newPathOfEachName();
    const FloorWork durable{.durable = true};
    std::vector<Contender> contenders{
        {NewFolders::Empty, TimedRun(tree, false, false, fileSystem)},
        {NewFolders::Empty, TimedFloor(tree, newPaths, durable)},
        {NewFolders::Empty, TimedFloor(tree, newPaths, {})},
        {NewFolders::Empty, TimedCp(tree, "")},
        {NewFolders::Empty, TimedCp(tree, "--reflink=auto ")},
        {NewFolders::Empty,
         TimedCp(tree, "--preserve=timestamps ", " && sync -f '" + tree.setups() + "'")}};
    TakeTurns(tree, contenders, PassesFor(count));

    const double run = Median(contenders[0].seconds);
    const double floor = Median(contenders[1].seconds);
    const double cp = Median(contenders[3].seconds);
    const double cpAuto = Median(contenders[4].seconds);
    const double cpAsRun = Median(contenders[5].seconds);
    std::printf("%8zu %10.1f %10.1f %9.3f %10.1f %10.1f %7.3f %11.1f %12.3f %12.1f %14.3f %9.2f\n",
                count, run * 1e3, floor * 1e3, run / floor, Median(contenders[2].seconds) * 1e3,
                cp * 1e3, run / cp, cpAuto * 1e3, run / cpAuto, cpAsRun * 1e3, run / cpAsRun,
                run * 1e6 / static_cast<double>(count));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const std::string_view table =
        !arguments.empty() && arguments.front().starts_with("--") ? arguments.front() : "";
    if (!table.empty()) {
        arguments.erase(arguments.begin());
    }
    if (table != "" && table != "--first-run" && table != "--new" && table != "--trash") {
        Fail(
            "usage: migration_bench [--first-run | --new | --trash] [work folder [file "
            "counts...]]");
    }
    const fs::path base =
        fs::absolute(arguments.empty() ? "bench-data" : std::string(arguments.front()));
    std::vector<std::size_t> counts{1000, 10000, 100000};
    if (arguments.size() > 1) {
        counts.clear();
        for (std::size_t i = 1; i < arguments.size(); ++i) {
            counts.push_back(std::stoul(std::string(arguments[i])));
        }
    }
    // The trash that the product picks for files on this file system: one in the work folder,
    // never the user's.
    const fs::path dataHome = base / "data-home";
    fs::create_directories(dataHome);
    Check(::setenv("XDG_DATA_HOME", dataHome.c_str(), 1) == 0, "setenv");
    const fs::path trash = dataHome / "Trash";

    NativeFileSystem fileSystem;
    if (table == "--first-run") {
        std::printf("%8s %10s %10s %9s %10s %10s %7s %11s %12s %12s %14s %9s\n", "files", "run ms",
                    "floor ms", "run/floor", "nosync ms", "cp ms", "run/cp", "cp auto ms",
                    "run/cp auto", "cp as run ms", "run/cp as run", "run us/f");
        for (const std::size_t count : counts) {
            TimeFirstRunRow(Tree(base, count, trash), fileSystem);
        }
    }
    if (table.empty() || table == "--new") {
        std::printf("%8s %7s %6s %10s %10s %9s %10s %11s %10s %10s %10s %9s\n", "files", "targets",
                    "delete", "run ms", "floor ms", "run/floor", "rewrite ms", "run/rewrite",
                    "nosync ms", "run/nosync", "cp ms", "run us/f");
        for (const std::size_t count : counts) {
            const Tree tree(base, count, trash);
            for (const bool targetsStand : {false, true}) {
                if (targetsStand && table == "--new") {
                    continue;
                }
                for (const bool deleteOriginals : {false, true}) {
                    TimeMigrationRow(tree, targetsStand, deleteOriginals, fileSystem);
                }
            }
        }
        std::printf("\n");
    }
    if (table.empty() || table == "--trash") {
        std::printf("%8s %10s %10s %10s %15s %17s %10s %11s\n", "changed", "run ms", "stand ms",
                    "extra us/f", "info fsync us/f", "folder fsync us/f", "nofsync ms",
                    "run/nofsync");
        TimeTrashRow(Tree(base, kChangedFiles, trash, true), fileSystem);
    }
    fs::remove_all(base);
    return 0;
}
