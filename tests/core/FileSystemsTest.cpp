// SPDX-License-Identifier: MIT
// The run on the file systems users keep the simulator on, each made for the test on an image
// file: a disk that fills up while the kernel writes the copies back (xfs, ext4), exFAT through
// exfat-fuse, which folds letter case and keeps coarse times, and FAT through fusefat, which has
// no device of its own. Each test skips itself where the machine refuses loop devices, mounts or
// FUSE, or lacks the program that makes the file system.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <utility>

#include "Expect.h"
#include "Mounts.h"
#include "OtherUser.h"
#include "SimulatorFolder.h"
#include "TableRow.h"
#include "Text.h"

using namespace parvane;

namespace {

// Set while a test cuts the power of the disk under a file system at the run's first delete:
// that disk's mount point, and the error of the cut.
std::mutex powerCutGuard;
std::string diskToCut;
std::optional<int> powerCutError;

}  // namespace

// Stands in for the C library's unlinkat in this test program, to cut the power just before the
// run deletes its first original: a name in the old folder, which the run holds open.
extern "C" int unlinkat(int folder, const char* name, int flags) {
    using Unlinkat = int (*)(int, const char*, int);
    static const auto next = reinterpret_cast<Unlinkat>(::dlsym(RTLD_NEXT, "unlinkat"));
    std::error_code unknown;
    const fs::path path =
        folder == AT_FDCWD
            ? fs::path(name)
            : fs::read_symlink("/proc/self/fd/" + std::to_string(folder), unknown) / name;
    if (path.parent_path().filename() == "settings") {
        const std::scoped_lock lock(powerCutGuard);
        if (!diskToCut.empty()) {
            powerCutError = CutPower(std::exchange(diskToCut, {}));
        }
    }
    return next(folder, name, flags);
}

namespace {

// A simulator root on such a disk.
struct SimulatorOn {
    explicit SimulatorOn(const fs::path& mountPoint)
        : root(mountPoint / "Sim"),
          old(root / "data" / "settings"),
          setups(root / "data" / "setups"),
          colours(root / "data" / "colours") {
        for (const auto& folder : {old, setups, colours}) {
            fs::create_directories(folder);
        }
    }

    RecordingView run(bool autoDelete) const {
        NativeFileSystem fileSystem;
        return run(autoDelete, fileSystem);
    }

    // A run in a window that may have run before.
    RecordingView run(bool autoDelete, NativeFileSystem& fileSystem) const {
        RecordingView view(Utf8(root), autoDelete);
        RunMigration(view, fileSystem);
        return view;
    }

    fs::path root;
    fs::path old;
    fs::path setups;
    fs::path colours;
};

void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

bool SyncFileSystemOf(const fs::path& path) {
    const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = folder >= 0 && ::syncfs(folder) == 0;
    if (folder >= 0) {
        ::close(folder);
    }
    return synced;
}

// A disk whose device fills up while the kernel writes the run's copies back.
struct WriteBackCase : TableRow<WriteBackCase> {
    std::vector<std::string> make;
    const char* type;
    std::uintmax_t imageSize;
    bool autoDelete;
    // Copies of an earlier run stand at every new path, and the run replaces them.
    bool earlierCopies;
    // Fix is pressed again in the same window once the disk has room again: memory holds whole
    // copies that the disk lost, and the second run must not take them for the disk's.
    bool fixAgain = false;
};

class WriteBackErrorTest : public testing::TestWithParam<WriteBackCase> {
protected:
    static constexpr int kPairs = 20;
    static constexpr std::size_t kSize = 1024 * 1024;
};

// Lists what the run claims it copied and what a remount finds at the new path then.
TEST_P(WriteBackErrorTest, EveryCopyTheDiskLostIsMarkedAndItsOriginalStays) {
    const WriteBackCase& c = GetParam();
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to mount";
    }
    const ScratchFolder scratch;
    const fs::path room = scratch.path() / "room";
    fs::create_directories(room);
    const Mount small("parvane-room", room, "tmpfs", 0, "size=512m");
    if (!small.mounted()) {
        GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
    }
    // The device's room comes back before the end, so that the disk can be taken down cleanly.
    struct RoomBack {
        const fs::path& room;
        ~RoomBack() { ::mount(nullptr, room.c_str(), nullptr, MS_REMOUNT, "size=512m"); }
    } const roomBack{room};
    ImageDisk disk(room / "disk.img", c.imageSize, c.make, {"mount", "-t", c.type}, true);
    if (!disk.problem().empty()) {
        GTEST_SKIP() << disk.problem();
    }
    const SimulatorOn sim(disk.mountPoint());
    struct Original {
        fs::path oldPath;
        fs::path newPath;
        std::string bytes;
    };
    std::vector<Original> originals;
    for (int i = 0; i < 2 * kPairs; ++i) {
        const bool colour = i % 2 == 1;
        const std::string name = "_lap " + std::to_string(i) + (colour ? ".col" : ".set");
        std::string bytes(kSize, static_cast<char>('a' + i % 26));
        bytes.replace(0, name.size(), name);
        originals.push_back({sim.old / ("XR GT" + name),
                             (colour ? sim.colours : sim.setups) / ("XRG" + name), bytes});
        Write(originals.back().oldPath, bytes);
        if (c.earlierCopies) {
            Write(originals.back().newPath, "earlier copy");
        }
    }
    ASSERT_TRUE(SyncFileSystemOf(sim.root)) << std::strerror(errno);
    // From now on the device has room for a few copies more, not for all of them.
    struct statvfs used {};
    ASSERT_EQ(::statvfs(room.c_str(), &used), 0);
    const auto usedBytes = (used.f_blocks - used.f_bfree) * used.f_frsize;
    const std::string smaller = "size=" + std::to_string(usedBytes + 4 * kSize);
    ASSERT_EQ(::mount(nullptr, room.c_str(), nullptr, MS_REMOUNT, smaller.c_str()), 0)
        << std::strerror(errno);

    // The window goes before the disk is taken down: it holds folders open there.
    auto fileSystem = std::make_unique<NativeFileSystem>();
    const RecordingView view = sim.run(c.autoDelete, *fileSystem);
    if (c.fixAgain) {
        ::mount(nullptr, room.c_str(), nullptr, MS_REMOUNT, "size=512m");
    }
    const RecordingView again = c.fixAgain ? sim.run(c.autoDelete, *fileSystem) : RecordingView("");
    fileSystem.reset();

    ::mount(nullptr, room.c_str(), nullptr, MS_REMOUNT, "size=512m");
    ASSERT_TRUE(disk.unmount());
    ASSERT_TRUE(disk.mountAgain());
    ASSERT_EQ(view.records.size(), originals.size());
    std::vector<std::string> lost;
    std::vector<std::string> claimedButDamaged;
    std::size_t markedNotFlushed = 0;
    for (const FileRecord& record : view.records) {
        const auto original = std::ranges::find_if(originals, [&](const Original& candidate) {
            return Utf8(candidate.oldPath) == record.oldPath;
        });
        ASSERT_NE(original, originals.end()) << record.oldPath;
        const bool atOld = Contents(original->oldPath) == original->bytes;
        const bool atNew = Contents(original->newPath) == original->bytes;
        if (!atOld && !atNew) {
            lost.push_back(record.oldPath);
        }
        if (WasCopied(record.outcome) && !atNew) {
            claimedButDamaged.push_back(record.oldPath);
        }
        markedNotFlushed += record.outcome == FileOutcome::CopyNotFlushed ? 1 : 0;
    }
    for (const FileRecord& record : again.records) {
        const auto original = std::ranges::find_if(originals, [&](const Original& candidate) {
            return Utf8(candidate.oldPath) == record.oldPath;
        });
        ASSERT_NE(original, originals.end()) << record.oldPath;
        if (WasCopied(record.outcome) && Contents(original->newPath) != original->bytes) {
            claimedButDamaged.push_back("again: " + record.oldPath);
        }
    }
    EXPECT_EQ(lost, std::vector<std::string>{});
    EXPECT_EQ(claimedButDamaged, std::vector<std::string>{});
    EXPECT_GT(markedNotFlushed, 0U) << "the disk took every copy; the test proves nothing";
    ASSERT_EQ(view.summaries.size(), 1U);
    EXPECT_EQ(view.summaries.front().updated + markedNotFlushed, originals.size());
}

INSTANTIATE_TEST_SUITE_P(FileSystems, WriteBackErrorTest,
                         // Without reflinks: a copy that shares the original's blocks needs no
                         // room, and the disk could never fill as it writes copies back.
                         testing::Values(WriteBackCase{"XfsAutoDelete",
                                                       {"mkfs.xfs", "-q", "-f", "-m", "reflink=0"},
                                                       "xfs",
                                                       320 * 1024 * 1024,
                                                       true,
                                                       false},
                                         WriteBackCase{"Ext4EarlierCopiesKept",
                                                       {"mkfs.ext4", "-q", "-F"},
                                                       "ext4",
                                                       256 * 1024 * 1024,
                                                       false,
                                                       true},
                                         WriteBackCase{"Ext4FixAgainInSameWindow",
                                                       {"mkfs.ext4", "-q", "-F"},
                                                       "ext4",
                                                       256 * 1024 * 1024,
                                                       false,
                                                       false,
                                                       true}),
                         ByLabel());

// Changes the upcase table of the exFAT file system on the device so that it takes the dotless ı
// for I, as a table the formatter chose may: exFAT keeps the table on the disk, and the one
// mkfs.exfat writes maps ı to itself. Returns what stood in the way; empty once changed.
std::string TakeDotlessIForI(const std::string& device) {
    std::fstream disk(device, std::ios::binary | std::ios::in | std::ios::out);
    const auto read = [&disk](std::uint64_t at, std::uint64_t size) {
        std::string bytes(size, '\0');
        disk.seekg(static_cast<std::streamoff>(at));
        disk.read(bytes.data(), static_cast<std::streamsize>(size));
        return bytes;
    };
    const auto number = [](const std::string& bytes, std::size_t at, std::size_t size) {
        std::uint64_t value = 0;
        for (std::size_t byte = size; byte-- > 0;) {
            value = (value << 8) | static_cast<unsigned char>(bytes.at(at + byte));
        }
        return value;
    };
    // The boot sector's sizes and places, and the root folder, whose entry 0x82 names the table.
    const std::string boot = read(0, 512);
    const std::uint64_t sector = std::uint64_t{1} << static_cast<unsigned char>(boot[108]);
    const std::uint64_t cluster = sector << static_cast<unsigned char>(boot[109]);
    const auto clusterAt = [&](std::uint64_t index) {
        return number(boot, 88, 4) * sector + (index - 2) * cluster;
    };
    const std::uint64_t rootAt = clusterAt(number(boot, 96, 4));
    const std::string root = read(rootAt, cluster);
    std::size_t entry = 0;
    while (entry < root.size() && static_cast<unsigned char>(root[entry]) != 0x82) {
        entry += 32;
    }
    if (!disk || entry >= root.size()) {
        return "no exFAT upcase table found on " + device;
    }
    const std::uint64_t tableAt = clusterAt(number(root, entry + 20, 4));
    std::string table = read(tableAt, number(root, entry + 24, 8));
    // The table gives each code point's capital in turn; 0xFFFF and a count stand for that many
    // code points that are their own capitals.
    std::uint64_t codePoint = 0;
    std::size_t at = 0;
    for (; at + 4 <= table.size() && codePoint < 0x131; at += 2) {
        const bool run = number(table, at, 2) == 0xFFFF;
        codePoint += run ? number(table, at + 2, 2) : 1;
        at += run ? 2 : 0;
    }
    if (codePoint != 0x131 || number(table, at, 2) != 0x131) {
        return "the upcase table mkfs.exfat wrote has no entry of its own for the dotless i";
    }
    table[at] = 'I';
    std::uint32_t checksum = 0;
    for (const char byte : table) {
        checksum = ((checksum & 1) << 31) + (checksum >> 1) + static_cast<unsigned char>(byte);
    }
    disk.seekp(static_cast<std::streamoff>(tableAt));
    disk.write(table.data(), static_cast<std::streamsize>(table.size()));
    disk.seekp(static_cast<std::streamoff>(rootAt + entry + 4));
    for (int byte = 0; byte < 4; ++byte) {
        disk.put(static_cast<char>(checksum >> (8 * byte)));
    }
    disk.flush();
    return disk ? "" : "cannot write the upcase table to " + device;
}

// A disk that takes names differing only in letter case for one name, on a loop device: exFAT
// through exfat-fuse, as a games disk or USB stick is mounted, and NTFS through lowntfs-3g with
// ignore_case, as a Windows partition may be. Each folds less than Unicode's simple folding (all
// pairs of letters of the Basic Multilingual Plane were tried), unless its exFAT upcase table
// takes the dotless ı for I, which Unicode keeps apart.
struct FoldingDisk : TableRow<FoldingDisk> {
    std::vector<std::string> make;
    std::vector<std::string> mount;
    bool dotlessIAsI = false;
};

class CaseFoldingDiskTest : public testing::TestWithParam<FoldingDisk> {
protected:
    void SetUp() override {
        if (::geteuid() != 0) {
            GTEST_SKIP() << "needs root to attach a loop device and mount it";
        }
        disk.emplace(scratch.path() / "disk.img", 64 * 1024 * 1024, GetParam().make,
                     GetParam().mount, true);
        if (!disk->problem().empty()) {
            GTEST_SKIP() << disk->problem();
        }
        if (GetParam().dotlessIAsI) {
            ASSERT_TRUE(disk->unmount());
            if (const std::string problem = TakeDotlessIForI(disk->device()); !problem.empty()) {
                GTEST_SKIP() << problem;
            }
            ASSERT_TRUE(disk->mountAgain());
        }
        sim.emplace(disk->mountPoint());
    }

    const ScratchFolder scratch;
    std::optional<ImageDisk> disk;
    std::optional<SimulatorOn> sim;
};

TEST_P(CaseFoldingDiskTest, NewNamesThatDifferOnlyInCaseKeepBothOriginalsRunAfterRun) {
    Write(sim->old / "XR GT_xrg.set", "first");
    Write(sim->old / "xr gt_xr gt.set", "second");

    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE("run " + std::to_string(pass + 1));
        const RecordingView view = sim->run(true);
        // The first in the listing, whichever that is, has its copy; the other keeps its name.
        EXPECT_EQ(view.outcomes(),
                  (std::vector{FileOutcome::KeptForSharedNewName, FileOutcome::NewNameTaken}));
        EXPECT_EQ(view.summaries, OneReport({.updated = 1, .deleted = 0, .skipped = 1}));
        EXPECT_EQ(Contents(sim->old / "XR GT_xrg.set"), "first");
        EXPECT_EQ(Contents(sim->old / "xr gt_xr gt.set"), "second");
        const std::string firstListed = view.records.front().oldPath;
        EXPECT_EQ(Contents(sim->setups / "XRG_xrg.set"),
                  firstListed.ends_with("XR GT_xrg.set") ? "first" : "second");
    }
}

// Old names that differ beyond case, whose new names differ only in the case of letters of many
// scripts: `XR GT_Ά xrg.set` becomes `XRG_Ά xrg.set`, `xr gt_ά xr gt.set` becomes `XRG_ά XRG.set`.
// The disk takes the two for one name, or (exfat-fuse on a disk whose table takes the dotless ı
// for I) makes two entries; either way no setup is lost, and each line is true.
TEST_P(CaseFoldingDiskTest, NewNamesThatDifferInTheCaseOfAnyScriptKeepBothOriginalsRunAfterRun) {
    std::vector<std::pair<std::string, std::string>> letters{
        {"\xce\x86", "\xce\xac"},          // Greek with tonos: Ά ά
        {"\xe1\xba\xa0", "\xe1\xba\xa1"},  // Vietnamese: Ạ ạ
        {"\xef\xbc\xa1", "\xef\xbd\x81"},  // fullwidth: Ａ ａ
        {"\xd1\xa0", "\xd1\xa1"},          // Cyrillic extended: Ѡ ѡ
        {"\xd4\xb1", "\xd5\xa1"},          // Armenian: Ա ա
    };
    if (GetParam().dotlessIAsI) {
        letters.emplace_back("KIRMIZI", "k\xc4\xb1rm\xc4\xb1z\xc4\xb1");  // Turkish "red"
    }
    // Each original's bytes by its name with case folded, as NTFS lists names in small letters.
    std::map<std::string, std::string> originals;
    for (const auto& [capital, small] : letters) {
        for (const std::string& name :
             {"XR GT_" + capital + " xrg.set", "xr gt_" + small + " xr gt.set"}) {
            originals[FoldCase(name)] = "bytes of " + name;
            Write(sim->old / PathOf(name), "bytes of " + name);
        }
    }
    const auto bytesOf = [&originals](const std::string& path) {
        return originals.at(FoldCase(Utf8(PathOf(path).filename())));
    };

    std::set<std::string> deletedEarlier;
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE("run " + std::to_string(pass + 1));
        const RecordingView view = sim->run(true);
        ASSERT_EQ(view.records.size() + deletedEarlier.size(), originals.size());
        std::vector<std::string> notKept;
        std::vector<std::string> claimedButNotThere;
        std::uint64_t updated = 0;
        std::uint64_t deleted = 0;
        for (const FileRecord& record : view.records) {
            const bool deletedNow = record.outcome == FileOutcome::CopiedAndDeleted;
            deleted += deletedNow ? 1 : 0;
            if (deletedNow) {
                deletedEarlier.insert(record.oldPath);
            } else if (Contents(PathOf(record.oldPath)) != bytesOf(record.oldPath)) {
                notKept.push_back(record.oldPath);
            }
            if (WasCopied(record.outcome)) {
                ++updated;
                if (Contents(PathOf(record.newPath)) != bytesOf(record.oldPath)) {
                    claimedButNotThere.push_back(record.oldPath);
                }
            }
        }
        EXPECT_EQ(notKept, std::vector<std::string>{});
        EXPECT_EQ(claimedButNotThere, std::vector<std::string>{});
        EXPECT_EQ(view.summaries, OneReport({.updated = updated,
                                             .deleted = deleted,
                                             .skipped = originals.size() - deletedEarlier.size() +
                                                        deleted - updated}));
    }
    // Where the disk holds two setups under one name, neither original went.
    if (!GetParam().dotlessIAsI) {
        EXPECT_EQ(deletedEarlier, std::set<std::string>{});
    }
}

namespace {

// Rewrites each original with other bytes of the same size just before the run deletes it, after
// renaming the old folder to `rewrittenIn` where that is another folder.
class RewritingFileSystem final : public NativeFileSystem {
public:
    RewritingFileSystem(fs::path old, fs::path rewrittenIn)
        : m_old(std::move(old)), m_rewrittenIn(std::move(rewrittenIn)) {}
    Outcome deleteOriginal(const std::string& path, const FileVersion& expected,
                           const std::string& copyPath) override {
        if (m_rewrittenIn != m_old) {
            fs::rename(m_old, m_rewrittenIn);
        }
        std::fstream(m_rewrittenIn / fs::path(path).filename(),
                     std::ios::binary | std::ios::in | std::ios::out)
            << "AS COPIED";
        return NativeFileSystem::deleteOriginal(path, expected, copyPath);
    }

private:
    fs::path m_old;
    fs::path m_rewrittenIn;
};

// Runs with auto-delete while the original is rewritten right after its copy, in `rewrittenIn`:
// the original stays with its newer bytes.
void ExpectRewriteRightAfterTheCopyKept(const SimulatorOn& sim, const fs::path& rewrittenIn) {
    Write(sim.old / "LX4_a.set", "as copied");
    RewritingFileSystem rewriting(sim.old, rewrittenIn);
    RecordingView view(Utf8(sim.root), true);

    RunMigration(view, rewriting);

    EXPECT_EQ(view.outcomes(), std::vector{FileOutcome::KeptAsChanged});
    EXPECT_EQ(Contents(rewrittenIn / "LX4_a.set"), "AS COPIED");
    EXPECT_EQ(Contents(sim.setups / "LX4_a.set"), "as copied");
}

}  // namespace

// The times of exfat-fuse move in whole seconds, so only the bytes show a rewrite straight after
// the copy; ntfs-3g's move in steps of 100 ns.
TEST_P(CaseFoldingDiskTest, RewriteOfTheSameSizeRightAfterTheCopyKeepsTheOriginal) {
    ExpectRewriteRightAfterTheCopyKept(*sim, sim->old);
}

// The same, after another program renamed the old folder away: the run deletes in the folder it
// holds, and asks that folder's file system, not whatever the path leads to now, how fine its
// times are.
TEST_P(CaseFoldingDiskTest, RewriteInTheOldFolderRenamedAwayKeepsTheOriginal) {
    ExpectRewriteRightAfterTheCopyKept(*sim, sim->old.parent_path() / "settings moved");
}

// exfat-fuse took a time left out as a reason to set none: its copies carried the run's date.
TEST_P(CaseFoldingDiskTest, CopyKeepsTheOriginalsModificationTime) {
    Write(sim->old / "LX4_a.set", "a");
    // Saved a while ago, set with both times, which exfat-fuse needs.
    const timespec lastSaved{.tv_sec = ::time(nullptr) - 400 * 24 * 3600, .tv_nsec = 0};
    const std::array<timespec, 2> times{lastSaved, lastSaved};
    ASSERT_EQ(::utimensat(AT_FDCWD, (sim->old / "LX4_a.set").c_str(), times.data(), 0), 0);
    const auto original = fs::last_write_time(sim->old / "LX4_a.set");

    sim->run(false);

    EXPECT_EQ(fs::last_write_time(sim->setups / "LX4_a.set"), original);
}

INSTANTIATE_TEST_SUITE_P(
    FileSystems, CaseFoldingDiskTest,
    testing::Values(
        FoldingDisk{"ExfatFuse", {"mkfs.exfat"}, {"mount.exfat-fuse"}},
        FoldingDisk{"ExfatFuseTakingDotlessIForI", {"mkfs.exfat"}, {"mount.exfat-fuse"}, true},
        FoldingDisk{
            "NtfsIgnoringCase", {"mkfs.ntfs", "-Q", "-F"}, {"lowntfs-3g", "-o", "ignore_case"}}),
    ByLabel());

// exFAT mounted for everyone lets any user write files, but only the one who mounted it set their
// times: a copy whose date cannot be kept is still a whole copy, and its original may go.
TEST(ExfatForEveryoneTest, CopiesAreMadeWhereTheirDatesCannotBeSet) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to mount and to run a part as another user";
    }
    const ScratchFolder scratch;
    ImageDisk disk(scratch.path() / "disk.img", 64 * 1024 * 1024, {"mkfs.exfat"},
                   {"mount.exfat-fuse", "-o", "allow_other,umask=0"}, true);
    if (!disk.problem().empty()) {
        GTEST_SKIP() << disk.problem();
    }
    const SimulatorOn sim(disk.mountPoint());
    Write(sim.old / "LX4_a.set", "a");

    const auto shownToAnother = RunAs(65534, 65534, Utf8(sim.root));
    ASSERT_TRUE(shownToAnother.has_value()) << "could not run as nobody";

    EXPECT_EQ(shownToAnother->outcomes(), std::vector{FileOutcome::CopiedAndDeleted});
    EXPECT_EQ(Contents(sim.setups / "LX4_a.set"), "a");
}

// ext4 with small inodes keeps whole seconds, so a rewrite within the second of the copy shows
// only in the bytes; so do ext2 and ext3, which the ext4 driver mounts.
TEST(WholeSecondsTest, RewriteRightAfterTheCopyKeepsTheOriginal) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to attach a loop device and mount it";
    }
    const ScratchFolder scratch;
    ImageDisk disk(scratch.path() / "disk.img", 64 * 1024 * 1024,
                   {"mkfs.ext4", "-q", "-F", "-I", "128"}, {"mount", "-t", "ext4"}, true);
    if (!disk.problem().empty()) {
        GTEST_SKIP() << disk.problem();
    }
    const SimulatorOn sim(disk.mountPoint());
    ExpectRewriteRightAfterTheCopyKept(sim, sim.old);
}

// FAT through fusefat on an image file, as a Wine prefix might hold one: the file system has no
// device, so its syncfs reaches nothing, and its program writes into the image file, which an
// ext4 disk holds. The power of that disk fails as the run deletes its first original: every
// copy must be whole on it.
TEST(FuseFatTest, EveryCopyIsOnTheDiskBeforeTheFirstOriginalGoes) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to attach a loop device and mount through FUSE";
    }
    const ScratchFolder scratch;
    ImageDisk outer(scratch.path() / "ext4.img", 64 * 1024 * 1024, {"mkfs.ext4", "-q", "-F"},
                    {"mount", "-t", "ext4"}, true);
    if (!outer.problem().empty()) {
        GTEST_SKIP() << outer.problem();
    }
    const fs::path image = outer.mountPoint() / "fat.img";
    std::optional<ImageDisk> inner;
    inner.emplace(image, 16 * 1024 * 1024, std::vector<std::string>{"mkfs.vfat"},
                  std::vector<std::string>{"fusefat", "-o", "rw+"}, false);
    if (!inner->problem().empty()) {
        GTEST_SKIP() << inner->problem();
    }
    const SimulatorOn sim(inner->mountPoint());
    constexpr int kSetups = 40;
    const auto bytesOf = [](int i) { return std::string(20000, static_cast<char>('a' + i % 26)); };
    for (int i = 0; i < kSetups; ++i) {
        Write(sim.old / ("LX4_" + std::to_string(i) + ".set"), bytesOf(i));
    }
    ::sync();
    {
        const std::scoped_lock lock(powerCutGuard);
        powerCutError.reset();
        diskToCut = outer.mountPoint().string();
    }

    sim.run(true);

    {
        const std::scoped_lock lock(powerCutGuard);
        ASSERT_TRUE(powerCutError.has_value()) << "the run deleted nothing";
        if (*powerCutError != 0) {
            GTEST_SKIP() << "cannot shut the file system down here: "
                         << std::strerror(*powerCutError);
        }
    }
    ASSERT_TRUE(inner->unmount());
    inner.reset();
    ASSERT_TRUE(outer.unmount());
    ASSERT_TRUE(outer.mountAgain());
    const ImageDisk afterPowerCut(image, std::nullopt, {"true"}, {"fusefat", "-o", "ro"}, false);
    ASSERT_EQ(afterPowerCut.problem(), "");
    // Had the deletes reached the disk before the copies, a later cut would have lost setups.
    std::vector<int> notOnDisk;
    for (int i = 0; i < kSetups; ++i) {
        const fs::path copy = afterPowerCut.mountPoint() / "Sim" / "data" / "setups" /
                              ("LX4_" + std::to_string(i) + ".set");
        if (Contents(copy) != bytesOf(i)) {
            notOnDisk.push_back(i);
        }
    }
    EXPECT_EQ(notOnDisk, std::vector<int>{}) << notOnDisk.size() << " of " << kSetups;
}

}  // namespace
