// SPDX-License-Identifier: MIT
#include "InMemoryFileSystem.h"

#include <algorithm>

#include "Text.h"

namespace {

class SnapshotListing final : public FolderListing {
public:
    SnapshotListing(std::vector<std::string> names, std::string failure)
        : m_names(std::move(names)), m_failureAtEnd(std::move(failure)) {}

    std::optional<std::string_view> nextName() override {
        if (m_next < m_names.size()) {
            return m_names[m_next++];
        }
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

void InMemoryFileSystem::add(const std::string& path, Node node) {
    const std::string at = stored(path);
    if (!m_nodes.contains(at)) {
        m_creationOrder.push_back(at);
    }
    node.id = m_nextId++;
    m_nodes[at] = std::move(node);
}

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

void InMemoryFileSystem::changeFile(const std::string& path, const std::string& bytes) {
    Node* node = find(resolved(path));
    if (node == nullptr || node->kind != Kind::File) {
        throw std::logic_error("no file to change at " + path);
    }
    node->bytes = bytes;
    ++node->changes;
}

void InMemoryFileSystem::addPipe(const std::string& path) {
    add(path, {.kind = Kind::Pipe});
}

void InMemoryFileSystem::addLink(const std::string& path, const std::string& targetPath) {
    add(path, {.kind = Kind::Link, .bytes = targetPath});
}

void InMemoryFileSystem::linkFolder(const std::string& aliasPath, const std::string& targetFolder) {
    m_folderLinks[aliasPath] = targetFolder;
}

void InMemoryFileSystem::setReadOnly(const std::string& path) {
    if (Node* node = find(resolved(path))) {
        node->readOnly = true;
    }
}

std::optional<std::string> InMemoryFileSystem::file(const std::string& path) const {
    const Node* node = find(resolved(path));
    if (node == nullptr || node->kind != Kind::File) {
        return std::nullopt;
    }
    return node->bytes;
}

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

void InMemoryFileSystem::cutPower() {
    for (auto& [path, node] : m_nodes) {
        if (!node.durable) {
            node.bytes.clear();
            node.durable = true;
        }
    }
}

void InMemoryFileSystem::failCopyTo(const std::string& targetPath, const std::string& reason) {
    m_copyFailures[targetPath] = reason;
}

void InMemoryFileSystem::failDeleteOf(const std::string& path, const std::string& reason) {
    m_deleteFailures[path] = reason;
}

void InMemoryFileSystem::throwOnCopyOf(const std::string& sourcePath) {
    m_throwingSources.push_back(sourcePath);
}

void InMemoryFileSystem::failListingAfter(std::size_t names, const std::string& reason) {
    m_listingFailure.emplace(names, reason);
}

void InMemoryFileSystem::clearFaults() {
    m_copyFailures.clear();
    m_deleteFailures.clear();
    m_throwingSources.clear();
    m_listingFailure.reset();
    m_faultHook = nullptr;
}

std::string InMemoryFileSystem::stored(const std::string& path) const {
    for (const auto& [alias, target] : m_folderLinks) {
        if (path == alias) {
            return target;
        }
        if (path.starts_with(alias + m_separator)) {
            return target + path.substr(alias.size());
        }
    }
    return path;
}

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

InMemoryFileSystem::Node* InMemoryFileSystem::find(const std::string& path) {
    const auto found = m_nodes.find(stored(path));
    return found == m_nodes.end() ? nullptr : &found->second;
}

const InMemoryFileSystem::Node* InMemoryFileSystem::find(const std::string& path) const {
    const auto found = m_nodes.find(stored(path));
    return found == m_nodes.end() ? nullptr : &found->second;
}

std::string InMemoryFileSystem::parentOf(const std::string& path) const {
    const auto separator = path.rfind(m_separator);
    return separator == std::string::npos ? std::string() : path.substr(0, separator);
}

bool InMemoryFileSystem::isFolder(const std::string& path) const {
    const std::string bare = path.ends_with(m_separator) ? path.substr(0, path.size() - 1) : path;
    const Node* node = find(resolved(bare));
    return node != nullptr && node->kind == Kind::Folder;
}

std::unique_ptr<FolderListing> InMemoryFileSystem::openFolder(const std::string& folderPath) {
    if (!folderPath.ends_with(m_separator) || !isFolder(folderPath)) {
        return nullptr;
    }
    const std::string folder = resolved(folderPath.substr(0, folderPath.size() - 1));
    // Like Windows, the listing begins with the folder itself and its parent.
    std::vector<std::string> names{".", ".."};
    for (const auto& path : m_creationOrder) {
        if (m_nodes.contains(path) && parentOf(path) == folder) {
            names.push_back(path.substr(folder.size() + 1));
        }
    }
    std::string failure;
    if (m_listingFailure && names.size() > m_listingFailure->first) {
        names.resize(m_listingFailure->first);
        failure = m_listingFailure->second;
    }
    return std::make_unique<SnapshotListing>(std::move(names), std::move(failure));
}

std::optional<FileId> InMemoryFileSystem::fileIdOf(const std::string& path) const {
    const Node* node = find(resolved(path));
    if (node == nullptr) {
        return std::nullopt;
    }
    return FileId{.volume = 1, .file = node->id};
}

Outcome InMemoryFileSystem::copyFile(const std::string& sourcePath, const std::string& targetPath,
                                     const ReplaceCheck& mayReplace, FileVersion& copied) {
    if (std::ranges::find(m_throwingSources, sourcePath) != m_throwingSources.end()) {
        throw std::runtime_error("out of memory while copying " + sourcePath);
    }
    if (const auto failure = m_copyFailures.find(targetPath); failure != m_copyFailures.end()) {
        return Outcome::Failure(failure->second);
    }
    const std::string sourceAt = resolved(sourcePath);
    const Node* source = find(sourceAt);
    if (source == nullptr) {
        return Outcome::Failure("The system cannot find the file specified.");
    }
    if (source->kind == Kind::Folder) {
        return Outcome::Failure("is a folder");
    }
    if (source->kind == Kind::Pipe) {
        return Outcome::Failure("not a regular file");
    }
    copied = {.id = {.volume = 1, .file = source->id},
              .size = source->bytes.size(),
              .modified = source->changes,
              .changed = source->changes};
    const std::string targetAt = stored(targetPath);
    if (!isFolder(parentOf(targetAt))) {
        return Outcome::Failure("The system cannot find the path specified.");
    }
    const Node* target = find(targetAt);
    if (target != nullptr) {
        const Node* leadsTo = find(resolved(targetAt));
        if (target->kind == Kind::Folder || (leadsTo && leadsTo->kind == Kind::Folder)) {
            return Outcome::Failure("Access is denied.");
        }
        const ExistingFile existing{.id = {.volume = 1, .file = (leadsTo ? leadsTo : target)->id},
                                    .readOnly = leadsTo && leadsTo->readOnly};
        if (auto refusal = mayReplace(existing)) {
            return Outcome::Failure(std::move(*refusal));
        }
    }
    const std::string bytes = source->bytes;
    if (m_faultHook) {
        if (auto failure = m_faultHook(Step::Write, targetPath)) {
            return Outcome::Failure(std::move(*failure));
        }
        if (target != nullptr) {
            if (auto failure = m_faultHook(Step::Rename, targetPath)) {
                return Outcome::Failure(std::move(*failure));
            }
        }
    }
    // Like a rename over it, the copy replaces a link at the target, not what it leads to.
    add(targetAt, {.kind = Kind::File, .bytes = bytes, .durable = false});
    m_copyOf[sourceAt] = targetAt;
    ++m_copiesMade;
    return Outcome::Success();
}

Outcome InMemoryFileSystem::makeCopiesDurable(const std::string& folderPath,
                                              const std::vector<std::string_view>& copyPaths) {
    if (m_faultHook) {
        if (auto failure = m_faultHook(Step::Flush, folderPath)) {
            return Outcome::Failure(std::move(*failure));
        }
    }
    for (const std::string_view path : copyPaths) {
        if (!path.starts_with(folderPath)) {
            throw std::logic_error("a copy outside the folder flushed: " + std::string(path));
        }
        if (Node* node = find(std::string(path))) {
            node->durable = true;
        }
    }
    return Outcome::Success();
}

Outcome InMemoryFileSystem::deleteFile(const std::string& path, const FileVersion& expected) {
    if (const auto failure = m_deleteFailures.find(path); failure != m_deleteFailures.end()) {
        return Outcome::Failure(failure->second);
    }
    if (m_faultHook) {
        if (auto failure = m_faultHook(Step::Delete, path)) {
            return Outcome::Failure(std::move(*failure));
        }
    }
    const std::string leadsTo = resolved(path);
    const Node* node = find(leadsTo);
    if (node == nullptr || node->kind != Kind::File) {
        return Outcome::Failure("The system cannot find the file specified.");
    }
    const FileVersion now{.id = {.volume = 1, .file = node->id},
                          .size = node->bytes.size(),
                          .modified = node->changes,
                          .changed = node->changes};
    if (now != expected) {
        return Outcome::ChangedSinceCopied();
    }
    if (const auto copy = m_copyOf.find(leadsTo); copy != m_copyOf.end()) {
        const Node* copied = find(copy->second);
        if (copied == nullptr || !copied->durable) {
            ++m_deletesBeforeDurable;
        }
    }
    remove(path);
    ++m_deletesMade;
    return Outcome::Success();
}

std::string InMemoryFileSystem::pathKey(const std::string& path) const {
    return m_foldsCase ? UpperCase(path) : path;
}
