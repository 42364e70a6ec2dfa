// SPDX-License-Identifier: MIT
// The trash of files on other file systems than the home trash's, each mounted for the test: a
// tmpfs, at whose top the trash goes; a folder bound to a second place; exFAT, NTFS and FAT
// through FUSE, which keep neither owners nor sticky bits; and an ext4 disk whose power fails as
// the file moves. Mounting needs root (the user is then 0, whose trash folders are `.Trash-0`
// and `.Trash/0`); each test skips itself where the machine refuses.
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "Mounts.h"
#include "RenameHook.h"
#include "TableRow.h"
#include "Trash.h"
#include "TrashEntries.h"

using namespace parvane;

namespace {

constexpr std::string_view kSetup = "Sim/data/setups/XRT_race.set";

// Everything below the folder, as paths relative to it, links not followed; the simulator's own
// folder left out.
std::vector<std::string> TreeOf(const fs::path& folder) {
    std::vector<std::string> tree;
    for (auto entry = fs::recursive_directory_iterator(folder);
         entry != fs::recursive_directory_iterator(); ++entry) {
        const std::string relative = entry->path().lexically_relative(folder).string();
        if (relative == "Sim") {
            entry.disable_recursion_pending();
        } else {
            tree.push_back(relative);
        }
    }
    std::ranges::sort(tree);
    return tree;
}

void Write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

void MakeFolder(const fs::path& path, fs::perms permissions) {
    fs::create_directories(path);
    fs::permissions(path, permissions);
}

constexpr auto kShared = fs::perms::all | fs::perms::sticky_bit;

// A tmpfs of its own, and the home trash on the machine's file system.
class SecondMountTest : public testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) {
            GTEST_SKIP() << "needs root to mount";
        }
        fs::create_directories(top);
        mount.emplace("parvane-trash", top, "tmpfs", 0, "size=16m,mode=0755");
        if (!mount->mounted()) {
            GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
        }
        Write(top / kSetup, "tuned");
    }

    const ScratchFolder scratch;
    const fs::path dataHome = scratch.path() / "data";
    const fs::path top = scratch.path() / "disk";
    const ScopedVariable dataHomeVariable{"XDG_DATA_HOME", dataHome.c_str()};
    const FarEastClock clock;
    std::optional<Mount> mount;
    Trash trash;
};

struct TopCase : TableRow<TopCase> {
    void (*prepare)(const fs::path& top);
    // The trash folder the file goes to, relative to the top.
    const char* trashFolder;
    // Everything at the top afterwards.
    std::vector<std::string> tree;
};

class TopTrashTest : public SecondMountTest, public testing::WithParamInterface<TopCase> {};

TEST_P(TopTrashTest, FileGoesToTheTrashAtTheTopOfItsMountWithItsPathFromThere) {
    const TopCase& c = GetParam();
    c.prepare(top);
    const std::string before = FarEastClock::now();

    EXPECT_EQ(trash.take((top / kSetup).string()).reason(), "");

    const std::string after = FarEastClock::now();
    EXPECT_FALSE(fs::exists(top / kSetup));
    EXPECT_EQ(Contents(top / c.trashFolder / "files" / "XRT_race.set"), "tuned");
    EXPECT_EQ(WithoutDate(Contents(top / c.trashFolder / "info" / "XRT_race.set.trashinfo"), before,
                          after),
              "[Trash Info]\nPath=" + std::string(kSetup) + "\nDeletionDate=<date>\n");
    EXPECT_EQ(fs::status(top / c.trashFolder).permissions(), fs::perms::owner_all);
    EXPECT_EQ(TreeOf(top), c.tree);
    EXPECT_FALSE(fs::exists(dataHome)) << "the home trash was made";
}

// What the trash folder holds afterwards, as paths from the top.
std::vector<std::string> WithEntry(const std::string& trashFolder,
                                   std::vector<std::string> others) {
    for (const char* part :
         {"", "/files", "/files/XRT_race.set", "/info", "/info/XRT_race.set.trashinfo"}) {
        others.push_back(trashFolder + part);
    }
    std::ranges::sort(others);
    return others;
}

INSTANTIATE_TEST_SUITE_P(
    Trash, TopTrashTest,
    testing::Values(
        TopCase{"NoSharedTrash", [](const fs::path&) {}, ".Trash-0", WithEntry(".Trash-0", {})},
        TopCase{"OwnTrashThere",
                [](const fs::path& top) { MakeFolder(top / ".Trash-0", fs::perms::owner_all); },
                ".Trash-0", WithEntry(".Trash-0", {})},
        TopCase{"SharedTrash", [](const fs::path& top) { MakeFolder(top / ".Trash", kShared); },
                ".Trash/0", WithEntry(".Trash/0", {".Trash"})},
        TopCase{"SharedTrashWithoutStickyBit",
                [](const fs::path& top) { MakeFolder(top / ".Trash", fs::perms::all); }, ".Trash-0",
                WithEntry(".Trash-0", {".Trash"})},
        TopCase{"SharedTrashIsALink",
                [](const fs::path& top) {
                    MakeFolder(top / "shared", kShared);
                    fs::create_directory_symlink("shared", top / ".Trash");
                },
                ".Trash-0", WithEntry(".Trash-0", {".Trash", "shared"})},
        TopCase{"SharedTrashIsAFile", [](const fs::path& top) { Write(top / ".Trash", ""); },
                ".Trash-0", WithEntry(".Trash-0", {".Trash"})},
        TopCase{"UsersFolderInSharedTrashIsAnothersUsers",
                [](const fs::path& top) {
                    MakeFolder(top / ".Trash" / "0", fs::perms::owner_all);
                    fs::permissions(top / ".Trash", kShared);
                    ASSERT_EQ(::chown((top / ".Trash" / "0").c_str(), 65534, 65534), 0);
                },
                ".Trash-0", WithEntry(".Trash-0", {".Trash", ".Trash/0"})},
        TopCase{"UsersFolderInSharedTrashIsALink",
                [](const fs::path& top) {
                    MakeFolder(top / ".Trash", kShared);
                    MakeFolder(top / "elsewhere", fs::perms::owner_all);
                    fs::create_directory_symlink("../elsewhere", top / ".Trash" / "0");
                },
                ".Trash-0", WithEntry(".Trash-0", {".Trash", ".Trash/0", "elsewhere"})}),
    ByLabel());

struct NoTrashCase : TableRow<NoTrashCase> {
    void (*prepare)(const fs::path& top);
    const char* reason;
};

class NoTrashTest : public SecondMountTest, public testing::WithParamInterface<NoTrashCase> {};

TEST_P(NoTrashTest, FileStaysWithTheReasonAndNoTrashInfoIsLeft) {
    GetParam().prepare(top);
    const std::vector<std::string> treeBefore = TreeOf(top);

    EXPECT_EQ(trash.take((top / kSetup).string()).reason(),
              Replaced(GetParam().reason, "<top>", top.string()));

    EXPECT_EQ(Contents(top / kSetup), "tuned");
    EXPECT_EQ(TreeOf(top), treeBefore);
    EXPECT_FALSE(fs::exists(dataHome)) << "the home trash was made";
}

void MountReadOnly(const fs::path& top) {
    ASSERT_EQ(::mount(nullptr, top.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0)
        << std::strerror(errno);
}

INSTANTIATE_TEST_SUITE_P(
    Trash, NoTrashTest,
    testing::Values(NoTrashCase{"ReadOnlyMount", MountReadOnly,
                                "no trash on this file system can take it (<top>/.Trash-0: "
                                "Read-only file system)"},
                    NoTrashCase{"ReadOnlyMountWithOwnTrash",
                                [](const fs::path& top) {
                                    MakeFolder(top / ".Trash-0" / "files", fs::perms::owner_all);
                                    MakeFolder(top / ".Trash-0" / "info", fs::perms::owner_all);
                                    MountReadOnly(top);
                                },
                                "<top>/.Trash-0/info: Read-only file system"},
                    NoTrashCase{"OwnTrashIsAFile",
                                [](const fs::path& top) { Write(top / ".Trash-0", ""); },
                                "no trash on this file system can take it (<top>/.Trash-0: Not a "
                                "directory)"},
                    NoTrashCase{"OwnTrashIsALink",
                                [](const fs::path& top) {
                                    MakeFolder(top / "elsewhere", fs::perms::owner_all);
                                    fs::create_directory_symlink("elsewhere", top / ".Trash-0");
                                },
                                "no trash on this file system can take it (<top>/.Trash-0: Too "
                                "many levels of symbolic links)"},
                    NoTrashCase{"OwnTrashIsAnotherUsers",
                                [](const fs::path& top) {
                                    MakeFolder(top / ".Trash-0", fs::perms::owner_all);
                                    ASSERT_EQ(::chown((top / ".Trash-0").c_str(), 65534, 65534), 0);
                                },
                                "no trash on this file system can take it (<top>/.Trash-0: "
                                "Permission denied)"}),
    ByLabel());

// Another user of a shared disk swaps the trash folder that served the first file for one of
// theirs, or for a link to one, before the next file goes: that file must not go there.
struct SwappedCase : TableRow<SwappedCase> {
    void (*swap)(const fs::path& trashFolder);
    const char* reason;
};

class SwappedTrashTest : public SecondMountTest, public testing::WithParamInterface<SwappedCase> {};

TEST_P(SwappedTrashTest, NextFileNeverGoesIntoTheSwappedInFolder) {
    ASSERT_EQ(trash.take((top / kSetup).string()).reason(), "");
    const fs::path second = top / "Sim/data/setups/XRT_quali.set";
    Write(second, "tuned too");
    fs::rename(top / ".Trash-0", top / "moved away");
    GetParam().swap(top / ".Trash-0");

    EXPECT_EQ(trash.take(second.string()).reason(),
              Replaced(GetParam().reason, "<top>", top.string()));

    EXPECT_EQ(Contents(second), "tuned too");
    EXPECT_FALSE(fs::exists(top / "theirs" / "files" / "XRT_quali.set"));
    EXPECT_FALSE(fs::exists(top / ".Trash-0" / "files" / "XRT_quali.set"));
    EXPECT_EQ(Contents(top / "moved away" / "files" / "XRT_race.set"), "tuned");
}

void MakeTheirs(const fs::path& folder) {
    for (const char* part : {"files", "info"}) {
        MakeFolder(folder / part, fs::perms::all);
        ASSERT_EQ(::chown((folder / part).c_str(), 65534, 65534), 0);
    }
    ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
}

INSTANTIATE_TEST_SUITE_P(Trash, SwappedTrashTest,
                         testing::Values(SwappedCase{"AnotherUsersFolder", MakeTheirs,
                                                     "no trash on this file system can take it "
                                                     "(<top>/.Trash-0: Permission denied)"},
                                         SwappedCase{"LinkToAnotherUsersFolder",
                                                     [](const fs::path& trashFolder) {
                                                         const fs::path theirs =
                                                             trashFolder.parent_path() / "theirs";
                                                         MakeTheirs(theirs);
                                                         fs::create_directory_symlink(theirs,
                                                                                      trashFolder);
                                                     },
                                                     "no trash on this file system can take it "
                                                     "(<top>/.Trash-0: Too many levels of "
                                                     "symbolic links)"}),
                         ByLabel());

// A folder bound to a second place is a mount of its own: a rename from it reaches only what
// is below the bound place. Of another file system, its files go to the trash at the top of that
// mount, which the desktop lists. Of the home's file system, the desktop takes its files for the
// home trash, which no rename reaches, and lists no trash at the top of the bound place: the file
// stays, and no trash folder is made anywhere.
TEST_F(SecondMountTest, FileReachedThroughABindMountGoesToTheTopOfThatMount) {
    const fs::path bound = scratch.path() / "bound";
    fs::create_directories(dataHome);
    fs::create_directories(bound);
    const Mount bind((top / "Sim").c_str(), bound, nullptr, MS_BIND, nullptr);
    ASSERT_TRUE(bind.mounted()) << std::strerror(errno);
    const std::string before = FarEastClock::now();

    EXPECT_EQ(trash.take((bound / "data/setups/XRT_race.set").string()).reason(), "");

    EXPECT_EQ(Contents(bound / ".Trash-0" / "files" / "XRT_race.set"), "tuned");
    EXPECT_EQ(WithoutDate(Contents(bound / ".Trash-0" / "info" / "XRT_race.set.trashinfo"), before,
                          FarEastClock::now()),
              "[Trash Info]\nPath=data/setups/XRT_race.set\nDeletionDate=<date>\n");
    EXPECT_EQ(TreeOf(dataHome), std::vector<std::string>{}) << "the home trash was made";
}

TEST_F(SecondMountTest, FileOfTheHomeFileSystemReachedThroughABindMountStays) {
    const fs::path source = scratch.path() / "source";
    const fs::path bound = scratch.path() / "bound";
    Write(source / kSetup, "tuned");
    fs::create_directories(dataHome);
    fs::create_directories(bound);
    const Mount bind((source / "Sim").c_str(), bound, nullptr, MS_BIND, nullptr);
    ASSERT_TRUE(bind.mounted()) << std::strerror(errno);

    EXPECT_EQ(trash.take((bound / "data/setups/XRT_race.set").string()).reason(),
              "no trash on this file system can take it (" + (dataHome / "Trash").string() +
                  ": Invalid cross-device link)");

    EXPECT_EQ(Contents(bound / "data/setups/XRT_race.set"), "tuned");
    EXPECT_EQ(TreeOf(bound), TreeOf(source / "Sim")) << "a trash folder was made";
    EXPECT_EQ(TreeOf(dataHome), std::vector<std::string>{}) << "the home trash was made";
}

// A live system with persistence: an overlay whose layers lie on different file systems, where a
// file of the lower layer shows that layer's device. The trash at the top of the overlay takes
// it, found from its folder; no trash folder is left where it is not used.
TEST_F(SecondMountTest, FileOfAnOverlayOnTwoFileSystemsGoesToTheTopOfTheOverlay) {
    const fs::path upper = scratch.path() / "upper";
    const fs::path merged = scratch.path() / "merged";
    fs::create_directories(upper);
    const Mount upperDisk("parvane-upper", upper, "tmpfs", 0, "size=16m,mode=0755");
    ASSERT_TRUE(upperDisk.mounted()) << std::strerror(errno);
    fs::create_directories(upper / "data");
    fs::create_directories(upper / "work");
    fs::create_directories(merged);
    const std::string layers = "lowerdir=" + top.string() +
                               ",upperdir=" + (upper / "data").string() +
                               ",workdir=" + (upper / "work").string();
    const Mount overlay("overlay", merged, "overlay", 0, layers.c_str());
    if (!overlay.mounted()) {
        GTEST_SKIP() << "cannot mount an overlay here: " << std::strerror(errno);
    }

    EXPECT_EQ(trash.take((merged / kSetup).string()).reason(), "");

    EXPECT_EQ(Contents(merged / ".Trash-0" / "files" / "XRT_race.set"), "tuned");
    EXPECT_FALSE(fs::exists(merged / "Sim/data/setups/.Trash-0")) << "a trash folder was left";
    EXPECT_FALSE(fs::exists(merged / kSetup));
}

// A btrfs subvolume that is not mounted of its own shows a device of its own below the top of
// its mount: the desktop lists no trash at the subvolume's top, so nothing goes there.
TEST(SubvolumeTest, FileOfASubvolumeThatIsNoMountStays) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to attach a loop device and mount it";
    }
    const ScratchFolder scratch;
    ImageDisk disk(scratch.path() / "disk.img", 128 * 1024 * 1024, {"mkfs.btrfs", "-q", "-f"},
                   {"mount", "-t", "btrfs"}, true);
    if (!disk.problem().empty()) {
        GTEST_SKIP() << disk.problem();
    }
    const fs::path top = disk.mountPoint();
    const fs::path subvolume = top / "Sim";
    if (std::system(("btrfs -q subvolume create '" + subvolume.string() + "'").c_str()) != 0) {
        GTEST_SKIP() << "cannot make a btrfs subvolume here";
    }
    Write(subvolume / "data/setups/XRT_race.set", "tuned");
    const ScopedVariable dataHome("XDG_DATA_HOME", (scratch.path() / "data").c_str());

    EXPECT_EQ(Trash().take((subvolume / "data/setups/XRT_race.set").string()).reason(),
              "no trash on this file system can take it (" + subvolume.string() +
                  ": Invalid cross-device link)");

    EXPECT_EQ(Contents(subvolume / "data/setups/XRT_race.set"), "tuned");
    EXPECT_EQ(TreeOf(subvolume),
              (std::vector<std::string>{"data", "data/setups", "data/setups/XRT_race.set"}));
}

// A disk that keeps no owners or sticky bits, through FUSE, as USB sticks and Windows partitions
// are mounted: on a loop device, or (fusefat) straight from the image file.
struct FuseCase : TableRow<FuseCase> {
    std::vector<std::string> make;
    std::vector<std::string> mount;
    bool onLoop;
};

class FuseDiskTest : public testing::TestWithParam<FuseCase> {};

TEST_P(FuseDiskTest, FilesGoToTheUsersTrashAtTheTopOfTheDisk) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to attach a loop device and mount through FUSE";
    }
    const ScratchFolder scratch;
    const ImageDisk disk(scratch.path() / "disk.img", 64 * 1024 * 1024, GetParam().make,
                         GetParam().mount, GetParam().onLoop);
    if (!disk.problem().empty()) {
        GTEST_SKIP() << disk.problem();
    }
    const ScopedVariable dataHome("XDG_DATA_HOME", (scratch.path() / "data").c_str());
    const FarEastClock clock;
    const fs::path top = disk.mountPoint();
    const std::string before = FarEastClock::now();
    Trash trash;

    for (const char* bytes : {"first", "second"}) {
        Write(top / kSetup, bytes);
        ASSERT_EQ(trash.take((top / kSetup).string()).reason(), "");
    }

    const std::string after = FarEastClock::now();
    const fs::path trashFolder = top / ".Trash-0";
    EXPECT_EQ(Contents(trashFolder / "files" / "XRT_race.set"), "first");
    EXPECT_EQ(Contents(trashFolder / "files" / "XRT_race.2.set"), "second");
    for (const char* entry : {"XRT_race.set", "XRT_race.2.set"}) {
        EXPECT_EQ(WithoutDate(Contents(trashFolder / "info" / (std::string(entry) + ".trashinfo")),
                              before, after),
                  "[Trash Info]\nPath=" + std::string(kSetup) + "\nDeletionDate=<date>\n")
            << entry;
    }
    EXPECT_FALSE(fs::exists(top / kSetup));
}

INSTANTIATE_TEST_SUITE_P(
    Trash, FuseDiskTest,
    testing::Values(FuseCase{"ExfatFuse", {"mkfs.exfat"}, {"mount.exfat-fuse"}, true},
                    FuseCase{"NtfsFuse", {"mkfs.ntfs", "-Q", "-F"}, {"lowntfs-3g"}, true},
                    FuseCase{"FatFuse", {"mkfs.vfat"}, {"fusefat", "-o", "rw+"}, false}),
    ByLabel());

// The power of an ext4 disk fails just as the file is renamed into the trash, with the journal
// committing only once a minute: after mounting again the file is still at its path, and its
// .trashinfo is on the disk whole, as the rename found it.
struct PowerCutCase : TableRow<PowerCutCase> {
    // The home trash on the disk, made by this take; else the trash at the disk's top.
    bool homeTrash;
};

class TrashPowerCutTest : public testing::TestWithParam<PowerCutCase> {};

TEST_P(TrashPowerCutTest, TrashInfoIsOnDiskBeforeTheFileMoves) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to attach a loop device and mount it";
    }
    const ScratchFolder scratch;
    ImageDisk disk(scratch.path() / "disk.img", 64 * 1024 * 1024, {"mkfs.ext4", "-q", "-F"},
                   {"mount", "-t", "ext4", "-o", "commit=60"}, true);
    if (!disk.problem().empty()) {
        GTEST_SKIP() << disk.problem();
    }
    const fs::path top = disk.mountPoint();
    const fs::path dataHome = GetParam().homeTrash ? top / "home" : scratch.path() / "data";
    const ScopedVariable dataHomeVariable("XDG_DATA_HOME", dataHome.c_str());
    const FarEastClock clock;
    Write(top / kSetup, "tuned");
    ::sync();
    const std::string original = fs::canonical(top / kSetup).string();
    std::optional<int> cutError;
    const RenameWatch cut([&](const char* from, const char*) {
        if (from == original) {
            cutError = CutPower(top);
        }
        return 0;
    });
    const std::string before = FarEastClock::now();

    // A trash holds its folders open, which would keep the disk from being unmounted.
    EXPECT_NE(Trash().take(original).reason(), "") << "the rename worked on a disk without power";

    const std::string after = FarEastClock::now();
    ASSERT_TRUE(cutError.has_value()) << "nothing was renamed";
    if (*cutError != 0) {
        GTEST_SKIP() << "cannot shut the file system down here: " << std::strerror(*cutError);
    }
    ASSERT_TRUE(disk.unmount());
    ASSERT_TRUE(disk.mountAgain());
    EXPECT_EQ(Contents(top / kSetup), "tuned");
    const fs::path trashFolder = GetParam().homeTrash ? dataHome / "Trash" : top / ".Trash-0";
    const std::string shownPath = GetParam().homeTrash ? original : std::string(kSetup);
    EXPECT_EQ(WithoutDate(Contents(trashFolder / "info" / "XRT_race.set.trashinfo"), before, after),
              "[Trash Info]\nPath=" + shownPath + "\nDeletionDate=<date>\n");
}

INSTANTIATE_TEST_SUITE_P(Trash, TrashPowerCutTest,
                         testing::Values(PowerCutCase{"HomeTrash", true},
                                         PowerCutCase{"TopTrash", false}),
                         ByLabel());

}  // namespace
