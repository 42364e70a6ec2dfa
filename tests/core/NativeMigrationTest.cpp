// SPDX-License-Identifier: MIT
#ifndef _WIN32
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include "Expect.h"
#include "MigrationText.h"
#ifndef _WIN32
#include "RenameHook.h"
#endif
#include "SimulatorFolder.h"
#include "TableRow.h"
#include "TemporaryNames.h"

using namespace parvane;

namespace {

using NativeMigrationTest = SimulatorFolder;

TEST_F(NativeMigrationTest, CopiesRenamesAndDeletesOriginals) {
    const std::string setupBytes(1500, 's');
    write(old / "XR GT TURBO_race.set", setupBytes);
    write(old / "RA_RACE.col", "colours");
    write(old / "LX4_notes.txt", "notes");

    const RecordingView view = run(true);

    EXPECT_EQ(read(setups / "XRT_race.set"), setupBytes);
    EXPECT_EQ(read(colours / "RAC_RACCE.col"), "colours");
    EXPECT_EQ(namesIn(old), std::vector<std::string>{"LX4_notes.txt"});
    EXPECT_EQ(view.summaries, OneReport({.updated = 2, .deleted = 2}));
    EXPECT_EQ(sorted(view.records, &FileRecord::oldPath),
              (std::vector{
                  record("RA_RACE.col", colours / "RAC_RACCE.col", FileOutcome::CopiedAndDeleted),
                  record("XR GT TURBO_race.set", setups / "XRT_race.set",
                         FileOutcome::CopiedAndDeleted)}));
}

TEST_F(NativeMigrationTest, ReplacesACopyOfAnEarlierRunAndLeavesNoTemporaryFile) {
    write(setups / "LX6_a.set", "earlier copy, longer than the new one");
    write(old / "LX6_a.set", "new");
    run(false);
    EXPECT_EQ(read(setups / "LX6_a.set"), "new");
    EXPECT_EQ(namesIn(setups), std::vector<std::string>{"LX6_a.set"});
}

// A setup that the user tuned at the new path goes to the desktop's trash, from where the file
// manager restores it; the original's copy takes its place.
TEST_F(NativeMigrationTest, TunedSetupAtTheNewPathGoesToTheTrash) {
    write(setups / "LX6_a.set", "tuned in the new simulator");
    write(old / "LX6_a.set", "as migrated");

    const RecordingView view = run(true);

    EXPECT_EQ(read(setups / "LX6_a.set"), "as migrated");
    EXPECT_EQ(namesIn(old), std::vector<std::string>{});
    FileRecord expected = record("LX6_a.set", setups / "LX6_a.set", FileOutcome::CopiedAndDeleted);
    expected.earlierFileTrashed = true;
    EXPECT_EQ(view.records, std::vector{expected});
    EXPECT_EQ(view.summaries, OneReport({.updated = 1, .deleted = 1, .trashed = 1}));
#ifndef _WIN32
    EXPECT_EQ(read(homeTrash / "files" / "LX6_a.set"), "tuned in the new simulator");
    const std::string info = read(homeTrash / "info" / "LX6_a.set.trashinfo");
    EXPECT_TRUE(info.starts_with("[Trash Info]\nPath=" + Utf8(setups / "LX6_a.set") + "\n"))
        << info;
#endif
}

// A second run with the originals kept finds each copy holding the original's bytes already: it
// leaves the file as it is, neither written nor touched, and counts it.
TEST_F(NativeMigrationTest, CopyThatHoldsTheOriginalsBytesIsNotWrittenAgain) {
    write(old / "LX6_a.set", "setup");
    run(false);
    const auto before = fileSystem.versionOf(Utf8(setups / "LX6_a.set"));
    ASSERT_TRUE(before.has_value());

    const RecordingView again = run(false);

    EXPECT_EQ(fileSystem.versionOf(Utf8(setups / "LX6_a.set")), before);
    EXPECT_EQ(again.records,
              std::vector{record("LX6_a.set", setups / "LX6_a.set", FileOutcome::Copied)});
    EXPECT_EQ(again.summaries, OneReport({.updated = 1, .deleted = 0}));
    EXPECT_EQ(namesIn(setups), std::vector<std::string>{"LX6_a.set"});
}

// A second run reads the copies that stand ahead while it works on earlier files: what happens at
// a new path meanwhile is what the copy goes by.
TEST_F(NativeMigrationTest, NewPathThatChangesAfterTheRunLookedAheadIsTakenAsItIsNow) {
    write(old / "LX6_a.set", "setup a");
    write(old / "LX4_b.set", "setup b");
    run(false);

    const RecordingView again = run(false, Utf8(root), [this](std::size_t done) {
        if (done == 0) {
            fs::remove(setups / "LX6_a.set");
            write(setups / "tuned", "tuned b");
            fs::rename(setups / "tuned", setups / "LX4_b.set");
        }
    });

    EXPECT_EQ(read(setups / "LX6_a.set"), "setup a");
    EXPECT_EQ(read(setups / "LX4_b.set"), "setup b");
    FileRecord trashing = record("LX4_b.set", setups / "LX4_b.set", FileOutcome::Copied);
    trashing.earlierFileTrashed = true;
    EXPECT_EQ(
        sorted(again.records, &FileRecord::oldPath),
        (std::vector{trashing, record("LX6_a.set", setups / "LX6_a.set", FileOutcome::Copied)}));
    EXPECT_EQ(again.summaries, OneReport({.updated = 2, .deleted = 0, .trashed = 1}));
#ifndef _WIN32
    EXPECT_EQ(read(homeTrash / "files" / "LX4_b.set"), "tuned b");
#endif
}

#ifndef _WIN32
// The copies that stand ahead are read with the files held open: a run that the user stops lets
// go of them, so that a drive can be taken out.
TEST_F(NativeMigrationTest, CancelledSecondRunHoldsNoFileOpen) {
    for (const char* name : {"LX6_a.set", "LX6_b.set", "LX6_c.set"}) {
        write(old / name, name);
    }
    run(false);
    const auto openFiles = [] {
        return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator());
    };
    const auto before = openFiles();

    RecordingView view(Utf8(root), false);
    view.cancelAfter(1);
    RunMigration(view, fileSystem);

    ASSERT_EQ(view.records.size(), 1U);
    EXPECT_EQ(openFiles(), before);
}
#endif

// Setups are listed by date in the simulator and the file manager.
TEST_F(NativeMigrationTest, CopyKeepsTheOriginalsModificationTime) {
    write(old / "LX6_a.set", "setup");
    write(old / "LX4_b.set", "new bytes");
    write(setups / "LX4_b.set", "an earlier copy");
    // In whole seconds, which every file system here keeps exactly.
    const auto lastSeason = std::chrono::floor<std::chrono::seconds>(
        fs::file_time_type::clock::now() - std::chrono::hours(24 * 200));
    fs::last_write_time(old / "LX6_a.set", lastSeason);
    fs::last_write_time(old / "LX4_b.set", lastSeason);

    run(false);

    EXPECT_EQ(fs::last_write_time(setups / "LX6_a.set"), lastSeason);
    EXPECT_EQ(fs::last_write_time(setups / "LX4_b.set"), lastSeason);
}

struct TargetCase : TableRow<TargetCase> {
    // Makes something other than a file at the path; false where the system cannot.
    std::function<bool(const fs::path&)> make;
};

// A pipe, where the system has them.
bool MakePipe(const fs::path& path) {
#ifdef _WIN32
    static_cast<void>(path);
    return false;
#else
    return ::mkfifo(path.c_str(), 0644) == 0;
#endif
}

class NativeTargetTest : public SimulatorFolder, public testing::WithParamInterface<TargetCase> {};

TEST_P(NativeTargetTest, SomethingOtherThanAFileAtTheNewPathIsLeftAloneWithItsReason) {
    if (!GetParam().make(setups / "LX6_a.set")) {
        GTEST_SKIP() << "cannot make a " << GetParam().label << " here";
    }
    write(old / "LX6_a.set", "mine");

    const RecordingView view = run(true);

    EXPECT_EQ(read(old / "LX6_a.set"), "mine");
    EXPECT_EQ(namesIn(setups), std::vector<std::string>{"LX6_a.set"});
    EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(setups / "LX6_a.set")));
    EXPECT_EQ(view.records, std::vector{record("LX6_a.set", setups / "LX6_a.set",
                                               FileOutcome::TargetIsNotAFile)});
    EXPECT_EQ(view.summaries, OneReport({.updated = 0, .deleted = 0, .skipped = 1}));
}

INSTANTIATE_TEST_SUITE_P(Native, NativeTargetTest,
                         testing::Values(TargetCase{"Folder",
                                                    [](const fs::path& path) {
                                                        fs::create_directory(path);
                                                        std::ofstream(path / "inside") << "kept";
                                                        return true;
                                                    }},
                                         TargetCase{"Pipe", MakePipe}),
                         ByLabel());

TEST_F(NativeMigrationTest, MissingDestinationFolderKeepsOriginal) {
    fs::remove(colours);
    write(old / "LX4_a.col", "mine");
    const RecordingView view = run(true);
    EXPECT_EQ(read(old / "LX4_a.col"), "mine");
    EXPECT_EQ(view.outcomes(), std::vector{FileOutcome::NewFolderMissing});
    EXPECT_EQ(view.summaries, OneReport({.updated = 0, .deleted = 0, .skipped = 1}));
}

TEST_F(NativeMigrationTest, MissingOldFolderShowsTheError) {
    fs::remove(old);
    const RecordingView view = run(false);
    EXPECT_EQ(view.errors,
              (std::vector<RunRefusal>{{.kind = RunRefusal::Kind::CannotOpen,
                                        .oldFolderPath = shown(old) + fileSystem.separator()}}));
}

#ifdef _WIN32
TEST_F(NativeMigrationTest, RootTypedWithSlashesGivesLinesWithBackslashesOnly) {
    write(old / "LX4_a.set", "a");
    std::string typed = shown(root) + "/";
    std::ranges::replace(typed, '\\', '/');
    const RecordingView view = run(false, typed);
    EXPECT_EQ(view.records,
              std::vector{record("LX4_a.set", setups / "LX4_a.set", FileOutcome::Copied)});
    EXPECT_EQ(view.records.at(0).oldPath.find('/'), std::string::npos);
}
#endif

TEST_F(NativeMigrationTest, SubfolderNamedLikeASetupIsPassedOver) {
    fs::create_directory(old / "LX4_folder.set");
    write(old / "LX4_real.set", "real");
    const RecordingView view = run(true);
    EXPECT_EQ(read(setups / "LX4_real.set"), "real");
    EXPECT_TRUE(fs::is_directory(old / "LX4_folder.set"));
    EXPECT_EQ(sorted(view.records, &FileRecord::oldPath),
              (std::vector{
                  record("LX4_folder.set", setups / "LX4_folder.set", FileOutcome::CopyFailed,
                         std::string(kIsAFolder)),
                  record("LX4_real.set", setups / "LX4_real.set", FileOutcome::CopiedAndDeleted)}));
}

TEST_F(NativeMigrationTest, ReadOnlyEarlierCopyIsNotReplaced) {
    write(setups / "LX4_a.set", "protected");
    fs::permissions(setups / "LX4_a.set", fs::perms(0444));
    write(old / "LX4_a.set", "newer");

    const RecordingView view = run(true);

    EXPECT_EQ(view.records, std::vector{record("LX4_a.set", setups / "LX4_a.set",
                                               FileOutcome::TargetIsReadOnly)});
    EXPECT_EQ(read(setups / "LX4_a.set"), "protected");
    EXPECT_EQ(read(old / "LX4_a.set"), "newer");
    EXPECT_EQ(namesIn(setups), std::vector<std::string>{"LX4_a.set"});
    // Windows deletes no read-only file, not even when the test cleans up.
    fs::permissions(setups / "LX4_a.set", fs::perms::owner_write, fs::perm_options::add);
}

// The machine's file system, with another program changing each original just before the run
// deletes it.
class ChangingFileSystem final : public NativeFileSystem {
public:
    explicit ChangingFileSystem(std::function<void(const fs::path&)> change)
        : m_change(std::move(change)) {}
    Outcome deleteOriginal(const std::string& path, const FileVersion& expected,
                           const std::string& copyPath) override {
        m_change(PathOf(path));
        return NativeFileSystem::deleteOriginal(path, expected, copyPath);
    }

private:
    std::function<void(const fs::path&)> m_change;
};

struct ChangeCase : TableRow<ChangeCase> {
    std::function<void(const fs::path&)> change;
};

class NativeChangedOriginalTest : public SimulatorFolder,
                                  public testing::WithParamInterface<ChangeCase> {};

TEST_P(NativeChangedOriginalTest, IsKeptWithItsNewerBytes) {
    write(old / "LX4_a.set", "as copied");
    ChangingFileSystem changing(GetParam().change);
    RecordingView view(Utf8(root), true);

    RunMigration(view, changing);

    EXPECT_EQ(view.records,
              std::vector{record("LX4_a.set", setups / "LX4_a.set", FileOutcome::KeptAsChanged)});
    EXPECT_EQ(view.summaries, OneReport({.updated = 1, .deleted = 0}));
    EXPECT_EQ(read(setups / "LX4_a.set"), "as copied");
    const std::string kept = read(old / "LX4_a.set");
    EXPECT_NE(kept.find("newer"), std::string::npos) << kept;
}

INSTANTIATE_TEST_SUITE_P(
    NativeMigration, NativeChangedOriginalTest,
    testing::Values(ChangeCase{"appendedTo",
                               [](const fs::path& path) {
                                   std::ofstream(path, std::ios::binary | std::ios::app)
                                       << " and newer";
                               }},
                    ChangeCase{"replacedByRename",
                               [](const fs::path& path) {
                                   const fs::path saved = path.string() + ".saving";
                                   std::ofstream(saved, std::ios::binary) << "newer";
                                   fs::rename(saved, path);
                               }}),
    ByLabel());

// Another run through a second mount of a shared folder, which the lock does not reach, deletes
// the original first.
TEST_F(NativeMigrationTest, OriginalThatAnotherRunDeletedIsSaidToBeGone) {
    write(old / "LX4_a.set", "a");
    ChangingFileSystem otherRun([](const fs::path& path) { fs::remove(path); });
    RecordingView view(Utf8(root), true);

    RunMigration(view, otherRun);

    EXPECT_EQ(view.records,
              std::vector{record("LX4_a.set", setups / "LX4_a.set", FileOutcome::KeptAsGone)});
    EXPECT_EQ(view.summaries, OneReport({.updated = 1, .deleted = 0}));
    EXPECT_EQ(read(setups / "LX4_a.set"), "a");
}

TEST_F(NativeMigrationTest, OldFolderThatAnotherRunHoldsIsLeftAlone) {
    write(old / "LX4_a.set", "a");
    // Through another spelling of the same folder, as another window might name it.
    const std::string otherSpelling =
        shown(root / "data" / ".." / "data" / "settings") + fileSystem.separator();
    LockResult held = fileSystem.lockFolder(otherSpelling);
    ASSERT_NE(held.lock, nullptr) << held.failure;

    const RecordingView refused = run(true);

    EXPECT_EQ(refused.errors,
              (std::vector<RunRefusal>{{.kind = RunRefusal::Kind::Busy,
                                        .oldFolderPath = shown(old) + fileSystem.separator()}}));
    EXPECT_EQ(namesIn(old), std::vector<std::string>{"LX4_a.set"});
    EXPECT_EQ(namesIn(setups), std::vector<std::string>{});
    held.lock.reset();
    EXPECT_EQ(run(true).outcomes(), std::vector{FileOutcome::CopiedAndDeleted});
}

TEST_F(NativeMigrationTest, CopyOfAReadOnlyOriginalIsRefreshedByTheNextRun) {
    std::error_code ignored;
    write(old / "LX4_a.set", "protected setup");
    fs::permissions(old / "LX4_a.set",
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);

    EXPECT_EQ(run(false).outcomes(), std::vector{FileOutcome::Copied});
    // The copy is read-only like its original, and holds its very bytes.
    EXPECT_EQ(run(false).outcomes(), std::vector{FileOutcome::Copied});
#ifdef _WIN32
    // Windows deletes no read-only file; Linux asks for the right to change the folder only.
    const FileOutcome withAutoDelete = FileOutcome::DeleteFailed;
#else
    const FileOutcome withAutoDelete = FileOutcome::CopiedAndDeleted;
#endif
    EXPECT_EQ(run(true).outcomes(), std::vector{withAutoDelete});
    EXPECT_EQ(read(setups / "LX4_a.set"), "protected setup");
    EXPECT_EQ(namesIn(old).empty(), withAutoDelete == FileOutcome::CopiedAndDeleted);
    for (const auto& file : {old / "LX4_a.set", setups / "LX4_a.set"}) {
        fs::permissions(file, fs::perms::owner_write, fs::perm_options::add, ignored);
    }
}

TEST_F(NativeMigrationTest, HardLinkedOriginalsAreAllDeletedOnceCopied) {
    write(old / "LX4_a.set", "shared bytes");
    std::error_code error;
    fs::create_hard_link(old / "LX4_a.set", old / "LX6_b.set", error);
    if (error) {
        GTEST_SKIP() << "no hard links here: " << error.message();
    }

    const RecordingView view = run(true);

    EXPECT_EQ(view.outcomes(),
              (std::vector{FileOutcome::CopiedAndDeleted, FileOutcome::CopiedAndDeleted}));
    EXPECT_EQ(read(setups / "LX4_a.set"), "shared bytes");
    EXPECT_EQ(read(setups / "LX6_b.set"), "shared bytes");
}

#ifndef _WIN32
// The files of the old folder, which a copy must never replace, come from its listing where the
// file system numbers its entries as it numbers its files: they must be the very files a look
// at each name finds, whatever the entry is.
TEST_F(NativeMigrationTest, FilesOfAFolderAreTheFilesItsNamesLeadTo) {
    write(old / "LX4_a.set", "a");
    fs::create_hard_link(old / "LX4_a.set", old / "LX4_b.set");
    write(setups / "LX4_c.set", "only copy");
    fs::create_hard_link(setups / "LX4_c.set", old / "LX4_c.set");
    fs::create_symlink(fs::path("..") / "setups" / "LX4_c.set", old / "LX4_d.set");
    fs::create_symlink("nowhere.set", old / "LX4_e.set");
    fs::create_directory(old / "LX4_f.set");
    ASSERT_EQ(::mkfifo((old / "LX4_g.set").c_str(), 0600), 0);
    write(old / "LX4_unlisted.set", "not asked about");
    const std::vector<std::string> names{"LX4_b.set", "LX4_a.set", "LX4_d.set", "LX4_c.set",
                                         "LX4_e.set", "LX4_f.set", "LX4_g.set", "LX4_gone.set"};
    const auto idOf = [](const fs::path& path) {
        struct stat status {};
        EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
        return FileId{.volume = status.st_dev, .file = status.st_ino};
    };
    const std::unordered_map<FileId, std::size_t, FileIdHash> expected{
        {idOf(old / "LX4_a.set"), 0},
        {idOf(setups / "LX4_c.set"), 2},
        {idOf(old / "LX4_f.set"), 5},
        {idOf(old / "LX4_g.set"), 6}};
    const std::string folder = Utf8(old) + "/";

    EXPECT_EQ(fileSystem.filesNamedIn(folder, names), expected);
    EXPECT_EQ(fileSystem.FileSystem::filesNamedIn(folder, names), expected);
    // The same through the folder a run holds.
    const LockResult lock = fileSystem.lockFolder(folder);
    ASSERT_NE(lock.lock, nullptr);
    EXPECT_EQ(fileSystem.filesNamedIn(folder, names), expected);
}

TEST_F(NativeMigrationTest, SecondRunInAnotherProcessWaitsForTheFirst) {
    for (int i = 0; i < 20; ++i) {
        write(old / ("LX4_" + std::to_string(i) + ".set"), "setup " + std::to_string(i));
    }
    // The first run, in a child process, stops before its first file until the test lets it go.
    int started[2];
    int letGo[2];
    ASSERT_EQ(::pipe(started), 0);
    ASSERT_EQ(::pipe(letGo), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        class WaitingView final : public MigrationView {
        public:
            WaitingView(std::string root, int started, int letGo)
                : m_root(std::move(root)), m_started(started), m_letGo(letGo) {}
            std::string rootText() const override { return m_root; }
            bool autoDelete() const override { return true; }
            void beginListUpdate() override {}
            void clearList() override {}
            void appendRecord(const FileRecord&) override {}
            void appendListingStopped(const std::string&) override {}
            void endListUpdate() override {}
            bool keepGoing(const RunProgress& progress) override {
                if (progress.done == 0 && !progress.deleting) {
                    char signal = 's';
                    static_cast<void>(::write(m_started, &signal, 1));
                    static_cast<void>(::read(m_letGo, &signal, 1));
                }
                return true;
            }
            void showReport(const RunSummary&) override {}
            void showError(const RunRefusal&) override {}

        private:
            std::string m_root;
            int m_started;
            int m_letGo;
        } view(Utf8(root), started[1], letGo[0]);
        NativeFileSystem native;
        RunMigration(view, native);
        ::_exit(0);
    }
    char signal = 0;
    ASSERT_EQ(::read(started[0], &signal, 1), 1);

    const RecordingView second = run(true);

    EXPECT_EQ(second.errors,
              (std::vector<RunRefusal>{{.kind = RunRefusal::Kind::Busy,
                                        .oldFolderPath = shown(old) + fileSystem.separator()}}));
    EXPECT_EQ(namesIn(old).size(), 20U);
    ASSERT_EQ(::write(letGo[1], &signal, 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(namesIn(old), std::vector<std::string>{});
    EXPECT_EQ(namesIn(setups).size(), 20U);
    for (const int end : {started[0], started[1], letGo[0], letGo[1]}) {
        ::close(end);
    }
}

// Another program renames the old folder away as the run begins and puts a folder with a file of
// the same name in its place, which another run could lock: the run copies and deletes only in
// the folder it locked. Not for Wine: there a file deleted through a handle opened in a folder
// renamed since stays where it was, though the delete succeeds.
TEST_F(NativeMigrationTest, RunStaysInTheFolderItLockedWhenItsPathChanges) {
    write(old / "LX4_a.set", "listed and locked");
    const fs::path moved = old.parent_path() / "settings moved";

    const RecordingView view = run(true, Utf8(root), [&](std::size_t done) {
        if (done == 0) {
            fs::rename(old, moved);
            fs::create_directory(old);
            write(old / "LX4_a.set", "another folder's");
        }
    });

    EXPECT_EQ(view.outcomes(), std::vector{FileOutcome::CopiedAndDeleted});
    EXPECT_EQ(read(setups / "LX4_a.set"), "listed and locked");
    EXPECT_EQ(namesIn(moved), std::vector<std::string>{});
    EXPECT_EQ(read(old / "LX4_a.set"), "another folder's");
}

// The machine's file system, with another program putting another folder in the old folder's
// place between the run's first look at it and its lock.
class SwappingBeforeTheLock final : public NativeFileSystem {
public:
    explicit SwappingBeforeTheLock(std::function<void()> swap) : m_swap(std::move(swap)) {}
    LockResult lockFolder(const std::string& folderPath) override {
        m_swap();
        return NativeFileSystem::lockFolder(folderPath);
    }

private:
    std::function<void()> m_swap;
};

// The run lists the folder it locked, so that the names it copies and deletes are that folder's.
TEST_F(NativeMigrationTest, RunListsTheFolderItLockedWhenItsPathChangesBeforeTheLock) {
    write(old / "LX4_a.set", "first folder's");
    const fs::path moved = old.parent_path() / "settings moved";
    SwappingBeforeTheLock swapping([&] {
        fs::rename(old, moved);
        fs::create_directory(old);
        write(old / "RA_b.set", "locked folder's");
    });
    RecordingView view(Utf8(root), true);

    RunMigration(view, swapping);

    EXPECT_EQ(view.records,
              std::vector{record("RA_b.set", setups / "RAC_b.set", FileOutcome::CopiedAndDeleted)});
    EXPECT_EQ(read(setups / "RAC_b.set"), "locked folder's");
    EXPECT_EQ(read(moved / "LX4_a.set"), "first folder's");
}

TEST_F(NativeMigrationTest, NewPathThatIsTheOldFileItselfKeepsIt) {
    // A user who linked the new folder to the old one: LX4's code is its name, so the copy would
    // land on the original and deleting the original would lose it.
    fs::remove(setups);
    fs::create_directory_symlink(old, setups);
    write(old / "LX4_race.set", "mine");

    const RecordingView view = run(true);

    EXPECT_EQ(read(old / "LX4_race.set"), "mine");
    EXPECT_EQ(view.records, std::vector{record("LX4_race.set", setups / "LX4_race.set",
                                               FileOutcome::TargetIsTheOriginal)});
    EXPECT_EQ(view.summaries, OneReport({.updated = 0, .deleted = 0, .skipped = 1}));
}

TEST_F(NativeMigrationTest, PipeNamedLikeASetupDoesNotBlockTheRun) {
    ASSERT_EQ(::mkfifo((old / "LX4_pipe.set").c_str(), 0600), 0);
    write(old / "LX4_real.set", "real");
    const RecordingView view = run(true);
    EXPECT_EQ(read(setups / "LX4_real.set"), "real");
    EXPECT_TRUE(fs::is_fifo(old / "LX4_pipe.set"));
    EXPECT_EQ(namesIn(setups), std::vector<std::string>{"LX4_real.set"});
    EXPECT_EQ(view.summaries, OneReport({.updated = 1, .deleted = 1, .skipped = 1}));
}

TEST_F(NativeMigrationTest, LinkToARegularFileIsCopiedAsTheFile) {
    write(root / "elsewhere.set", "linked");
    fs::create_symlink(root / "elsewhere.set", old / "LX4_link.set");
    run(false);
    EXPECT_FALSE(fs::is_symlink(setups / "LX4_link.set"));
    EXPECT_EQ(read(setups / "LX4_link.set"), "linked");
}

TEST_F(NativeMigrationTest, NamesThatAreNotUtf8PassThroughUntouched) {
    write(old / "XR GT_\xff\xfe.set", "bytes");
    run(true);
    EXPECT_EQ(read(setups / "XRG_\xff\xfe.set"), "bytes");
    EXPECT_EQ(namesIn(old), std::vector<std::string>{});
}

// Old and new folders that are one folder, and an old entry that links to the only copy of a
// setup: whichever order the listing gives, no file of the old folder is replaced or lost.
struct SharedFolderCase : TableRow<SharedFolderCase> {
    bool setupsIsTheOldFolder;
    // Old names, with the new file a link leads to ("" for a plain file).
    std::vector<std::pair<std::string, std::string>> entries;
};

class NativeSharedFolderTest : public SimulatorFolder,
                               public testing::WithParamInterface<SharedFolderCase> {};

TEST_P(NativeSharedFolderTest, NoFileOfTheOldFolderIsReplacedOrLost) {
    const auto& c = GetParam();
    if (c.setupsIsTheOldFolder) {
        fs::remove(setups);
        fs::create_directory_symlink("settings", setups);
    }
    std::map<fs::path, std::string> mustStay;
    for (const auto& [name, linkTo] : c.entries) {
        if (linkTo.empty()) {
            write(old / name, "bytes of " + name);
            mustStay[old / name] = "bytes of " + name;
        } else {
            write(setups / linkTo, "only copy behind " + name);
            fs::create_symlink(fs::path("..") / "setups" / linkTo, old / name);
            mustStay[setups / linkTo] = "only copy behind " + name;
        }
    }
    for (const bool autoDelete : {false, true}) {
        SCOPED_TRACE(autoDelete ? "auto-delete on" : "auto-delete off");
        const RecordingView view = run(autoDelete);
        // One file is refused the new path as it names a file of the old folder; the other is
        // not migrated either. Which is which depends on the order of the listing.
        const std::vector<FileOutcome> outcomes = view.outcomes();
        EXPECT_EQ(std::ranges::count_if(outcomes,
                                        [](FileOutcome outcome) {
                                            return outcome == FileOutcome::TargetIsTheOriginal ||
                                                   outcome == FileOutcome::TargetIsAnotherOriginal;
                                        }),
                  1)
            << testing::PrintToString(outcomes);
        EXPECT_EQ(view.summaries, OneReport({.updated = 0, .deleted = 0, .skipped = 2}));
        for (const auto& [path, bytes] : mustStay) {
            EXPECT_EQ(read(path), bytes) << path;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    NativeMigration, NativeSharedFolderTest,
    testing::Values(
        SharedFolderCase{"sameNameInTwoSpellings", true, {{"LX4_a.set", ""}, {"lx4_a.set", ""}}},
        SharedFolderCase{
            "unknownCarHoldsTheNewName", true, {{"XRG_b.set", ""}, {"XR GT_b.set", ""}}},
        SharedFolderCase{"oldEntryLinksToTheOnlyCopy",
                         false,
                         {{"XR GT_a.set", "XRG_a.set"}, {"xr gt_a.set", ""}}}),
    ByLabel());

// The id of a process that has ended.
pid_t EndedProcess() {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST_F(NativeMigrationTest, RemovesTemporaryFilesOfEndedRunsOnly) {
    const std::string ended = ".parvane-" + std::to_string(EndedProcess()) + "-7.tmp";
    const std::string running = ".parvane-" + std::to_string(::getppid()) + "-7.tmp";
    for (const auto& name : {ended, running, std::string(".parvane-notes.tmp")}) {
        write(setups / name, "left over");
        write(colours / name, "left over");
    }
    write(old / "LX4_a.set", "a");

    run(false);

    const std::vector<std::string> kept{".parvane-notes.tmp", running, "LX4_a.set"};
    EXPECT_EQ(namesIn(setups), sorted(kept));
    EXPECT_EQ(namesIn(colours), sorted(std::vector<std::string>{".parvane-notes.tmp", running}));
}

// Saves a new version at the path as a program does that writes a file beside it and renames it
// over the old one; a plain rename, which the run's own renames do not stand in for.
void SaveByRename(const fs::path& path, const std::string& bytes) {
    const fs::path beside = path.parent_path() / "save.tmp";
    std::ofstream(beside, std::ios::binary) << bytes;
    fs::rename(beside, path);
}

struct SavedAtTargetCase : TableRow<SavedAtTargetCase> {
    // What stood at the new path when the run looked at it.
    std::string earlier;
    bool earlierTrashed;
};

class SavedAtTargetTest : public SimulatorFolder,
                          public testing::WithParamInterface<SavedAtTargetCase> {};

// Another program saves at the new path in the moment before the finished copy takes the place
// of the file the run looked at: the save stays, the copy goes, and the original with it.
TEST_P(SavedAtTargetTest, FileSavedAtTheNewPathJustBeforeTheCopyTakesItsPlaceStays) {
    write(setups / "LX6_a.set", GetParam().earlier);
    write(old / "LX6_a.set", "as migrated");
    bool saved = false;
    const RenameWatch simulator([&](const char* from, const char*) {
        if (std::string_view(from).find(".parvane-") != std::string_view::npos &&
            !std::exchange(saved, true)) {
            SaveByRename(setups / "LX6_a.set", "saved meanwhile");
        }
        return 0;
    });

    const RecordingView view = run(true);

    EXPECT_EQ(read(setups / "LX6_a.set"), "saved meanwhile");
    EXPECT_EQ(namesIn(setups), std::vector<std::string>{"LX6_a.set"});
    EXPECT_EQ(read(old / "LX6_a.set"), "as migrated");
    FileRecord expected =
        record("LX6_a.set", setups / "LX6_a.set", FileOutcome::TargetSavedMeanwhile);
    expected.earlierFileTrashed = GetParam().earlierTrashed;
    EXPECT_EQ(view.records, std::vector{expected});
    if (GetParam().earlierTrashed) {
        EXPECT_EQ(read(homeTrash / "files" / "LX6_a.set"), GetParam().earlier);
    }
}

INSTANTIATE_TEST_SUITE_P(Native, SavedAtTargetTest,
                         testing::Values(SavedAtTargetCase{"TunedFileInTheTrash", "tuned", true},
                                         SavedAtTargetCase{"EmptyFile", "", false}),
                         ByLabel());

// A new version saved over the original in the moment between the run's look at it and the
// delete is never the one deleted.
TEST_F(NativeMigrationTest, OriginalSavedOverJustBeforeTheDeleteStays) {
    write(old / "LX4_a.set", "as copied");
    const RenameWatch simulator([this](const char* from, const char* to) {
        if (std::string_view(to).find("-aside-") != std::string_view::npos) {
            SaveByRename(old / fs::path(from).filename(), "saved meanwhile");
        }
        return 0;
    });

    const RecordingView view = run(true);

    EXPECT_EQ(read(old / "LX4_a.set"), "saved meanwhile");
    EXPECT_EQ(read(setups / "LX4_a.set"), "as copied");
    EXPECT_EQ(namesIn(old), std::vector<std::string>{"LX4_a.set"});
    EXPECT_EQ(view.records,
              std::vector{record("LX4_a.set", setups / "LX4_a.set", FileOutcome::KeptAsChanged)});
}

struct LeftAsideCase : TableRow<LeftAsideCase> {
    // What stands under the original's name when the next run begins; nothing where none.
    std::optional<std::string> savedSince;
};

class LeftAsideTest : public SimulatorFolder, public testing::WithParamInterface<LeftAsideCase> {};

// A run killed between setting an original aside and deleting it leaves it under a hidden name;
// the next run brings it back, or where a new version was saved under its name since, puts it in
// the trash: nothing stays hidden.
TEST_P(LeftAsideTest, OriginalThatAKilledRunSetAsideComesBack) {
    const std::string aside = AsideName(static_cast<unsigned long>(EndedProcess()), "LX4_a.set");
    write(old / aside, "set aside");
    if (GetParam().savedSince) {
        write(old / "LX4_a.set", *GetParam().savedSince);
    }

    run(false);

    EXPECT_EQ(namesIn(old), std::vector<std::string>{"LX4_a.set"});
    EXPECT_EQ(read(old / "LX4_a.set"), GetParam().savedSince.value_or("set aside"));
    if (GetParam().savedSince) {
        EXPECT_EQ(read(homeTrash / "files" / "LX4_a.set"), "set aside");
        const std::string info = read(homeTrash / "info" / "LX4_a.set.trashinfo");
        EXPECT_TRUE(info.starts_with("[Trash Info]\nPath=" + Utf8(old / "LX4_a.set") + "\n"))
            << info;
    }
}

INSTANTIATE_TEST_SUITE_P(Native, LeftAsideTest,
                         testing::Values(LeftAsideCase{"NameFree", std::nullopt},
                                         LeftAsideCase{"NewVersionSavedSince", "newer"}),
                         ByLabel());
#endif

}  // namespace
