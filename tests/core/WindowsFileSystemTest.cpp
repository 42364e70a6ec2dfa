// SPDX-License-Identifier: MIT
// The native file system on Windows: wide calls, drive roots, relative paths, read-only files
// and names that differ only in letter case; and the Recycle Bin, as Wine gives it.
#include <windows.h>
// After windows.h, whose types they use.
#include <aclapi.h>
#include <winioctl.h>
#include <winternl.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <cwctype>
#include <functional>
#include <optional>
#include <sstream>

#include "Expect.h"
#include "ImportTable.h"
#include "SimulatorFolder.h"
#include "TableRow.h"
#include "Text.h"
#include "Trash.h"
#include "WindowsHandle.h"
#include "WindowsText.h"
#include "WineTrash.h"

using namespace parvane;

namespace parvane {

// Names what a copy came to, where a test compares it.
void PrintTo(CopyResult::Kind kind, std::ostream* out) {
    switch (kind) {
        case CopyResult::Kind::Written:
            *out << "Written";
            return;
        case CopyResult::Kind::AlreadyThere:
            *out << "AlreadyThere";
            return;
        case CopyResult::Kind::Refused:
            *out << "Refused";
            return;
        case CopyResult::Kind::Failed:
            *out << "Failed";
            return;
    }
}

}  // namespace parvane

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

struct AttributesCase : TableRow<AttributesCase> {
    DWORD attributes;
};

class CopiedAttributesTest : public WindowsFileSystemTest,
                             public testing::WithParamInterface<AttributesCase> {};

// A copy carries its original's attributes, as CopyFileW does, with or without auto-delete.
TEST_P(CopiedAttributesTest, CopyHasTheOriginalsAttributes) {
    const DWORD attributes = GetParam().attributes;
    for (const bool autoDelete : {false, true}) {
        fs::remove(setups / "LX4_a.set");
        write(old / "LX4_a.set", "setup");
        ASSERT_TRUE(::SetFileAttributesW((old / "LX4_a.set").c_str(), attributes));
        // As the system keeps them: Wine marks every file for archiving.
        const DWORD kept = ::GetFileAttributesW((old / "LX4_a.set").c_str());
        ASSERT_EQ(kept & attributes, attributes);

        run(autoDelete);

        EXPECT_EQ(read(setups / "LX4_a.set"), "setup");
        EXPECT_EQ(::GetFileAttributesW((setups / "LX4_a.set").c_str()), kept);
        ::SetFileAttributesW((old / "LX4_a.set").c_str(), FILE_ATTRIBUTE_NORMAL);
        ::SetFileAttributesW((setups / "LX4_a.set").c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}

INSTANTIATE_TEST_SUITE_P(
    WindowsFileSystem, CopiedAttributesTest,
    testing::Values(AttributesCase{{"archive"}, FILE_ATTRIBUTE_ARCHIVE},
                    AttributesCase{{"hidden"}, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE}),
    ByLabel());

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
                         [](const testing::TestParamInfo<bool>& row) {
                             return row.param ? "withEarlierCopy" : "withoutEarlierCopy";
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

// Files that a Linux program writes on a disk that Windows shares, under names that no Windows
// call makes (a dot or a blank at their end, a backslash, a colon): written by a Linux shell that
// Wine runs for the test, and removed so again when this goes, as no Windows call reaches them.
// Nothing is written where the test does not run under Wine.
class LinuxWrittenFiles {
public:
    explicit LinuxWrittenFiles(const fs::path& folder) : m_folder(UnixPathOf(folder)) {}
    ~LinuxWrittenFiles() {
        for (const std::string& name : m_names) {
            Shell({R"(cd "$1" && rm -f -- "$2")", *m_folder, name});
        }
    }
    LinuxWrittenFiles(const LinuxWrittenFiles&) = delete;
    LinuxWrittenFiles& operator=(const LinuxWrittenFiles&) = delete;

    /// False where the file could not be written.
    bool write(const std::string& name, const std::string& bytes) {
        return make(R"(cd "$1" && printf %s "$3" > "$2")", name, bytes);
    }

    /// A symbolic link to `target`, as Linux makes it; false where it could not be made.
    bool link(const std::string& name, const std::string& target) {
        return make(R"(cd "$1" && ln -s -- "$3" "$2")", name, target);
    }

private:
    bool make(const std::string& script, const std::string& name, const std::string& argument) {
        if (!m_folder || !Shell({script, *m_folder, name, argument})) {
            return false;
        }
        m_names.push_back(name);
        return true;
    }

    // Runs the shell's script with the arguments, bytes as they are, and waits for it: Wine's own
    // way to start a Linux program, which CreateProcessW takes too but does not wait for.
    static bool Shell(std::vector<std::string> script) {
        using Spawn = LONG (*)(char* const arguments[], int wait);
        const auto spawn = reinterpret_cast<Spawn>(reinterpret_cast<void (*)()>(
            ::GetProcAddress(::GetModuleHandleW(L"ntdll"), "__wine_unix_spawnvp")));
        if (spawn == nullptr) {
            return false;
        }
        std::vector<std::string> words{"/bin/sh", "-c", script.front(), "sh"};
        words.insert(words.end(), script.begin() + 1, script.end());
        std::vector<char*> arguments;
        for (std::string& word : words) {
            arguments.push_back(word.data());
        }
        arguments.push_back(nullptr);
        return spawn(arguments.data(), 1) == 0;
    }

    std::optional<std::string> m_folder;
    std::vector<std::string> m_names;
};

// The names of a folder's entries exactly as Windows lists them, sorted.
std::vector<std::string> ListedNames(const fs::path& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW entry{};
    const FindHandle find(::FindFirstFileW((folder / L"*").c_str(), &entry));
    if (!find.isOpen()) {
        return names;
    }
    do {
        if (const std::wstring_view name = entry.cFileName; name != L"." && name != L"..") {
            names.push_back(Narrow(entry.cFileName));
        }
    } while (::FindNextFileW(find.get(), &entry));
    std::ranges::sort(names);
    return names;
}

// Setups that a Linux program wrote on a shared disk under names Windows lists but no Windows
// program can use: each gets its line with the reason and counts as skipped, and its file stays.
// The setup whose name a path to the one with the dot reaches goes as usual, with its own bytes.
TEST_F(WindowsFileSystemTest, NamesNoWindowsProgramCanUseGetTheirLineAndStay) {
    const std::vector<std::pair<std::string, UnusableName>> unusable{
        {"RA_x.set.", {.outcome = FileOutcome::NameEndsInDot}},
        {"RA_x.col ", {.outcome = FileOutcome::NameEndsInBlank}},
        {"RA_back\\slash.set", {FileOutcome::NameHoldsForbiddenCharacter, "\\"}},
        {"RA_co:lon.set", {FileOutcome::NameHoldsForbiddenCharacter, ":"}},
        {"RA_st*ar.col", {FileOutcome::NameHoldsForbiddenCharacter, "*"}},
    };
    LinuxWrittenFiles fromLinux(old);
    for (const auto& [name, why] : unusable) {
        if (!fromLinux.write(name, "written on Linux")) {
            GTEST_SKIP() << "makes names that Windows cannot make through Wine's Linux shell, so "
                            "runs only under Wine";
        }
    }
    write(old / "RA_x.set", "usable");

    const RecordingView view = run(true);

    std::vector<FileRecord> expected{
        record("RA_x.set", setups / "RAC_x.set", FileOutcome::CopiedAndDeleted)};
    for (const auto& [name, why] : unusable) {
        expected.push_back({shown(old) + "\\" + name, {}, why.outcome, why.character});
    }
    EXPECT_EQ(sorted(view.records, &FileRecord::oldPath), sorted(expected, &FileRecord::oldPath));
    EXPECT_EQ(view.summaries, OneReport({.updated = 1, .deleted = 1, .skipped = 5}));
    EXPECT_EQ(read(setups / "RAC_x.set"), "usable");
    EXPECT_EQ(namesIn(setups), std::vector<std::string>{"RAC_x.set"});
    EXPECT_EQ(namesIn(colours), std::vector<std::string>{});
    std::vector<std::string> unusableNames;
    for (const auto& [name, why] : unusable) {
        unusableNames.push_back(name);
    }
    EXPECT_EQ(ListedNames(old), sorted(unusableNames));
    EXPECT_EQ(read(L"\\\\?\\" + old.wstring() + L"\\RA_x.set."), "written on Linux");
}

// Counts the calls of FlushFileBuffers in this test program while it exists.
using FlushCount = CallCount<"FlushFileBuffers", decltype(&::FlushFileBuffers)>;

// Fix pressed again in the same window keeps every copy, and flushes only a copy that this window
// did not flush as it is now: one that another program saved again since, with the same bytes,
// whose bytes may be in the system's cache alone; also when it saves after the run looked at the
// copy. A copy that stood before the first run is flushed by that run. A new window knows of no
// flush, and flushes every copy it keeps.
TEST_F(WindowsFileSystemTest, SecondRunFlushesOnlyCopiesThisWindowDidNotFlushAsTheyAre) {
    const std::vector<fs::path> copies{setups / "LX4_a.set", setups / "LX4_b.set",
                                       colours / "RAC_c.col", setups / "LX6_d.set"};
    for (const char* name : {"LX4_a.set", "LX4_b.set", "RA_c.col", "LX6_d.set"}) {
        write(old / name, name);
    }
    const auto saveAgain = [](const fs::path& copy) {
        write(copy, copy.filename() == "RAC_c.col" ? "RA_c.col" : Utf8(copy.filename()));
    };
    saveAgain(copies[3]);
    const FlushCount flushes;
    std::vector<std::size_t> flushesOfRun;
    const auto counted = [&](const std::function<RecordingView()>& oneRun) {
        const std::size_t before = flushes.count();
        RecordingView view = oneRun();
        flushesOfRun.push_back(flushes.count() - before);
        EXPECT_EQ(view.outcomes(), std::vector<FileOutcome>(4, FileOutcome::Copied));
        EXPECT_EQ(view.summaries, OneReport({.updated = 4, .deleted = 0}));
    };

    counted([&] { return run(false); });
    saveAgain(copies[1]);
    counted([&] { return run(false); });
    counted([&] {
        return run(false, Utf8(root), [&](std::size_t done) {
            if (done == 1) {
                std::ranges::for_each(copies, saveAgain);
            }
        });
    });
    NativeFileSystem newWindow;
    counted([&] {
        RecordingView view(Utf8(root), false);
        RunMigration(view, newWindow);
        return view;
    });

    EXPECT_EQ(flushesOfRun, (std::vector<std::size_t>{4, 1, 4, 4}));
    EXPECT_EQ(read(copies[1]), "LX4_b.set");
}

// A run opens its files through its folders, held open from its lock on, without asking for
// their volume: each file is still known as the same file as by its path.
TEST_F(WindowsFileSystemTest, RunKnowsEachFileAsItsPathDoes) {
    write(old / "LX4_a.set", "original");
    write(colours / "LX4_b.col", "earlier copy");
    fs::create_hard_link(old / "LX4_a.set", setups / "LX4_a.set");
    const std::vector<std::string> files{shown(old / "LX4_a.set"), shown(setups / "LX4_a.set"),
                                         shown(colours / "LX4_b.col")};
    std::vector<std::optional<FileVersion>> byPath;
    for (const std::string& file : files) {
        byPath.push_back(fileSystem.versionOf(file));
        ASSERT_TRUE(byPath.back().has_value()) << file;
    }
    const std::string separator(1, fileSystem.separator());
    const LockResult held = fileSystem.lockFolder(shown(old) + separator);
    ASSERT_NE(held.lock, nullptr) << held.failure;
    const auto flush =
        fileSystem.prepareFlush({shown(setups) + separator, shown(colours) + separator});

    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(fileSystem.versionOf(files[i]), byPath[i]) << files[i];
    }
    EXPECT_EQ(fileSystem.versionOf(files[1]), fileSystem.versionOf(files[0]));
}

// Stands in for GetFileInformationByHandleEx in this test program while it exists: a folder's
// listing as the system gives it, each entry then changed as the doctor says.
class DoctoredListing {
public:
    using Doctor = std::function<void(std::wstring_view name, FILE_ID_BOTH_DIR_INFO& entry)>;

    explicit DoctoredListing(Doctor doctor) {
        s_doctor = std::move(doctor);
        s_system = reinterpret_cast<Ask>(m_swap.system());
    }
    ~DoctoredListing() { s_doctor = nullptr; }
    DoctoredListing(const DoctoredListing&) = delete;
    DoctoredListing& operator=(const DoctoredListing&) = delete;

private:
    using Ask = BOOL(WINAPI*)(HANDLE, FILE_INFO_BY_HANDLE_CLASS, LPVOID, DWORD);

    static BOOL WINAPI Doctored(HANDLE file, FILE_INFO_BY_HANDLE_CLASS kind, LPVOID buffer,
                                DWORD size) {
        const BOOL told = s_system(file, kind, buffer, size);
        if (told && s_doctor &&
            (kind == FileIdBothDirectoryInfo || kind == FileIdBothDirectoryRestartInfo)) {
            for (auto* entry = static_cast<std::byte*>(buffer);;) {
                auto& listed = *reinterpret_cast<FILE_ID_BOTH_DIR_INFO*>(entry);
                s_doctor({listed.FileName, listed.FileNameLength / sizeof(wchar_t)}, listed);
                if (listed.NextEntryOffset == 0) {
                    break;
                }
                entry += listed.NextEntryOffset;
            }
        }
        return told;
    }

    inline static Doctor s_doctor;
    inline static Ask s_system = nullptr;
    ImportSwap m_swap{"GetFileInformationByHandleEx", reinterpret_cast<void*>(&Doctored)};
};

// What the listing of the old folder shows, where it is not simply each file's own number.
struct OldListingCase : TableRow<OldListingCase> {
    DoctoredListing::Doctor doctor;
    // Whether the listing still spares most looks at single names.
    bool sparesLooks;
};

class OldListingTest : public SimulatorFolder,
                       public testing::WithParamInterface<OldListingCase> {};

// The files of the old folder, which a copy must never replace, come from one listing through the
// folder a run holds: they must be the very files a look at each name finds, whatever the entry
// is, links that a Linux program made on a shared disk too, and whatever the listing shows: an
// entry it shows as a link or without a number is looked at alone, and a listing that numbers
// files otherwise than their opens is not used. A name no Windows path reaches is left out.
TEST_P(OldListingTest, FilesOfTheOldFolderAreTheFilesItsNamesLeadTo) {
    write(old / "LX4_a.set", "a");
    fs::create_hard_link(old / "LX4_a.set", old / "LX4_b.set");
    write(setups / "LX4_c.set", "only copy");
    fs::create_hard_link(setups / "LX4_c.set", old / "LX4_c.set");
    fs::create_directory(old / "LX4_f.set");
    std::vector<std::string> names{"LX4_b.set", "LX4_a.set", "LX4_c.set", "LX4_f.set",
                                   "LX4_gone.set"};
    LinuxWrittenFiles fromLinux(old);
    if (fromLinux.link("LX4_d.set", "../setups/LX4_c.set") &&
        fromLinux.link("LX4_e.set", "nowhere.set") && fromLinux.write("LX4_h.set.", "dot")) {
        names.insert(names.begin() + 2, "LX4_d.set");
        names.push_back("LX4_e.set");
        names.push_back("LX4_h.set.");
    }
    const auto indexOf = [&](const std::string& name) {
        return static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
    };
    const auto idOf = [&](const fs::path& file) {
        return fileSystem.versionOf(shown(file)).value().id;
    };
    // Each file with the first of its names; the link leads to the only copy.
    const std::unordered_map<FileId, std::size_t, FileIdHash> expected{
        {idOf(old / "LX4_a.set"), indexOf("LX4_b.set")},
        {idOf(setups / "LX4_c.set"), std::min(indexOf("LX4_c.set"), indexOf("LX4_d.set"))},
        {idOf(old / "LX4_f.set"), indexOf("LX4_f.set")}};
    const std::string separator(1, fileSystem.separator());
    const std::string folder = shown(old) + separator;
    const LockResult held = fileSystem.lockFolder(folder);
    ASSERT_NE(held.lock, nullptr) << held.failure;
    const auto flush =
        fileSystem.prepareFlush({shown(setups) + separator, shown(colours) + separator});
    const DoctoredListing listing(GetParam().doctor);

    const CallCount<"NtCreateFile", decltype(&::NtCreateFile)> opens;
    EXPECT_EQ(fileSystem.filesNamedIn(folder, names), expected);
    // Opens to list the folder and to check one number, and one for each name the listing cannot
    // vouch for.
    EXPECT_EQ(opens.count() < names.size(), GetParam().sparesLooks) << opens.count();
    EXPECT_EQ(fileSystem.FileSystem::filesNamedIn(folder, names), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, OldListingTest,
    testing::Values(OldListingCase{"asListed", nullptr, true},
                    OldListingCase{"entriesShownAsLinks",
                                   [](std::wstring_view name, FILE_ID_BOTH_DIR_INFO& entry) {
                                       if (name != L"LX4_f.set") {
                                           entry.FileAttributes |= FILE_ATTRIBUTE_REPARSE_POINT;
                                           entry.FileId.QuadPart += 1000;
                                       }
                                   },
                                   false},
                    OldListingCase{"entriesWithoutNumbers",
                                   [](std::wstring_view name, FILE_ID_BOTH_DIR_INFO& entry) {
                                       if (name != L"LX4_f.set") {
                                           entry.FileId.QuadPart = 0;
                                       }
                                   },
                                   false},
                    OldListingCase{"numberedOtherwise",
                                   [](std::wstring_view, FILE_ID_BOTH_DIR_INFO& entry) {
                                       entry.FileId.QuadPart += 1000;
                                   },
                                   false}),
    ByLabel());

// A new path that holds a file of the old folder under another name, through a hard link: that
// file is another setup's only copy, so the copy is refused, and both originals stay.
TEST_F(WindowsFileSystemTest, FileAtANewPathThatIsAnotherOriginalStays) {
    write(old / "LX4_a.set", "a");
    write(setups / "LX4_a.set", "b's only copy");
    fs::create_hard_link(setups / "LX4_a.set", old / "LX6_b.set");

    const RecordingView view = run(true);

    EXPECT_EQ(sorted(view.records, &FileRecord::oldPath),
              (std::vector{
                  record("LX4_a.set", setups / "LX4_a.set", FileOutcome::TargetIsAnotherOriginal),
                  record("LX6_b.set", setups / "LX6_b.set", FileOutcome::CopiedAndDeleted)}));
    EXPECT_EQ(read(old / "LX4_a.set"), "a");
    EXPECT_EQ(read(setups / "LX4_a.set"), "b's only copy");
    EXPECT_EQ(read(setups / "LX6_b.set"), "b's only copy");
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

// Stands in for MoveFileExW in this test program while it exists. Before each move it calls the
// watch with both paths, which may change files, and fails the move with the error it answers
// (0 lets the move go on).
class MoveWatch {
public:
    using Watch = std::function<DWORD(const wchar_t* from, const wchar_t* to)>;

    explicit MoveWatch(Watch watch) {
        s_watch = std::move(watch);
        s_next = reinterpret_cast<Move>(m_entry.system());
    }
    ~MoveWatch() { s_watch = nullptr; }
    MoveWatch(const MoveWatch&) = delete;
    MoveWatch& operator=(const MoveWatch&) = delete;

private:
    using Move = BOOL(WINAPI*)(LPCWSTR, LPCWSTR, DWORD);

    static BOOL WINAPI Watched(LPCWSTR from, LPCWSTR to, DWORD flags) {
        if (const DWORD error = s_watch(from, to); error != 0) {
            ::SetLastError(error);
            return FALSE;
        }
        return s_next(from, to, flags);
    }

    inline static Watch s_watch;
    inline static Move s_next = nullptr;
    ImportSwap m_entry{"MoveFileExW", reinterpret_cast<void*>(&Watched)};
};

// Replaces each %XX of a trash entry's Path with the byte it stands for.
std::string PercentDecoded(std::string_view text) {
    std::string bytes;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '%' && at + 2 < text.size()) {
            bytes.push_back(
                static_cast<char>(std::stoi(std::string(text.substr(at + 1, 2)), nullptr, 16)));
            at += 2;
        } else {
            bytes.push_back(text[at]);
        }
    }
    return bytes;
}

struct TrashedFile {
    fs::path path;
    std::string bytes;
};

class TrashTest : public SimulatorFolder {
protected:
    void SetUp() override {
        if (WineTrashHome::Folder().empty()) {
            GTEST_SKIP() << "reads the Recycle Bin back as Wine keeps it, so runs only under Wine";
        }
    }

    // Every file in the trash whose entry names the file that stood at `original`, sorted by
    // its bytes.
    std::vector<TrashedFile> trashedFrom(const fs::path& original) const {
        const std::string origin = "Path=" + UnixPathOf(original).value_or("?");
        std::vector<TrashedFile> files;
        for (const auto& info : fs::directory_iterator(homeTrash / "info")) {
            std::istringstream lines(read(info.path()));
            for (std::string line; std::getline(lines, line);) {
                if (PercentDecoded(line) == origin) {
                    const fs::path file = homeTrash / "files" / info.path().stem();
                    files.push_back({file, read(file)});
                }
            }
        }
        return sorted(files, &TrashedFile::bytes);
    }
    // How many files in the trash hold these bytes.
    std::size_t copiesInTrash(const std::string& bytes) const {
        std::size_t copies = 0;
        for (const auto& file : fs::directory_iterator(homeTrash / "files")) {
            copies += read(file.path()) == bytes ? 1U : 0U;
        }
        return copies;
    }
    static std::vector<std::string> bytesOf(const std::vector<TrashedFile>& files) {
        std::vector<std::string> bytes;
        for (const auto& file : files) {
            bytes.push_back(file.bytes);
        }
        return bytes;
    }

    Trash trash;
};

struct TrashedNameCase : TableRow<TrashedNameCase> {
    std::string name;
};

class TrashedNameTest : public TrashTest, public testing::WithParamInterface<TrashedNameCase> {};

TEST_P(TrashedNameTest, FileMovesIntoTheTrashWithItsOrigin) {
    const fs::path tuned = setups / PathOf(GetParam().name);
    write(tuned, "tuned");

    const Outcome outcome = trash.take(Utf8(tuned));

    EXPECT_EQ(outcome.reason(), "");
    EXPECT_TRUE(outcome.succeeded());
    EXPECT_EQ(namesIn(setups), std::vector<std::string>{});
    EXPECT_EQ(bytesOf(trashedFrom(tuned)), std::vector<std::string>{"tuned"});
}

INSTANTIATE_TEST_SUITE_P(Trash, TrashedNameTest,
                         testing::Values(TrashedNameCase{"plain", "XRT_race.set"},
                                         TrashedNameCase{"blankAndAccents",
                                                         "XRT_r\xc3\xa9glage \xc5\x9cpa.set"}),
                         ByLabel());

// A user who tunes the same setup between runs finds every earlier version in the trash.
TEST_F(TrashTest, EveryFileOfOneNameLands) {
    const fs::path tuned = setups / "XRT_race.set";
    const fs::path elsewhere = top / "XRT_race.set";
    for (const auto& bytes : {"first", "second"}) {
        write(tuned, bytes);
        EXPECT_EQ(trash.take(Utf8(tuned)).reason(), "");
    }
    write(elsewhere, "other folder");
    EXPECT_EQ(trash.take(Utf8(elsewhere)).reason(), "");

    EXPECT_EQ(bytesOf(trashedFrom(tuned)), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(bytesOf(trashedFrom(elsewhere)), std::vector<std::string>{"other folder"});
}

// The run never hands a read-only file to the trash; should one come, it goes whole and stays
// read-only, so that restoring it gives the user back the file as it was.
TEST_F(TrashTest, ReadOnlyFileGoesAsItIs) {
    const fs::path kept = setups / "XRT_race.set";
    write(kept, "protected");
    fs::permissions(kept, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);

    EXPECT_EQ(trash.take(Utf8(kept)).reason(), "");

    EXPECT_EQ(namesIn(setups), std::vector<std::string>{});
    const auto trashed = trashedFrom(kept);
    ASSERT_EQ(bytesOf(trashed), std::vector<std::string>{"protected"});
    EXPECT_EQ(::GetFileAttributesW(trashed[0].path.c_str()) & FILE_ATTRIBUTE_READONLY,
              static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));
}

enum class Standing { Nothing, File, Folder };

struct UntakenCase : TableRow<UntakenCase> {
    Standing standing;
    // Folders between the setups folder and the item, each of this many letters.
    std::size_t nameLength;
    std::string reason;
};

class UntakenPathTest : public TrashTest, public testing::WithParamInterface<UntakenCase> {};

// What the trash cannot take stays where it is, and is never deleted instead.
TEST_P(UntakenPathTest, StaysAndTheOutcomeSaysWhy) {
    const auto& c = GetParam();
    fs::path folder = setups;
    for (const char letter : {'a', 'b'}) {
        folder /= std::string(c.nameLength, letter);
    }
    fs::create_directories(folder);
    const fs::path item = folder / "XRT_race.set";
    if (c.standing == Standing::File) {
        write(item, "tuned");
    } else if (c.standing == Standing::Folder) {
        fs::create_directory(item);
    }

    // The extended form reaches paths beyond MAX_PATH on any Windows.
    const Outcome outcome = trash.take("\\\\?\\" + Utf8(item));

    EXPECT_EQ(outcome.reason(), c.reason);
    EXPECT_EQ(fs::exists(item), c.standing != Standing::Nothing);
    EXPECT_EQ(trashedFrom(item).size(), 0U);
    // std::filesystem removes nothing beyond MAX_PATH here, so these go one by one.
    for (fs::path gone = item; gone != setups; gone = gone.parent_path()) {
        const std::wstring extended = L"\\\\?\\" + gone.wstring();
        if (!::DeleteFileW(extended.c_str())) {
            ::RemoveDirectoryW(extended.c_str());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Trash, UntakenPathTest,
                         testing::Values(UntakenCase{"missingFile", Standing::Nothing, 1,
                                                     ErrorText(ERROR_FILE_NOT_FOUND)},
                                         UntakenCase{"folder", Standing::Folder, 1,
                                                     std::string(kIsAFolder)},
                                         UntakenCase{"pathBeyondMaxPath", Standing::File, 120,
                                                     "the path is too long for the Recycle Bin"}),
                         ByLabel());

// A drive letter that Wine's mount manager maps to a folder with the type it is to report, as
// winecfg adds one; removed again when it goes. The request is Wine's own (its
// include/ddk/mountmgr.h), so where it fails or Windows runs the tests, no drive is added.
class WineDrive {
public:
    WineDrive(const fs::path& folder, UINT type) : m_type(type) {
        const auto unixFolder = UnixPathOf(folder);
        // Wine names a file by the first letter, in the alphabet's order, whose folder holds it.
        // Its mount manager keeps A: and B: as floppy drives without a disk once removed.
        for (const wchar_t letter : {L'A', L'B'}) {
            const std::wstring root{letter, L':', L'\\'};
            if (m_letter == 0 && ::GetFileAttributesW(root.c_str()) == INVALID_FILE_ATTRIBUTES) {
                m_letter = letter;
            }
        }
        if (!unixFolder || m_letter == 0 || !define(*unixFolder) ||
            ::GetDriveTypeW(root().c_str()) != type) {
            m_letter = 0;
        }
    }
    ~WineDrive() {
        if (m_letter != 0) {
            define({});
            const std::wstring name{static_cast<wchar_t>(std::towlower(m_letter)), L':'};
            ::RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, L"Software\\Wine\\Drives", name.c_str());
        }
    }
    WineDrive(const WineDrive&) = delete;
    WineDrive& operator=(const WineDrive&) = delete;

    bool added() const { return m_letter != 0; }
    fs::path root() const { return std::wstring{m_letter, L':', L'\\'}; }

private:
    struct UnixDrive {
        ULONG size;
        ULONG type;
        ULONG fsType;
        DWORD serial;
        ULONGLONG unixDevice;
        WCHAR letter;
        USHORT mountPointOffset;
        USHORT deviceOffset;
        USHORT labelOffset;
    };
    static constexpr DWORD kDefineUnixDrive =
        CTL_CODE(0x6D, 32, METHOD_BUFFERED, FILE_READ_ACCESS | FILE_WRITE_ACCESS);

    // Maps the letter to the Linux folder, or removes it for no folder.
    bool define(const std::string& unixFolder) {
        std::vector<char> request(sizeof(UnixDrive) + unixFolder.size() + 1);
        UnixDrive drive{};
        drive.size = static_cast<ULONG>(request.size());
        drive.type = m_type;
        drive.letter = m_letter;
        drive.mountPointOffset = unixFolder.empty() ? 0 : sizeof(UnixDrive);
        std::memcpy(request.data(), &drive, sizeof drive);
        std::memcpy(request.data() + sizeof drive, unixFolder.c_str(), unixFolder.size() + 1);
        const Handle manager(
            ::CreateFileW(L"\\\\.\\MountPointManager", GENERIC_READ | GENERIC_WRITE,
                          FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr));
        DWORD returned = 0;
        return manager.isOpen() &&
               ::DeviceIoControl(manager.get(), kDefineUnixDrive, request.data(),
                                 static_cast<DWORD>(request.size()), nullptr, 0, &returned,
                                 nullptr);
    }

    UINT m_type;
    wchar_t m_letter = 0;
};

// A number set in the registry for as long as it lives, then removed again.
class RegistryNumberSet {
public:
    RegistryNumberSet(HKEY root, std::wstring key, std::wstring name, DWORD value)
        : m_root(root), m_key(std::move(key)), m_name(std::move(name)) {
        m_set = ::RegSetKeyValueW(m_root, m_key.c_str(), m_name.c_str(), REG_DWORD, &value,
                                  sizeof value) == ERROR_SUCCESS;
    }
    ~RegistryNumberSet() { ::RegDeleteKeyValueW(m_root, m_key.c_str(), m_name.c_str()); }
    RegistryNumberSet(const RegistryNumberSet&) = delete;
    RegistryNumberSet& operator=(const RegistryNumberSet&) = delete;

    bool isSet() const { return m_set; }

private:
    HKEY m_root;
    std::wstring m_key;
    std::wstring m_name;
    bool m_set = false;
};

// What the user chose for the Recycle Bin: for one drive, or for every drive by policy.
enum class BinSetting { Default, TurnedOffForTheDrive, NoRoomForTheFile, TurnedOffByPolicy };

// The key of the user's settings for the bin of the drive at `root`, named by the drive's GUID.
std::wstring BinSettingsKey(const fs::path& root) {
    std::array<wchar_t, MAX_PATH> volume{};
    ::GetVolumeNameForVolumeMountPointW(root.c_str(), volume.data(),
                                        static_cast<DWORD>(volume.size()));
    const std::wstring_view name = volume.data();
    const auto guid = std::min(name.find(L'{'), name.size());
    return L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\BitBucket\\Volume\\" +
           std::wstring(name.substr(guid, name.find(L'}') - guid + 1));
}

std::optional<RegistryNumberSet> Apply(BinSetting setting, const fs::path& root) {
    switch (setting) {
        case BinSetting::Default:
            return std::nullopt;
        case BinSetting::TurnedOffForTheDrive:
            return std::make_optional<RegistryNumberSet>(HKEY_CURRENT_USER, BinSettingsKey(root),
                                                         L"NukeOnDelete", 1);
        case BinSetting::NoRoomForTheFile:
            return std::make_optional<RegistryNumberSet>(HKEY_CURRENT_USER, BinSettingsKey(root),
                                                         L"MaxCapacity", 0);
        case BinSetting::TurnedOffByPolicy:
            return std::make_optional<RegistryNumberSet>(
                HKEY_CURRENT_USER,
                L"Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer",
                L"NoRecycleFiles", 1);
    }
    return std::nullopt;
}

struct DriveCase : TableRow<DriveCase> {
    UINT driveType;
    BinSetting setting;
    // Why the file stays; empty where the Recycle Bin takes it.
    std::string refusal;
};

class TrashDriveTest : public TrashTest, public testing::WithParamInterface<DriveCase> {
protected:
    // With the case's setting for the drive, the file of these bytes in the folder goes to the
    // Recycle Bin, or stays with the case's reason.
    void expectTakeWith(const DriveCase& c, const WineDrive& drive, const fs::path& folder,
                        const std::string& tuned) {
        const auto setting = Apply(c.setting, drive.root());
        ASSERT_TRUE(!setting || setting->isSet());

        const Outcome outcome = trash.take(Utf8(drive.root() / "XRT_race.set"));

        EXPECT_EQ(outcome.reason(), c.refusal);
        const bool stays = !c.refusal.empty();
        EXPECT_EQ(namesIn(folder),
                  stays ? std::vector<std::string>{"XRT_race.set"} : std::vector<std::string>{});
        EXPECT_EQ(copiesInTrash(tuned), stays ? 0U : 1U);
    }
};

// Windows deletes for good what it cannot recycle, so a file on a drive without a Recycle Bin,
// or too large for it, is never handed over; on a fixed drive with its bin on, the file goes to
// the bin.
TEST_P(TrashDriveTest, FileStaysWhereTheDriveHasNoRecycleBin) {
    const auto& c = GetParam();
    const fs::path folder = top / "drive";
    fs::create_directories(folder);
    // Bytes of this test alone, as Wine may name the file in the trash by either drive.
    const std::string tuned = "tuned in " + Utf8(top);
    write(folder / "XRT_race.set", tuned);
    const WineDrive drive(folder, c.driveType);
    if (!drive.added()) {
        GTEST_SKIP() << "adds a drive of its own through Wine's mount manager, which is not here";
    }
    expectTakeWith(c, drive, folder, tuned);
}

INSTANTIATE_TEST_SUITE_P(
    Trash, TrashDriveTest,
    testing::Values(
        DriveCase{"fixed", DRIVE_FIXED, BinSetting::Default, ""},
        DriveCase{"removable", DRIVE_REMOVABLE, BinSetting::Default,
                  std::string(kRemovableDriveHasNoRecycleBin)},
        DriveCase{"network", DRIVE_REMOTE, BinSetting::Default,
                  std::string(kNetworkDriveHasNoRecycleBin)},
        DriveCase{"cd", DRIVE_CDROM, BinSetting::Default, std::string(kDiscDriveHasNoRecycleBin)},
        DriveCase{"ramDisk", DRIVE_RAMDISK, BinSetting::Default,
                  std::string(kRamDiskHasNoRecycleBin)},
        DriveCase{"fixedWithItsBinTurnedOff", DRIVE_FIXED, BinSetting::TurnedOffForTheDrive,
                  std::string(kRecycleBinOffForDrive)},
        DriveCase{"fixedWithNoRoomForTheFile", DRIVE_FIXED, BinSetting::NoRoomForTheFile,
                  std::string(kTooLargeForRecycleBin)},
        DriveCase{"fixedUnderPolicy", DRIVE_FIXED, BinSetting::TurnedOffByPolicy,
                  std::string(kRecycleBinOffByPolicy)}),
    ByLabel());

// Another program saves a setup at the new path in the moment before the copy is renamed there:
// after the earlier file went to the Recycle Bin, or after an empty one was set aside. The saved
// file stays, the copy goes, and the original stays too.
struct SavedMeanwhileCase : TableRow<SavedMeanwhileCase> {
    std::string earlierFile;
};

class TargetSavedMeanwhileTest : public TrashTest,
                                 public testing::WithParamInterface<SavedMeanwhileCase> {};

TEST_P(TargetSavedMeanwhileTest, SavedFileStaysAndTheLineSaysSo) {
    const std::string& earlier = GetParam().earlierFile;
    const fs::path target = setups / "LX4_a.set";
    write(old / "LX4_a.set", "original");
    write(target, earlier);
    std::size_t moves = 0;
    const MoveWatch watch([&](const wchar_t*, const wchar_t* to) -> DWORD {
        if (moves++ == 0) {
            write(to, "saved meanwhile");
        }
        return 0;
    });

    const RecordingView view = run(true);

    EXPECT_EQ(moves, 1U);
    EXPECT_EQ(read(target), "saved meanwhile");
    EXPECT_EQ(namesIn(setups), std::vector<std::string>{"LX4_a.set"});
    EXPECT_EQ(read(old / "LX4_a.set"), "original");
    EXPECT_EQ(view.outcomes(), std::vector{FileOutcome::TargetSavedMeanwhile});
    // An empty file holds nothing to keep and never goes to the Recycle Bin.
    EXPECT_EQ(bytesOf(trashedFrom(target)),
              earlier.empty() ? std::vector<std::string>{} : std::vector{earlier});
}

INSTANTIATE_TEST_SUITE_P(WindowsFileSystem, TargetSavedMeanwhileTest,
                         testing::Values(SavedMeanwhileCase{"afterTheEarlierFileWentToTheBin",
                                                            "earlier tuned"},
                                         SavedMeanwhileCase{"afterTheEmptyFileWentAside", ""}),
                         ByLabel());

// What another program does to the empty file at the new path after the copy decided to replace
// it, and whether the move of the copy into its place fails.
enum class ToTheEmptyFile { Nothing, WritesIntoIt, PutsAnotherEmptyOneThere, RemovesIt };

struct EmptyTargetCase : TableRow<EmptyTargetCase> {
    ToTheEmptyFile meanwhile;
    DWORD moveError;
    CopyResult::Kind kind;
    // What stands at the target afterwards.
    std::string bytes;
    // Whether the file found empty at the target is the one there afterwards; nothing where the
    // file system may give its number to the copy made after it went.
    std::optional<bool> foundFileStays;
};

class EmptyTargetTest : public WindowsFileSystemTest,
                        public testing::WithParamInterface<EmptyTargetCase> {};

// An empty file at the new path, which a copy cut short leaves, gives way to the copy without the
// Recycle Bin, but only while it is that very file and still empty; a failed move puts it back.
TEST_P(EmptyTargetTest, CopyTakesTheEmptyFilesPlaceOnlyWhileItIsThere) {
    const auto& c = GetParam();
    const fs::path source = old / "LX4_a.set";
    const fs::path target = setups / "LX4_a.set";
    write(source, "original");
    write(target, "");
    const auto empty = fileSystem.versionOf(Utf8(target));
    ASSERT_TRUE(empty.has_value());
    const MoveWatch watch([&](const wchar_t*, const wchar_t*) { return c.moveError; });

    const CopyResult result =
        fileSystem.copyFile(Utf8(source), Utf8(target), [&](const ExistingFile& existing) {
            EXPECT_EQ(existing.version, *empty);
            switch (c.meanwhile) {
                case ToTheEmptyFile::Nothing:
                    break;
                case ToTheEmptyFile::WritesIntoIt:
                    write(target, "saved meanwhile");
                    break;
                case ToTheEmptyFile::PutsAnotherEmptyOneThere:
                    // Made while the first one stands, so that it cannot take over its number.
                    write(setups / "LX4_a.new", "");
                    fs::rename(setups / "LX4_a.new", target);
                    break;
                case ToTheEmptyFile::RemovesIt:
                    fs::remove(target);
                    break;
            }
            return AtTarget::Replace();
        });

    EXPECT_EQ(result.kind, c.kind);
    EXPECT_EQ(result.refusal, c.kind == CopyResult::Kind::Refused
                                  ? FileOutcome::TargetSavedMeanwhile
                                  : FileOutcome::Copied);
    EXPECT_EQ(read(target), c.bytes);
    if (c.foundFileStays) {
        const auto standing = fileSystem.versionOf(Utf8(target));
        ASSERT_TRUE(standing.has_value());
        EXPECT_EQ(standing->id == empty->id, *c.foundFileStays);
    }
    EXPECT_EQ(namesIn(setups), std::vector<std::string>{"LX4_a.set"});
    EXPECT_EQ(read(source), "original");
}

INSTANTIATE_TEST_SUITE_P(
    WindowsFileSystem, EmptyTargetTest,
    testing::Values(EmptyTargetCase{"leftAlone", ToTheEmptyFile::Nothing, 0,
                                    CopyResult::Kind::Written, "original", false},
                    EmptyTargetCase{"writtenInto", ToTheEmptyFile::WritesIntoIt, 0,
                                    CopyResult::Kind::Refused, "saved meanwhile", true},
                    EmptyTargetCase{"anotherEmptyFilePutThere",
                                    ToTheEmptyFile::PutsAnotherEmptyOneThere, 0,
                                    CopyResult::Kind::Refused, "", false},
                    EmptyTargetCase{"removed", ToTheEmptyFile::RemovesIt, 0,
                                    CopyResult::Kind::Written, "original", std::nullopt},
                    EmptyTargetCase{"moveFails", ToTheEmptyFile::Nothing, ERROR_ACCESS_DENIED,
                                    CopyResult::Kind::Failed, "", true}),
    ByLabel());

struct SwappedFolderCase : TableRow<SwappedFolderCase> {
    // What stands at the new path before the run: other bytes, to be replaced.
    std::string earlierFile;
};

class SwappedOldFolderTest : public TrashTest,
                             public testing::WithParamInterface<SwappedFolderCase> {};

// The old folder is renamed away while the run holds it, and another of the same name put in its
// place: the copy that replaces an earlier file holds the held original's bytes, as a first copy
// does, so the original that is deleted is the one copied, and the other folder's file stays.
// Windows deletes the held original where it stands now; Wine deletes a file only while its first
// path still leads to it, so there the original stays in the folder renamed away.
TEST_P(SwappedOldFolderTest, CopyHoldsTheHeldOriginal) {
    const fs::path movedAway = root / "data" / "settings-moved";
    write(old / "LX4_a.set", "the original");
    write(setups / "LX4_a.set", GetParam().earlierFile);

    const RecordingView view = run(true, Utf8(root), [&](std::size_t) {
        fs::rename(old, movedAway);
        fs::create_directory(old);
        write(old / "LX4_a.set", "another file");
    });

    EXPECT_EQ(read(setups / "LX4_a.set"), "the original");
    EXPECT_EQ(read(old / "LX4_a.set"), "another file");
    using Kept = std::vector<std::pair<std::string, std::string>>;
    Kept kept;
    for (const std::string& name : namesIn(movedAway)) {
        kept.emplace_back(name, read(movedAway / name));
    }
    EXPECT_TRUE(kept.empty() || kept == (Kept{{"LX4_a.set", "the original"}}));
    EXPECT_EQ(view.outcomes(), std::vector{FileOutcome::CopiedAndDeleted});
    EXPECT_EQ(bytesOf(trashedFrom(setups / "LX4_a.set")), std::vector{GetParam().earlierFile});
}

INSTANTIATE_TEST_SUITE_P(
    WindowsFileSystem, SwappedOldFolderTest,
    // Of the original's size, the earlier file is compared byte by byte before it is replaced.
    testing::Values(SwappedFolderCase{"earlierFileOfAnotherSize", "tuned earlier"},
                    SwappedFolderCase{"earlierFileOfTheSameSize", "tuned earlie"}),
    ByLabel());

// The Recycle Bin is asked on every take: a drive letter that names another kind of drive by now,
// or a bin turned off since the last take, keeps the file where it is.
TEST_P(TrashDriveTest, ChangeSinceTheLastTakeCounts) {
    const auto& c = GetParam();
    const fs::path folder = top / "drive";
    fs::create_directories(folder);
    const std::string tuned = "tuned in " + Utf8(top);
    write(folder / "XRT_first.set", tuned + " first");
    write(folder / "XRT_race.set", tuned);
    fs::path firstRoot;
    {
        const WineDrive drive(folder, DRIVE_FIXED);
        if (!drive.added()) {
            GTEST_SKIP()
                << "adds a drive of its own through Wine's mount manager, which is not here";
        }
        firstRoot = drive.root();
        ASSERT_EQ(trash.take(Utf8(firstRoot / "XRT_first.set")).reason(), "");
    }
    const WineDrive drive(folder, c.driveType);
    if (!drive.added() || drive.root() != firstRoot) {
        GTEST_SKIP() << "needs the same drive letter again from Wine's mount manager";
    }
    expectTakeWith(c, drive, folder, tuned);
}

// A run's lock is a mutex in the namespace every session shares, so that a run of another user,
// switched to or on a remote desktop, finds it; and any user may open it, only to wait on it.
// Wine keeps each Linux user's objects apart, so two users' runs cannot meet here.
TEST_F(WindowsFileSystemTest, LockIsSeenFromEverySessionAndOpensToEveryUser) {
    const std::string folder = shown(old) + fileSystem.separator();
    const auto identity = fileSystem.versionOf(folder);
    ASSERT_TRUE(identity.has_value());
    const std::wstring name = L"Parvane-run-" + std::to_wstring(identity->id.volume) + L"-" +
                              std::to_wstring(identity->id.file);
    EXPECT_EQ(::OpenMutexW(SYNCHRONIZE, FALSE, (L"Global\\" + name).c_str()), nullptr);

    const LockResult held = fileSystem.lockFolder(folder);
    ASSERT_NE(held.lock, nullptr) << held.failure;

    // Its owner may always read who else may open it.
    const KernelObject seen(
        ::OpenMutexW(SYNCHRONIZE | READ_CONTROL, FALSE, (L"Global\\" + name).c_str()));
    ASSERT_TRUE(seen.isOpen()) << ErrorText(::GetLastError());
    PACL access = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    ASSERT_EQ(::GetSecurityInfo(seen.get(), SE_KERNEL_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                                nullptr, &access, nullptr, &descriptor),
              static_cast<DWORD>(ERROR_SUCCESS));
    std::array<BYTE, SECURITY_MAX_SID_SIZE> everyone{};
    DWORD everyoneSize = static_cast<DWORD>(everyone.size());
    ASSERT_TRUE(::CreateWellKnownSid(WinWorldSid, nullptr, everyone.data(), &everyoneSize));
    std::vector<std::pair<bool, ACCESS_MASK>> grants;
    for (DWORD index = 0; access != nullptr && index < access->AceCount; ++index) {
        void* entry = nullptr;
        ASSERT_TRUE(::GetAce(access, index, &entry));
        const auto* allowed = static_cast<const ACCESS_ALLOWED_ACE*>(entry);
        ASSERT_EQ(allowed->Header.AceType, ACCESS_ALLOWED_ACE_TYPE);
        grants.emplace_back(
            ::EqualSid(const_cast<DWORD*>(&allowed->SidStart), everyone.data()) != 0,
            allowed->Mask);
    }
    ::LocalFree(descriptor);
    EXPECT_EQ(grants, (std::vector<std::pair<bool, ACCESS_MASK>>{{true, SYNCHRONIZE}}));
}

}  // namespace
