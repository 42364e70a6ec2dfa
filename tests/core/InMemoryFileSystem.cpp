// SPDX-License-Identifier: MIT
#include "InMemoryFileSystem.h"

#include <algorithm>

#include "CopyStrategy.h"
#include "Text.h"
#include "WindowsNames.h"

namespace parvane {

namespace {

// Hands out the names gathered when the folder was opened, so entries added or removed later never
// show up in it. The failure planned for the listing is held back until the names run out.
class SnapshotListing final : public FolderListing {
public:
    SnapshotListing(std::vector<std::string> names, std::string failure)
        : m_names(std::move(names)), m_failureAtEnd(std::move(failure)) {}

    // Each call returns the next stored name. Once they are used up, it returns nullopt and only
    // then exposes the planned failure. Example: names {".", "..", "a"} with failure "x" give
    // three names, then nullopt, and from then on failure() is "x". The views point into m_names,
    // so they stay valid only while the listing lives.
    std::optional<std::string_view> nextName() override {
        if (m_next < m_names.size()) {
            return m_names[m_next++];
        }
        // Until the end is reached failure() is empty, so a caller that asks mid-listing sees no
        // failure.
        m_failure = m_failureAtEnd;
        return std::nullopt;
    }
    const std::string& failure() const override { return m_failure; }

private:
    std::vector<std::string> m_names;
    std::size_t m_next = 0;
    std::string m_failureAtEnd;
    std::string m_failure;
};

}  // namespace

// Keys the node by stored(), so aliases and case folding pick the entry already there. A new path
// goes to the end of the creation order. Replacing a path keeps its place in that order but gives
// the node a fresh id, so the replacement reads as a different file.
void InMemoryFileSystem::add(const std::string& path, Node node) {
    const std::string at = stored(path);
    if (!m_nodes.contains(at)) {
        m_creationOrder.push_back(at);
    }
    // Ids only grow, one per add, and no two nodes made through add share one.
    node.id = m_nextId++;
    m_nodes[at] = std::move(node);
}

// Drops the entry and its place in the creation order. A path that is not there leaves both
// unchanged.
void InMemoryFileSystem::remove(const std::string& path) {
    const std::string at = stored(path);
    m_nodes.erase(at);
    std::erase(m_creationOrder, at);
}

void InMemoryFileSystem::removeEntry(const std::string& path) {
    remove(path);
}

void InMemoryFileSystem::addFolder(const std::string& path) {
    add(path, {.kind = Kind::Folder});
}

void InMemoryFileSystem::addFile(const std::string& path, const std::string& bytes) {
    add(path, {.kind = Kind::File, .bytes = bytes});
}

// The file is not durable, so cutPower empties it unless a flush marks it durable first.
void InMemoryFileSystem::addUnflushedFile(const std::string& path, const std::string& bytes) {
    add(path, {.kind = Kind::File, .bytes = bytes, .durable = false});
}

// Changes the file a path leads to, following links, and throws logic_error when that is missing
// or not a file.
void InMemoryFileSystem::changeFile(const std::string& path, const std::string& bytes) {
    Node* node = find(resolved(path));
    if (node == nullptr || node->kind != Kind::File) {
        throw std::logic_error("no file to change at " + path);
    }
    node->bytes = bytes;
    // The change count stands for the file's times in versionOfNode. In a coarse-time folder it
    // stays put, so rewriting "ab" as "cd" there leaves the version unchanged.
    node->changes += m_coarseFolders.contains(parentOf(resolved(path))) ? 0 : 1;
}

void InMemoryFileSystem::addPipe(const std::string& path) {
    add(path, {.kind = Kind::Pipe});
}

// The link keeps its target path in bytes, and resolved() follows it from there.
void InMemoryFileSystem::addLink(const std::string& path, const std::string& targetPath) {
    add(path, {.kind = Kind::Link, .bytes = targetPath});
}

// Creates no node: linked() rewrites any path at or under the alias to the same path under the
// target folder.
void InMemoryFileSystem::linkFolder(const std::string& aliasPath, const std::string& targetFolder) {
    m_folderLinks[aliasPath] = targetFolder;
}

// admitsIt is only what foldsCase() reports. Lookups in the folder fold case whenever an entry
// exists here, and wider adds letter pairs that foldedIn treats as one.
void InMemoryFileSystem::setFoldsCase(const std::string& folder, bool admitsIt,
                                      WiderFolding wider) {
    m_foldingFolders[folder] = {.admitsIt = admitsIt, .wider = std::move(wider)};
}

void InMemoryFileSystem::setCoarseTimes(const std::string& folder) {
    m_coarseFolders.insert(folder);
}

// Does nothing when the path leads nowhere.
void InMemoryFileSystem::setReadOnly(const std::string& path) {
    if (Node* node = find(resolved(path))) {
        node->readOnly = true;
    }
}

// Follows links, and gives nullopt for a missing entry, a folder, a pipe or a dangling link.
std::optional<std::string> InMemoryFileSystem::file(const std::string& path) const {
    const Node* node = find(resolved(path));
    if (node == nullptr || node->kind != Kind::File) {
        return std::nullopt;
    }
    return node->bytes;
}

// Lists items in the order they were trashed, with repeats kept, as path and bytes.
std::vector<std::pair<std::string, std::string>> InMemoryFileSystem::trashed() const {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& [path, node] : m_trash) {
        files.emplace_back(path, node.bytes);
    }
    return files;
}

// Keeps creation order and includes files in nested folders, since only the prefix is checked. A
// link to a file passes file() but fails the kind check on its own entry, so only plain files are
// listed.
std::vector<std::string> InMemoryFileSystem::filesUnder(const std::string& folder) const {
    std::vector<std::string> files;
    for (const auto& path : m_creationOrder) {
        if (file(path) && find(path)->kind == Kind::File &&
            path.starts_with(stored(folder) + m_separator)) {
            files.push_back(path);
        }
    }
    return files;
}

// Unflushed files keep their entries but lose their bytes. Marking them durable makes a second cut
// change nothing.
void InMemoryFileSystem::cutPower() {
    for (auto& [path, node] : m_nodes) {
        if (!node.durable) {
            node.bytes.clear();
            node.durable = true;
        }
    }
}

// Matched against the target path exactly as copyFile receives it, with no link or case lookup.
void InMemoryFileSystem::failCopyTo(const std::string& targetPath, const std::string& reason) {
    m_copyFailures[targetPath] = reason;
}

// Matched against the exact path given to deleteOriginal, before any hook or lookup.
void InMemoryFileSystem::failDeleteOf(const std::string& path, const std::string& reason) {
    m_deleteFailures[path] = reason;
}

// Makes the copy's open step throw runtime_error instead of reporting a failure.
void InMemoryFileSystem::throwOnCopyOf(const std::string& sourcePath) {
    m_throwingSources.push_back(sourcePath);
}

// A later call replaces the earlier plan. The count includes "." and "..", so 1 leaves only "."
// before the failure.
void InMemoryFileSystem::failListingAfter(std::size_t names, const std::string& reason) {
    m_listingFailure.emplace(names, reason);
}

// Only planned faults and the hook are dropped. Links, folding, coarse folders and read-only marks
// stay.
void InMemoryFileSystem::clearFaults() {
    m_copyFailures.clear();
    m_deleteFailures.clear();
    m_throwingSources.clear();
    m_listingFailure.reset();
    m_faultHook = nullptr;
}

// Each matching alias rewrites the original path, not an earlier rewrite, so rewrites do not
// chain, and the last match in iteration wins. Example: alias "C:\a" to "D:\b" turns "C:\a\x" into
// "D:\b\x". The starts_with with a separator keeps "C:\ab" from matching.
std::string InMemoryFileSystem::linked(const std::string& path) const {
    std::string at = path;
    for (const auto& [alias, target] : m_folderLinks) {
        if (path == alias) {
            at = target;
        } else if (path.starts_with(alias + m_separator)) {
            at = target + path.substr(alias.size());
        }
    }
    return at;
}

// Folds case, then replaces every folded wider letter with its folded partner. Both spellings then
// give the same key.
std::string InMemoryFileSystem::foldedIn(const FoldingFolder& folder, const std::string& path) {
    std::string folded = FoldCase(path);
    for (const auto& [letter, sameLetter] : folder.wider) {
        folded = ReplaceAll(folded, FoldCase(sameLetter), FoldCase(letter));
    }
    return folded;
}

// Gives the key a path is kept under: first the aliases are applied, then, in a case-folding
// folder, an existing sibling whose folded name matches is used.
std::string InMemoryFileSystem::stored(const std::string& path) const {
    const std::string at = linked(path);
    // In a folder that folds case, a name finds the entry whose name differs only in case.
    const auto folding = m_foldingFolders.find(parentOf(at));
    // An exact entry wins outright. Otherwise the first sibling in map order with the same folded
    // key is taken, and with none the rewritten path itself.
    if (folding != m_foldingFolders.end() && !m_nodes.contains(at)) {
        const std::string key = foldedIn(folding->second, at);
        for (const auto& [candidate, node] : m_nodes) {
            if (parentOf(candidate) == parentOf(at) &&
                foldedIn(folding->second, candidate) == key) {
                return candidate;
            }
        }
    }
    return at;
}

// Follows link nodes from the stored entry. Each target passes through stored() again, so targets
// get alias and case lookup too.
std::string InMemoryFileSystem::resolved(const std::string& path) const {
    std::string at = stored(path);
    // A few steps are enough for any chain a test makes, and end a loop of links.
    for (int step = 0; step < 8; ++step) {
        const auto node = m_nodes.find(at);
        if (node == m_nodes.end() || node->second.kind != Kind::Link) {
            return at;
        }
        at = stored(node->second.bytes);
    }
    return at;
}

// Looks up the entry itself without following links. Callers pass resolved() when they want what a
// link leads to.
InMemoryFileSystem::Node* InMemoryFileSystem::find(const std::string& path) {
    const auto found = m_nodes.find(stored(path));
    return found == m_nodes.end() ? nullptr : &found->second;
}

const InMemoryFileSystem::Node* InMemoryFileSystem::find(const std::string& path) const {
    const auto found = m_nodes.find(stored(path));
    return found == m_nodes.end() ? nullptr : &found->second;
}

// Example: "C:\a\b" gives "C:\a". A path with no separator gives an empty string.
std::string InMemoryFileSystem::parentOf(const std::string& path) const {
    const auto separator = path.rfind(m_separator);
    return separator == std::string::npos ? std::string() : path.substr(0, separator);
}

// A trailing separator is dropped, and links and aliases are followed before the kind is checked.
bool InMemoryFileSystem::isFolder(const std::string& path) const {
    const std::string bare = path.ends_with(m_separator) ? path.substr(0, path.size() - 1) : path;
    const Node* node = find(resolved(bare));
    return node != nullptr && node->kind == Kind::Folder;
}

// Windows name handling applies only when the separator is a backslash; otherwise names pass
// unchanged.
std::string_view InMemoryFileSystem::nameInPaths(std::string_view listedName) const {
    return m_separator == '\\' ? WindowsNameInPaths(listedName) : listedName;
}

std::optional<UnusableName> InMemoryFileSystem::unusableName(std::string_view listedName) const {
    return m_separator == '\\' ? WindowsUnusableName(listedName) : std::nullopt;
}

// Only a path ending in the separator that leads to a folder opens. Anything else gives nullptr.
std::unique_ptr<FolderListing> InMemoryFileSystem::openFolder(const std::string& folderPath) {
    if (!folderPath.ends_with(m_separator) || !isFolder(folderPath)) {
        return nullptr;
    }
    // Resolving means a listing through an alias or link shows the target folder's children.
    const std::string folder = resolved(folderPath.substr(0, folderPath.size() - 1));
    // Like Windows, the listing begins with the folder itself and its parent.
    std::vector<std::string> names{".", ".."};
    // Only direct children, in creation order. Entries placed in m_nodes without add, such as a
    // set-aside file, are not listed.
    for (const auto& path : m_creationOrder) {
        if (m_nodes.contains(path) && parentOf(path) == folder) {
            // Cuts the folder and one separator, leaving the bare name.
            names.push_back(path.substr(folder.size() + 1));
        }
    }
    std::string failure;
    // The failure applies only when the listing holds more names than the limit. Example: limit 3
    // with five names gives ".", "..", the first child, then the failure.
    if (m_listingFailure && names.size() > m_listingFailure->first) {
        names.resize(m_listingFailure->first);
        failure = m_listingFailure->second;
    }
    return std::make_unique<SnapshotListing>(std::move(names), std::move(failure));
}

// The volume is always 1. Both times are the change count, and the size is the byte count.
FileVersion InMemoryFileSystem::versionOfNode(const Node& node) const {
    return {.id = {.volume = 1, .file = node.id},
            .size = node.bytes.size(),
            .modified = node.changes,
            .changed = node.changes};
}

// Spelling the node's own entry, or one differing only in plain case, gives the node's version. A
// spelling that reaches it only through a folder's wider folding gets its own id, so the two
// spellings read as different files.
FileVersion InMemoryFileSystem::versionThrough(const std::string& path, const Node& node) const {
    FileVersion version = versionOfNode(node);
    const std::string spelled = linked(path);
    if (m_nodes.contains(spelled) || FoldCase(spelled) == FoldCase(stored(path))) {
        return version;
    }
    // The top bit keeps these ids apart from node ids, which count up from m_nextId. The first new
    // spelling gets 2^63, the next 2^63 + 1, and repeating a spelling finds its earlier id.
    constexpr std::uint64_t kFirstSpellingId = std::uint64_t{1} << 63;
    const auto spelling =
        m_spellingIds
            .try_emplace({node.id, FoldCase(spelled)}, kFirstSpellingId + m_spellingIds.size())
            .first;
    version.id.file = spelling->second;
    return version;
}

std::string InMemoryFileSystem::bareFolder(const std::string& folderPath) const {
    return folderPath.ends_with(m_separator) ? folderPath.substr(0, folderPath.size() - 1)
                                             : folderPath;
}

// Releases its folder when the run ends.
class InMemoryLock final : public FolderLock {
public:
    // Keeps a reference to the file system's set, so the file system must outlive the lock.
    InMemoryLock(std::set<std::string>& locked, std::string folder)
        : m_locked(locked), m_folder(std::move(folder)) {}
    // Erasing the folder lets the next lockFolder on it succeed.
    ~InMemoryLock() override { m_locked.erase(m_folder); }
    InMemoryLock(const InMemoryLock&) = delete;
    InMemoryLock& operator=(const InMemoryLock&) = delete;

private:
    std::set<std::string>& m_locked;
    std::string m_folder;
};

// Locks the resolved folder, so an alias or a differently cased spelling of a held folder also
// reports busy.
LockResult InMemoryFileSystem::lockFolder(const std::string& folderPath) {
    const std::string folder = resolved(bareFolder(folderPath));
    if (!m_lockedFolders.insert(folder).second) {
        return {.lock = nullptr, .busy = true, .failure = "busy"};
    }
    return {.lock = std::make_unique<InMemoryLock>(m_lockedFolders, folder)};
}

// The target is found through links, but the version is worked out from the path as spelled.
std::optional<FileVersion> InMemoryFileSystem::versionOf(const std::string& path) const {
    const Node* node = find(resolved(path));
    if (node == nullptr) {
        return std::nullopt;
    }
    return versionThrough(path, *node);
}

// The steps of a copy here; the order is CopyThrough's, as on the machine's file systems.
struct InMemoryCopySteps {
    using Original = InMemoryFileSystem::CopySource;

    InMemoryFileSystem& fs;

    // A throwing source is matched on the raw path before any lookup. Links are followed, and a
    // missing source, a folder or a pipe fails.
    std::optional<Original> open(const std::string& sourcePath, Outcome& failure) {
        if (std::ranges::find(fs.m_throwingSources, sourcePath) != fs.m_throwingSources.end()) {
            throw std::runtime_error("out of memory while copying " + sourcePath);
        }
        const std::string at = fs.resolved(sourcePath);
        const InMemoryFileSystem::Node* source = fs.find(at);
        if (source == nullptr) {
            failure = Outcome::Failure("The system cannot find the file specified.");
        } else if (source->kind == InMemoryFileSystem::Kind::Folder) {
            failure = Outcome::Failure(std::string(kIsAFolder));
        } else if (source->kind == InMemoryFileSystem::Kind::Pipe) {
            failure = Outcome::Failure(std::string(kNotARegularFile));
        } else {
            // The bytes are taken at open, so changing the source afterwards does not change what
            // is written.
            return Original{source->bytes, at, fs.versionThrough(sourcePath, *source)};
        }
        return std::nullopt;
    }

    // Fails when the target's parent is not a folder. Anything already at the target, a dangling
    // link too since find does not follow links, is reported as existing and nothing is written.
    Created createNew(Original& original, const std::string& targetPath) {
        const std::string at = fs.stored(targetPath);
        if (!fs.isFolder(fs.parentOf(at))) {
            return {.outcome = Outcome::Failure("The system cannot find the path specified.")};
        }
        if (fs.find(at) != nullptr) {
            return {.outcome = Outcome::Success(), .targetExists = true};
        }
        if (auto failure = hook(InMemoryFileSystem::Step::Write, targetPath)) {
            return {.outcome = Outcome::Failure(std::move(*failure))};
        }
        return {.outcome = Outcome::Success(), .copy = write(original, targetPath, at)};
    }

    // Missing entries fail. Otherwise version, kind and read-only come from what a link leads to,
    // or from the link itself when it dangles, which then counts as a file.
    std::optional<ExistingFile> existingAt(const std::string& targetPath, Outcome& failure) {
        const std::string at = fs.stored(targetPath);
        const InMemoryFileSystem::Node* target = fs.find(at);
        if (target == nullptr) {
            failure = Outcome::Failure("The system cannot find the file specified.");
            return std::nullopt;
        }
        const InMemoryFileSystem::Node* leadsTo = fs.find(fs.resolved(at));
        const InMemoryFileSystem::Node& file = leadsTo ? *leadsTo : *target;
        return ExistingFile{.version = fs.versionThrough(targetPath, file),
                            .isFile = file.kind == InMemoryFileSystem::Kind::File ||
                                      file.kind == InMemoryFileSystem::Kind::Link,
                            .readOnly = file.readOnly};
    }

    // Looks at the entry itself, so a link, or a copy whose write-back failed, never matches.
    bool holdsSameBytes(Original& original, const ExistingFile& /*existing*/,
                        const std::string& targetPath) const {
        // A link at the target is never kept, nor a copy whose bytes the disk refused.
        const InMemoryFileSystem::Node* target = fs.find(fs.stored(targetPath));
        return target != nullptr && target->kind == InMemoryFileSystem::Kind::File &&
               !target->lostAtWriteBack && target->bytes == original.bytes;
    }

    // The temporary copy lives only in m_temporaryCopies, never in m_nodes, so listings and file()
    // do not see it. A second copy to the same target replaces the first.
    Beside writeBeside(const Original& original, const std::string& targetPath) {
        if (auto failure = hook(InMemoryFileSystem::Step::Write, targetPath)) {
            return {.outcome = Outcome::Failure(std::move(*failure))};
        }
        std::string temporaryPath = targetPath + ".parvane.tmp";
        fs.m_temporaryCopies.insert_or_assign(temporaryPath, original);
        return {.outcome = Outcome::Success(), .temporaryPath = std::move(temporaryPath)};
    }

    // The Trash hook is asked first, then folders without trash refuse. The entry's node, a link
    // itself if it is one, goes to the trash list and leaves the tree.
    Outcome moveToTrash(const std::string& targetPath) {
        if (auto failure = hook(InMemoryFileSystem::Step::Trash, targetPath)) {
            return Outcome::Failure(std::move(*failure));
        }
        const std::string at = fs.stored(targetPath);
        if (fs.m_foldersWithoutTrash.contains(fs.parentOf(at))) {
            return Outcome::Failure("no trash on this file system can take it");
        }
        fs.m_trash.emplace_back(at, *fs.find(at));
        fs.remove(at);
        return Outcome::Success();
    }

    // The copy takes the target only when nothing stands there at rename time.
    Replaced placeCopy(const std::string& temporaryPath, const std::string& targetPath) {
        return place(temporaryPath, targetPath,
                     [](const InMemoryFileSystem::Node* standing) { return standing == nullptr; });
    }

    // Besides an empty target, it allows only the same empty file existingAt reported: same id,
    // still a file, still without bytes.
    Replaced replaceEmpty(const std::string& temporaryPath, const std::string& targetPath,
                          const ExistingFile& existing) {
        // Like an exchange, the copy takes the place of a link at the target, not of what it
        // leads to.
        return place(temporaryPath, targetPath, [&](const InMemoryFileSystem::Node* standing) {
            if (standing == nullptr) {
                return true;
            }
            const InMemoryFileSystem::Node* leadsTo = fs.find(fs.resolved(fs.stored(targetPath)));
            const InMemoryFileSystem::Node& file = leadsTo ? *leadsTo : *standing;
            return fs.versionThrough(targetPath, file).id == existing.version.id &&
                   file.kind == InMemoryFileSystem::Kind::File && file.bytes.empty();
        });
    }

    void discard(const std::string& temporaryPath) { fs.m_temporaryCopies.erase(temporaryPath); }

private:
    // Gives nullopt when no hook is set. Otherwise the hook's string fails the step.
    std::optional<std::string> hook(InMemoryFileSystem::Step step, const std::string& path) {
        return fs.m_faultHook ? fs.m_faultHook(step, path) : std::nullopt;
    }

    // Puts the temporary copy at the target where `mayTakePlace` allows what stands there then.
    template <typename Allows>
    Replaced place(const std::string& temporaryPath, const std::string& targetPath,
                   Allows mayTakePlace) {
        // temporaryPath must be one writeBeside stored and not yet placed or discarded. It is
        // removed before the hook, so a failed or refused rename leaves no temporary copy behind.
        const auto temporary = fs.m_temporaryCopies.find(temporaryPath);
        const Original original = temporary->second;
        fs.m_temporaryCopies.erase(temporary);
        if (auto failure = hook(InMemoryFileSystem::Step::Rename, targetPath)) {
            return {.kind = Replaced::Kind::Failed,
                    .outcome = Outcome::Failure(std::move(*failure))};
        }
        const std::string at = fs.stored(targetPath);
        // The check sees the entry itself, not what a link there leads to.
        if (!mayTakePlace(fs.find(at))) {
            return {.kind = Replaced::Kind::TargetTaken};
        }
        return {.kind = Replaced::Kind::Placed, .copy = write(original, targetPath, at)};
    }

    // Adds the copy as unflushed. A WriteBack fault marks it lost and counts an error with its
    // reason, which a flush prepared before this write then reports.
    FileVersion write(const Original& original, const std::string& targetPath,
                      const std::string& at) {
        fs.add(at,
               {.kind = InMemoryFileSystem::Kind::File, .bytes = original.bytes, .durable = false});
        if (auto failure = hook(InMemoryFileSystem::Step::WriteBack, targetPath)) {
            fs.find(at)->lostAtWriteBack = true;
            ++fs.m_writeBackErrors;
            fs.m_writeBackReason = std::move(*failure);
        }
        // Records which entry holds the copy of this resolved source, so deleting the original can
        // tell whether the copy was made durable first.
        fs.m_copyOf[original.storedPath] = at;
        ++fs.m_copiesMade;
        return fs.versionThrough(targetPath, *fs.find(at));
    }
};

// A planned failure for this exact target path stops the copy before any step.
CopyResult InMemoryFileSystem::copyFile(const std::string& sourcePath,
                                        const std::string& targetPath,
                                        const ReplaceCheck& mayReplace) {
    if (const auto failure = m_copyFailures.find(targetPath); failure != m_copyFailures.end()) {
        return {.kind = CopyResult::Kind::Failed, .reason = failure->second};
    }
    InMemoryCopySteps steps{*this};
    CopyResult result = CopyThrough(steps, sourcePath, targetPath, mayReplace);
    // A target that already held the bytes also counts as a copy made.
    m_copiesMade += result.kind == CopyResult::Kind::AlreadyThere ? 1 : 0;
    return result;
}

// One file system holds every folder: a write-back error after the flush was prepared fails the
// flush of every copy, whichever folder it is in.
class InMemoryFlush final : public CopyFlush {
public:
    // Errors counted before this point are left out, so only write-backs after preparing fail this
    // flush.
    InMemoryFlush(InMemoryFileSystem& fs, std::vector<std::string> folderPaths)
        : m_fs(fs), m_folders(std::move(folderPaths)), m_errorsBefore(fs.m_writeBackErrors) {}

    // Asks the Flush hook once, naming the first folder, then falls back to any later write-back
    // error. Lost copies always lose their bytes, and the rest become durable only when nothing
    // failed. Every copy, a missing one included, gets the same outcome.
    std::vector<Outcome> makeDurable(const std::vector<CopyInFolder>& copies) override {
        std::optional<std::string> failure;
        if (m_fs.m_faultHook) {
            failure = m_fs.m_faultHook(InMemoryFileSystem::Step::Flush, m_folders.front());
        }
        if (!failure && m_fs.m_writeBackErrors > m_errorsBefore) {
            failure = m_fs.m_writeBackReason;
        }
        for (const auto& [path, folder, version] : copies) {
            // The folder index must name a prepared folder and the path must start with it, or
            // logic_error is thrown. Only the text prefix is checked.
            if (folder >= m_folders.size() || !path.starts_with(m_folders[folder])) {
                throw std::logic_error("a copy outside its folder: " + std::string(path));
            }
            InMemoryFileSystem::Node* node = m_fs.find(std::string(path));
            if (node == nullptr) {
                continue;
            }
            if (node->lostAtWriteBack) {
                node->bytes.clear();
            } else if (!failure) {
                node->durable = true;
            }
        }
        return std::vector(copies.size(),
                           failure ? Outcome::Failure(*failure) : Outcome::Success());
    }

private:
    InMemoryFileSystem& m_fs;
    std::vector<std::string> m_folders;
    int m_errorsBefore;
};

std::unique_ptr<CopyFlush> InMemoryFileSystem::prepareFlush(
    const std::vector<std::string>& folderPaths) {
    return std::make_unique<InMemoryFlush>(*this, folderPaths);
}

// Reports admitsIt only, so a folder can fold case on lookup yet answer false here.
bool InMemoryFileSystem::foldsCase(const std::string& folderPath) {
    const auto folder = m_foldingFolders.find(resolved(bareFolder(folderPath)));
    return folder != m_foldingFolders.end() && folder->second.admitsIt;
}

// The steps of deleting an original here; the order is DeleteThrough's, as on the machine's file
// systems.
struct InMemoryDeleteSteps {
    // path is as the caller gave it. storedPath is first the file it leads to and, after setAside,
    // the entry that was moved.
    struct Original {
        std::string path;
        std::string storedPath;
        FileVersion version;
        // Where the file stands while it is set aside.
        std::string asidePath = {};
    };

    InMemoryFileSystem& fs;

    // Checks run in this order: planned failure by exact path, the Delete hook, then the lookup. A
    // missing file is Gone, and any non-file is refused.
    std::optional<Original> openOriginal(const std::string& path, Outcome& failure) {
        if (const auto planned = fs.m_deleteFailures.find(path);
            planned != fs.m_deleteFailures.end()) {
            failure = Outcome::Failure(planned->second);
            return std::nullopt;
        }
        if (fs.m_faultHook) {
            if (auto hooked = fs.m_faultHook(InMemoryFileSystem::Step::Delete, path)) {
                failure = Outcome::Failure(std::move(*hooked));
                return std::nullopt;
            }
        }
        const std::string leadsTo = fs.resolved(path);
        const InMemoryFileSystem::Node* node = fs.find(leadsTo);
        if (node == nullptr) {
            failure = Outcome::Gone();
            return std::nullopt;
        }
        if (node->kind != InMemoryFileSystem::Kind::File) {
            failure = Outcome::Failure("Access is denied.");
            return std::nullopt;
        }
        return Original{path, leadsTo, fs.versionThrough(path, *node)};
    }

    // Moves the entry now at the path, a link itself if it is one, to a fixed ".aside" name in its
    // folder. The version is refreshed from what it leads to. The aside entry bypasses add, so it
    // keeps its id and stays out of listings.
    bool setAside(Original& original, Outcome& failure) {
        if (fs.m_faultHook) {
            if (auto hooked = fs.m_faultHook(InMemoryFileSystem::Step::SetAside, original.path)) {
                failure = Outcome::Failure(std::move(*hooked));
                return false;
            }
        }
        // Whatever stands at the path now is what moves, a link itself, as a rename moves it.
        const std::string entry = fs.stored(original.path);
        const InMemoryFileSystem::Node* node = fs.find(entry);
        const InMemoryFileSystem::Node* leadsTo = fs.find(fs.resolved(original.path));
        if (node == nullptr || leadsTo == nullptr) {
            failure = Outcome::Gone();
            return false;
        }
        original.version = fs.versionThrough(original.path, *leadsTo);
        original.storedPath = entry;
        // Example: "C:\a\f" is set aside as "C:\a\.aside".
        original.asidePath = fs.parentOf(entry) + fs.m_separator + ".aside";
        fs.m_nodes[original.asidePath] = *node;
        fs.remove(entry);
        return true;
    }

    // Judged by the folder of the entry that was moved.
    bool hasCoarseTimes(const Original& original) const {
        return fs.m_coarseFolders.contains(fs.parentOf(original.storedPath));
    }

    // Compares through file(), so two paths that are both missing or non-files count as equal.
    bool holdsBytesOf(const Original& original, const std::string& copyPath) const {
        return fs.file(copyPath) == fs.file(original.asidePath);
    }

    // If something new took the entry meanwhile, the set-aside node goes to the trash rather than
    // over it. Otherwise it returns with its old id, but at the end of the creation order.
    Outcome putBack(const Original& original) {
        InMemoryFileSystem::Node node = fs.m_nodes.at(original.asidePath);
        fs.m_nodes.erase(original.asidePath);
        if (fs.find(original.storedPath) != nullptr) {
            fs.m_trash.emplace_back(original.storedPath, std::move(node));
        } else {
            fs.m_nodes[original.storedPath] = std::move(node);
            fs.m_creationOrder.push_back(original.storedPath);
        }
        return Outcome::Success();
    }

    // When a copy was recorded for this original and is gone or not durable, the delete counts as
    // made before the copy was safe. The set-aside entry is then dropped.
    Outcome remove(const Original& original) {
        if (const auto copy = fs.m_copyOf.find(original.storedPath); copy != fs.m_copyOf.end()) {
            const InMemoryFileSystem::Node* copied = fs.find(copy->second);
            if (copied == nullptr || !copied->durable) {
                ++fs.m_deletesBeforeDurable;
            }
        }
        fs.m_nodes.erase(original.asidePath);
        ++fs.m_deletesMade;
        return Outcome::Success();
    }
};

Outcome InMemoryFileSystem::deleteOriginal(const std::string& path, const FileVersion& expected,
                                           const std::string& copyPath) {
    InMemoryDeleteSteps steps{*this};
    return DeleteThrough(steps, path, expected, copyPath);
}

// A file system that folds case as a whole compares paths in upper case.
std::string InMemoryFileSystem::pathKey(const std::string& path) const {
    return m_foldsCase ? UpperCase(path) : path;
}

// In a folder with a folding setting, reached through aliases, the key also merges that folder's
// wider letter pairs.
std::string InMemoryFileSystem::entryKey(const std::string& path) const {
    const auto folding = m_foldingFolders.find(parentOf(linked(path)));
    return folding == m_foldingFolders.end() ? pathKey(path)
                                             : foldedIn(folding->second, pathKey(path));
}

}  // namespace parvane
