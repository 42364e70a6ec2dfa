#include "Migration.h"

#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "CarCodes.h"
#include "FileSystem.h"
#include "MigrationView.h"
#include "Text.h"

namespace {

struct Folders {
    std::string old;
    std::string setups;
    std::string colours;
};

Folders FoldersUnder(std::string_view rootText, char separator) {
    const std::string data = WithTrailingSeparator(Trim(rootText), separator) + "data" + separator;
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

struct Counts {
    unsigned long long updated = 0;
    unsigned long long deleted = 0;
    unsigned long long skipped = 0;
};

std::string Report(const Counts& counts, const std::string& listingFailure) {
    std::string report = "Files updated: " + std::to_string(counts.updated) +
                         "\nFiles deleted: " + std::to_string(counts.deleted);
    if (counts.skipped > 0) {
        report += "\nFiles skipped: " + std::to_string(counts.skipped);
    }
    if (!listingFailure.empty()) {
        report += "\nThe listing of the old folder stopped early: " + listingFailure;
    }
    return report;
}

// What the run knows of one new path: how many entries of the old folder go there, and whether
// this run has written it.
struct Target {
    int sharers = 0;
    bool written = false;
};

// A setup or colour scheme of the old folder, with where it goes.
struct Entry {
    std::string name;
    // Empty, and no target, when the car's name is unknown.
    std::string newPath;
    Target* target = nullptr;
};

class Run {
public:
    Run(MigrationView& view, FileSystem& fileSystem, const Folders& folders, bool autoDelete)
        : m_view(view), m_fileSystem(fileSystem), m_folders(folders), m_autoDelete(autoDelete) {}

    // Reads the whole listing first, so that the run knows which entries share a new path before
    // it deletes any original: deleting one of them would let the next run replace its only copy
    // with the other's.
    std::vector<Entry> read(FolderListing& listing) {
        std::vector<Entry> entries;
        while (const auto name = listing.nextName()) {
            if (name->starts_with('.')) {
                continue;
            }
            const std::string* destination = DestinationOf(*name, m_folders);
            if (destination == nullptr) {
                continue;
            }
            Entry& entry = entries.emplace_back();
            entry.name = *name;
            const std::string_view carName = CarNameOf(entry.name);
            if (const std::string carCode = GetCarCode(carName); !carCode.empty()) {
                entry.newPath = *destination + ReplaceAll(entry.name, carName, carCode);
                // The map's elements stay where they are, so entries may point at them.
                entry.target = &m_targets[m_fileSystem.pathKey(entry.newPath)];
                ++entry.target->sharers;
            }
        }
        return entries;
    }

    // Migrates one entry and appends its line.
    void migrate(const Entry& entry) {
        const std::string& oldPath = m_oldPath.assign(m_folders.old).append(entry.name);
        if (entry.target == nullptr) {
            skip(m_line.assign(oldPath), "not migrated: unknown car name");
            return;
        }
        const std::string& newPath = entry.newPath;
        std::string& line = m_line.assign(oldPath).append("->").append(newPath);
        if (entry.target->written) {
            skip(line, "not migrated: an earlier file of this run has the same new name");
            return;
        }
        if (const Outcome copied = m_fileSystem.copyFile(oldPath, newPath); !copied.succeeded()) {
            skip(line, "copy failed: " + copied.reason());
            return;
        }
        entry.target->written = true;
        ++m_counts.updated;
        if (m_autoDelete) {
            if (entry.target->sharers > 1) {
                line += " [not deleted: another file of the old folder has the same new name]";
            } else if (const Outcome deleted = m_fileSystem.deleteFile(oldPath);
                       deleted.succeeded()) {
                ++m_counts.deleted;
            } else {
                line += " [not deleted: " + deleted.reason() + "]";
            }
        }
        m_view.appendLine(line);
    }

    const Counts& counts() const { return m_counts; }

private:
    void skip(std::string& line, std::string_view reason) {
        ++m_counts.skipped;
        line += " [";
        line += reason;
        line += ']';
        m_view.appendLine(line);
    }

    MigrationView& m_view;
    FileSystem& m_fileSystem;
    const Folders& m_folders;
    const bool m_autoDelete;
    Counts m_counts;
    std::unordered_map<std::string, Target> m_targets;
    // Reused from entry to entry, so that a run over tens of thousands of files does not pay
    // for fresh strings each time.
    std::string m_oldPath;
    std::string m_line;
};

}  // namespace

void RunMigration(MigrationView& view, FileSystem& fileSystem) {
    const bool autoDelete = view.autoDelete();
    const Folders folders = FoldersUnder(view.rootText(), fileSystem.separator());

    auto listing = fileSystem.openFolder(folders.old);
    if (!listing) {
        view.showError("Could not open " + folders.old + " for reading.");
        return;
    }
    Run run(view, fileSystem, folders, autoDelete);
    {
        ListUpdate update(view);
        view.clearList();
        for (const Entry& entry : run.read(*listing)) {
            run.migrate(entry);
        }
        if (!listing->failure().empty()) {
            view.appendLine("[listing stopped early: " + listing->failure() + "]");
        }
    }
    const std::string listingFailure = listing->failure();
    listing.reset();
    view.showInformation(Report(run.counts(), listingFailure));
}
