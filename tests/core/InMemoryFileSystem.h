#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "FileSystem.h"

// A file system in memory with Windows-style paths (no trailing separator on stored folders),
// listing entries in the order they were made, with faults that tests can set up.
class InMemoryFileSystem final : public FileSystem {
public:
    explicit InMemoryFileSystem(char separator = '\\', bool foldsCase = false)
        : m_separator(separator), m_foldsCase(foldsCase) {}

    void addFolder(const std::string& path);
    void addFile(const std::string& path, const std::string& bytes);
    void addPipe(const std::string& path);
    /// Removes an empty folder.
    void removeFolder(const std::string& path);
    /// The bytes of the file at the path, or nothing when no file stands there.
    std::optional<std::string> file(const std::string& path) const;
    /// Every regular file under a folder, in the order they were made.
    std::vector<std::string> filesUnder(const std::string& folder) const;

    void failCopyTo(const std::string& targetPath, const std::string& reason);
    void failDeleteOf(const std::string& path, const std::string& reason);
    void throwOnCopyOf(const std::string& sourcePath);
    /// Listings end with this error after yielding the given number of names.
    void failListingAfter(std::size_t names, const std::string& reason);

    /// The steps of the file operations, as the machine's file system takes them: a copy writes
    /// a new target, or writes a temporary file and renames it over a target that stands.
    enum class Step { Write, Rename, Delete };
    /// Asked before each step with the path it acts on; a reason fails the step, and the hook may
    /// also throw. A failed step leaves the target as it was and no temporary file behind.
    using FaultHook = std::function<std::optional<std::string>(Step, const std::string& path)>;
    void setFaultHook(FaultHook hook) { m_faultHook = std::move(hook); }

    /// Takes back every fault set up so far.
    void clearFaults();

    /// How many copies and deletes succeeded.
    int copiesMade() const { return m_copiesMade; }
    int deletesMade() const { return m_deletesMade; }

    char separator() const override { return m_separator; }
    bool isFolder(const std::string& path) const override;
    std::unique_ptr<FolderListing> openFolder(const std::string& folderPath) override;
    Outcome copyFile(const std::string& sourcePath, const std::string& targetPath) override;
    Outcome deleteFile(const std::string& path) override;
    std::string pathKey(const std::string& path) const override;

private:
    enum class Kind { File, Folder, Pipe };
    struct Node {
        Kind kind;
        std::string bytes;
    };

    void add(const std::string& path, Node node);
    void remove(const std::string& path);
    const Node* find(const std::string& path) const;
    std::string parentOf(const std::string& path) const;

    char m_separator;
    bool m_foldsCase;
    std::map<std::string, Node> m_nodes;
    std::vector<std::string> m_creationOrder;
    std::map<std::string, std::string> m_copyFailures;
    std::map<std::string, std::string> m_deleteFailures;
    std::vector<std::string> m_throwingSources;
    std::optional<std::pair<std::size_t, std::string>> m_listingFailure;
    FaultHook m_faultHook;
    int m_copiesMade = 0;
    int m_deletesMade = 0;
};
