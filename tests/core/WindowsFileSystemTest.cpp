// SPDX-License-Identifier: MIT
// The native file system on Windows: wide calls, drive roots, relative paths, read-only files
// and names that differ only in letter case.
#include <windows.h>

#include "Expect.h"
#include "SimulatorFolder.h"
#include "TableRow.h"
#include "Text.h"

using namespace parvane;

namespace {

using WindowsFileSystemTest = SimulatorFolder;

// Restores the process's current folder when a test that changed it ends.
class CurrentFolder {
public:
    explicit CurrentFolder(const fs::path& folder) : m_previous(fs::current_path()) {
        fs::current_path(folder);
    }
    ~CurrentFolder() { fs::current_path(m_previous); }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    fs::path m_previous;
};

struct UnicodeCase : TableRow<UnicodeCase> {
    std::string oldName;
    std::string newFolder;
    std::string newName;
};

class WindowsUnicodeTest : public SimulatorFolder,
                           public testing::WithParamInterface<UnicodeCase> {};

TEST_P(WindowsUnicodeTest, NamesOutsideEveryCodePageSurvive) {
    const auto& c = GetParam();
    const fs::path newFolder = root / "data" / c.newFolder;
    write(old / PathOf(c.oldName), "bytes");

    const RecordingView view = run(true);

    EXPECT_EQ(read(newFolder / PathOf(c.newName)), "bytes");
    EXPECT_EQ(namesIn(old), std::vector<std::string>{});
    EXPECT_EQ(view.records, std::vector{record(PathOf(c.oldName), newFolder / PathOf(c.newName),
                                               FileOutcome::CopiedAndDeleted)});
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowsUnicodeTest,
                         testing::Values(UnicodeCase{"latinExtended", "UF 1000_\xc5\x9cpa.set",
                                                     "setups", "UF1_\xc5\x9cpa.set"},
                                         UnicodeCase{"cjk", "FZ50_\xe6\x9d\xb1\xe4\xba\xac.col",
                                                     "colours",
                                                     "FZ5_\xe6\x9d\xb1\xe4\xba\xac.col"}),
                         ByLabel());

TEST_F(WindowsFileSystemTest, DriveRootIsAFolderAndKeepsItsSeparator) {
    EXPECT_EQ(fileSystem.separator(), '\\');
    EXPECT_TRUE(fileSystem.isFolder("C:\\"));
    EXPECT_EQ(WithTrailingSeparator("C:\\", fileSystem.separator()), "C:\\");
    EXPECT_FALSE(fileSystem.isFolder(Utf8(old / "missing")));
}

TEST_F(WindowsFileSystemTest, RelativeRootIsResolvedAgainstTheCurrentFolder) {
    write(old / "LX4_a.set", "a");
    const CurrentFolder inTop(top);
    EXPECT_TRUE(fileSystem.isFolder("Sim"));
    const RecordingView view = run(false, "Sim");
    EXPECT_EQ(view.records,
              (std::vector<FileRecord>{{"Sim\\data\\settings\\LX4_a.set",
                                        "Sim\\data\\setups\\LX4_a.set", FileOutcome::Copied}}));
    EXPECT_EQ(read(setups / "LX4_a.set"), "a");
}

// Its copy is read-only too, and is flushed all the same; the other originals go.
TEST_F(WindowsFileSystemTest, ReadOnlyOriginalIsKeptAndTheLineSaysWhy) {
    write(old / "LX4_a.set", "mine");
    write(old / "LX6_b.set", "other");
    fs::permissions(old / "LX4_a.set",
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);

    const RecordingView view = run(true);

    EXPECT_EQ(read(old / "LX4_a.set"), "mine");
    EXPECT_EQ(read(setups / "LX4_a.set"), "mine");
    EXPECT_EQ(view.outcomes(),
              (std::vector{FileOutcome::DeleteFailed, FileOutcome::CopiedAndDeleted}));
    EXPECT_EQ(view.summaries, OneReport({.updated = 2, .deleted = 1}));
    EXPECT_EQ(::GetFileAttributesW((setups / "LX4_a.set").c_str()) & FILE_ATTRIBUTE_READONLY,
              static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));
    fs::permissions(setups / "LX4_a.set", fs::perms::owner_write, fs::perm_options::add);
}

class UnreadableSourceTest : public WindowsFileSystemTest,
                             public testing::WithParamInterface<bool> {};

TEST_P(UnreadableSourceTest, LeavesNoFileAndTheEarlierCopyAlone) {
    const bool earlierCopy = GetParam();
    if (earlierCopy) {
        write(setups / "LX4_a.set", "earlier copy");
    }
    write(old / "LX4_a.set", "locked");
    // Another program holds the original open and lets nobody else read it.
    const HANDLE locked = ::CreateFileW((old / "LX4_a.set").c_str(), GENERIC_READ, 0, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(locked, INVALID_HANDLE_VALUE);

    const RecordingView view = run(true);
    ::CloseHandle(locked);

    if (earlierCopy) {
        EXPECT_EQ(read(setups / "LX4_a.set"), "earlier copy");
        EXPECT_EQ(namesIn(setups), std::vector<std::string>{"LX4_a.set"});
    } else {
        EXPECT_EQ(namesIn(setups), std::vector<std::string>{});
    }
    EXPECT_EQ(read(old / "LX4_a.set"), "locked");
    EXPECT_EQ(view.outcomes(), std::vector{FileOutcome::CopyFailed});
}

INSTANTIATE_TEST_SUITE_P(WindowsFileSystem, UnreadableSourceTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "withEarlierCopy" : "withoutEarlierCopy";
                         });

TEST_F(WindowsFileSystemTest, NewNamesDifferingOnlyInCaseCollide) {
    // Different files whose new names, XRG_xrg.set and XRG_XRG.set, name one file here.
    write(old / "XR GT_xrg.set", "first");
    write(old / "xr gt_xr gt.set", "second");

    const RecordingView view = run(true);

    // One copy; both originals stay, since either would replace the other's only copy later.
    EXPECT_EQ(namesIn(setups).size(), 1U);
    EXPECT_EQ(namesIn(old).size(), 2U);
    EXPECT_EQ(view.summaries, OneReport({.updated = 1, .deleted = 0, .skipped = 1}));
    // Whichever the listing gives first is copied and kept; the other is not migrated.
    EXPECT_EQ(view.outcomes(),
              (std::vector{FileOutcome::KeptForSharedNewName, FileOutcome::NewNameTaken}));
}

TEST_F(WindowsFileSystemTest, PathKeyFoldsLetterCaseBeyondAscii) {
    EXPECT_EQ(fileSystem.pathKey("C:\\Sim\\\xc5\x9cpa.set"),
              fileSystem.pathKey("c:\\sim\\\xc5\x9dPA.SET"));
    EXPECT_NE(fileSystem.pathKey("C:\\Sim\\a.set"), fileSystem.pathKey("C:\\Sim\\b.set"));
}

TEST_F(WindowsFileSystemTest, RemovesTemporaryFilesOfEndedRunsOnly) {
    // Process ids are multiples of four, so 3 names a process that cannot be running.
    const std::string ended = ".parvane-3-7.tmp";
    const std::string ours = ".parvane-" + std::to_string(::GetCurrentProcessId()) + "-7.tmp";
    for (const auto& name : {ended, ours, std::string(".parvane-notes.tmp")}) {
        write(setups / name, "left over");
    }
    fs::permissions(setups / ended, fs::perms(0444));
    write(old / "LX4_a.set", "a");

    run(false);

    EXPECT_EQ(namesIn(setups),
              sorted(std::vector<std::string>{".parvane-notes.tmp", ours, "LX4_a.set"}));
}

}  // namespace
