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

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Mounts.h"
#include "RaceTree.h"
#include "TableRow.h"
#include "TrashEntries.h"

namespace fs = std::filesystem;
using namespace parvane;

namespace {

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

// A folder with `files` and `info` that another user owns, as a trash folder of theirs.
void MakeTheirs(const fs::path& folder) {
    for (const char* part : {"files", "info"}) {
        fs::create_directories(folder / part);
        fs::permissions(folder / part, fs::perms::all);
        ::chown((folder / part).c_str(), kOtherUser, kOtherUser);
    }
    ::chown(folder.c_str(), kOtherUser, kOtherUser);
}

// Where the runs are raced: the machine's own file system, or one in user space on a loop device.
struct Place : TableRow<Place> {
    // How to make and mount the file system; nothing for the machine's temporary folder.
    std::vector<std::string> make;
    std::vector<std::string> mount;
    bool hasOwners;
    // The raced run is Fix pressed again in the window of a first run.
    bool fixedBefore = false;
};

void TrashSwappedForTheirs(Tree& tree) {
    if (fs::exists(tree.trash)) {
        fs::rename(tree.trash, tree.top / "trash moved away");
    }
    MakeTheirs(tree.theirs);
    fs::rename(tree.theirs, tree.trash);
    // Their folder is now the trash's path; what lands in it counts as lost.
    tree.theirs = tree.trash;
}

void TrashSwappedForLink(Tree& tree) {
    if (fs::exists(tree.trash)) {
        fs::rename(tree.trash, tree.top / "trash moved away");
    }
    MakeTheirs(tree.theirs);
    fs::create_directory_symlink(tree.theirs, tree.trash);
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

    // Runs once with the action at the given step, in a tree of its own; false when the run
    // made fewer calls.
    bool runWithActionAt(int step, bool autoDelete, int& refused) {
        const fs::path folder = m_base / ("run " + std::to_string(step));
        fs::create_directories(folder);
        const auto cleanUp = [&folder](void*) { fs::remove_all(folder); };
        const std::unique_ptr<void, decltype(cleanUp)> removed(&m_base, cleanUp);
        Tree tree(folder, folder / "data/Trash");
        const ScopedVariable dataHome("XDG_DATA_HOME", (tree.top / "data").c_str());
        return RunWithActionAt(tree, action(), step, autoDelete, refused, place().fixedBefore);
    }

    const ScratchFolder m_scratch;
    std::optional<ImageDisk> m_disk;
    fs::path m_base;
};

TEST_P(RaceTest, EveryVersionStaysAndEveryLineHoldsWhateverStepTheActionComesAt) {
    RaceEveryStep([this](int step, bool autoDelete, int& refused) {
        return runWithActionAt(step, autoDelete, refused);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Race, RaceTest,
    testing::Combine(
        testing::Values(Place{"OnTheMachinesDisk", {}, {}, true},
                        // Where the copies this window flushed are compared as memory holds them.
                        Place{"OnTheMachinesDiskFixedAgainInTheSameWindow", {}, {}, true, true},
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
