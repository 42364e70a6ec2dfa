#include <dirent.h>
#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <system_error>
#include <utility>

#include "NativeFileSystem.h"

namespace {

std::string ErrorText(int error) {
    return std::generic_category().message(error);
}

Outcome LastError() {
    return Outcome::Failure(ErrorText(errno));
}

class DirectoryListing final : public FolderListing {
public:
    explicit DirectoryListing(DIR* folder) : m_folder(folder) {}
    ~DirectoryListing() override { ::closedir(m_folder); }
    DirectoryListing(const DirectoryListing&) = delete;
    DirectoryListing& operator=(const DirectoryListing&) = delete;

    std::optional<std::string_view> nextName() override {
        if (m_ended) {
            return std::nullopt;
        }
        for (;;) {
            // readdir answers nothing both at the end and on an error; only errno tells them
            // apart, and an error means entries were lost.
            errno = 0;
            const dirent* entry = ::readdir(m_folder);
            if (entry == nullptr) {
                if (errno != 0) {
                    m_failure = ErrorText(errno);
                }
                m_ended = true;
                return std::nullopt;
            }
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..") {
                return name;
            }
        }
    }

    const std::string& failure() const override { return m_failure; }

private:
    DIR* m_folder;
    bool m_ended = false;
    std::string m_failure;
};

// Closes a descriptor when the copy leaves, however it leaves.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }
    /// Closes now, so that a late write error reported by close is not lost.
    bool close() { return ::close(std::exchange(m_fd, -1)) == 0; }

private:
    int m_fd;
};

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A name in the target's folder that no other copy of this process uses. It begins with a dot,
// so that a leftover of a crashed run is hidden and easy to tell from a setup.
std::string TemporaryNameBeside(const std::string& targetPath) {
    static std::atomic<unsigned long> counter{0};
    return FolderOf(targetPath) + ".parvane-" + std::to_string(::getpid()) + "-" +
           std::to_string(counter++) + ".tmp";
}

// Writes all of the source into the target with plain reads and writes; the error number of a
// failure, or 0.
int ReadAndWrite(int source, int target) {
    std::array<char, 64 * 1024> buffer;
    for (;;) {
        const ssize_t got = ::read(source, buffer.data(), buffer.size());
        if (got == 0) {
            return 0;
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        for (ssize_t written = 0; written < got;) {
            const ssize_t put = ::write(target, buffer.data() + written, got - written);
            if (put < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return errno;
            }
            written += put;
        }
    }
}

// Writes all of the source into the target; the error number of a failure, or 0. The kernel
// copies without a trip through this process where it can, which saves a call per file.
int CopyContents(int source, int target) {
    constexpr std::size_t kChunk = 1 << 30;
    bool sentAny = false;
    for (;;) {
        const ssize_t sent = ::sendfile(target, source, nullptr, kChunk);
        if (sent > 0) {
            sentAny = true;
        } else if (sent == 0) {
            return 0;
        } else if (errno != EINTR) {
            // A file system that refuses sendfile refuses it before anything is written.
            if (!sentAny && (errno == EINVAL || errno == ENOSYS)) {
                return ReadAndWrite(source, target);
            }
            return errno;
        }
    }
}

// Creates `path` exclusively and fills it from `source`; on a failure the new file is removed.
// Returns 0 or the error number.
int WriteNewFile(int source, mode_t mode, const std::string& path) {
    Descriptor target(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (!target.isOpen()) {
        return errno;
    }
    int error = CopyContents(source, target.get());
    if (error == 0 && !target.close()) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(path.c_str());
    }
    return error;
}

}  // namespace

char NativeFileSystem::separator() const {
    return '/';
}

bool NativeFileSystem::isFolder(const std::string& path) const {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::unique_ptr<FolderListing> NativeFileSystem::openFolder(const std::string& folderPath) {
    DIR* folder = ::opendir(folderPath.c_str());
    if (folder == nullptr) {
        return nullptr;
    }
    return std::make_unique<DirectoryListing>(folder);
}

Outcome NativeFileSystem::copyFile(const std::string& sourcePath, const std::string& targetPath) {
    // Non-blocking, so that opening a pipe named like a setup cannot hang the run.
    Descriptor source(::open(sourcePath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!source.isOpen()) {
        return LastError();
    }
    struct stat status {};
    if (::fstat(source.get(), &status) != 0) {
        return LastError();
    }
    if (S_ISDIR(status.st_mode)) {
        return Outcome::Failure("is a folder");
    }
    if (!S_ISREG(status.st_mode)) {
        return Outcome::Failure("not a regular file");
    }
    const mode_t mode = status.st_mode & 0777;

    int error = WriteNewFile(source.get(), mode, targetPath);
    if (error != EEXIST) {
        return error == 0 ? Outcome::Success() : Outcome::Failure(ErrorText(error));
    }
    struct stat existing {};
    if (::stat(targetPath.c_str(), &existing) == 0 && existing.st_dev == status.st_dev &&
        existing.st_ino == status.st_ino) {
        return Outcome::Failure("the new path names the old file itself");
    }
    // A file stands at the target: build the copy aside and swap it in whole, so that a failed
    // copy never leaves the earlier file damaged. A name left by an earlier process with the same
    // id is passed by for the next one.
    constexpr int kAttempts = 8;
    std::string temporaryPath;
    for (int attempt = 0; attempt < kAttempts && error == EEXIST; ++attempt) {
        temporaryPath = TemporaryNameBeside(targetPath);
        error = WriteNewFile(source.get(), mode, temporaryPath);
    }
    if (error == 0 && ::rename(temporaryPath.c_str(), targetPath.c_str()) != 0) {
        error = errno;
        ::unlink(temporaryPath.c_str());
    }
    return error == 0 ? Outcome::Success() : Outcome::Failure(ErrorText(error));
}

Outcome NativeFileSystem::deleteFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0 ? Outcome::Success() : LastError();
}

std::string NativeFileSystem::pathKey(const std::string& path) const {
    return path;
}
