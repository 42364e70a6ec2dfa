// SPDX-License-Identifier: MIT
// Another program acting between any two file calls of a run on Windows. The test program stands
// in for the system's file calls through its import table, which the core library it links calls
// through too: each call of a run counts as a step, and a test takes one action of the other
// program at one step, for every step, on a small tree of setups. After each run, every version
// that anyone wrote is at a path, in a copy or in the Recycle Bin, and the lines say nothing that
// did not happen.
#include <windows.h>
// After windows.h, whose types they use.
#include <shellapi.h>
#include <winternl.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ImportTable.h"
#include "RaceTree.h"
#include "SimulatorFolder.h"
#include "TableRow.h"

using namespace parvane;

// Declared as the core declares it; MinGW's winternl.h does not.
extern "C" NTSTATUS NTAPI NtQueryFullAttributesFile(POBJECT_ATTRIBUTES object,
                                                    PFILE_NETWORK_OPEN_INFORMATION information);

namespace {

// Counts each call of the imported function as a step, then makes it.
template <ImportName Name, typename Function>
struct Stepped;

template <ImportName Name, typename Result, typename... Arguments>
struct Stepped<Name, Result (*)(Arguments...)> {
    static Result WINAPI Call(Arguments... arguments) {
        Step();
        return reinterpret_cast<Result (*)(Arguments...)>(system)(arguments...);
    }
    inline static void* system = nullptr;
};

// Every call with which the core looks at files, opens, changes, moves, deletes or flushes them,
// or asks about their volume and Recycle Bin, stood in for while it exists. Reads and writes
// through a handle the run holds are no steps: no other program can change what they see.
class SteppedCalls {
public:
    SteppedCalls() {
        add<"CreateFileW", decltype(&::CreateFileW)>();
        add<"NtCreateFile", decltype(&::NtCreateFile)>();
        add<"GetFileAttributesW", decltype(&::GetFileAttributesW)>();
        add<"SetFileAttributesW", decltype(&::SetFileAttributesW)>();
        add<"GetFileInformationByHandle", decltype(&::GetFileInformationByHandle)>();
        add<"GetFileInformationByHandleEx", decltype(&::GetFileInformationByHandleEx)>();
        add<"NtQueryInformationFile", decltype(&::NtQueryInformationFile)>();
        add<"NtQueryFullAttributesFile", decltype(&::NtQueryFullAttributesFile)>();
        add<"GetFinalPathNameByHandleW", decltype(&::GetFinalPathNameByHandleW)>();
        add<"SetFileInformationByHandle", decltype(&::SetFileInformationByHandle)>();
        add<"MoveFileExW", decltype(&::MoveFileExW)>();
        add<"DeleteFileW", decltype(&::DeleteFileW)>();
        add<"FindFirstFileExW", decltype(&::FindFirstFileExW)>();
        add<"FindNextFileW", decltype(&::FindNextFileW)>();
        add<"FlushFileBuffers", decltype(&::FlushFileBuffers)>();
        add<"GetVolumeInformationByHandleW", decltype(&::GetVolumeInformationByHandleW)>();
        add<"GetVolumeInformationW", decltype(&::GetVolumeInformationW)>();
        add<"GetVolumePathNameW", decltype(&::GetVolumePathNameW)>();
        add<"GetVolumeNameForVolumeMountPointW", decltype(&::GetVolumeNameForVolumeMountPointW)>();
        add<"GetDriveTypeW", decltype(&::GetDriveTypeW)>();
        add<"SHQueryRecycleBinW", decltype(&::SHQueryRecycleBinW)>();
        add<"SHFileOperationW", decltype(&::SHFileOperationW)>();
    }

private:
    template <ImportName Name, typename Function>
    void add() {
        using Hook = Stepped<Name, Function>;
        m_swaps.push_back(
            std::make_unique<ImportSwap>(Name.name, reinterpret_cast<void*>(&Hook::Call)));
        Hook::system = m_swaps.back()->system();
    }

    std::vector<std::unique_ptr<ImportSwap>> m_swaps;
};

class WindowsRaceTest : public SimulatorFolder, public testing::WithParamInterface<RaceCase> {
protected:
    void SetUp() override {
        if (WineTrashHome::Folder().empty()) {
            GTEST_SKIP() << "reads the Recycle Bin back as Wine keeps it, so runs only under Wine";
        }
    }

    // Runs once with the action at the given step, in a tree of its own and with an empty
    // Recycle Bin; false when the run made fewer calls.
    bool runWithActionAt(int step, bool autoDelete, int& refused) {
        for (const char* part : {"files", "info"}) {
            for (const auto& entry : fs::directory_iterator(homeTrash / part)) {
                fs::remove_all(entry.path());
            }
        }
        const fs::path folder = top / ("run " + std::to_string(step));
        Tree tree(folder, homeTrash);
        const bool came = RunWithActionAt(tree, GetParam(), step, autoDelete, refused);
        fs::remove_all(folder);
        return came;
    }

    const SteppedCalls m_steps;
};

TEST_P(WindowsRaceTest, EveryVersionStaysAndEveryLineHoldsWhateverStepTheActionComesAt) {
    RaceEveryStep([this](int step, bool autoDelete, int& refused) {
        return runWithActionAt(step, autoDelete, refused);
    });
}

// Wine makes no links, and keeps the Recycle Bin in the Linux user's own trash folder, which no
// other Windows user can swap: an original replaced by a link and a swapped trash are Linux's.
INSTANTIATE_TEST_SUITE_P(
    Race, WindowsRaceTest,
    testing::Values(RaceCase{"OriginalSavedOverInPlace", SaveOverInPlace},
                    RaceCase{"OriginalSavedOverByRename", SaveOverByRename},
                    RaceCase{"FileSavedAtATakenNewPath", SaveAtTakenTarget},
                    RaceCase{"FileSavedAtAFreeNewPath", SaveAtFreeTarget},
                    RaceCase{"OldFolderRenamedAwayAndAnotherPutInItsPlace", OldFolderSwapped},
                    RaceCase{"AnotherSpellingInANewFolder", OtherSpellingInNewFolder},
                    RaceCase{"OriginalRemoved", OriginalRemoved}),
    ByLabel());

}  // namespace
