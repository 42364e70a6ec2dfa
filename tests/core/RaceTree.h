// SPDX-License-Identifier: MIT
#pragma once

// What the race tests of every system share: the steps their stand-ins for the system's file
// calls count, a small tree of setups, the actions of another program, and what must hold after
// a run with one action at one step.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "FileSystem.h"
#include "Migration.h"
#include "NativeFileSystem.h"
#include "RecordingView.h"
#include "SimulatorFolder.h"
#include "TableRow.h"

namespace parvane {

namespace fs = std::filesystem;

/// Where the run is: how many of its calls were seen, and the action to take at one of them.
struct Race {
    bool inRun = false;
    bool acting = false;
    int stepsSeen = 0;
    int actAt = -1;
    std::function<void()> action;
};

inline Race race;

/// Counts a file call of the run as a step, and takes the action before the chosen one. The
/// action's own calls are no steps.
inline void Step() {
    if (!race.inRun || race.acting) {
        return;
    }
    if (race.stepsSeen++ == race.actAt) {
        race.acting = true;
        race.action();
        race.acting = false;
    }
}

/// A simulator folder with three setups, one of them with a tuned file at its new path, and the
/// user's trash, which may lie elsewhere.
struct Tree {
    Tree(const fs::path& scratch, fs::path trashFolder)
        : top(scratch),
          old(top / "Sim/data/settings"),
          setups(top / "Sim/data/setups"),
          colours(top / "Sim/data/colours"),
          trash(std::move(trashFolder)) {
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

    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Saves a new version by writing it beside and renaming it over the path.
    static void SaveByRename(const fs::path& path, const std::string& bytes) {
        const fs::path beside = path.parent_path() / "save.tmp";
        Write(beside, bytes);
        fs::rename(beside, path);
    }

    /// The bytes of every regular file under the top and in the trash, links not followed,
    /// leaving out another user's folder and, unless asked for, this program's hidden files,
    /// which no user finds, and the files that are gone but still open.
    std::multiset<std::string> kept(bool hiddenToo = false) const {
        std::multiset<std::string> found;
        std::vector<fs::path> places{top};
        if (const fs::path inTop = trash.lexically_relative(top);
            inTop.empty() || *inTop.begin() == "..") {
            places.push_back(trash);
        }
        for (const fs::path& place : places) {
            for (auto entry = fs::recursive_directory_iterator(place);
                 entry != fs::recursive_directory_iterator(); ++entry) {
                const std::string name = entry->path().filename().string();
                // FUSE programs keep a file removed while open under such a name until it is
                // closed: libfuse, and ntfs-3g its own way.
                if (entry->path() == theirs || (!hiddenToo && name.starts_with(".parvane-")) ||
                    name.starts_with(".fuse_hidden") || name.starts_with(".ghost-ntfs-3g-")) {
                    entry.disable_recursion_pending();
                    continue;
                }
                if (entry->is_regular_file() && !entry->is_symlink()) {
                    found.insert(Read(entry->path()));
                }
            }
        }
        return found;
    }

    /// True when the user's trash, where the desktop finds it or where another user moved it
    /// away, holds the bytes.
    bool trashHolds(const std::string& bytes) const {
        for (const fs::path& folder : {trash, top / "trash moved away"}) {
            if (folder == theirs || !fs::is_directory(folder / "files") || fs::is_symlink(folder)) {
                continue;
            }
            for (const auto& entry : fs::directory_iterator(folder / "files")) {
                if (Read(entry.path()) == bytes) {
                    return true;
                }
            }
        }
        return false;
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

/// One action of another program or user, taken once in a run.
struct RaceCase : TableRow<RaceCase> {
    void (*act)(Tree& tree);
    // The action makes a folder of another user, which a disk without owners cannot show.
    bool needsOwners = false;
};

inline void SaveOverInPlace(Tree& tree) {
    Tree::Write(tree.old / "XR GT TURBO_race.set", "saved in place");
    tree.required.insert("saved in place");
}

inline void SaveOverByRename(Tree& tree) {
    Tree::SaveByRename(tree.old / "XR GT TURBO_race.set", "saved by rename");
    tree.required.insert("saved by rename");
}

// A save over a new path replaces what stands there. Where that is the run's copy, its version
// is the saver's to lose: a save a moment before the delete of the original, after the run's last
// look at the copy, is one no program can tell from a save a moment after it.
inline void ReplaceCopy(Tree& tree, const fs::path& path) {
    if (const std::string bytes = Tree::Read(path); bytes.starts_with("original")) {
        tree.required.erase(bytes);
    }
}

inline void SaveAtTakenTarget(Tree& tree) {
    ReplaceCopy(tree, tree.setups / "XRT_race.set");
    Tree::SaveByRename(tree.setups / "XRT_race.set", "saved at the new path");
    tree.required.insert("saved at the new path");
    tree.atTakenTarget.insert("saved at the new path");
    tree.savedAtTarget = true;
}

inline void SaveAtFreeTarget(Tree& tree) {
    ReplaceCopy(tree, tree.setups / "LX4_a.set");
    Tree::SaveByRename(tree.setups / "LX4_a.set", "saved at a free new path");
    tree.required.insert("saved at a free new path");
    tree.savedAtTarget = true;
}

inline void OldFolderSwapped(Tree& tree) {
    fs::rename(tree.old, tree.top / "settings moved away");
    fs::create_directory(tree.old);
    Tree::Write(tree.old / "XR GT TURBO_race.set", "another folder's race");
    Tree::Write(tree.old / "LX4_a.set", "another folder's a");
    tree.required.insert({"another folder's race", "another folder's a"});
}

inline void OtherSpellingInNewFolder(Tree& tree) {
    const fs::path spelling = tree.setups / "xrt_race.set";
    ReplaceCopy(tree, spelling);
    Tree::Write(spelling, "another spelling");
    tree.required.insert("another spelling");
    // Where the new folder folds case, the other spelling names the new path: a save there.
    if (std::error_code unknown; fs::equivalent(spelling, tree.setups / "XRT_race.set", unknown)) {
        tree.atTakenTarget.insert("another spelling");
        tree.savedAtTarget = true;
    }
}

inline void OriginalReplacedByLink(Tree& tree) {
    Tree::Write(tree.top / "elsewhere.set", "behind a link");
    fs::create_symlink(tree.top / "elsewhere.set", tree.old / "link.tmp");
    fs::rename(tree.old / "link.tmp", tree.old / "LX4_a.set");
    tree.required.insert("behind a link");
}

inline void OriginalRemoved(Tree& tree) {
    fs::remove(tree.old / "LX4_a.set");
}

/// Takes the action at the given step of a migration of the tree, and checks that every version
/// anyone wrote is kept and that every line holds. Returns false, checking nothing, when the run
/// made fewer calls. An action the system refuses halfway (a file held open) counts as taken so
/// far; `refused` counts them. With `fixedBefore`, the raced run is Fix pressed again in the
/// window of a first run with the originals kept, which finds every copy it flushed.
inline bool RunWithActionAt(Tree& tree, const RaceCase& action, int step, bool autoDelete,
                            int& refused, bool fixedBefore = false) {
    bool acted = false;
    race = Race{.actAt = step, .action = [&] {
                    try {
                        action.act(tree);
                    } catch (const fs::filesystem_error&) {
                        ++refused;
                    }
                    // What the action replaced or removed, and no copy holds, the actor
                    // destroyed itself: no program could keep it.
                    const std::multiset<std::string> now = tree.kept(true);
                    std::erase_if(tree.required, [&now](const std::string& version) {
                        return !now.contains(version);
                    });
                    acted = true;
                }};
    NativeFileSystem fileSystem;
    if (fixedBefore) {
        RecordingView first(Utf8(tree.top / "Sim"), false);
        RunMigration(first, fileSystem);
    }
    RecordingView view(Utf8(tree.top / "Sim"), autoDelete);
    race.inRun = true;
    RunMigration(view, fileSystem);
    race.inRun = false;
    if (!acted) {
        return false;
    }
    SCOPED_TRACE("action at step " + std::to_string(step) +
                 (autoDelete ? ", auto-delete on" : ", auto-delete off"));
    const std::multiset<std::string> kept = tree.kept();
    for (const std::string& version : tree.required) {
        EXPECT_TRUE(kept.contains(version)) << "lost: " << version;
    }
    for (const FileRecord& record : view.records) {
        SCOPED_TRACE(record.oldPath);
        if (record.earlierFileTrashed) {
            EXPECT_TRUE(std::ranges::any_of(tree.atTakenTarget, [&tree](const std::string& bytes) {
                return tree.trashHolds(bytes);
            })) << "the line says the trash has it";
        }
        if (record.outcome == FileOutcome::TargetSavedMeanwhile) {
            EXPECT_TRUE(tree.savedAtTarget) << "nothing was saved at the new path";
        }
    }
    return true;
}

/// Takes an action before each step of a run in turn, with auto-delete off and on; `runAt` runs
/// once with the action at a step, in a tree of its own, as `RunWithActionAt` does.
inline void RaceEveryStep(
    const std::function<bool(int step, bool autoDelete, int& refused)>& runAt) {
    static int interleavings = 0;
    int raced = 0;
    int refused = 0;
    for (const bool autoDelete : {false, true}) {
        int step = 0;
        while (runAt(step, autoDelete, refused) && !testing::Test::HasFatalFailure()) {
            ++step;
        }
        EXPECT_GT(step, 20) << "the run made too few calls to be raced";
        raced += step;
    }
    EXPECT_LT(refused, raced) << "the system refused the action at every step";
    interleavings += raced;
    testing::Test::RecordProperty("interleavings", interleavings);
    std::cout << "[ figures  ] " << raced << " interleavings, " << refused
              << " of them with the action refused; " << interleavings << " so far\n";
}

}  // namespace parvane
