// SPDX-License-Identifier: MIT
// Another program or another user acting between any two file-system calls of a run. The test
// program stands in for the C library's file calls: each call of a run counts as a step, and a
// test runs one action of the other actor at one step, for every step and every action, on a
// small tree of setups. After each run, every version that anyone wrote is at a path, in a copy
// or in the user's own trash, and the lines say nothing that did not happen.
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdarg.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "FileSystem.h"
#include "Migration.h"
#include "Mounts.h"
#include "NativeFileSystem.h"
#include "RecordingView.h"
#include "TableRow.h"
#include "TrashEntries.h"

namespace fs = std::filesystem;
using namespace parvane;

namespace {

// Where the run is: how many of its calls were seen, and the action to take at one of them.
struct Race {
    bool inRun = false;
    bool acting = false;
    int stepsSeen = 0;
    int actAt = -1;
    std::function<void()> action;
};

Race race;

void Step() {
    if (!race.inRun || race.acting) {
        return;
    }
    if (race.stepsSeen++ == race.actAt) {
        race.acting = true;
        race.action();
        race.acting = false;
    }
}

// The mode an open passes after its flags, where they create a file.
mode_t ModeOf(int flags, va_list rest) {
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? va_arg(rest, mode_t) : 0;
}

template <typename Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

// The calls a run makes to look at files and to change them, each a step.
extern "C" {

int open(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = ModeOf(flags, rest);
    va_end(rest);
    Step();
    static const auto next = Next<int (*)(const char*, int, ...)>("open");
    return next(path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = ModeOf(flags, rest);
    va_end(rest);
    Step();
    static const auto next = Next<int (*)(int, const char*, int, ...)>("openat");
    return next(folder, path, flags, mode);
}

DIR* opendir(const char* path) {
    Step();
    static const auto next = Next<DIR* (*)(const char*)>("opendir");
    return next(path);
}

int stat(const char* path, struct stat* status) {
    Step();
    static const auto next = Next<int (*)(const char*, struct stat*)>("stat");
    return next(path, status);
}

int lstat(const char* path, struct stat* status) {
    Step();
    static const auto next = Next<int (*)(const char*, struct stat*)>("lstat");
    return next(path, status);
}

int fstatat(int folder, const char* path, struct stat* status, int flags) {
    Step();
    static const auto next = Next<int (*)(int, const char*, struct stat*, int)>("fstatat");
    return next(folder, path, status, flags);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) {
    Step();
    static const auto next =
        Next<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
    return next(fromFolder, from, toFolder, to, flags);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    Step();
    static const auto next = Next<int (*)(int, const char*, int, const char*)>("renameat");
    return next(fromFolder, from, toFolder, to);
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
    Step();
    static const auto next = Next<int (*)(int, const char*, int, const char*, int)>("linkat");
    return next(fromFolder, from, toFolder, to, flags);
}

int unlinkat(int folder, const char* path, int flags) {
    Step();
    static const auto next = Next<int (*)(int, const char*, int)>("unlinkat");
    return next(folder, path, flags);
}

int unlink(const char* path) {
    Step();
    static const auto next = Next<int (*)(const char*)>("unlink");
    return next(path);
}

int mkdirat(int folder, const char* path, mode_t mode) {
    Step();
    static const auto next = Next<int (*)(int, const char*, mode_t)>("mkdirat");
    return next(folder, path, mode);
}

int fsync(int file) {
    Step();
    static const auto next = Next<int (*)(int)>("fsync");
    return next(file);
}

int syncfs(int file) {
    Step();
    static const auto next = Next<int (*)(int)>("syncfs");
    return next(file);
}

}  // extern "C"

namespace {

// Another user, who may own folders on a shared disk.
constexpr uid_t kOtherUser = 65534;

// A simulator folder with three setups, one of them with a tuned file at its new path, and the
// user's trash on the same file system.
struct Tree {
    explicit Tree(const fs::path& scratch)
        : top(scratch),
          old(top / "Sim/data/settings"),
          setups(top / "Sim/data/setups"),
          colours(top / "Sim/data/colours"),
          trash(top / "data/Trash") {
        for (const fs::path& folder : {old, setups, colours, trash.parent_path()}) {
            fs::create_directories(folder);
        }
        Write(old / "XR GT TURBO_race.set", "original race");
        Write(old / "LX4_a.set", "original a");
        Write(old / "RA_b.col", "original b");
        Write(setups / "XRT_race.set", "tuned");
        required = {"original race", "original a", "original b", "tuned"};
    }

    static void Write(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

    // Saves a new version by writing it beside and renaming it over the path.
    static void SaveByRename(const fs::path& path, const std::string& bytes) {
        const fs::path beside = path.parent_path() / "save.tmp";
        Write(beside, bytes);
        fs::rename(beside, path);
    }

    // A folder with `files` and `info` that another user owns, as a trash folder of theirs.
    void MakeTheirs(const fs::path& folder) const {
        for (const char* part : {"files", "info"}) {
            fs::create_directories(folder / part);
            fs::permissions(folder / part, fs::perms::all);
            ::chown((folder / part).c_str(), kOtherUser, kOtherUser);
        }
        ::chown(folder.c_str(), kOtherUser, kOtherUser);
    }

    // The bytes of every regular file under the top, links not followed, leaving out another
    // user's folder and, unless asked for, this program's hidden files, which no user finds, and
    // the files that are gone but still open.
    std::multiset<std::string> kept(bool hiddenToo = false) const {
        std::multiset<std::string> found;
        for (auto entry = fs::recursive_directory_iterator(top);
             entry != fs::recursive_directory_iterator(); ++entry) {
            const std::string name = entry->path().filename().string();
            // FUSE keeps a file removed while open under such a name until it is closed.
            if (entry->path() == theirs || (!hiddenToo && name.starts_with(".parvane-")) ||
                name.starts_with(".fuse_hidden")) {
                entry.disable_recursion_pending();
                continue;
            }
            if (entry->is_regular_file() && !entry->is_symlink()) {
                std::ifstream in(entry->path(), std::ios::binary);
                found.insert(std::string(std::istreambuf_iterator<char>(in), {}));
            }
        }
        return found;
    }

    fs::path top;
    fs::path old;
    fs::path setups;
    fs::path colours;
    fs::path trash;
    fs::path theirs = top / "theirs";
    // Every version some actor wrote and did not destroy itself.
    std::set<std::string> required;
    // The files that stood at the new path that has one at the start.
    std::set<std::string> atTakenTarget{"tuned"};
    // The actor saved at a new path: a line may say so.
    bool savedAtTarget = false;
};

struct RaceCase : TableRow<RaceCase> {
    void (*act)(Tree& tree);
    // The action makes a folder of another user, which a disk without owners cannot show.
    bool needsOwners = false;
};

// Where the runs are raced: the machine's own file system, or one in user space on a loop device.
struct Place : TableRow<Place> {
    // How to make and mount the file system; nothing for the machine's temporary folder.
    std::vector<std::string> make;
    std::vector<std::string> mount;
    bool hasOwners;
};

void SaveOverInPlace(Tree& tree) {
    Tree::Write(tree.old / "XR GT TURBO_race.set", "saved in place");
    tree.required.insert("saved in place");
}

void SaveOverByRename(Tree& tree) {
    Tree::SaveByRename(tree.old / "XR GT TURBO_race.set", "saved by rename");
    tree.required.insert("saved by rename");
}

// A save over a new path replaces what stands there. Where that is the run's copy, its version
// is the saver's to lose: a save a moment before the delete of the original, after the run's last
// look at the copy, is one no program can tell from a save a moment after it.
void ReplaceCopy(Tree& tree, const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (const std::string bytes(std::istreambuf_iterator<char>(in), {});
        bytes.starts_with("original")) {
        tree.required.erase(bytes);
    }
}

void SaveAtTakenTarget(Tree& tree) {
    ReplaceCopy(tree, tree.setups / "XRT_race.set");
    Tree::SaveByRename(tree.setups / "XRT_race.set", "saved at the new path");
    tree.required.insert("saved at the new path");
    tree.atTakenTarget.insert("saved at the new path");
    tree.savedAtTarget = true;
}

void SaveAtFreeTarget(Tree& tree) {
    ReplaceCopy(tree, tree.setups / "LX4_a.set");
    Tree::SaveByRename(tree.setups / "LX4_a.set", "saved at a free new path");
    tree.required.insert("saved at a free new path");
    tree.savedAtTarget = true;
}

void OldFolderSwapped(Tree& tree) {
    fs::rename(tree.old, tree.top / "settings moved away");
    fs::create_directory(tree.old);
    Tree::Write(tree.old / "XR GT TURBO_race.set", "another folder's race");
    Tree::Write(tree.old / "LX4_a.set", "another folder's a");
    tree.required.insert({"another folder's race", "another folder's a"});
}

void TrashSwappedForTheirs(Tree& tree) {
    if (fs::exists(tree.trash)) {
        fs::rename(tree.trash, tree.top / "trash moved away");
    }
    tree.MakeTheirs(tree.theirs);
    fs::rename(tree.theirs, tree.trash);
    // Their folder is now the trash's path; what lands in it counts as lost.
    tree.theirs = tree.trash;
}

void TrashSwappedForLink(Tree& tree) {
    if (fs::exists(tree.trash)) {
        fs::rename(tree.trash, tree.top / "trash moved away");
    }
    tree.MakeTheirs(tree.theirs);
    fs::create_directory_symlink(tree.theirs, tree.trash);
}

void OtherSpellingInNewFolder(Tree& tree) {
    Tree::Write(tree.setups / "xrt_race.set", "another spelling");
    tree.required.insert("another spelling");
}

void OriginalRemoved(Tree& tree) {
    fs::remove(tree.old / "LX4_a.set");
}

void OriginalReplacedByLink(Tree& tree) {
    Tree::Write(tree.top / "elsewhere.set", "behind a link");
    fs::create_symlink(tree.top / "elsewhere.set", tree.old / "link.tmp");
    fs::rename(tree.old / "link.tmp", tree.old / "LX4_a.set");
    tree.required.insert("behind a link");
}

// Names each case after its place and its action.
struct PlaceAndAction {
    std::string operator()(const testing::TestParamInfo<std::tuple<Place, RaceCase>>& row) const {
        return std::string(std::get<0>(row.param).label) + "_" + std::get<1>(row.param).label;
    }
};

class RaceTest : public testing::TestWithParam<std::tuple<Place, RaceCase>> {
protected:
    void SetUp() override {
        if (::geteuid() != 0) {
            GTEST_SKIP() << "needs root to make folders of another user and to mount";
        }
        if (action().needsOwners && !place().hasOwners) {
            GTEST_SKIP() << "every folder of a disk without owners is the user's who mounted it";
        }
        m_base = m_scratch.path();
        if (!place().make.empty()) {
            m_disk.emplace(m_scratch.path() / "disk.img", 256 * 1024 * 1024, place().make,
                           place().mount, true);
            if (!m_disk->problem().empty()) {
                GTEST_SKIP() << m_disk->problem();
            }
            m_base = m_disk->mountPoint();
        }
    }

    static const Place& place() { return std::get<0>(GetParam()); }
    static const RaceCase& action() { return std::get<1>(GetParam()); }

    // Runs once with the action at the given step; false when the run made fewer calls.
    bool runWithActionAt(int step, bool autoDelete) {
        const fs::path folder = m_base / ("run " + std::to_string(step));
        fs::create_directories(folder);
        const auto cleanUp = [&folder](void*) { fs::remove_all(folder); };
        const std::unique_ptr<void, decltype(cleanUp)> removed(&m_base, cleanUp);
        Tree tree(folder);
        const ScopedVariable dataHome("XDG_DATA_HOME", (tree.top / "data").c_str());
        bool acted = false;
        race = Race{.actAt = step, .action = [&] {
                        action().act(tree);
                        // What the action replaced or removed, and no copy holds, the actor
                        // destroyed itself: no program could keep it.
                        const std::multiset<std::string> now = tree.kept(true);
                        std::erase_if(tree.required, [&now](const std::string& version) {
                            return !now.contains(version);
                        });
                        acted = true;
                    }};
        RecordingView view((tree.top / "Sim").string(), autoDelete);
        NativeFileSystem fileSystem;
        race.inRun = true;
        RunMigration(view, fileSystem);
        race.inRun = false;
        if (!acted) {
            return false;
        }
        ++interleavings;
        SCOPED_TRACE("action at step " + std::to_string(step) +
                     (autoDelete ? ", auto-delete on" : ", auto-delete off"));
        const std::multiset<std::string> kept = tree.kept();
        for (const std::string& version : tree.required) {
            EXPECT_TRUE(kept.contains(version)) << "lost: " << version;
        }
        for (const FileRecord& record : view.records) {
            SCOPED_TRACE(record.oldPath);
            if (record.earlierFileTrashed) {
                EXPECT_TRUE(std::ranges::any_of(tree.atTakenTarget, [&tree](
                                                                        const std::string& bytes) {
                    return TrashHolds(tree, bytes);
                })) << "the line says the trash has it";
            }
            if (record.outcome == FileOutcome::TargetSavedMeanwhile) {
                EXPECT_TRUE(tree.savedAtTarget) << "nothing was saved at the new path";
            }
        }
        return true;
    }

    // True when the user's trash, where the desktop finds it or where another user moved it
    // away, holds the bytes.
    static bool TrashHolds(const Tree& tree, const std::string& bytes) {
        for (const fs::path& trash : {tree.trash, tree.top / "trash moved away"}) {
            if (trash == tree.theirs || !fs::is_directory(trash / "files") ||
                fs::is_symlink(trash)) {
                continue;
            }
            for (const auto& entry : fs::directory_iterator(trash / "files")) {
                std::ifstream in(entry.path(), std::ios::binary);
                if (std::string(std::istreambuf_iterator<char>(in), {}) == bytes) {
                    return true;
                }
            }
        }
        return false;
    }

    static inline int interleavings = 0;
    const ScratchFolder m_scratch;
    std::optional<ImageDisk> m_disk;
    fs::path m_base;
};

TEST_P(RaceTest, EveryVersionStaysAndEveryLineHoldsWhateverStepTheActionComesAt) {
    for (const bool autoDelete : {false, true}) {
        int step = 0;
        while (runWithActionAt(step, autoDelete) && !HasFatalFailure()) {
            ++step;
        }
        EXPECT_GT(step, 20) << "the run made too few calls to be raced";
    }
    RecordProperty("interleavings", interleavings);
    std::cout << "[ figures  ] " << interleavings << " interleavings so far\n";
}

INSTANTIATE_TEST_SUITE_P(
    Race, RaceTest,
    testing::Combine(
        testing::Values(Place{"OnTheMachinesDisk", {}, {}, true},
                        // ntfs-3g renames with no flags, and makes hard links in their stead.
                        Place{
                            "OnNtfsThroughFuse", {"mkfs.ntfs", "-Q", "-F"}, {"lowntfs-3g"}, false}),
        testing::Values(RaceCase{"OriginalSavedOverInPlace", SaveOverInPlace},
                        RaceCase{"OriginalSavedOverByRename", SaveOverByRename},
                        RaceCase{"FileSavedAtATakenNewPath", SaveAtTakenTarget},
                        RaceCase{"FileSavedAtAFreeNewPath", SaveAtFreeTarget},
                        RaceCase{"OldFolderRenamedAwayAndAnotherPutInItsPlace", OldFolderSwapped},
                        RaceCase{"TrashSwappedForAnotherUsersFolder", TrashSwappedForTheirs, true},
                        RaceCase{"TrashSwappedForALink", TrashSwappedForLink, true},
                        RaceCase{"AnotherSpellingInANewFolder", OtherSpellingInNewFolder},
                        RaceCase{"OriginalRemoved", OriginalRemoved},
                        RaceCase{"OriginalReplacedByALink", OriginalReplacedByLink})),
    PlaceAndAction());

}  // namespace
