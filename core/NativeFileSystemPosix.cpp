// SPDX-License-Identifier: MIT
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

#include "CopyStrategy.h"
#include "DiskReads.h"
#include "NativeFileSystem.h"
#include "PosixFiles.h"
#include "TemporaryNames.h"
#include "Text.h"
#include "Trash.h"

namespace parvane {

namespace {

Outcome LastError() {
    return Outcome::Failure(ErrorText(errno));
}

class DirectoryListing final : public FolderListing {
public:
    explicit DirectoryListing(Directory folder) : m_folder(std::move(folder)) {}

    std::optional<std::string_view> nextName() override {
        if (m_ended) {
            return std::nullopt;
        }
        for (;;) {
            // readdir answers nothing both at the end and on an error; only errno tells them
            // apart, and an error means entries were lost.
            errno = 0;
            const dirent* entry = ::readdir(m_folder.get());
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
    Directory m_folder;
    bool m_ended = false;
    std::string m_failure;
};

// A name in the target's folder that no other copy of this process uses. The process id is
// asked each time: a child forked after a first copy must not name its files after its parent.
std::string TemporaryNameBeside(const std::string& targetPath) {
    return parvane::TemporaryNameBeside(targetPath, "/", static_cast<unsigned long>(::getpid()));
}

// Writes all of the source into the target with plain reads and writes; the error number of a
// failure, or 0.
int ReadAndWrite(int source, int target) {
    constexpr std::size_t kBufferSize = std::size_t{64} * 1024;
    std::array<char, kBufferSize> buffer{};
    for (;;) {
        const ssize_t got = ::read(source, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return got == 0 ? 0 : errno;
        }
        if (const int error = WriteAll(target, buffer.data(), static_cast<std::size_t>(got))) {
            return error;
        }
    }
}

// Writes all of the source into the target with sendfile, which saves a trip through this
// process; the error number of a failure, or 0.
int SendAll(int source, int target) {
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

// True for the errors with which copy_file_range says that it cannot copy between these files,
// before it has written anything.
bool CannotCopyInKernel(int error) {
    return error == EXDEV || error == EOPNOTSUPP || error == EPERM || error == EINVAL ||
           error == ENOSYS;
}

// Writes all of the source, `size` bytes as it was measured, into the target; the error number
// of a failure, or 0. copy_file_range clones where the file system can (btrfs, xfs) and copies
// inside the server on network file systems; where it cannot, sendfile takes over before the
// first byte is written.
int CopyContents(int source, int target, off_t size) {
    constexpr std::size_t kChunk = 1 << 30;
    bool copiedAny = false;
    for (;;) {
        const ssize_t copied = ::copy_file_range(source, nullptr, target, nullptr, kChunk, 0);
        if (copied > 0) {
            copiedAny = true;
        } else if (copied == 0) {
            // Some file systems answer 0 for files they cannot copy this way at all.
            return copiedAny || size == 0 ? 0 : SendAll(source, target);
        } else if (errno != EINTR) {
            return !copiedAny && CannotCopyInKernel(errno) ? SendAll(source, target) : errno;
        }
    }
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

// Where the run names a file: by its name in a folder it holds open, or by its whole path where
// it holds none. The name points into the path the place was made from.
struct Place {
    int folder = AT_FDCWD;
    const char* name = nullptr;
};

}  // namespace

// The folders of a run, held open while its lock lasts: the old folder from the lock on (the lock
// is on it), the new ones from the moment the run prepares their flush. From then on the
// original a copy opens, the copy it creates, and the looks at copies and originals before and
// as they are deleted name the file by its name in its folder: the run copies and deletes in
// the very folder that it locked, even where another program renames a folder on its path
// meanwhile, and the system looks up one name instead of the whole path. Replacing a file at a
// target goes by the path, from the first look at the file through its move into the trash to the
// rename of the copy into its place, so that what is decided and what is done concern one file.
class RunFolders {
public:
    RunFolders(const std::string& oldFolderPath, Descriptor oldFolder)
        : m_process(static_cast<unsigned long>(::getpid())) {
        m_folders.push_back({.path = oldFolderPath, .fd = std::move(oldFolder)});
    }

    // The process that runs: asked once a run, as the system is asked anew each time.
    unsigned long process() const { return m_process; }

    void holdNewFolders(const std::vector<std::string>& folderPaths) {
        for (const std::string& path : folderPaths) {
            if (Descriptor folder = OpenFolder(path); folder.isOpen()) {
                m_folders.push_back({.path = path, .fd = std::move(folder)});
            }
        }
    }

    // Opens a held folder for a listing of its own, or the folder at the path where it holds
    // none. The held folder is opened anew through itself: a listing on a copy of its descriptor
    // would share its place with every other such listing.
    Directory listing(const std::string& folderPath) const {
        for (const Held& held : m_folders) {
            if (held.path == folderPath) {
                const int again = ::openat(held.fd.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                DIR* folder = again >= 0 ? ::fdopendir(again) : nullptr;
                if (again >= 0 && folder == nullptr) {
                    ::close(again);
                }
                return Directory(folder);
            }
        }
        return Directory(::opendir(folderPath.c_str()));
    }

    Place placeOf(const std::string& path) const {
        const std::size_t slash = path.rfind('/');
        if (slash != std::string::npos && slash + 1 < path.size()) {
            const std::string_view folder = std::string_view(path).substr(0, slash + 1);
            for (const Held& held : m_folders) {
                if (held.path == folder) {
                    return {.folder = held.fd.get(), .name = path.c_str() + slash + 1};
                }
            }
        }
        return {.folder = AT_FDCWD, .name = path.c_str()};
    }

private:
    struct Held {
        // As the run names it, ending with a slash.
        std::string path;
        Descriptor fd;
    };
    unsigned long m_process;
    std::vector<Held> m_folders;
};

namespace {

// The place of a path during a run, or the path alone outside one.
Place PlaceOf(const RunFolders* folders, const std::string& path) {
    return folders != nullptr ? folders->placeOf(path) : Place{.name = path.c_str()};
}

// An original open for its copy, with what the copy takes over from it.
struct OpenOriginal {
    Descriptor file;
    mode_t mode;
    off_t size;
    // Setups are listed by date, so a copy keeps the original's times.
    timespec accessed;
    timespec modified;
    FileVersion version;
};

// Fills a new file from the original and notes the copy's version; 0 or the error number.
int FillCopy(const OpenOriginal& original, int target, FileVersion& copy) {
    if (const int error = CopyContents(original.file.get(), target, original.size); error != 0) {
        return error;
    }
    // Both times are given: exfat-fuse takes a time left out as a reason to set neither. A
    // file system that lets the user write the file but not set its times (exFAT mounted for
    // everyone) still holds a good copy, only with the run's date.
    const std::array<timespec, 2> times{original.accessed, original.modified};
    if (::futimens(target, times.data()) != 0 && errno != EPERM && errno != EACCES) {
        return errno;
    }
    struct stat status {};
    if (::fstat(target, &status) != 0) {
        return errno;
    }
    copy = VersionOf(status);
    return 0;
}

// Creates the file at `place` exclusively and fills it from the original; on a failure the new
// file is removed. Returns 0 or the error number.
int WriteNewFile(const OpenOriginal& original, Place place, FileVersion& copy) {
    Descriptor target(
        ::openat(place.folder, place.name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, original.mode));
    if (!target.isOpen()) {
        return errno;
    }
    int error = FillCopy(original, target.get(), copy);
    if (error == 0 && !target.close()) {
        error = errno;
    }
    if (error != 0) {
        ::unlinkat(place.folder, place.name, 0);
    }
    return error;
}

// Reads up to `size` bytes from `offset` on, fewer only where the file ends; -1 on an error. A
// read that comes short at `expectedEnd` bytes is taken for the end without asking again: a
// regular file comes short only where it ends.
ssize_t ReadAt(int file, char* into, std::size_t size, off_t offset,
               std::size_t expectedEnd = SIZE_MAX) {
    std::size_t got = 0;
    while (got < size) {
        const ssize_t part =
            ::pread(file, into + got, size - got, offset + static_cast<off_t>(got));
        if (part < 0 && errno == EINTR) {
            continue;
        }
        if (part <= 0) {
            return part < 0 ? -1 : static_cast<ssize_t>(got);
        }
        got += static_cast<std::size_t>(part);
        if (got == expectedEnd) {
            break;
        }
    }
    return static_cast<ssize_t>(got);
}

// True when both open files hold the same `size` bytes, read from their starts whatever their
// offsets, and the first holds no more. Each part is read with one call where the file is whole.
bool SameBytesOfSize(int file, int otherFile, off_t size) {
    constexpr off_t kChunk = off_t{16} * 1024;
    // Not zeroed: for a setup of a few kilobytes, zeroing the buffers cost more than comparing.
    const auto buffers = std::make_unique_for_overwrite<char[]>(2 * kChunk + 1);
    char* const bytes = buffers.get();
    char* const otherBytes = bytes + kChunk + 1;
    for (off_t offset = 0;;) {
        const auto part = static_cast<std::size_t>(std::min(kChunk, size - offset));
        const auto whole = static_cast<ssize_t>(part);
        // A file that grew since it was measured is not the same: its last part is asked for
        // with one byte more, which a file that ends where it was measured does not give.
        const bool last = offset + whole == size;
        if (ReadAt(file, bytes, last ? part + 1 : part, offset, part) != whole ||
            ReadAt(otherFile, otherBytes, part, offset) != whole ||
            !std::equal(bytes, bytes + part, otherBytes)) {
            return false;
        }
        if (last) {
            return true;
        }
        offset += whole;
    }
}

// The size of an open regular file; nothing for anything else.
std::optional<off_t> RegularFileSize(int file) {
    struct stat status {};
    if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return status.st_size;
}

// True when both open files hold the same bytes.
bool SameBytes(int file, int otherFile) {
    const auto size = RegularFileSize(file);
    return size && RegularFileSize(otherFile) == size && SameBytesOfSize(file, otherFile, *size);
}

// A file open only to read, with the status flags it was opened with.
struct OpenForReading {
    Descriptor file;
    int flags;
};

// Opens a file only to read it, never a pipe's writer's end, nor through a link at its end when
// `followLink` is false.
OpenForReading OpenReadOnly(Place place, bool followLink) {
    const int flags = O_RDONLY | O_NONBLOCK | (followLink ? 0 : O_NOFOLLOW);
    constexpr int kOpenOnly = O_CLOEXEC | O_NOCTTY;
    // Reading a file is no use of it: with its access time updated, the first read of each fresh
    // copy would dirty its inode for the next flush to write. Only the owner may ask for that.
    int file = ::openat(place.folder, place.name, flags | O_NOATIME | kOpenOnly);
    if (file >= 0) {
        return {Descriptor(file), flags | O_NOATIME};
    }
    if (errno == EPERM) {
        file = ::openat(place.folder, place.name, flags | kOpenOnly);
    }
    return {Descriptor(file), flags};
}

Descriptor OpenToRead(Place place, bool followLink = true) {
    return OpenReadOnly(place, followLink).file;
}

Descriptor OpenToRead(const std::string& path, bool followLink = true) {
    return OpenToRead(Place{.name = path.c_str()}, followLink);
}

// The version of what stands at the path itself, a link not followed; nothing, with errno set,
// where nothing does.
std::optional<FileVersion> VersionAt(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return VersionOf(status);
}

ExistingFile ExistingOf(const struct stat& status) {
    return {.version = VersionOf(status),
            .isFile = S_ISREG(status.st_mode) || S_ISLNK(status.st_mode),
            .readOnly = S_ISREG(status.st_mode) && (status.st_mode & S_IWUSR) == 0};
}

// The file that stands at a copy's target. A link that leads nowhere stands for itself.
std::optional<ExistingFile> ExistingAt(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 && ::lstat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return ExistingOf(status);
}

// True for the file systems whose listings give each entry the number that a look at the file
// gives: ext2 to ext4, XFS, btrfs and tmpfs. Others may not (a file system in user space, an
// overlay whose files lie on other file systems).
bool ListsFileNumbers(decltype(statfs::f_type) type) {
    constexpr decltype(type) kExt4 = 0xEF53;
    constexpr decltype(type) kXfs = 0x58465342;
    constexpr decltype(type) kBtrfs = 0x9123683E;
    constexpr decltype(type) kTmpfs = 0x01021994;
    return type == kExt4 || type == kXfs || type == kBtrfs || type == kTmpfs;
}

// The file an entry of a listing leads to, links followed, on a file system whose listings give
// each file's number: a plain file's is in the listing, any other entry is looked at.
std::optional<FileId> ListedFileId(int folder, dev_t device, const dirent& entry) {
    if (entry.d_type == DT_REG) {
        return FileId{.volume = device, .file = entry.d_ino};
    }
    struct stat status {};
    if (::fstatat(folder, entry.d_name, &status, 0) != 0) {
        return std::nullopt;
    }
    return VersionOf(status).id;
}

// True where syncfs reports the write-back errors of its file system, as Linux does since 5.8.
bool SyncfsReportsWriteBackErrors() {
    utsname system{};
    unsigned major = 0;
    unsigned minor = 0;
    return ::uname(&system) == 0 && std::sscanf(system.release, "%u.%u", &major, &minor) == 2 &&
           (major > 5 || (major == 5 && minor >= 8));
}

}  // namespace

// Files whose clean pages were dropped and asked for again from the disk, each held open until
// the copy to its path compares with it: the comparison then reads what the disk holds, and
// needs no open of its own. Memory may hold bytes that the disk refused only where a write-back
// failed and no flush was told: a copy that this file system made or compared at a path, whose
// flush then succeeded, is read from memory while it is the very version that was flushed there,
// as nothing has been written to it since. Such a copy is not read ahead: the copy to its path
// opens it when it compares, and that open is its look at the target as well.
class ReadAheadFiles {
public:
    explicit ReadAheadFiles(bool flushHearsWriteBackErrors)
        : m_flushHearsWriteBackErrors(flushHearsWriteBackErrors) {}

    // How the file at a path was read ahead, if at all.
    enum class Ahead {
        No,
        // Held open, its bytes asked for from the disk.
        Held,
        // A copy flushed there, which the comparison opens.
        ToOpen,
    };

    void add(Place place, const std::string& path) {
        forget(path);
        if (const auto copy = m_copies.find(path); copy != m_copies.end() && copy->second.onDisk) {
            copy->second.aheadInRun = m_run;
            return;
        }
        auto [file, flags] = OpenReadOnly(place, false);
        struct stat status {};
        if (!file.isOpen() || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
            return;
        }
        // Opened without blocking in case a pipe stood there; for a regular file that flag
        // changes nothing but that io_uring answers -EAGAIN on some kernels (5.10 to 5.13).
        if (::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
            return;
        }
        ::posix_fadvise(file.get(), 0, 0, POSIX_FADV_DONTNEED);
        const auto ask = m_reads.ask(file.get(), static_cast<std::size_t>(status.st_size));
        m_files.emplace(path, File{std::move(file), VersionOf(status).id, ask});
    }

    // Whether and how a file that stood at the path was read ahead; a copy to open is told once.
    Ahead aheadAt(const std::string& path) {
        if (m_files.contains(path)) {
            return Ahead::Held;
        }
        const auto copy = m_copies.find(path);
        if (copy == m_copies.end() || std::exchange(copy->second.aheadInRun, 0) != m_run) {
            return Ahead::No;
        }
        return Ahead::ToOpen;
    }

    // True while the file at the path is the very version of the copy flushed there.
    bool isOnDiskAt(const std::string& path, const FileVersion& version) {
        const auto found = m_copies.find(path);
        if (found == m_copies.end() || !found->second.onDisk) {
            return false;
        }
        // A copy changed since its flush is not what the flush put on the disk.
        found->second.onDisk = found->second.version == version;
        return found->second.onDisk;
    }

    // The file read ahead at the path while it is still the file `id` names; owns nothing
    // otherwise. Either way the path is read ahead no more.
    Descriptor take(const std::string& path, const FileId& id) {
        auto node = m_files.extract(path);
        if (node.empty()) {
            return Descriptor(-1);
        }
        send(node.mapped());
        if (node.mapped().id != id) {
            return Descriptor(-1);
        }
        return std::move(node.mapped().file);
    }

    void forget(const std::string& path) {
        if (const auto found = m_files.find(path); found != m_files.end()) {
            // A read is never left to name a descriptor that is closed, or open for another file.
            send(found->second);
            m_files.erase(found);
        }
    }

    void clear() {
        m_reads.settle();
        m_files.clear();
    }

    // A run begins: what the last one read ahead counts no more.
    void beginRun() {
        clear();
        ++m_run;
    }

    // The copy that the run made or kept at the path, as it was before the flush: not on the
    // disk until its flush says so.
    void noteCopy(const std::string& path, const FileVersion& copy) {
        m_copies.insert_or_assign(path, Copy{.version = copy, .onDisk = false});
    }

    // What the flush of the copy at the path came to: true where the disk took it, and a failed
    // write-back would have been reported.
    void noteFlush(std::string_view path, bool onDisk) {
        if (const auto found = m_copies.find(path); found != m_copies.end()) {
            found->second.onDisk = onDisk && m_flushHearsWriteBackErrors;
        }
    }

private:
    struct File {
        Descriptor file;
        FileId id;
        DiskReads::Ask ask;
    };

    struct Copy {
        FileVersion version;
        bool onDisk;
        // The run that is to open it when it compares; 0 for none.
        std::uint64_t aheadInRun = 0;
    };

    // Looks paths up by a view as well.
    struct PathHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view path) const {
            return std::hash<std::string_view>{}(path);
        }
    };

    void send(const File& file) { m_reads.send(file.ask); }

    const bool m_flushHearsWriteBackErrors;
    DiskReads m_reads;
    std::unordered_map<std::string, File> m_files;
    // The copies made or kept, by path; where flushed, memory held their bytes as the flush put
    // them on the disk.
    std::unordered_map<std::string, Copy, PathHash, std::equal_to<>> m_copies;
    // Counts the runs, from 1.
    std::uint64_t m_run = 1;
};

namespace {

// The steps of a copy on this system; the order is CopyThrough's.
struct PosixCopySteps {
    using Original = OpenOriginal;

    Trash& trash;
    ReadAheadFiles& readAhead;
    const RunFolders* folders = nullptr;
    // What `createNew` found at the target, for `existingAt`.
    std::optional<ExistingFile> lookedAt = std::nullopt;
    // The copy flushed earlier that `createNew` opened at the target, for `holdsSameBytes`.
    std::optional<Descriptor> flushedCopy = std::nullopt;

    std::optional<Original> open(const std::string& sourcePath, Outcome& failure) const {
        // Non-blocking, so that opening a pipe named like a setup cannot hang the run.
        Descriptor file = OpenToRead(PlaceOf(folders, sourcePath));
        struct stat status {};
        if (!file.isOpen() || ::fstat(file.get(), &status) != 0) {
            failure = LastError();
            return std::nullopt;
        }
        if (S_ISDIR(status.st_mode)) {
            failure = Outcome::Failure(std::string(kIsAFolder));
            return std::nullopt;
        }
        if (!S_ISREG(status.st_mode)) {
            failure = Outcome::Failure(std::string(kNotARegularFile));
            return std::nullopt;
        }
        return Original{.file = std::move(file),
                        .mode = status.st_mode & 0777,
                        .size = status.st_size,
                        .accessed = status.st_atim,
                        .modified = status.st_mtim,
                        .version = VersionOf(status)};
    }

    Created createNew(const Original& original, const std::string& targetPath) {
        // Where a file stood a moment ago, when it was read ahead, look at it first: trying to
        // create the copy would only fail.
        switch (readAhead.aheadAt(targetPath)) {
            case ReadAheadFiles::Ahead::Held:
                lookedAt = ExistingAt(targetPath);
                break;
            case ReadAheadFiles::Ahead::ToOpen:
                lookedAt = openFlushedCopy(targetPath);
                break;
            case ReadAheadFiles::Ahead::No:
                break;
        }
        if (lookedAt) {
            return {.outcome = Outcome::Success(), .targetExists = true};
        }
        FileVersion copy;
        const int error = WriteNewFile(original, PlaceOf(folders, targetPath), copy);
        return {.outcome = ToOutcome(error), .targetExists = error == EEXIST, .copy = copy};
    }

    std::optional<ExistingFile> existingAt(const std::string& targetPath, Outcome& failure) {
        auto existing = std::exchange(lookedAt, std::nullopt);
        if (!existing) {
            existing = ExistingAt(targetPath);
        }
        if (!existing) {
            failure = LastError();
        }
        return existing;
    }

    bool holdsSameBytes(const Original& original, const ExistingFile& existing,
                        const std::string& targetPath) {
        const auto sameAsOriginal = [&original](int target, std::optional<off_t> targetSize) {
            // The original was measured as it was opened.
            return targetSize == original.size &&
                   SameBytesOfSize(original.file.get(), target, original.size);
        };
        // What was read ahead is still the file at the target, a regular one: the path led to
        // it, and no link to it, as it was opened.
        if (const Descriptor held = readAhead.take(targetPath, existing.version.id);
            held.isOpen()) {
            return sameAsOriginal(held.get(), static_cast<off_t>(existing.version.size));
        }
        // Opened as it was looked at, so it is the file `existing` tells of.
        if (flushedCopy) {
            const Descriptor copy = *std::exchange(flushedCopy, std::nullopt);
            if (!readAhead.isOnDiskAt(targetPath, existing.version)) {
                ::posix_fadvise(copy.get(), 0, 0, POSIX_FADV_DONTNEED);
            }
            return sameAsOriginal(copy.get(), static_cast<off_t>(existing.version.size));
        }
        // A link at the target is never kept: what it leads to is not this setup's copy.
        const Descriptor target = OpenToRead(targetPath, false);
        if (!target.isOpen()) {
            return false;
        }
        // Memory may still hold bytes that the disk refused: those pages are clean, and dropping
        // them makes the comparison read the disk. Pages not yet written stay, and this run's
        // flush writes them and hears of any failure.
        ::posix_fadvise(target.get(), 0, 0, POSIX_FADV_DONTNEED);
        return sameAsOriginal(target.get(), RegularFileSize(target.get()));
    }

    // Looks at a copy flushed earlier where it stood when the run began by opening it, by its
    // path: the open file is the one to compare. Anything but a regular file is looked at by
    // its path alone.
    std::optional<ExistingFile> openFlushedCopy(const std::string& targetPath) {
        Descriptor copy = OpenToRead(targetPath, false);
        struct stat status {};
        if (copy.isOpen() && ::fstat(copy.get(), &status) == 0 && S_ISREG(status.st_mode)) {
            flushedCopy.emplace(std::move(copy));
            return ExistingOf(status);
        }
        return ExistingAt(targetPath);
    }

    // The copy is built under a fresh hidden name beside the target, so that a failed copy never
    // leaves the file at the target damaged.
    static Beside writeBeside(const Original& original, const std::string& targetPath) {
        std::string temporaryPath;
        FileVersion copy;
        const int error = TryFreshNames(
            [&] {
                temporaryPath = TemporaryNameBeside(targetPath);
                return WriteNewFile(original, Place{.name = temporaryPath.c_str()}, copy);
            },
            EEXIST);
        return {.outcome = ToOutcome(error), .temporaryPath = std::move(temporaryPath)};
    }

    Outcome moveToTrash(const std::string& targetPath) { return trash.take(targetPath); }

    static Replaced placeCopy(const std::string& temporaryPath, const std::string& targetPath) {
        // Known before the move: once the copy has its name, another program may replace it.
        const auto copy = VersionAt(temporaryPath);
        if (!copy) {
            return Discarded(temporaryPath, errno);
        }
        if (const int error = RenameOwnFileNoReplace(AT_FDCWD, temporaryPath.c_str(), AT_FDCWD,
                                                     targetPath.c_str());
            error != 0) {
            return Discarded(temporaryPath, error);
        }
        return {.kind = Replaced::Kind::Placed, .copy = *copy};
    }

    // The copy and the empty file change places in one step, and the file that comes out is
    // looked at: where it is not the empty file that was decided on, another program saved a
    // file there meanwhile, and the two change back.
    Replaced replaceEmpty(const std::string& temporaryPath, const std::string& targetPath,
                          const ExistingFile& existing) {
        const auto copy = VersionAt(temporaryPath);
        if (!copy) {
            return Discarded(temporaryPath, errno);
        }
        if (!Exchange(temporaryPath, targetPath)) {
            if (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP) {
                return {.kind = Replaced::Kind::Unsupported};
            }
            // Another program removed the empty file: nothing stands in the copy's way.
            return errno == ENOENT ? placeCopy(temporaryPath, targetPath)
                                   : Discarded(temporaryPath, errno);
        }
        if (const auto out = ExistingAt(temporaryPath);
            out && out->version.id == existing.version.id && out->version.size == 0) {
            ::unlink(temporaryPath.c_str());
            return {.kind = Replaced::Kind::Placed, .copy = *copy};
        }
        if (!Exchange(temporaryPath, targetPath)) {
            RenameOwnFileNoReplace(AT_FDCWD, temporaryPath.c_str(), AT_FDCWD, targetPath.c_str());
        }
        // Only the copy is removed; any other file still under the temporary name (a third save
        // in the same moment) goes to the trash, where a later run's clean-up cannot take it.
        if (const auto left = VersionAt(temporaryPath); left && left->id == copy->id) {
            ::unlink(temporaryPath.c_str());
        } else if (left) {
            trash.takeAs(temporaryPath, targetPath);
        }
        return {.kind = Replaced::Kind::TargetTaken};
    }

    static void discard(const std::string& temporaryPath) { ::unlink(temporaryPath.c_str()); }

    static Replaced Discarded(const std::string& temporaryPath, int error) {
        ::unlink(temporaryPath.c_str());
        return {.kind = error == EEXIST ? Replaced::Kind::TargetTaken : Replaced::Kind::Failed,
                .outcome = ToOutcome(error)};
    }

    static bool Exchange(const std::string& path, const std::string& otherPath) {
        return ::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, otherPath.c_str(), RENAME_EXCHANGE) ==
               0;
    }

    static Outcome ToOutcome(int error) {
        return error == 0 ? Outcome::Success() : Outcome::Failure(ErrorText(error));
    }
};

// The steps of deleting an original on this system; the order is DeleteThrough's.
struct PosixDeleteSteps {
    struct Original {
        std::string path;
        Place place;
        // The file's name while it is set aside, in the same folder as `place`.
        std::string asideName = {};
        dev_t device = 0;
        FileVersion version = {};
    };

    Trash& trash;
    // Whether each file system met so far keeps coarse times, by its device number.
    std::map<std::uint64_t, bool>& coarseTimes;
    const RunFolders* folders = nullptr;

    std::optional<Original> openOriginal(const std::string& path, Outcome& failure) const {
        // The place's name points into `path`, which outlives the delete; the original may move.
        Original original{.path = path, .place = PlaceOf(folders, path)};
        if (!lookAt(original, original.place.name)) {
            failure = errno == ENOENT ? Outcome::Gone() : LastError();
            return std::nullopt;
        }
        return original;
    }

    // Renames the file to a name of this process's own, which no other program saves under;
    // a save that renames a new version to the path afterwards is then never the one deleted.
    bool setAside(Original& original, Outcome& failure) const {
        const std::string_view name = original.place.name;
        const unsigned long process =
            folders != nullptr ? folders->process() : static_cast<unsigned long>(::getpid());
        original.asideName = std::string(FolderPartOf(name)) + AsideName(process, NamePartOf(name));
        if (::renameat2(original.place.folder, original.place.name, original.place.folder,
                        original.asideName.c_str(), 0) != 0) {
            failure = errno == ENOENT ? Outcome::Gone() : LastError();
            return false;
        }
        if (!lookAt(original, original.asideName.c_str())) {
            failure = LastError();
            putBackAsIs(original);
            return false;
        }
        return true;
    }

    // Asks the file system of the very file the delete would remove; one that cannot be asked
    // counts as coarse, so that the bytes are compared. Times without a fraction of a second
    // count as coarse too: ext4 with small inodes (and ext2, ext3) keeps whole seconds.
    bool hasCoarseTimes(const Original& original) {
        constexpr std::int64_t kSecond = 1'000'000'000;
        if (original.version.modified % kSecond == 0 && original.version.changed % kSecond == 0) {
            return true;
        }
        if (const auto known = coarseTimes.find(original.device); known != coarseTimes.end()) {
            return known->second;
        }
        const Descriptor file(
            ::openat(original.place.folder, original.asideName.c_str(), O_PATH | O_CLOEXEC));
        struct statfs system {};
        if (!file.isOpen() || ::fstatfs(file.get(), &system) != 0) {
            return true;
        }
        const bool coarse = system.f_type == kFatMagic || system.f_type == kExfatMagic ||
                            system.f_type == kFuseMagic;
        coarseTimes.emplace(original.device, coarse);
        return coarse;
    }

    bool holdsBytesOf(const Original& original, const std::string& copyPath) const {
        const Descriptor originalBytes =
            OpenToRead(Place{.folder = original.place.folder, .name = original.asideName.c_str()});
        const Descriptor copyBytes = OpenToRead(PlaceOf(folders, copyPath));
        return originalBytes.isOpen() && copyBytes.isOpen() &&
               SameBytes(originalBytes.get(), copyBytes.get());
    }

    static Outcome remove(const Original& original) {
        if (::unlinkat(original.place.folder, original.asideName.c_str(), 0) == 0) {
            return Outcome::Success();
        }
        return errno == ENOENT ? Outcome::Gone() : LastError();
    }

    // Back under its own name; where a new version was saved there meanwhile, the file set aside
    // goes to the trash, noted as the file at that path.
    Outcome putBack(const Original& original) {
        const int error = putBackAsIs(original);
        if (error == 0) {
            return Outcome::Success();
        }
        if (error != EEXIST) {
            return Outcome::Failure(ErrorText(error));
        }
        return trash.takeAs(
            std::string(FolderPartOf(original.path)) + std::string(NamePartOf(original.asideName)),
            original.path);
    }

private:
    static bool lookAt(Original& original, const char* name) {
        struct stat status {};
        if (::fstatat(original.place.folder, name, &status, 0) != 0) {
            return false;
        }
        original.device = status.st_dev;
        original.version = VersionOf(status);
        return true;
    }

    static int putBackAsIs(const Original& original) {
        return RenameOwnFileNoReplace(original.place.folder, original.asideName.c_str(),
                                      original.place.folder, original.place.name);
    }

    // The folder part of a path, with its slash; empty for a bare name.
    static std::string_view FolderPartOf(std::string_view path) {
        return path.substr(0, path.rfind('/') + 1);
    }

    static std::string_view NamePartOf(std::string_view path) {
        return path.substr(path.rfind('/') + 1);
    }
};

// An old folder taken for one run: the lock is on the folder the run holds open.
struct FolderDescriptor final : FolderLock {
    FolderDescriptor(std::shared_ptr<RunFolders> runFolders, std::string oldFolderPath)
        : folders(std::move(runFolders)), path(std::move(oldFolderPath)) {}

    std::unique_ptr<FolderListing> listing() override {
        Directory folder = folders->listing(path);
        if (!folder.isOpen()) {
            return nullptr;
        }
        return std::make_unique<DirectoryListing>(std::move(folder));
    }

    std::shared_ptr<RunFolders> folders;
    std::string path;
};

// Flushes the copies of a run: one syncfs per file system, through a folder opened before the
// first copy. Linux reports a write-back error once per file system, to each file opened before
// it happened, so a folder opened after the copies, or a second syncfs, would not hear of it.
// A file system in user space without a device of its own keeps its data in files of other file
// systems, which its syncfs does not reach: there each copy is flushed alone (its program may
// buffer), and then every file system is.
class PosixFlush final : public CopyFlush {
public:
    PosixFlush(const std::vector<std::string>& folderPaths, ReadAheadFiles& readAhead)
        : m_readAhead(readAhead) {
        m_folders.reserve(folderPaths.size());
        for (const std::string& path : folderPaths) {
            Folder folder{.fd = OpenFolder(path)};
            struct stat status {};
            struct statfs system {};
            if (folder.fd.isOpen() && ::fstat(folder.fd.get(), &status) == 0 &&
                ::fstatfs(folder.fd.get(), &system) == 0) {
                folder.device = status.st_dev;
                folder.flushEachCopy = system.f_type == kFuseMagic && ::major(status.st_dev) == 0;
            } else {
                folder.failure = ErrorText(errno);
            }
            m_folders.push_back(std::move(folder));
        }
    }

    std::vector<Outcome> makeDurable(const std::vector<CopyInFolder>& copies) override {
        std::vector<Outcome> outcomes(copies.size(), Outcome::Success());
        bool syncEverything = false;
        for (std::size_t index = 0; index < m_folders.size(); ++index) {
            const Folder& folder = m_folders[index];
            if (folder.failure.empty() && folder.flushEachCopy) {
                flushEachCopy(folder, index, copies, outcomes);
                syncEverything = true;
                continue;
            }
            if (const Outcome shared = flushSystemOf(folder); !shared.succeeded()) {
                for (std::size_t i = 0; i < copies.size(); ++i) {
                    if (copies[i].folder == index) {
                        outcomes[i] = shared;
                    }
                }
            }
        }
        if (syncEverything) {
            ::sync();
        }
        noteFlushes(copies, outcomes);
        return outcomes;
    }

private:
    // Tells the read-ahead which copies the disk took. A copy flushed alone is left out: fsync
    // hears only of errors nobody else was told.
    void noteFlushes(const std::vector<CopyInFolder>& copies,
                     const std::vector<Outcome>& outcomes) {
        for (std::size_t i = 0; i < copies.size(); ++i) {
            m_readAhead.noteFlush(copies[i].path, outcomes[i].succeeded() &&
                                                      !m_folders[copies[i].folder].flushEachCopy);
        }
    }

    struct Folder {
        Descriptor fd;
        dev_t device = 0;
        bool flushEachCopy = false;
        std::string failure = {};
    };

    // Flushes the file system of the folder, once per run and file system: the first folder on it
    // flushes, the others learn what that came to.
    Outcome flushSystemOf(const Folder& folder) {
        if (!folder.failure.empty()) {
            return Outcome::Failure(folder.failure);
        }
        if (const Folder* first = firstOnSameSystem(folder); first != &folder) {
            return m_systemOutcome.at(first->device);
        }
        Outcome flushed = ::syncfs(folder.fd.get()) == 0 ? Outcome::Success() : LastError();
        m_systemOutcome.insert_or_assign(folder.device, flushed);
        return flushed;
    }

    const Folder* firstOnSameSystem(const Folder& folder) const {
        return &*std::ranges::find_if(m_folders, [&folder](const Folder& candidate) {
            return candidate.failure.empty() && candidate.device == folder.device;
        });
    }

    static void flushEachCopy(const Folder& folder, std::size_t index,
                              const std::vector<CopyInFolder>& copies,
                              std::vector<Outcome>& outcomes) {
        const Outcome folderFlushed =
            ::fsync(folder.fd.get()) == 0 ? Outcome::Success() : LastError();
        for (std::size_t i = 0; i < copies.size(); ++i) {
            if (copies[i].folder != index) {
                continue;
            }
            // By its name in the folder flushed.
            const std::string_view path = copies[i].path;
            const std::string name(path.substr(path.rfind('/') + 1));
            const Descriptor copy =
                OpenToRead(Place{.folder = folder.fd.get(), .name = name.c_str()});
            outcomes[i] = !copy.isOpen() || ::fsync(copy.get()) != 0 ? LastError() : folderFlushed;
        }
    }

    ReadAheadFiles& m_readAhead;
    std::vector<Folder> m_folders;
    std::map<dev_t, Outcome> m_systemOutcome;
};

// An original that a killed run had set aside to delete goes back under its name, or, where a new
// version was saved there since, to the trash: nothing stays hidden.
void PutBackLeftOver(Trash& trash, const std::string& folderPath, int folder, const char* asideName,
                     const std::string& name) {
    const int error = RenameOwnFileNoReplace(folder, asideName, folder, name.c_str());
    if (error == EEXIST) {
        trash.takeAs(folderPath + asideName, folderPath + name);
    }
}

}  // namespace

// Linux flushes a whole file system at once, so it needs no memory of the copies flushed alone.
class CopiesOnDisk {};

NativeFileSystem::NativeFileSystem()
    : m_readAhead(std::make_unique<ReadAheadFiles>(SyncfsReportsWriteBackErrors())),
      m_trash(std::make_unique<Trash>()) {}

NativeFileSystem::~NativeFileSystem() = default;

char NativeFileSystem::separator() const {
    return '/';
}

bool NativeFileSystem::isFolder(const std::string& path) const {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::string_view NativeFileSystem::nameInPaths(std::string_view listedName) const {
    return listedName;
}

// A Linux path reaches every name its folder lists, and no byte but the slash and NUL is refused.
std::optional<UnusableName> NativeFileSystem::unusableName(std::string_view) const {
    return std::nullopt;
}

std::unique_ptr<FolderListing> NativeFileSystem::openFolder(const std::string& folderPath) {
    Directory folder(::opendir(folderPath.c_str()));
    if (!folder.isOpen()) {
        return nullptr;
    }
    return std::make_unique<DirectoryListing>(std::move(folder));
}

LockResult NativeFileSystem::lockFolder(const std::string& folderPath) {
    Descriptor folder = OpenFolder(folderPath);
    if (!folder.isOpen()) {
        return {.lock = nullptr, .busy = false, .failure = ErrorText(errno)};
    }
    // Held by the open folder, so that it goes with the run, or with its process.
    if (::flock(folder.get(), LOCK_EX | LOCK_NB) != 0) {
        return {.lock = nullptr, .busy = errno == EWOULDBLOCK, .failure = ErrorText(errno)};
    }
    auto folders = std::make_shared<RunFolders>(folderPath, std::move(folder));
    m_runFolders = folders;
    return {.lock = std::make_unique<FolderDescriptor>(std::move(folders), folderPath)};
}

std::optional<FileVersion> NativeFileSystem::versionOf(const std::string& path) const {
    const std::shared_ptr<RunFolders> folders = m_runFolders.lock();
    const Place place = PlaceOf(folders.get(), path);
    struct stat status {};
    if (::fstatat(place.folder, place.name, &status, 0) != 0) {
        return std::nullopt;
    }
    return VersionOf(status);
}

std::unordered_map<FileId, std::size_t, FileIdHash> NativeFileSystem::filesNamedIn(
    const std::string& folderPath, const std::vector<std::string>& names) const {
    const std::shared_ptr<RunFolders> folders = m_runFolders.lock();
    const Directory folder =
        folders ? folders->listing(folderPath) : Directory(::opendir(folderPath.c_str()));
    struct stat status {};
    struct statfs system {};
    if (!folder.isOpen() || ::fstat(::dirfd(folder.get()), &status) != 0 ||
        ::fstatfs(::dirfd(folder.get()), &system) != 0 || !ListsFileNumbers(system.f_type)) {
        return FileSystem::filesNamedIn(folderPath, names);
    }
    std::unordered_map<std::string_view, std::size_t> placeOf;
    placeOf.reserve(names.size());
    for (std::size_t index = 0; index < names.size(); ++index) {
        placeOf.emplace(names[index], index);
    }
    std::unordered_map<FileId, std::size_t, FileIdHash> files;
    files.reserve(names.size());
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(folder.get());
        if (entry == nullptr) {
            // An error may have left out the very entry asked about.
            return errno == 0 ? files : FileSystem::filesNamedIn(folderPath, names);
        }
        const auto place = placeOf.find(entry->d_name);
        if (place == placeOf.end()) {
            continue;
        }
        // The first of several names of one file, as a look at each name in turn finds it.
        if (const auto id = ListedFileId(::dirfd(folder.get()), status.st_dev, *entry)) {
            if (const auto [found, added] = files.emplace(*id, place->second); !added) {
                found->second = std::min(found->second, place->second);
            }
        }
    }
}

CopyResult NativeFileSystem::copyFile(const std::string& sourcePath, const std::string& targetPath,
                                      const ReplaceCheck& mayReplace) {
    const std::shared_ptr<RunFolders> folders = m_runFolders.lock();
    PosixCopySteps steps{.trash = *m_trash, .readAhead = *m_readAhead, .folders = folders.get()};
    CopyResult result = CopyThrough(steps, sourcePath, targetPath, mayReplace);
    // What was read ahead counts for this copy alone.
    m_readAhead->forget(targetPath);
    if (result.kind == CopyResult::Kind::Written || result.kind == CopyResult::Kind::AlreadyThere) {
        m_readAhead->noteCopy(targetPath, result.copy);
    }
    return result;
}

std::unique_ptr<CopyFlush> NativeFileSystem::prepareFlush(
    const std::vector<std::string>& folderPaths) {
    // A run begins: nothing read ahead for an earlier one that ended in an error is trusted to
    // come from the disk.
    m_readAhead->beginRun();
    if (const std::shared_ptr<RunFolders> folders = m_runFolders.lock()) {
        folders->holdNewFolders(folderPaths);
    }
    return std::make_unique<PosixFlush>(folderPaths, *m_readAhead);
}

Outcome NativeFileSystem::deleteOriginal(const std::string& path, const FileVersion& expected,
                                         const std::string& copyPath) {
    const std::shared_ptr<RunFolders> folders = m_runFolders.lock();
    PosixDeleteSteps steps{
        .trash = *m_trash, .coarseTimes = m_coarseTimes, .folders = folders.get()};
    return DeleteThrough(steps, path, expected, copyPath);
}

void NativeFileSystem::readAhead(const std::string& path) {
    const std::shared_ptr<RunFolders> folders = m_runFolders.lock();
    m_readAhead->add(PlaceOf(folders.get(), path), path);
}

void NativeFileSystem::endReadAhead() {
    // The files are held open: a drive the user wants to take out must not stay busy.
    m_readAhead->clear();
}

void NativeFileSystem::removeLeftovers(const std::string& folderPath) {
    const std::shared_ptr<RunFolders> folders = m_runFolders.lock();
    const Directory folder =
        folders ? folders->listing(folderPath) : Directory(::opendir(folderPath.c_str()));
    if (!folder.isOpen()) {
        return;
    }
    const auto hasEnded = [](unsigned long process) {
        return ::kill(static_cast<pid_t>(process), 0) != 0 && errno == ESRCH;
    };
    const auto process = static_cast<unsigned long>(::getpid());
    const int folderFd = ::dirfd(folder.get());
    while (const dirent* entry = ::readdir(folder.get())) {
        if (const auto aside = SetAsideOf(entry->d_name);
            aside && aside->process != process && hasEnded(aside->process)) {
            PutBackLeftOver(*m_trash, folderPath, folderFd, entry->d_name,
                            std::string(aside->name));
            continue;
        }
        if (!IsLeftover(entry->d_name, process, hasEnded)) {
            continue;
        }
        struct stat status {};
        if (::fstatat(folderFd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode)) {
            ::unlinkat(folderFd, entry->d_name, 0);
        }
    }
}

bool NativeFileSystem::foldsCase(const std::string& folderPath) {
    // A hidden file of ours in small letters: does its name in capitals find it? Where no file
    // can be made, no copy can either, and the answer changes nothing.
    bool folds = false;
    TryFreshNames(
        [&] {
            const std::string name = TemporaryNameBeside(folderPath + "x");
            const Descriptor probe(
                ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
            if (!probe.isOpen()) {
                return errno;
            }
            const std::string capitals = folderPath + UpperCase(name.substr(folderPath.size()));
            struct stat status {};
            folds = ::stat(capitals.c_str(), &status) == 0;
            ::unlink(name.c_str());
            return 0;
        },
        EEXIST);
    return folds;
}

std::string NativeFileSystem::pathKey(const std::string& path) const {
    return path;
}

}  // namespace parvane
