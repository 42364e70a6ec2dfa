// SPDX-License-Identifier: MIT
// Real faults on real file systems: a full disk, a read-only old folder, an immutable target, a
// user without rights, a listing that breaks off, a run killed in the middle and a power cut after
// a run. Each test skips itself where the machine does not allow the fault (most need root).
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <exception>
#include <optional>
#include <thread>

#include "Expect.h"
#include "Mounts.h"
#include "OtherUser.h"
#include "SimulatorFolder.h"
#include "TableRow.h"

using namespace parvane;

namespace {

// While at zero or above, the number of further readdir calls on the failing folder that
// succeed; then each fails with an input/output error, as a failing disk does.
std::atomic<int> readdirCallsBeforeFailure{-1};
std::atomic<ino_t> failingFolder{0};

bool IsFailingFolder(DIR* folder) {
    struct stat status {};
    return ::fstat(::dirfd(folder), &status) == 0 && status.st_ino == failingFolder;
}

}  // namespace

// Stands in for the C library's readdir in this test program, to break a listing off halfway.
extern "C" dirent* readdir(DIR* folder) {
    using Readdir = dirent* (*)(DIR*);
    static const auto next = reinterpret_cast<Readdir>(::dlsym(RTLD_NEXT, "readdir"));
    if (readdirCallsBeforeFailure >= 0 && IsFailingFolder(folder) &&
        readdirCallsBeforeFailure-- == 0) {
        readdirCallsBeforeFailure = 0;
        errno = EIO;
        return nullptr;
    }
    return next(folder);
}

namespace {

ino_t InodeOf(const fs::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

using RealFaultTest = SimulatorFolder;

TEST_F(RealFaultTest, FullDiskKeepsTheOriginalAndTheEarlierCopyAndLeavesNoPartialFile) {
    const Mount small("parvane", setups, "tmpfs", 0, "size=64k");
    if (!small.mounted()) {
        GTEST_SKIP() << "cannot mount a small tmpfs here: " << std::strerror(errno);
    }
    const std::string big(200 * 1024, 'b');
    write(old / "XR GT_big.set", big);
    write(setups / "XRG_big.set", "earlier copy");
    write(old / "FZ50_huge.set", big);
    write(old / "RA_small.set", "small");

    const RecordingView view = run(true);

    EXPECT_EQ(sorted(view.records, &FileRecord::oldPath),
              (std::vector{
                  record("FZ50_huge.set", setups / "FZ5_huge.set", FileOutcome::CopyFailed,
                         "No space left on device"),
                  record("RA_small.set", setups / "RAC_small.set", FileOutcome::CopiedAndDeleted),
                  record("XR GT_big.set", setups / "XRG_big.set", FileOutcome::CopyFailed,
                         "No space left on device")}));
    EXPECT_EQ(view.summaries, OneReport({.updated = 1, .deleted = 1, .skipped = 2}));
    EXPECT_EQ(read(old / "XR GT_big.set"), big);
    EXPECT_EQ(read(old / "FZ50_huge.set"), big);
    EXPECT_EQ(read(setups / "XRG_big.set"), "earlier copy");
    EXPECT_EQ(read(setups / "RAC_small.set"), "small");
    EXPECT_EQ(namesIn(setups), (std::vector<std::string>{"RAC_small.set", "XRG_big.set"}));
}

TEST_F(RealFaultTest, ReadOnlyOldFolderGivesCopiesAndKeepsEveryOriginal) {
    write(old / "XR GT_a.set", "a");
    write(old / "RA_b.col", "b");
    const Mount bind(old.c_str(), old, nullptr, MS_BIND, nullptr);
    const Mount readOnly(nullptr, old, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr);
    if (!bind.mounted() || !readOnly.mounted()) {
        GTEST_SKIP() << "cannot bind-mount read-only here: " << std::strerror(errno);
    }

    const RecordingView view = run(true);

    EXPECT_EQ(sorted(view.records, &FileRecord::oldPath),
              (std::vector{record("RA_b.col", colours / "RAC_b.col", FileOutcome::DeleteFailed,
                                  "Read-only file system"),
                           record("XR GT_a.set", setups / "XRG_a.set", FileOutcome::DeleteFailed,
                                  "Read-only file system")}));
    EXPECT_EQ(view.summaries, OneReport({.updated = 2, .deleted = 0}));
    EXPECT_EQ(read(old / "XR GT_a.set"), "a");
    EXPECT_EQ(read(old / "RA_b.col"), "b");
    EXPECT_EQ(read(setups / "XRG_a.set"), "a");
    EXPECT_EQ(read(colours / "RAC_b.col"), "b");
}

// Sets or clears the immutable flag of a file; false where the file system has no such flag.
bool SetImmutable(const fs::path& path, bool immutable) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    int flags = 0;
    bool done = file >= 0 && ::ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ::ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
    if (file >= 0) {
        ::close(file);
    }
    return done;
}

TEST_F(RealFaultTest, ImmutableTargetStaysAsItWasAndTheOriginalStays) {
    write(setups / "XRG_a.set", "earlier copy");
    write(old / "XR GT_a.set", "new");
    if (!SetImmutable(setups / "XRG_a.set", true)) {
        GTEST_SKIP() << "cannot make a file immutable here: " << std::strerror(errno);
    }
    const auto mutableAgain = [&] { SetImmutable(setups / "XRG_a.set", false); };
    struct AtExit {
        std::function<void()> action;
        ~AtExit() { action(); }
    } const cleanUp{mutableAgain};

    const RecordingView view = run(true);

    // Not even the trash may take it.
    EXPECT_EQ(view.records,
              std::vector{record("XR GT_a.set", setups / "XRG_a.set", FileOutcome::TargetNotTrashed,
                                 "Operation not permitted")});
    EXPECT_EQ(view.summaries, OneReport({.updated = 0, .deleted = 0, .skipped = 1}));
    EXPECT_EQ(read(setups / "XRG_a.set"), "earlier copy");
    EXPECT_EQ(read(old / "XR GT_a.set"), "new");
    EXPECT_EQ(namesIn(setups), std::vector<std::string>{"XRG_a.set"});
}

TEST_F(RealFaultTest, UserWithoutRightsToTheNewFolderLosesNothing) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to run a part as another user";
    }
    write(old / "XR GT_a.set", "a");
    // Only the owner (root) may write to the new folder and the old one.
    fs::permissions(setups, fs::perms(0755));
    fs::permissions(old, fs::perms(0755));
    fs::permissions(top, fs::perms(0755));

    const auto shownByNobody = RunAs(65534, 65534, Utf8(root));
    ASSERT_TRUE(shownByNobody.has_value()) << "could not run as nobody";

    EXPECT_EQ(shownByNobody->records,
              std::vector{record("XR GT_a.set", setups / "XRG_a.set", FileOutcome::CopyFailed,
                                 "Permission denied")});
    EXPECT_EQ(shownByNobody->summaries, OneReport({.updated = 0, .deleted = 0, .skipped = 1}));
    EXPECT_EQ(read(old / "XR GT_a.set"), "a");
    EXPECT_EQ(namesIn(setups), std::vector<std::string>{});
}

TEST_F(RealFaultTest, ListingThatBreaksOffSaysSoAndLosesNothing) {
    for (int i = 0; i < 10; ++i) {
        write(old / ("RA_" + std::to_string(i) + ".set"), "setup " + std::to_string(i));
    }
    // The clean-up after killed runs reads the folder whole first: its twelve names and the end.
    // Then six answers: "." and "..", wherever they come, and four or more entries.
    failingFolder = InodeOf(old);
    readdirCallsBeforeFailure = 13 + 6;
    const RecordingView view = run(true);
    readdirCallsBeforeFailure = -1;

    EXPECT_EQ(view.listingStops, std::vector<std::string>{"Input/output error"});
    const std::size_t migrated = view.records.size();
    EXPECT_GE(migrated, 4U);
    EXPECT_LE(migrated, 6U);
    // A file the listing never reached might have had the same new name as a copied one, so no
    // original is deleted.
    EXPECT_EQ(view.outcomes(), std::vector(migrated, FileOutcome::KeptAfterListingFailure));
    EXPECT_EQ(
        view.summaries,
        OneReport({.updated = migrated, .deleted = 0, .listingFailure = "Input/output error"}));
    for (int i = 0; i < 10; ++i) {
        const std::string number = std::to_string(i);
        EXPECT_EQ(read(old / ("RA_" + number + ".set")), "setup " + number);
    }
    EXPECT_EQ(namesIn(setups).size(), migrated);
}

// Every original's bytes are whole at its old path or at its new path.
void ExpectNothingLost(const fs::path& old, const fs::path& setups, int count) {
    for (int i = 0; i < count; ++i) {
        const std::string bytes = "setup number " + std::to_string(i);
        const std::string name = "_lap " + std::to_string(i) + ".set";
        std::ifstream atOld(old / ("XR GT TURBO" + name), std::ios::binary);
        std::ifstream atNew(setups / ("XRT" + name), std::ios::binary);
        const std::string oldBytes{std::istreambuf_iterator<char>(atOld), {}};
        const std::string newBytes{std::istreambuf_iterator<char>(atNew), {}};
        EXPECT_TRUE(oldBytes == bytes || newBytes == bytes) << "lost: lap " << i;
    }
}

TEST_F(RealFaultTest, RunKilledAtRandomPointsThenRunAgainLosesNothingAndFinishes) {
    constexpr int kFiles = 2000;
    std::mt19937 random(20261213);
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        fs::remove_all(setups);
        fs::create_directory(setups);
        for (int i = 0; i < kFiles; ++i) {
            const std::string name = "_lap " + std::to_string(i) + ".set";
            write(old / ("XR GT TURBO" + name), "setup number " + std::to_string(i));
            // Every tenth was copied by an earlier run, so some copies replace a file.
            if (i % 10 == 0) {
                write(setups / ("XRT" + name), "earlier copy");
            }
        }
        const pid_t child = ::fork();
        if (child == 0) {
            RecordingView view(Utf8(root), true);
            NativeFileSystem childFileSystem;
            RunMigration(view, childFileSystem);
            ::_exit(0);
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution(0, 40000)(random)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ExpectNothingLost(old, setups, kFiles);

        const RecordingView view = run(true);
        EXPECT_EQ(namesIn(old), std::vector<std::string>{});
        // Whatever the killed run left behind, the next run removed: only the copies remain.
        EXPECT_EQ(namesIn(setups).size(), static_cast<std::size_t>(kFiles));
        for (const auto& name : namesIn(setups)) {
            EXPECT_FALSE(name.starts_with(".parvane-")) << name;
        }
        ExpectNothingLost(old, setups, kFiles);
    }
}

// Saves a small file the way a careful program does, with fsync. On ext4 that commits the
// journal, with all that other programs changed meanwhile, but writes only this file's contents.
bool SaveWithFsync(const fs::path& path) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const std::string_view text = "saved by another program\n";
    const bool saved =
        file >= 0 && ::write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
        ::fsync(file) == 0;
    if (file >= 0) {
        ::close(file);
    }
    return saved;
}

// What happens between the end of the run and the power cut.
struct PowerCut : TableRow<PowerCut> {
    // Another program saves a file of its own right after the run.
    bool anotherProgramSaves;
    std::chrono::milliseconds delay;
};

// A setup or colour scheme, where it stands before the run and where the run puts it.
struct Original {
    fs::path oldPath;
    fs::path newPath;
    std::string bytes;
};

// A simulator root on an ext4 file system of its own, on a loop device, so that the power of its
// disk can be cut without touching the machine's other file systems.
class PowerCutTest : public testing::TestWithParam<PowerCut> {
protected:
    static constexpr std::uintmax_t kImageSize = 64 * 1024 * 1024;
    static constexpr int kSetups = 300;

    void SetUp() override {
        if (::geteuid() != 0) {
            GTEST_SKIP() << "needs root to attach a loop device and mount it";
        }
        const fs::path image = scratch.path() / "disk.img";
        std::ofstream(image, std::ios::binary).close();
        fs::resize_file(image, kImageSize);
        fs::create_directory(mountPoint);
        loop.emplace(image);
        if (!loop->attached()) {
            GTEST_SKIP() << "cannot attach " << image << " to a loop device here";
        }
        if (!Output({"mkfs.ext4", "-q", loop->device()})) {
            GTEST_SKIP() << "cannot make an ext4 file system on " << loop->device();
        }
        if (!mountDisk()) {
            GTEST_SKIP() << "cannot mount " << loop->device() << ": " << std::strerror(errno);
        }
    }

    // With commit=1 ext4 commits its journal one to two seconds after a change (its timer rounds
    // up to a whole second) rather than five to six, so that a commit that takes the run's deletes
    // comes soon, while the kernel keeps unflushed contents of new files in memory for thirty.
    bool mountDisk() {
        mount.emplace(loop->device().c_str(), mountPoint, "ext4", 0, "commit=1");
        return mount->mounted();
    }

    const ScratchFolder scratch;
    const fs::path mountPoint = scratch.path() / "disk";
    const fs::path root = mountPoint / "Sim";
    std::optional<LoopDevice> loop;
    std::optional<Mount> mount;
};

// Setups of several cars, every fifth a colour scheme, each a few KB of its own bytes.
std::vector<Original> MakeOriginals(const fs::path& root, int count) {
    const fs::path data = root / "data";
    const std::vector<std::pair<std::string, std::string>> cars = {
        {"XR GT TURBO", "XRT"}, {"FXO TURBO", "FXO"}, {"RB4 GT", "RB4"}, {"RA", "RAC"}};
    std::vector<Original> setups;
    for (int i = 0; i < count; ++i) {
        const auto& [car, code] = cars[static_cast<std::size_t>(i) % cars.size()];
        const bool colour = i % 5 == 0;
        const std::string name = "_lap " + std::to_string(i) + (colour ? ".col" : ".set");
        std::mt19937 random(static_cast<std::mt19937::result_type>(i));
        std::string bytes = "setup " + std::to_string(i) + "\n";
        const auto header = static_cast<std::ptrdiff_t>(bytes.size());
        bytes.resize(1024 + static_cast<std::size_t>(i % 7) * 700);
        std::generate(bytes.begin() + header, bytes.end(),
                      [&random] { return static_cast<char>(random()); });
        setups.push_back({data / "settings" / (car + name),
                          data / (colour ? "colours" : "setups") / (code + name),
                          std::move(bytes)});
    }
    return setups;
}

TEST_P(PowerCutTest, AfterAnAutoDeleteRunLosesNothing) {
    for (const char* folder : {"settings", "setups", "colours"}) {
        fs::create_directories(root / "data" / folder);
    }
    const std::vector<Original> setups = MakeOriginals(root, kSetups);
    for (const Original& setup : setups) {
        std::ofstream(setup.oldPath, std::ios::binary) << setup.bytes;
    }
    // The originals have been on the disk for a while before the user runs the migration.
    {
        const int disk = ::open(mountPoint.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(disk, 0) << std::strerror(errno);
        const int synced = ::syncfs(disk);
        ::close(disk);
        ASSERT_EQ(synced, 0) << std::strerror(errno);
    }

    RecordingView view(Utf8(root), true);
    NativeFileSystem fileSystem;
    RunMigration(view, fileSystem);
    if (GetParam().anotherProgramSaves) {
        ASSERT_TRUE(SaveWithFsync(mountPoint / "notes.txt")) << std::strerror(errno);
    }
    std::this_thread::sleep_for(GetParam().delay);
    if (const int error = CutPower(mountPoint); error != 0) {
        GTEST_SKIP() << "cannot shut the file system down here: " << std::strerror(error);
    }

    EXPECT_EQ(view.callsBesideAppends(), view.expectedCalls());
    EXPECT_EQ(view.summaries, OneReport({.updated = kSetups, .deleted = kSetups}));
    ASSERT_TRUE(mount->unmount()) << std::strerror(errno);
    ASSERT_TRUE(mountDisk()) << std::strerror(errno);
    std::vector<std::string> lost;
    for (const Original& setup : setups) {
        if (Contents(setup.oldPath) != setup.bytes && Contents(setup.newPath) != setup.bytes) {
            lost.push_back(Utf8(setup.oldPath.filename()));
        }
    }
    EXPECT_EQ(lost, std::vector<std::string>{}) << lost.size() << " of " << kSetups << " lost";
}

// At once, the journal holds no more of the run than the run flushed itself. After another
// program's fsync, or two and a half seconds later, it holds the deletes too, while the copies'
// contents are on the disk only if the run flushed them.
INSTANTIATE_TEST_SUITE_P(
    Moments, PowerCutTest,
    testing::Values(PowerCut{"AtOnce", false, std::chrono::milliseconds(0)},
                    PowerCut{"AfterAnotherProgramsFsync", true, std::chrono::milliseconds(0)},
                    PowerCut{"AfterATimedJournalCommit", false, std::chrono::milliseconds(2500)}),
    ByLabel());

}  // namespace
