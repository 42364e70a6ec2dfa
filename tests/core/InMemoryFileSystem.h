// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "FileSystem.h"

namespace parvane {

// A file system in memory with Windows-style paths (no trailing separator on stored folders),
// listing entries in the order they were made, with links, linked folders, folders that fold
// letter case or keep coarse times, a power cut and faults that tests can set up. It copies
// through the same `CopyThrough` as the machine's file systems.
//
// A power cut follows the worst a real disk allows: every file made or deleted is still made or
// deleted afterwards, but a copy's bytes survive only once a flush made them durable.
class InMemoryFileSystem final : public FileSystem {
public:
    explicit InMemoryFileSystem(char separator = '\\', bool foldsCase = false)
        : m_separator(separator), m_foldsCase(foldsCase) {}

    void addFolder(const std::string& path);
    /// Makes a new file (a new file identity), replacing whatever stood at the path.
    void addFile(const std::string& path, const std::string& bytes);
    /// Makes a new file whose bytes are not yet on stable storage, as another program's copy.
    void addUnflushedFile(const std::string& path, const std::string& bytes);
    /// Writes new bytes into the file the path leads to, which stays the same file.
    void changeFile(const std::string& path, const std::string& bytes);
    void addPipe(const std::string& path);
    /// Makes a link at the path that leads to the target path.
    void addLink(const std::string& path, const std::string& targetPath);
    /// Makes every path under the alias lead to the same place under the target folder.
    void linkFolder(const std::string& aliasPath, const std::string& targetFolder);
    void setReadOnly(const std::string& path);
    /// Pairs of letters (UTF-8) that a folder takes for one beyond what `FoldCase` folds, as an
    /// exFAT whose upcase table maps the dotless ı to I does.
    using WiderFolding = std::vector<std::pair<std::string, std::string>>;
    /// Names in the folder that differ only in letter case (as `FoldCase` folds it) name one
    /// entry, as on exFAT. The folder says so when asked, unless `admitsIt` is false, as on a
    /// file system that cannot be probed. Names that differ only in the letters of a `wider`
    /// pair reach one entry too, but each spelling answers with a file id of its own (in
    /// `versionOf` and in what a copy reports), as exfat-fuse numbers a file by the name it is
    /// looked up by.
    void setFoldsCase(const std::string& folder, bool admitsIt = true, WiderFolding wider = {});
    /// Changes of files in the folder leave their times as they were, as on FAT.
    void setCoarseTimes(const std::string& folder);
    /// No trash takes files of the folder, as on a removable drive under Windows.
    void setNoTrash(const std::string& folder) { m_foldersWithoutTrash.insert(folder); }
    /// The files moved to the trash so far: where each stood, and its bytes.
    std::vector<std::pair<std::string, std::string>> trashed() const;
    /// Removes a file, pipe, link or empty folder.
    void removeEntry(const std::string& path);
    /// True when anything stands at the path itself (a link is not followed).
    bool hasEntry(const std::string& path) const { return find(path) != nullptr; }
    /// The bytes of the file the path leads to, or nothing when no file stands there.
    std::optional<std::string> file(const std::string& path) const;
    /// Every regular file under a folder, in the order they were made.
    std::vector<std::string> filesUnder(const std::string& folder) const;
    /// A key equal for two paths exactly when they reach the same entry: `pathKey`, folded where
    /// the folder folds case, wider pairs included.
    std::string entryKey(const std::string& path) const;
    /// Cuts the power: each copy not yet made durable is left empty.
    void cutPower();

    void failCopyTo(const std::string& targetPath, const std::string& reason);
    void failDeleteOf(const std::string& path, const std::string& reason);
    void throwOnCopyOf(const std::string& sourcePath);
    /// Listings end with this error after yielding the given number of names.
    void failListingAfter(std::size_t names, const std::string& reason);

    /// The steps of the file operations, as the machine's file system takes them: a copy writes
    /// a new target, or writes a temporary file, moves a target that stands to the trash and
    /// renames the temporary file into its place; the disk takes the written bytes later
    /// (write-back); copies are flushed; originals are deleted.
    /// An original to delete is looked at, then set aside, looked at again and removed.
    enum class Step { Write, Trash, Rename, WriteBack, Flush, Delete, SetAside };
    /// Asked before each step with the path it acts on (the first folder for a flush); a reason
    /// fails the step, and the hook may also throw or change files. A failed step leaves the
    /// target as it was and no temporary file behind, except write-back: its copy is written,
    /// but its bytes never reach the disk, and the file system reports that once, to the next
    /// flush prepared before it.
    using FaultHook = std::function<std::optional<std::string>(Step, const std::string& path)>;
    void setFaultHook(FaultHook hook) { m_faultHook = std::move(hook); }

    /// Takes back every fault set up so far.
    void clearFaults();

    /// How many copies (written, or found already made) and deletes succeeded.
    int copiesMade() const { return m_copiesMade; }
    int deletesMade() const { return m_deletesMade; }
    /// Deletes of an original whose copy was not yet made durable.
    int deletesBeforeDurable() const { return m_deletesBeforeDurable; }

    char separator() const override { return m_separator; }
    bool isFolder(const std::string& path) const override;
    /// With the backslash for its separator, Windows' rules for names that another system wrote;
    /// otherwise every name is used as it is.
    std::string_view nameInPaths(std::string_view listedName) const override;
    std::optional<UnusableName> unusableName(std::string_view listedName) const override;
    std::unique_ptr<FolderListing> openFolder(const std::string& folderPath) override;
    LockResult lockFolder(const std::string& folderPath) override;
    std::optional<FileVersion> versionOf(const std::string& path) const override;
    CopyResult copyFile(const std::string& sourcePath, const std::string& targetPath,
                        const ReplaceCheck& mayReplace) override;
    std::unique_ptr<CopyFlush> prepareFlush(const std::vector<std::string>& folderPaths) override;
    Outcome deleteOriginal(const std::string& path, const FileVersion& expected,
                           const std::string& copyPath) override;
    void removeLeftovers(const std::string&) override {}
    bool foldsCase(const std::string& folderPath) override;
    std::string pathKey(const std::string& path) const override;

private:
    friend struct InMemoryCopySteps;
    friend struct InMemoryDeleteSteps;
    friend class InMemoryFlush;
    friend class InMemoryLock;
    enum class Kind { File, Folder, Pipe, Link };
    struct Node {
        Kind kind = Kind::File;
        // The contents of a file, or where a link leads.
        std::string bytes = {};
        std::uint64_t id = 0;
        std::int64_t changes = 0;
        bool readOnly = false;
        // A copy's bytes are not on stable storage until they are made durable; some never get
        // there.
        bool durable = true;
        bool lostAtWriteBack = false;
    };

    // An original open for its copy.
    struct CopySource {
        std::string bytes;
        std::string storedPath;
        FileVersion version;
    };

    void add(const std::string& path, Node node);
    void remove(const std::string& path);
    struct FoldingFolder {
        bool admitsIt = true;
        WiderFolding wider;
    };

    // The path with linked folders resolved, spelled as given.
    std::string linked(const std::string& path) const;
    // The stored path a path names: linked folders resolved, a link at the end kept, and in a
    // folder that folds case, the entry's own spelling.
    std::string stored(const std::string& path) const;
    // The path folded as the folder folds names.
    static std::string foldedIn(const FoldingFolder& folder, const std::string& path);
    // The stored path a path leads to, links at the end followed.
    std::string resolved(const std::string& path) const;
    Node* find(const std::string& path);
    const Node* find(const std::string& path) const;
    std::string parentOf(const std::string& path) const;
    FileVersion versionOfNode(const Node& node) const;
    // The version of a node as a path reaches it: through a spelling that only the wider pairs of
    // its folder take for the entry's name, with a file id of that spelling's own.
    FileVersion versionThrough(const std::string& path, const Node& node) const;
    // The folder without its trailing separator, as folders are stored.
    std::string bareFolder(const std::string& folderPath) const;

    char m_separator;
    bool m_foldsCase;
    // Letter case counts in stored paths; only `pathKey` folds it.
    std::map<std::string, Node> m_nodes;
    std::vector<std::string> m_creationOrder;
    std::map<std::string, std::string> m_folderLinks;
    // Folders that fold case, whether they say so, and what they fold beyond `FoldCase`.
    std::map<std::string, FoldingFolder> m_foldingFolders;
    // The file ids of spellings that only wider pairs take for an entry's name, by the entry's
    // id and the folded spelling; apart from the ids of entries.
    mutable std::map<std::pair<std::uint64_t, std::string>, std::uint64_t> m_spellingIds;
    std::set<std::string> m_coarseFolders;
    std::set<std::string> m_foldersWithoutTrash;
    // What the trash holds: where each file stood, and the file.
    std::vector<std::pair<std::string, Node>> m_trash;
    // Finished copies under their temporary names, waiting to be renamed into place.
    std::map<std::string, CopySource> m_temporaryCopies;
    std::set<std::string> m_lockedFolders;
    // Write-back errors so far, and the reason of the last; a flush hears of those that came
    // after it was prepared.
    int m_writeBackErrors = 0;
    std::string m_writeBackReason;
    // For each original copied, the stored path of its copy.
    std::map<std::string, std::string> m_copyOf;
    std::map<std::string, std::string> m_copyFailures;
    std::map<std::string, std::string> m_deleteFailures;
    std::vector<std::string> m_throwingSources;
    std::optional<std::pair<std::size_t, std::string>> m_listingFailure;
    FaultHook m_faultHook;
    std::uint64_t m_nextId = 1;
    int m_copiesMade = 0;
    int m_deletesMade = 0;
    int m_deletesBeforeDurable = 0;
};

}  // namespace parvane
