// SPDX-License-Identifier: MIT
// The freedesktop.org trash: the home trash for files on its own mount, else a trash at the top of
// the file's mount. A file only ever moves by renaming, never by copying across file systems.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "PosixFiles.h"
#include "Trash.h"

namespace parvane {

namespace {

Outcome LastError() {
    return Outcome::Failure(ErrorText(errno));
}

// Where a name lives: its file system, and the mount it is reached through. A rename works only
// within one of each; a bind mount shows a file system a second time under another mount.
struct MountKey {
    std::uint64_t device = 0;
    // Zero where the kernel does not say (before Linux 5.8).
    std::uint64_t mount = 0;
    bool operator==(const MountKey&) const = default;
    bool operator<(const MountKey& other) const {
        return std::tie(device, mount) < std::tie(other.device, other.mount);
    }
};

// The key of what the path names (of a link at its end itself, unless `followLink`); nothing,
// with errno set, where it cannot be looked at.
std::optional<MountKey> KeyOf(const std::string& path, bool followLink) {
    struct statx status {};
    if (::statx(AT_FDCWD, path.c_str(), followLink ? 0 : AT_SYMLINK_NOFOLLOW, STATX_MNT_ID,
                &status) != 0) {
        return std::nullopt;
    }
    return MountKey{.device = ::makedev(status.stx_dev_major, status.stx_dev_minor),
                    .mount = (status.stx_mask & STATX_MNT_ID) != 0 ? status.stx_mnt_id : 0};
}

// The folder a path is in: the text before its last slash, "/" for a name at the top.
std::string ParentOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
}

// The key of the nearest name that exists at or above `path`: where a folder would be made (or
// fail to be, where a file stands in the way).
std::optional<MountKey> KeyOfNearest(std::string path) {
    for (;;) {
        if (auto key = KeyOf(path, true);
            key || (errno != ENOENT && errno != ENOTDIR) || path == "/") {
            return key;
        }
        path = ParentOf(path);
    }
}

// Makes a folder that only its owner may enter, unless something stands there already; returns 0
// or the error number. A new folder's name is flushed with its parent, so that a power cut
// cannot take the folder and leave what is put into it later without a way to it.
int MakePrivateFolder(const std::string& path) {
    if (::mkdir(path.c_str(), 0700) != 0) {
        return errno == EEXIST ? 0 : errno;
    }
    const Descriptor parent = OpenFolder(ParentOf(path));
    return parent.isOpen() && ::fsync(parent.get()) == 0 ? 0 : errno;
}

// Makes a folder and every missing folder above it; returns 0 or the error number.
int MakeFolderChain(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) {
        return S_ISDIR(status.st_mode) ? 0 : ENOTDIR;
    }
    if (errno != ENOENT) {
        return errno;
    }
    if (const int error = MakeFolderChain(ParentOf(path)); error != 0) {
        return error;
    }
    return MakePrivateFolder(path);
}

// A trash folder, holding `files` and `info`, that files of one mount can be renamed into.
struct TrashFolder {
    std::string path;
    // The top of the mount, which the original paths in its entries are relative to; empty for
    // the home trash, whose entries keep absolute paths.
    std::string topdir;
};

// True while the folder is still a trash for files of that mount in `folder`: the disk may have
// been unmounted and another mounted under the same numbers, or the trash emptied away whole.
bool StillServes(const TrashFolder& trash, MountKey key, const std::string& folder) {
    const bool underTop =
        trash.topdir.empty() || trash.topdir == "/" ||
        (folder.starts_with(trash.topdir) &&
         (folder.size() == trash.topdir.size() || folder[trash.topdir.size()] == '/'));
    return underTop && KeyOf(trash.path + "/files", true) == key &&
           KeyOf(trash.path + "/info", true).has_value();
}

// The top of the mount the folder is on: the highest folder above it on the same mount and the
// same file system, so that a rename from the folder reaches it. Asking the folders themselves
// stops where another mount begins, also a bind mount of the same file system, which the device
// number alone misses, and where a btrfs subvolume begins, which the mount table does not show.
std::string TopOf(std::string folder, MountKey key) {
    while (folder != "/") {
        std::string parent = ParentOf(folder);
        if (KeyOf(parent, true) != key) {
            break;
        }
        folder = std::move(parent);
    }
    return folder;
}

// A trash folder of the user's own at `path`, made with its `files` and `info` where missing;
// nothing where it is a link, no folder, another user's or on another mount. A file system
// without owners (exFAT, FAT, NTFS through FUSE) shows every file as its mount's user's: there
// the folder is the user's exactly when the disk was mounted for them.
std::optional<TrashFolder> OwnTrashAt(const std::string& path, const std::string& topdir,
                                      MountKey key) {
    struct stat status {};
    if (MakePrivateFolder(path) != 0 || ::lstat(path.c_str(), &status) != 0 ||
        !S_ISDIR(status.st_mode) || status.st_uid != ::geteuid() ||
        MakePrivateFolder(path + "/files") != 0 || MakePrivateFolder(path + "/info") != 0) {
        return std::nullopt;
    }
    TrashFolder trash{.path = path, .topdir = topdir};
    return StillServes(trash, key, topdir) ? std::optional(std::move(trash)) : std::nullopt;
}

// The trash at the top of a mount: `.Trash/<uid>` where the administrator made `.Trash` for all
// users, else `.Trash-<uid>`. A shared `.Trash` counts only as a real folder with the sticky
// bit, which keeps users from removing or replacing each other's folders in it.
std::optional<TrashFolder> TopTrash(const std::string& topdir, MountKey key) {
    const std::string top = topdir == "/" ? "" : topdir;
    const std::string user = std::to_string(::geteuid());
    struct stat shared {};
    if (::lstat((top + "/.Trash").c_str(), &shared) == 0 && S_ISDIR(shared.st_mode) &&
        (shared.st_mode & S_ISVTX) != 0) {
        if (auto trash = OwnTrashAt(top + "/.Trash/" + user, topdir, key)) {
            return trash;
        }
    }
    return OwnTrashAt(top + "/.Trash-" + user, topdir, key);
}

// The home trash's folder as the environment names it; empty where it names none.
std::string HomeTrashPath() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && dataHome[0] == '/') {
        return std::string(dataHome) + "/Trash";
    }
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
        return std::string(home) + "/.local/share/Trash";
    }
    return {};
}

// The path as a URL writes it: every byte but letters, digits, "-._~" and "/" as %XX.
std::string PercentEncoded(std::string_view path) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(path.size());
    for (const char character : path) {
        const auto byte = static_cast<unsigned char>(character);
        const bool kept = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                          (byte >= '0' && byte <= '9') ||
                          std::string_view("-._~/").find(character) != std::string_view::npos;
        if (kept) {
            encoded += character;
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0xF];
        }
    }
    return encoded;
}

// The time now on the user's clock, as "2026-12-13T17:05:15".
std::string LocalTimeNow() {
    // Read the time zone again: the user may have changed it since the program started.
    ::tzset();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[sizeof "YYYY-MM-DDThh:mm:ss"];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

// What the entry's .trashinfo says: where the file was, and when it was put in the trash.
std::string InfoText(const TrashFolder& trash, const std::string& originalPath) {
    std::string_view shown = originalPath;
    if (!trash.topdir.empty()) {
        shown.remove_prefix(trash.topdir == "/" ? 1 : trash.topdir.size() + 1);
    }
    return "[Trash Info]\nPath=" + PercentEncoded(shown) + "\nDeletionDate=" + LocalTimeNow() +
           "\n";
}

// The name under which the trash keeps the file: its own as the first choice, then numbered
// before the extension, so that a file manager still knows the type ("XRT_race.2.set"), or at
// the end of a name without one (".hidden.2").
std::string EntryName(const std::string& name, unsigned choice) {
    if (choice == 1) {
        return name;
    }
    const auto dot = name.rfind('.');
    const auto stemEnd = dot == std::string::npos || dot == 0 ? name.size() : dot;
    return name.substr(0, stemEnd) + "." + std::to_string(choice) + name.substr(stemEnd);
}

std::string InfoPathOf(const TrashFolder& trash, const std::string& entry) {
    return trash.path + "/info/" + entry + ".trashinfo";
}

// Creates an entry's .trashinfo, which reserves its name also against other programs, and puts
// it on disk with its name in the folder; returns 0 or the error number, EEXIST where the name
// is taken. A failure leaves no .trashinfo.
int WriteInfo(const std::string& infoFolder, const std::string& infoPath, const std::string& text) {
    Descriptor info(
        ::open(infoPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!info.isOpen()) {
        return errno;
    }
    int error = WriteAll(info.get(), text.data(), text.size());
    if (error == 0 && (::fsync(info.get()) != 0 || !info.close())) {
        error = errno;
    }
    if (error == 0) {
        const Descriptor folder = OpenFolder(infoFolder);
        error = folder.isOpen() && ::fsync(folder.get()) == 0 ? 0 : errno;
    }
    if (error != 0) {
        ::unlink(infoPath.c_str());
    }
    return error;
}

// Renames the file to the target, but never over a file that stands there; returns 0 or the
// error number. Where the file system cannot promise that (FUSE programs without it answer
// EINVAL), a plain rename relies on the look into `files` before it: the .trashinfo made since
// keeps the name from every program that keeps to the trash's rules.
int RenameToFreeName(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL) {
        return errno;
    }
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// Reserves the first entry name from the `choice`th on that is free in both `files` and `info`,
// by creating its .trashinfo with the text; returns 0 with `choice` at that name, or the error
// number.
int ReserveEntry(const TrashFolder& trash, const std::string& name, const std::string& info,
                 unsigned& choice) {
    for (;; ++choice) {
        const std::string entry = EntryName(name, choice);
        struct stat status {};
        if (::lstat((trash.path + "/files/" + entry).c_str(), &status) == 0) {
            continue;
        }
        if (errno != ENOENT) {
            return errno;
        }
        if (const int error = WriteInfo(trash.path + "/info", InfoPathOf(trash, entry), info);
            error != EEXIST) {
            return error;
        }
    }
}

// Moves the file into the trash under its own name or, where the trash holds an entry of that
// name, the first numbered name free there. The .trashinfo is on disk before the file moves; a
// failed move removes it again.
Outcome MoveInto(const TrashFolder& trash, const std::string& originalPath,
                 const std::string& name) {
    const std::string info = InfoText(trash, originalPath);
    for (unsigned choice = 1;; ++choice) {
        if (const int error = ReserveEntry(trash, name, info, choice); error != 0) {
            return Outcome::Failure(ErrorText(error));
        }
        const std::string entry = EntryName(name, choice);
        const int error = RenameToFreeName(originalPath, trash.path + "/files/" + entry);
        if (error == 0) {
            return Outcome::Success();
        }
        ::unlink(InfoPathOf(trash, entry).c_str());
        // EEXIST: another program took the name in `files` since it was looked at.
        if (error != EEXIST) {
            return Outcome::Failure(error == EXDEV ? std::string(kNoTrashCanTakeIt)
                                                   : ErrorText(error));
        }
    }
}

}  // namespace

struct Trash::Places {
    // Read at the first take, so that the environment can be set up before it.
    std::optional<std::string> homeTrash;
    // The trash folder found for each mount, looked for once.
    std::map<MountKey, TrashFolder> found;

    // The trash that takes files of that mount in the (canonical) folder; nothing with the
    // failure where none can. The home trash takes the files of its own mount; where making it
    // fails, the system's reason is the failure.
    std::optional<TrashFolder> trashFor(MountKey key, const std::string& folder, Outcome& failure) {
        if (const auto known = found.find(key); known != found.end()) {
            if (StillServes(known->second, key, folder)) {
                return known->second;
            }
            found.erase(known);
        }
        if (!homeTrash) {
            homeTrash = HomeTrashPath();
        }
        std::optional<TrashFolder> trash;
        if (!homeTrash->empty() && KeyOfNearest(*homeTrash + "/files") == key) {
            int error = MakeFolderChain(*homeTrash + "/files");
            if (error == 0) {
                error = MakePrivateFolder(*homeTrash + "/info");
            }
            if (error != 0) {
                failure = Outcome::Failure(ErrorText(error));
                return std::nullopt;
            }
            trash = TrashFolder{.path = *homeTrash, .topdir = {}};
        } else {
            trash = TopTrash(TopOf(folder, key), key);
        }
        if (!trash) {
            failure = Outcome::Failure(std::string(kNoTrashCanTakeIt));
            return std::nullopt;
        }
        found.insert_or_assign(key, *trash);
        return trash;
    }
};

Trash::Trash() : m_places(std::make_unique<Places>()) {}

Trash::~Trash() = default;

Outcome Trash::take(const std::string& path) {
    const auto key = KeyOf(path, false);
    if (!key) {
        return LastError();
    }
    const auto slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty() || name == "." || name == "..") {
        return Outcome::Failure(ErrorText(EINVAL));
    }
    // The folder's real path, through any links: the top of its mount is found from it, and the
    // entry names where the file really was.
    const std::unique_ptr<char, decltype(&std::free)> folder(
        ::realpath(slash == std::string::npos ? "." : ParentOf(path).c_str(), nullptr), &std::free);
    if (!folder) {
        return LastError();
    }
    const std::string folderPath = folder.get();
    Outcome failure = Outcome::Success();
    const auto trash = m_places->trashFor(*key, folderPath, failure);
    if (!trash) {
        return failure;
    }
    return MoveInto(*trash, (folderPath == "/" ? "" : folderPath) + "/" + name, name);
}

}  // namespace parvane
