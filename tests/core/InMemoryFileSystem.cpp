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
    if (!m_nodes.contains(path)) {
        m_creationOrder.push_back(path);
    }
    m_nodes[path] = std::move(node);
}

void InMemoryFileSystem::remove(const std::string& path) {
    m_nodes.erase(path);
    std::erase(m_creationOrder, path);
}

void InMemoryFileSystem::removeFolder(const std::string& path) {
    remove(path);
}

void InMemoryFileSystem::addFolder(const std::string& path) {
    add(path, {Kind::Folder, {}});
}

void InMemoryFileSystem::addFile(const std::string& path, const std::string& bytes) {
    add(path, {Kind::File, bytes});
}

void InMemoryFileSystem::addPipe(const std::string& path) {
    add(path, {Kind::Pipe, {}});
}

std::optional<std::string> InMemoryFileSystem::file(const std::string& path) const {
    const Node* node = find(path);
    if (node == nullptr || node->kind != Kind::File) {
        return std::nullopt;
    }
    return node->bytes;
}

std::vector<std::string> InMemoryFileSystem::filesUnder(const std::string& folder) const {
    std::vector<std::string> files;
    for (const auto& path : m_creationOrder) {
        if (file(path) && path.starts_with(folder + m_separator)) {
            files.push_back(path);
        }
    }
    return files;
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

const InMemoryFileSystem::Node* InMemoryFileSystem::find(const std::string& path) const {
    const auto found = m_nodes.find(path);
    return found == m_nodes.end() ? nullptr : &found->second;
}

std::string InMemoryFileSystem::parentOf(const std::string& path) const {
    const auto separator = path.rfind(m_separator);
    return separator == std::string::npos ? std::string() : path.substr(0, separator);
}

bool InMemoryFileSystem::isFolder(const std::string& path) const {
    const std::string stored = path.ends_with(m_separator) ? path.substr(0, path.size() - 1) : path;
    const Node* node = find(stored);
    return node != nullptr && node->kind == Kind::Folder;
}

std::unique_ptr<FolderListing> InMemoryFileSystem::openFolder(const std::string& folderPath) {
    if (!folderPath.ends_with(m_separator) || !isFolder(folderPath)) {
        return nullptr;
    }
    const std::string folder = folderPath.substr(0, folderPath.size() - 1);
    // Like Windows, the listing begins with the folder itself and its parent.
    std::vector<std::string> names{".", ".."};
    for (const auto& path : m_creationOrder) {
        if (m_nodes.contains(path) && parentOf(path) == folder) {
            names.push_back(path.substr(folderPath.size()));
        }
    }
    std::string failure;
    if (m_listingFailure && names.size() > m_listingFailure->first) {
        names.resize(m_listingFailure->first);
        failure = m_listingFailure->second;
    }
    return std::make_unique<SnapshotListing>(std::move(names), std::move(failure));
}

Outcome InMemoryFileSystem::copyFile(const std::string& sourcePath, const std::string& targetPath) {
    if (std::ranges::find(m_throwingSources, sourcePath) != m_throwingSources.end()) {
        throw std::runtime_error("out of memory while copying " + sourcePath);
    }
    if (const auto failure = m_copyFailures.find(targetPath); failure != m_copyFailures.end()) {
        return Outcome::Failure(failure->second);
    }
    const Node* source = find(sourcePath);
    if (source == nullptr) {
        return Outcome::Failure("The system cannot find the file specified.");
    }
    if (source->kind == Kind::Folder) {
        return Outcome::Failure("is a folder");
    }
    if (source->kind == Kind::Pipe) {
        return Outcome::Failure("not a regular file");
    }
    if (!isFolder(parentOf(targetPath))) {
        return Outcome::Failure("The system cannot find the path specified.");
    }
    const Node* target = find(targetPath);
    if (target != nullptr && target->kind != Kind::File) {
        return Outcome::Failure("Access is denied.");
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
    addFile(targetPath, bytes);
    ++m_copiesMade;
    return Outcome::Success();
}

Outcome InMemoryFileSystem::deleteFile(const std::string& path) {
    if (const auto failure = m_deleteFailures.find(path); failure != m_deleteFailures.end()) {
        return Outcome::Failure(failure->second);
    }
    if (!file(path)) {
        return Outcome::Failure("The system cannot find the file specified.");
    }
    if (m_faultHook) {
        if (auto failure = m_faultHook(Step::Delete, path)) {
            return Outcome::Failure(std::move(*failure));
        }
    }
    remove(path);
    ++m_deletesMade;
    return Outcome::Success();
}

std::string InMemoryFileSystem::pathKey(const std::string& path) const {
    return m_foldsCase ? UpperCase(path) : path;
}
