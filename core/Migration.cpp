// SPDX-License-Identifier: MIT
#include "Migration.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "CarCodes.h"
#include "FileSystem.h"
#include "MigrationView.h"
#include "Text.h"

namespace parvane {

namespace {

struct Folders {
    std::string old;
    std::string setups;
    std::string colours;
};

Folders FoldersUnder(std::string_view rootText, char separator) {
    const std::string data =
        WithTrailingSeparator(RootFolderOf(rootText, separator), separator) + "data" + separator;
    return {data + "settings" + separator, data + "setups" + separator,
            data + "colours" + separator};
}

// The folder an old entry goes to, or nothing when it is neither a setup nor a colour scheme.
const std::string* DestinationOf(std::string_view name, const Folders& folders) {
    const std::string extension = UpperCase(ExtensionOf(name));
    if (extension == ".SET") {
        return &folders.setups;
    }
    if (extension == ".COL") {
        return &folders.colours;
    }
    return nullptr;
}

// Old names begin with the car's long name, up to the first underscore.
std::string_view CarNameOf(std::string_view name) {
    return Trim(name.substr(0, name.find('_')));
}

// Ends the list update however the run leaves the loop over the entries.
class ListUpdate {
public:
    explicit ListUpdate(MigrationView& view) : m_view(view) { m_view.beginListUpdate(); }
    ~ListUpdate() { m_view.endListUpdate(); }
    ListUpdate(const ListUpdate&) = delete;
    ListUpdate& operator=(const ListUpdate&) = delete;

private:
    MigrationView& m_view;
};

// What the run knows of one new path: how many entries of the old folder go there, and what
// this run did with it. A path whose copy failed once stays taken, so that a second file with
// the same new name cannot land where the first was refused (over an original, say).
struct Target {
    enum class State { Free, Written, Refused };
    int sharers = 0;
    State state = State::Free;
};

// A setup or colour scheme of the old folder, with where it goes and what became of it.
struct Entry {
    // The entry's place among all entries of the old folder, whose names the run keeps.
    std::size_t index = 0;
    const std::string* folder = nullptr;
    // Why the system's programs cannot use the file by its name; it then has no new path.
    std::optional<UnusableName> unusableName;
    // Empty, and no target, when the car's name is unknown or the name is unusable.
    std::string newPath;
    Target* target = nullptr;
    // Set once the run has dealt with the entry.
    bool reached = false;
    FileOutcome outcome = FileOutcome::Copied;
    std::string reason;
    // The version of the original that the copy holds, and the copy as it was made.
    FileVersion original;
    FileVersion copy;
    // Whether a file stood at the new path, in any spelling the folder takes for it, before the
    // run's first copy; nothing where the folder could not be listed to the end.
    std::optional<bool> stoodAtStart;
    // The file that stood at the new path went to the trash.
    bool earlierFileTrashed = false;
    // Copied with auto-delete on, and the original not yet settled: its delete waits until the
    // copies are flushed. Its outcome says Copied meanwhile, which is what a run that ends
    // before the delete leaves.
    bool awaitsDelete = false;
};

// The outcomes of a copy made, before the run settles its original.
bool MadeCopy(FileOutcome outcome) {
    return outcome == FileOutcome::Copied || outcome == FileOutcome::KeptForSharedNewName;
}

// The names of a new folder's entries with letter case folded, as the run found them before its
// first copy; nothing when the folder could not be listed to the end.
std::optional<std::unordered_set<std::string>> FoldedNamesIn(FileSystem& fileSystem,
                                                             const std::string& folder) {
    std::unordered_set<std::string> names;
    const auto listing = fileSystem.openFolder(folder);
    if (!listing) {
        return names;
    }
    while (const auto name = listing->nextName()) {
        names.insert(FoldCase(*name));
    }
    if (!listing->failure().empty()) {
        return std::nullopt;
    }
    return names;
}

class Run {
public:
    Run(FileSystem& fileSystem, const Folders& folders, bool autoDelete)
        : m_fileSystem(fileSystem),
          m_folders(folders),
          m_autoDelete(autoDelete),
          m_setupsFoldCase(fileSystem.foldsCase(folders.setups)),
          m_coloursFoldCase(fileSystem.foldsCase(folders.colours)),
          m_setupsAtStart(FoldedNamesIn(fileSystem, folders.setups)),
          m_coloursAtStart(FoldedNamesIn(fileSystem, folders.colours)),
          // Before the first copy, so that the flush sees every write error of the copies.
          m_flush(fileSystem.prepareFlush({folders.setups, folders.colours})) {}

    // The new folders as the flush knows them.
    static constexpr std::size_t kSetupsToFlush = 0;
    static constexpr std::size_t kColoursToFlush = 1;

    // Reads the whole listing first, so that the run knows which entries share a new path before
    // it deletes any original: deleting one of them would let the next run replace its only copy
    // with the other's. Every name is kept, to tell later whether a target is one of them.
    void read(FolderListing& listing) {
        while (const auto name = listing.nextName()) {
            if (*name == "." || *name == "..") {
                continue;
            }
            m_names.emplace_back(*name);
            if (name->starts_with('.')) {
                continue;
            }
            // Its kind is the one the file has for the system's programs, which reach it by path.
            const std::string* destination =
                DestinationOf(m_fileSystem.nameInPaths(*name), m_folders);
            if (destination == nullptr) {
                continue;
            }
            Entry& entry = m_entries.emplace_back();
            entry.index = m_names.size() - 1;
            entry.folder = destination;
            entry.unusableName = m_fileSystem.unusableName(*name);
            if (entry.unusableName) {
                continue;
            }
            const std::string_view carName = CarNameOf(*name);
            if (const std::string carCode = GetCarCode(carName); !carCode.empty()) {
                entry.newPath = *destination + ReplaceAll(*name, carName, carCode);
                // The map's elements stay where they are, so entries may point at them.
                entry.target = &m_targets[keyOf(entry.newPath, *destination)];
                ++entry.target->sharers;
                entry.stoodAtStart = stoodAtStart(entry);
            }
        }
        m_listingComplete = listing.failure().empty();
    }

    // Copies every entry that can go, until the user stops the run. No original is deleted
    // yet: that waits until the copies are on stable storage.
    void copyAll(MigrationView& view) {
        RunProgress progress{.total = m_entries.size()};
        // A second run compares each copy that stands with its original, from the disk: the
        // files a few entries ahead are read meanwhile, so that each comparison waits less.
        constexpr std::size_t kReadAhead = 64;
        for (std::size_t ahead = 0; ahead < std::min(kReadAhead, m_entries.size()); ++ahead) {
            readAhead(m_entries[ahead]);
        }
        for (std::size_t index = 0; index < m_entries.size(); ++index) {
            Entry& entry = m_entries[index];
            progress.currentName = nameOf(entry);
            if (!view.keepGoing(progress)) {
                m_cancelled = true;
                break;
            }
            if (index + kReadAhead < m_entries.size()) {
                readAhead(m_entries[index + kReadAhead]);
            }
            copy(entry);
            entry.reached = true;
            ++progress.done;
        }
        // However the copying ended, what was read ahead and not compared is let go.
        m_fileSystem.endReadAhead();
    }

    // Puts every copy of the run on stable storage, with auto-delete on or off: a copy that
    // cannot be flushed may be damaged, so it does not count as made, and its original stays.
    void flushCopies() {
        std::vector<Entry*> flushed;
        std::vector<CopyInFolder> copies;
        for (Entry& entry : m_entries) {
            if (entry.reached && MadeCopy(entry.outcome)) {
                flushed.push_back(&entry);
                copies.push_back(
                    {.path = entry.newPath,
                     .folder = entry.folder == &m_folders.setups ? kSetupsToFlush : kColoursToFlush,
                     .copy = entry.copy});
            }
        }
        if (copies.empty()) {
            return;
        }
        const std::vector<Outcome> outcomes = m_flush->makeDurable(copies);
        for (std::size_t i = 0; i < flushed.size(); ++i) {
            if (!outcomes[i].succeeded()) {
                flushed[i]->outcome = FileOutcome::CopyNotFlushed;
                flushed[i]->reason = outcomes[i].reason();
                flushed[i]->awaitsDelete = false;
            }
        }
    }

    // Deletes the originals whose copies are on stable storage, still in place and unchanged.
    void deleteCopiedOriginals(MigrationView& view) {
        if (!m_autoDelete) {
            return;
        }
        RunProgress progress{.total = static_cast<std::size_t>(
                                 std::ranges::count_if(m_entries, &Entry::awaitsDelete)),
                             .deleting = true};
        for (Entry& entry : m_entries) {
            if (std::exchange(entry.awaitsDelete, false)) {
                progress.currentName = nameOf(entry);
                view.keepGoing(progress);
                ++progress.done;
                settleOriginal(entry);
            }
        }
    }

    // Hands the record of every entry the run reached to the view, in listing order.
    void publish(MigrationView& view) const {
        FileRecord record;
        for (const Entry& entry : m_entries) {
            if (!entry.reached) {
                break;
            }
            record.oldPath.assign(m_folders.old).append(nameOf(entry));
            record.newPath = entry.newPath;
            record.outcome = entry.outcome;
            record.reason = entry.reason;
            record.earlierFileTrashed = entry.earlierFileTrashed;
            view.appendRecord(record);
        }
    }

    // After an error: the files not reached were not looked at.
    void stopOnFailure() {
        m_cancelled = true;
        m_failed = true;
    }

    RunSummary summary(const std::string& listingFailure) const {
        RunSummary summary{.listingFailure = listingFailure, .stoppedByFailure = m_failed};
        for (const Entry& entry : m_entries) {
            summary.trashed += entry.earlierFileTrashed ? 1 : 0;
            if (!entry.reached) {
                summary.notLookedAt += m_cancelled ? 1 : 0;
            } else if (!WasCopied(entry.outcome)) {
                ++summary.skipped;
            } else {
                ++summary.updated;
                summary.deleted += entry.outcome == FileOutcome::CopiedAndDeleted ? 1 : 0;
            }
        }
        return summary;
    }

private:
    const std::string& nameOf(const Entry& entry) const { return m_names[entry.index]; }

    // The key of a new path: equal for two new paths that name one file.
    std::string keyOf(const std::string& newPath, const std::string& folder) const {
        const bool folds = &folder == &m_folders.setups ? m_setupsFoldCase : m_coloursFoldCase;
        return folds ? FoldCase(m_fileSystem.pathKey(newPath)) : m_fileSystem.pathKey(newPath);
    }

    void copy(Entry& entry) {
        if (entry.unusableName) {
            entry.outcome = entry.unusableName->outcome;
            entry.reason = entry.unusableName->character;
            return;
        }
        if (entry.target == nullptr) {
            entry.outcome = FileOutcome::UnknownCar;
            return;
        }
        switch (entry.target->state) {
            case Target::State::Written:
                entry.outcome = FileOutcome::NewNameTaken;
                return;
            case Target::State::Refused:
                entry.outcome = FileOutcome::NewNameRefused;
                return;
            case Target::State::Free:
                break;
        }
        m_oldPath.assign(m_folders.old).append(nameOf(entry));
        const ReplaceCheck mayReplace = [this, &entry](const ExistingFile& existing) {
            if (const auto refusal = refusalToReplace(entry, existing)) {
                return AtTarget::Refuse(*refusal);
            }
            // A read-only file is the user's, unless it already is this very setup: a copy of a
            // read-only original keeps its permissions, and the next run finds it so.
            return existing.readOnly ? AtTarget::KeepIfSame(FileOutcome::TargetIsReadOnly)
                                     : AtTarget::Replace();
        };
        const CopyResult copied = m_fileSystem.copyFile(m_oldPath, entry.newPath, mayReplace);
        entry.original = copied.original;
        entry.copy = copied.copy;
        entry.earlierFileTrashed = copied.earlierFileTrashed;
        switch (copied.kind) {
            case CopyResult::Kind::Written:
            case CopyResult::Kind::AlreadyThere:
                entry.target->state = Target::State::Written;
                m_written.emplace(copied.copy.id, &entry);
                entry.outcome = m_autoDelete && entry.target->sharers > 1
                                    ? FileOutcome::KeptForSharedNewName
                                    : FileOutcome::Copied;
                entry.awaitsDelete = m_autoDelete && entry.outcome == FileOutcome::Copied;
                return;
            case CopyResult::Kind::Refused:
                entry.outcome = copied.refusal;
                entry.reason = copied.reason;
                noteSavedMeanwhile(entry, copied.copy);
                if (entry.outcome == FileOutcome::NewNameTaken) {
                    // The name is this run's already, in a spelling the file system takes for
                    // the same; the other file keeps its original too.
                    entry.target->state = Target::State::Written;
                    keepWritersOf(entry, copied.copy);
                    return;
                }
                break;
            case CopyResult::Kind::Failed:
                failCopy(entry, copied.reason);
                break;
        }
        entry.target->state = Target::State::Refused;
    }

    // Notes the file another program saved at the entry's new path, where the copy found one.
    void noteSavedMeanwhile(const Entry& entry, const FileVersion& found) {
        if (entry.outcome == FileOutcome::TargetSavedMeanwhile && !(found.id == FileId{})) {
            m_savedMeanwhile.insert(found.id);
        }
    }

    // The system's reason for a missing folder names no folder; the entry's line names it then.
    void failCopy(Entry& entry, const std::string& reason) const {
        if (m_fileSystem.isFolder(*entry.folder)) {
            entry.outcome = FileOutcome::CopyFailed;
            entry.reason = reason;
        } else {
            entry.outcome = FileOutcome::NewFolderMissing;
        }
    }

    static void keepForSharedNewName(Entry& entry) {
        if (std::exchange(entry.awaitsDelete, false)) {
            entry.outcome = FileOutcome::KeptForSharedNewName;
        }
    }

    // Keeps the original of the copy this run made that stands at the entry's new path under
    // another spelling. Where the file system gives each spelling a file number of its own
    // (exfat-fuse), the copy is known by a name that the folder could take for the entry's, and
    // by its size; every copy that fits keeps its original, which loses nothing.
    void keepWritersOf(const Entry& entry, const FileVersion& found) {
        if (const auto writer = m_written.find(found.id); writer != m_written.end()) {
            keepForSharedNewName(*writer->second);
            return;
        }
        const std::string_view name = newNameOf(entry);
        for (Entry& other : m_entries) {
            if (&other != &entry && other.folder == entry.folder && other.reached &&
                MadeCopy(other.outcome) && other.copy.size == found.size &&
                CouldBeOneName(newNameOf(other), name)) {
                keepForSharedNewName(other);
            }
        }
    }

    // Reads ahead the file at the entry's new path where one stood there when the run began.
    void readAhead(const Entry& entry) {
        if (entry.target != nullptr && entry.stoodAtStart == true) {
            m_fileSystem.readAhead(entry.newPath);
        }
    }

    // True when no name of the entry's new folder, letter case folded, was the entry's new name
    // before the run's first copy: the file at the target is then one that this run wrote under
    // another spelling that the file system takes for the same name, whatever folding rule it
    // follows. False where the folder could not be listed.
    static bool isNewSinceStart(const Entry& entry) { return entry.stoodAtStart == false; }

    // Whether a name of the entry's new folder, letter case folded, was the entry's new name
    // before the run's first copy; nothing where the folder could not be listed to the end.
    std::optional<bool> stoodAtStart(const Entry& entry) const {
        const auto& atStart =
            entry.folder == &m_folders.setups ? m_setupsAtStart : m_coloursAtStart;
        if (!atStart) {
            return std::nullopt;
        }
        // A first run finds the new folders empty and folds no name.
        return !atStart->empty() && atStart->contains(FoldCase(newNameOf(entry)));
    }

    static std::string_view newNameOf(const Entry& entry) {
        return std::string_view(entry.newPath).substr(entry.folder->size());
    }

    // A copy never replaces a file of the old folder (an old and a new folder that are one
    // folder, or an old entry that links to a new file): that would lose the original's data.
    // Nor a copy this run made for another file (a second spelling of the same new name, where
    // the file system folds case), nor a folder, pipe or device.
    std::optional<FileOutcome> refusalToReplace(const Entry& entry, const ExistingFile& existing) {
        // Without the whole listing, the file at the target may be an entry the run never saw.
        if (!m_listingComplete) {
            return FileOutcome::TargetUnknownAfterListingFailure;
        }
        const auto& oldFiles = oldFolderFiles();
        if (const auto owner = oldFiles.find(existing.version.id); owner != oldFiles.end()) {
            return owner->second == entry.index ? FileOutcome::TargetIsTheOriginal
                                                : FileOutcome::TargetIsAnotherOriginal;
        }
        if (m_written.contains(existing.version.id) || isNewSinceStart(entry)) {
            return FileOutcome::NewNameTaken;
        }
        // Another program saved it where an earlier file of this run was to go: the same new
        // name in another spelling, which the folder takes for one.
        if (m_savedMeanwhile.contains(existing.version.id)) {
            return FileOutcome::NewNameRefused;
        }
        if (!existing.isFile) {
            return FileOutcome::TargetIsNotAFile;
        }
        return std::nullopt;
    }

    // The files the old folder's entries lead to, and the entry of each. Looked up only once a
    // copy finds a file at its target, so that a first run, where none stands, does not pay.
    const std::unordered_map<FileId, std::size_t, FileIdHash>& oldFolderFiles() {
        if (!m_oldFiles) {
            m_oldFiles = m_fileSystem.filesNamedIn(m_folders.old, m_names);
        }
        return *m_oldFiles;
    }

    // Deletes the original of a flushed copy, or says why it stays.
    void settleOriginal(Entry& entry) {
        // Without the whole listing, another file of the old folder may have the same new name,
        // and a later run would replace this original's only copy with it.
        if (!m_listingComplete) {
            entry.outcome = FileOutcome::KeptAfterListingFailure;
            return;
        }
        // Another run or program may have put a copy of its own, not yet on disk, there.
        const auto copyNow = m_fileSystem.versionOf(entry.newPath);
        if (!copyNow || !IsSameCopy(*copyNow, entry.copy)) {
            m_oldPath.assign(m_folders.old).append(nameOf(entry));
            entry.outcome = m_fileSystem.versionOf(m_oldPath) ? FileOutcome::KeptAsCopyReplaced
                                                              : FileOutcome::KeptAsGone;
            return;
        }
        deleteOriginal(entry);
    }

    void deleteOriginal(Entry& entry) {
        m_oldPath.assign(m_folders.old).append(nameOf(entry));
        if (m_linksDeleted.contains(entry.original.id)) {
            learnOwnChange(entry);
        }
        const Outcome deleted =
            m_fileSystem.deleteOriginal(m_oldPath, entry.original, entry.newPath);
        if (deleted.succeeded()) {
            entry.outcome = FileOutcome::CopiedAndDeleted;
            m_linksDeleted.insert(entry.original.id);
            return;
        }
        switch (deleted.refusal()) {
            case Outcome::Refusal::ChangedSinceCopied:
                entry.outcome = FileOutcome::KeptAsChanged;
                return;
            case Outcome::Refusal::Gone:
                entry.outcome = FileOutcome::KeptAsGone;
                return;
            case Outcome::Refusal::None:
                entry.outcome = FileOutcome::DeleteFailed;
                entry.reason = deleted.reason();
                return;
        }
    }

    // Deleting one of several hard links to a file changes the file's change time. Another link
    // of it learns the new time, so that the run does not take its own change for another
    // program's; its size and content time must still be as copied.
    void learnOwnChange(Entry& entry) const {
        const auto now = m_fileSystem.versionOf(m_oldPath);
        if (now && now->id == entry.original.id && now->size == entry.original.size &&
            now->modified == entry.original.modified) {
            entry.original.changed = now->changed;
        }
    }

    FileSystem& m_fileSystem;
    const Folders& m_folders;
    const bool m_autoDelete;
    const bool m_setupsFoldCase;
    const bool m_coloursFoldCase;
    const std::optional<std::unordered_set<std::string>> m_setupsAtStart;
    const std::optional<std::unordered_set<std::string>> m_coloursAtStart;
    std::unique_ptr<CopyFlush> m_flush;
    std::vector<std::string> m_names;
    bool m_listingComplete = true;
    bool m_cancelled = false;
    bool m_failed = false;
    std::vector<Entry> m_entries;
    std::unordered_map<std::string, Target> m_targets;
    std::optional<std::unordered_map<FileId, std::size_t, FileIdHash>> m_oldFiles;
    // The copies this run made or found already made, and whose they are.
    std::unordered_map<FileId, Entry*, FileIdHash> m_written;
    // Files that other programs saved at new paths as this run's copies were to take their place.
    std::unordered_set<FileId, FileIdHash> m_savedMeanwhile;
    // The files of which the run deleted a link.
    std::unordered_set<FileId, FileIdHash> m_linksDeleted;
    // Reused from entry to entry, so that a run over tens of thousands of files does not pay
    // for a fresh string each time.
    std::string m_oldPath;
};

}  // namespace

void RunMigration(MigrationView& view, FileSystem& fileSystem) {
    const bool autoDelete = view.autoDelete();
    const Folders folders = FoldersUnder(view.rootText(), fileSystem.separator());

    auto listing = fileSystem.openFolder(folders.old);
    if (!listing) {
        view.showError({.kind = RunRefusal::Kind::CannotOpen, .oldFolderPath = folders.old});
        return;
    }
    // Two runs over one folder could each delete originals whose copies the other just replaced
    // with copies not yet on disk.
    const LockResult lock = fileSystem.lockFolder(folders.old);
    if (!lock.lock) {
        view.showError({.kind = lock.busy ? RunRefusal::Kind::Busy : RunRefusal::Kind::CannotLock,
                        .oldFolderPath = folders.old,
                        .reason = lock.busy ? std::string() : lock.failure});
        return;
    }
    // The listing that counts is the locked folder's own.
    if (auto locked = lock.lock->listing()) {
        listing = std::move(locked);
    }
    fileSystem.removeLeftovers(folders.old);
    fileSystem.removeLeftovers(folders.setups);
    fileSystem.removeLeftovers(folders.colours);
    Run run(fileSystem, folders, autoDelete);
    std::exception_ptr failure;
    {
        ListUpdate update(view);
        view.clearList();
        run.read(*listing);
        try {
            run.copyAll(view);
            run.flushCopies();
            run.deleteCopiedOriginals(view);
        } catch (...) {
            // The run stops where it failed and deletes nothing more. Its list and report say
            // how far it got, as for a cancelled run; the error goes on to the window's handling
            // of errors.
            failure = std::current_exception();
            run.stopOnFailure();
        }
        run.publish(view);
        if (!failure && !listing->failure().empty()) {
            view.appendListingStopped(listing->failure());
        }
    }
    const RunSummary summary = run.summary(listing->failure());
    listing.reset();
    view.showReport(summary);
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace parvane
