// SPDX-License-Identifier: MIT
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <system_error>
#include <utility>

#include "CopyStrategy.h"
#include "NativeFileSystem.h"
#include "TemporaryNames.h"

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
    Descriptor(Descriptor&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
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

constexpr int kNameAttempts = 8;

// A name in the target's folder that no other copy of this process uses. It begins with a dot,
// so that a leftover of a crashed run is hidden and easy to tell from a setup.
std::string TemporaryNameBeside(const std::string& targetPath) {
    static std::atomic<unsigned long> counter{0};
    return FolderOf(targetPath) + TemporaryName(static_cast<unsigned long>(::getpid()), counter++);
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

// Gives the complete file behind `file` a fresh temporary name beside the target; the name, or
// nothing with the error number in `error`.
std::optional<std::string> NameBeside(const Descriptor& file, const std::string& targetPath,
                                      int& error) {
    const std::string handle = "/proc/self/fd/" + std::to_string(file.get());
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::string name = TemporaryNameBeside(targetPath);
        if (::linkat(AT_FDCWD, handle.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            return name;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    error = errno;
    return std::nullopt;
}

// Builds the copy as an unnamed file in the target's folder and names it only once it is
// complete, so that a killed run leaves nothing behind but, at worst, a finished copy under a
// temporary name for a moment. Returns 0 or the error number; ENOTSUP where the file system or
// the system offers no unnamed files, before anything was done.
int ReplaceThroughUnnamedFile(int source, mode_t mode, const std::string& targetPath,
                              std::string& temporaryPath) {
    const std::string folder = FolderOf(targetPath);
    Descriptor unnamed(
        ::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    if (!unnamed.isOpen()) {
        return errno == EISDIR || errno == EOPNOTSUPP ? ENOTSUP : errno;
    }
    if (const int error = CopyContents(source, unnamed.get()); error != 0) {
        return error;
    }
    int error = 0;
    const auto name = NameBeside(unnamed, targetPath, error);
    if (!name) {
        // No /proc to name the file through: the caller falls back to a named file.
        return error == ENOENT ? ENOTSUP : error;
    }
    temporaryPath = *name;
    return unnamed.close() ? 0 : errno;
}

// Builds the copy under a fresh temporary name beside the target, where no unnamed file can be
// made. Returns 0 or the error number.
int ReplaceThroughNamedFile(int source, mode_t mode, const std::string& targetPath,
                            std::string& temporaryPath) {
    int error = EEXIST;
    // A name left by an earlier process with the same id is passed by for the next one.
    for (int attempt = 0; attempt < kNameAttempts && error == EEXIST; ++attempt) {
        temporaryPath = TemporaryNameBeside(targetPath);
        error = WriteNewFile(source, mode, temporaryPath);
    }
    return error;
}

// Swaps a complete copy of `source` in for the file at the target, in one step, so that a failed
// copy never leaves the earlier file damaged. Returns 0 or the error number.
int Replace(int source, mode_t mode, const std::string& targetPath) {
    std::string temporaryPath;
    int error = ReplaceThroughUnnamedFile(source, mode, targetPath, temporaryPath);
    if (error == ENOTSUP && temporaryPath.empty()) {
        if (::lseek(source, 0, SEEK_SET) != 0) {
            return errno;
        }
        error = ReplaceThroughNamedFile(source, mode, targetPath, temporaryPath);
    }
    if (error == 0 && ::rename(temporaryPath.c_str(), targetPath.c_str()) != 0) {
        error = errno;
    }
    if (error != 0 && !temporaryPath.empty()) {
        ::unlink(temporaryPath.c_str());
    }
    return error;
}

FileVersion VersionOf(const struct stat& status) {
    const auto nanoseconds = [](const timespec& time) {
        return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
    };
    return {.id = {status.st_dev, status.st_ino},
            .size = static_cast<std::uint64_t>(status.st_size),
            .modified = nanoseconds(status.st_mtim),
            .changed = nanoseconds(status.st_ctim)};
}

// The file that stands at a copy's target. A link that leads nowhere stands for itself.
std::optional<ExistingFile> ExistingAt(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 && ::lstat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return ExistingFile{.id = {status.st_dev, status.st_ino},
                        .readOnly = S_ISREG(status.st_mode) && (status.st_mode & S_IWUSR) == 0};
}

// The steps of a copy on this system; the order is CopyThrough's.
struct PosixCopySteps {
    struct Original {
        Descriptor file;
        mode_t mode;
        FileVersion version;
    };

    std::optional<Original> open(const std::string& sourcePath, Outcome& failure) {
        // Non-blocking, so that opening a pipe named like a setup cannot hang the run.
        Descriptor file(::open(sourcePath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
        struct stat status {};
        if (!file.isOpen() || ::fstat(file.get(), &status) != 0) {
            failure = LastError();
            return std::nullopt;
        }
        if (S_ISDIR(status.st_mode)) {
            failure = Outcome::Failure("is a folder");
            return std::nullopt;
        }
        if (!S_ISREG(status.st_mode)) {
            failure = Outcome::Failure("not a regular file");
            return std::nullopt;
        }
        return Original{std::move(file), status.st_mode & 0777, VersionOf(status)};
    }

    Created createNew(Original& original, const std::string& targetPath) {
        const int error = WriteNewFile(original.file.get(), original.mode, targetPath);
        return {.outcome = ToOutcome(error), .targetExists = error == EEXIST};
    }

    std::optional<ExistingFile> existingAt(const std::string& targetPath, Outcome& failure) {
        auto existing = ExistingAt(targetPath);
        if (!existing) {
            failure = LastError();
        }
        return existing;
    }

    Outcome replace(Original& original, const std::string& targetPath) {
        return ToOutcome(Replace(original.file.get(), original.mode, targetPath));
    }

    static Outcome ToOutcome(int error) {
        return error == 0 ? Outcome::Success() : Outcome::Failure(ErrorText(error));
    }
};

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

std::optional<FileId> NativeFileSystem::fileIdOf(const std::string& path) const {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return FileId{status.st_dev, status.st_ino};
}

Outcome NativeFileSystem::copyFile(const std::string& sourcePath, const std::string& targetPath,
                                   const ReplaceCheck& mayReplace, FileVersion& copied) {
    PosixCopySteps steps;
    return CopyThrough(steps, sourcePath, targetPath, mayReplace, copied);
}

Outcome NativeFileSystem::makeCopiesDurable(const std::string& folderPath,
                                            const std::vector<std::string_view>&) {
    const Descriptor folder(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isOpen() || ::syncfs(folder.get()) != 0) {
        return LastError();
    }
    return Outcome::Success();
}

Outcome NativeFileSystem::deleteFile(const std::string& path, const FileVersion& expected) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return LastError();
    }
    if (VersionOf(status) != expected) {
        return Outcome::ChangedSinceCopied();
    }
    return ::unlink(path.c_str()) == 0 ? Outcome::Success() : LastError();
}

void NativeFileSystem::removeLeftovers(const std::string& folderPath) {
    DIR* folder = ::opendir(folderPath.c_str());
    if (folder == nullptr) {
        return;
    }
    while (const dirent* entry = ::readdir(folder)) {
        const auto maker = MakerOfTemporary(entry->d_name);
        // A process that is gone cannot finish its copy; one that still runs may.
        if (!maker || static_cast<pid_t>(*maker) == ::getpid() ||
            ::kill(static_cast<pid_t>(*maker), 0) == 0 || errno != ESRCH) {
            continue;
        }
        struct stat status {};
        if (::fstatat(::dirfd(folder), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode)) {
            ::unlinkat(::dirfd(folder), entry->d_name, 0);
        }
    }
    ::closedir(folder);
}

std::string NativeFileSystem::pathKey(const std::string& path) const {
    return path;
}
