// Real faults on real file systems: a full disk, a read-only old folder, an immutable target, a
// user without rights, a listing that breaks off and a run killed in the middle. Each test skips
// itself where the machine does not allow the fault (most need root).
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "SimulatorFolder.h"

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

std::string Report(int updated, int deleted, int skipped = 0) {
    std::string report =
        "Files updated: " + std::to_string(updated) + "\nFiles deleted: " + std::to_string(deleted);
    return skipped == 0 ? report : report + "\nFiles skipped: " + std::to_string(skipped);
}

// Mounts for one test and unmounts at its end.
class Mount {
public:
    Mount(const char* source, const fs::path& target, const char* type, unsigned long flags,
          const char* options)
        : m_target(target), m_mounted(::mount(source, target.c_str(), type, flags, options) == 0) {}
    ~Mount() {
        if (m_mounted) {
            ::umount2(m_target.c_str(), MNT_DETACH);
        }
    }
    Mount(const Mount&) = delete;
    Mount& operator=(const Mount&) = delete;

    bool mounted() const { return m_mounted; }

private:
    fs::path m_target;
    bool m_mounted;
};

class RealFaultTest : public SimulatorFolder {
protected:
    // The line a file's migration shows, with a reason when given.
    std::string lineOf(const std::string& oldName, const fs::path& newPath,
                       const std::string& reason = {}) const {
        std::string line = shown(old / oldName) + "->" + shown(newPath);
        return reason.empty() ? line : line + " [" + reason + "]";
    }
};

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

    EXPECT_EQ(
        sorted(view.lines),
        (std::vector{
            lineOf("FZ50_huge.set", setups / "FZ5_huge.set",
                   "copy failed: No space left on device"),
            lineOf("RA_small.set", setups / "RAC_small.set"),
            lineOf("XR GT_big.set", setups / "XRG_big.set", "copy failed: No space left on device"),
        }));
    EXPECT_EQ(view.information, std::vector{Report(1, 1, 2)});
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

    EXPECT_EQ(sorted(view.lines),
              (std::vector{
                  lineOf("RA_b.col", colours / "RAC_b.col", "not deleted: Read-only file system"),
                  lineOf("XR GT_a.set", setups / "XRG_a.set", "not deleted: Read-only file system"),
              }));
    EXPECT_EQ(view.information, std::vector{Report(2, 0)});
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

    EXPECT_EQ(view.lines, std::vector{lineOf("XR GT_a.set", setups / "XRG_a.set",
                                             "copy failed: Operation not permitted")});
    EXPECT_EQ(view.information, std::vector{Report(0, 0, 1)});
    EXPECT_EQ(read(setups / "XRG_a.set"), "earlier copy");
    EXPECT_EQ(read(old / "XR GT_a.set"), "new");
    EXPECT_EQ(namesIn(setups), std::vector<std::string>{"XRG_a.set"});
}

// Runs the migration in a child process as the given user and returns the lines and the report,
// one per text line of the child's output, or nothing when the child could not become the user.
std::optional<std::vector<std::string>> RunAs(uid_t user, gid_t group, const std::string& root) {
    int output[2];
    if (::pipe(output) != 0) {
        return std::nullopt;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(output[0]);
        if (::setgroups(0, nullptr) != 0 || ::setresgid(group, group, group) != 0 ||
            ::setresuid(user, user, user) != 0) {
            ::_exit(3);
        }
        RecordingView view(root, true);
        NativeFileSystem fileSystem;
        RunMigration(view, fileSystem);
        std::string text;
        for (const auto& line : view.lines) {
            text += line + "\n";
        }
        for (const auto& information : view.information) {
            text += information + "\n";
        }
        const bool written =
            ::write(output[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
        ::_exit(written ? 0 : 4);
    }
    ::close(output[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = ::read(output[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(output[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
         start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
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
    ASSERT_TRUE(shownByNobody.has_value()) << "the child could not run as nobody";

    EXPECT_EQ(*shownByNobody,
              (std::vector<std::string>{
                  lineOf("XR GT_a.set", setups / "XRG_a.set", "copy failed: Permission denied"),
                  "Files updated: 0", "Files deleted: 0", "Files skipped: 1"}));
    EXPECT_EQ(read(old / "XR GT_a.set"), "a");
    EXPECT_EQ(namesIn(setups), std::vector<std::string>{});
}

TEST_F(RealFaultTest, ListingThatBreaksOffSaysSoAndLosesNothing) {
    for (int i = 0; i < 10; ++i) {
        write(old / ("RA_" + std::to_string(i) + ".set"), "setup " + std::to_string(i));
    }
    // Six answers: "." and "..", wherever they come, and four or more entries.
    failingFolder = InodeOf(old);
    readdirCallsBeforeFailure = 6;
    const RecordingView view = run(true);
    readdirCallsBeforeFailure = -1;

    ASSERT_FALSE(view.lines.empty());
    EXPECT_EQ(view.lines.back(), "[listing stopped early: Input/output error]");
    const int migrated = static_cast<int>(view.lines.size()) - 1;
    EXPECT_GE(migrated, 4);
    EXPECT_LE(migrated, 6);
    ASSERT_EQ(view.information.size(), 1U);
    EXPECT_EQ(view.information[0],
              Report(migrated, migrated) +
                  "\nThe listing of the old folder stopped early: Input/output error");
    for (int i = 0; i < 10; ++i) {
        const std::string number = std::to_string(i);
        const bool atOld = fs::exists(old / ("RA_" + number + ".set"));
        const fs::path copy = setups / ("RAC_" + number + ".set");
        EXPECT_NE(atOld, fs::exists(copy)) << number;
        EXPECT_EQ(read(atOld ? old / ("RA_" + number + ".set") : copy), "setup " + number);
    }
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
            NativeFileSystem fileSystem;
            RunMigration(view, fileSystem);
            ::_exit(0);
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution(0, 40000)(random)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ExpectNothingLost(old, setups, kFiles);

        const RecordingView view = run(true);
        EXPECT_EQ(namesIn(old), std::vector<std::string>{});
        for (const auto& name : namesIn(setups)) {
            // A killed run may leave its hidden temporary file behind, nothing else.
            if (name.starts_with(".parvane-")) {
                EXPECT_TRUE(name.ends_with(".tmp")) << name;
                fs::remove(setups / name);
            }
        }
        EXPECT_EQ(namesIn(setups).size(), static_cast<std::size_t>(kFiles));
        ExpectNothingLost(old, setups, kFiles);
    }
}

}  // namespace
