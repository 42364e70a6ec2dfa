// SPDX-License-Identifier: MIT
// The freedesktop.org trash: the home trash for files on its own mount, else a trash at the top of
// the file's mount. A file only ever moves by renaming, never by copying across file systems.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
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

// The key of an open folder; nothing where it cannot be looked at.
std::optional<MountKey> KeyOfOpen(int folder) {
    struct statx status {};
    if (::statx(folder, "", AT_EMPTY_PATH, STATX_MNT_ID, &status) != 0) {
        return std::nullopt;
    }
    return MountKey{.device = ::makedev(status.stx_dev_major, status.stx_dev_minor),
                    .mount = (status.stx_mask & STATX_MNT_ID) != 0 ? status.stx_mnt_id : 0};
}

// A trash folder, holding `files` and `info`, that files of one mount can be renamed into. All
// three are held open: what was checked is what the entry goes into, whatever another user does
// to the paths meanwhile.
struct TrashFolder {
    std::string path;
    // The top of the mount, which the original paths in its entries are relative to; empty for
    // the home trash, whose entries keep absolute paths.
    std::string topdir;
    Descriptor folder;
    Descriptor files;
    Descriptor info;
};

// Opens a folder of `parent` that is really a folder, not a link to one; owns nothing, with errno
// set, otherwise.
Descriptor OpenSubfolder(int parent, const char* name) {
    Descriptor folder(::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    // A link answers "not a directory"; say what it is.
    struct stat status {};
    if (!folder.isOpen() && errno == ENOTDIR &&
        ::fstatat(parent, name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode)) {
        errno = ELOOP;
    }
    return folder;
}

// True for an open folder of the user's own that is still the entry `name` of `parent`. A file
// system without owners (exFAT, FAT, NTFS through FUSE) shows every file as its mount's user's:
// there the folder is the user's exactly when the disk was mounted for them.
bool IsOwnEntry(int parent, const char* name, int folder) {
    struct stat held {};
    struct stat named {};
    return ::fstat(folder, &held) == 0 && S_ISDIR(held.st_mode) && held.st_uid == ::geteuid() &&
           ::fstatat(parent, name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           named.st_dev == held.st_dev && named.st_ino == held.st_ino;
}

// True while the trash still takes files of that mount in `folder`, checked on every take: the
// folder and its `files` and `info` are the user's own, still at their places, and on the mount.
// Another user on a shared disk may have moved the folder away and put one of theirs, or a link,
// in its place; the disk may have been unmounted and another mounted under the same numbers.
bool StillServes(const TrashFolder& trash, MountKey key, const std::string& folder) {
    const bool underTop =
        trash.topdir.empty() || trash.topdir == "/" ||
        (folder.starts_with(trash.topdir) &&
         (folder.size() == trash.topdir.size() || folder[trash.topdir.size()] == '/'));
    struct stat held {};
    struct stat named {};
    return underTop && ::fstat(trash.folder.get(), &held) == 0 &&
           ::stat(trash.path.c_str(), &named) == 0 && named.st_dev == held.st_dev &&
           named.st_ino == held.st_ino && held.st_uid == ::geteuid() &&
           IsOwnEntry(trash.folder.get(), "files", trash.files.get()) &&
           IsOwnEntry(trash.folder.get(), "info", trash.info.get()) &&
           KeyOfOpen(trash.files.get()) == key;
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

// Makes the folder `name` of `parent` for its owner alone, unless something stands there already;
// returns 0 or the error number. A new folder's name is flushed with its parent.
int MakePrivateSubfolder(int parent, const char* name) {
    if (::mkdirat(parent, name, 0700) != 0) {
        return errno == EEXIST ? 0 : errno;
    }
    return ::fsync(parent) == 0 ? 0 : errno;
}

// Holds `files` and `info` of a trash folder, made where missing; nothing where either is not the
// user's own folder, with `why` naming the folder and the cause.
std::optional<TrashFolder> HeldTrash(const std::string& path, const std::string& topdir,
                                     Descriptor folder, MountKey key, const std::string& fileFolder,
                                     std::string& why) {
    const auto refused = [&why, &path](const std::string& where, int error) {
        why = path + where + ": " + ErrorText(error);
        return std::nullopt;
    };
    if (!folder.isOpen()) {
        return refused("", errno);
    }
    // Nothing is made in a folder that is not the user's own.
    struct stat status {};
    if (::fstat(folder.get(), &status) != 0 || status.st_uid != ::geteuid()) {
        return refused("", EACCES);
    }
    for (const char* part : {"files", "info"}) {
        if (const int error = MakePrivateSubfolder(folder.get(), part); error != 0) {
            return refused(std::string("/") + part, error);
        }
    }
    Descriptor files = OpenSubfolder(folder.get(), "files");
    if (!files.isOpen()) {
        return refused("/files", errno);
    }
    Descriptor info = OpenSubfolder(folder.get(), "info");
    if (!info.isOpen()) {
        return refused("/info", errno);
    }
    std::optional<TrashFolder> trash(TrashFolder{.path = path,
                                                 .topdir = topdir,
                                                 .folder = std::move(folder),
                                                 .files = std::move(files),
                                                 .info = std::move(info)});
    // Another user's `files` or `info`, or one on another mount, which no rename reaches.
    if (!StillServes(*trash, key, fileFolder)) {
        return refused("", EXDEV);
    }
    return trash;
}

// A trash folder of the user's own, `name` in the open folder `parent`, made where missing;
// nothing where it is a link, no folder, another user's or on another mount.
std::optional<TrashFolder> OwnTrashAt(int parent, const std::string& name,
                                      const std::string& parentPath, const std::string& topdir,
                                      MountKey key, const std::string& fileFolder,
                                      std::string& why) {
    const std::string path = parentPath + "/" + name;
    if (const int error = MakePrivateSubfolder(parent, name.c_str()); error != 0) {
        why = path + ": " + ErrorText(error);
        return std::nullopt;
    }
    return HeldTrash(path, topdir, OpenSubfolder(parent, name.c_str()), key, fileFolder, why);
}

// The trash at the top of a mount: `.Trash/<uid>` where the administrator made `.Trash` for all
// users, else `.Trash-<uid>`. A shared `.Trash` counts only as a real folder with the sticky
// bit, which keeps users from removing or replacing each other's folders in it. The top must be
// where a mount begins: a btrfs subvolume that is not mounted of its own shows a device of its
// own below the top of its mount, and the desktop lists no trash there.
std::optional<TrashFolder> TopTrash(const std::string& topdir, MountKey key,
                                    const std::string& fileFolder, std::string& why) {
    if (const auto above = KeyOf(ParentOf(topdir), true);
        topdir != "/" && key.mount != 0 && above && above->mount == key.mount) {
        why = topdir + ": " + ErrorText(EXDEV);
        return std::nullopt;
    }
    const std::string top = topdir == "/" ? "" : topdir;
    const std::string user = std::to_string(::geteuid());
    const Descriptor topFolder = OpenFolder(topdir);
    if (!topFolder.isOpen() || KeyOfOpen(topFolder.get()) != key) {
        why = topdir + ": " + ErrorText(topFolder.isOpen() ? EXDEV : errno);
        return std::nullopt;
    }
    const Descriptor shared = OpenSubfolder(topFolder.get(), ".Trash");
    struct stat status {};
    if (shared.isOpen() && ::fstat(shared.get(), &status) == 0 && (status.st_mode & S_ISVTX) != 0) {
        if (auto trash =
                OwnTrashAt(shared.get(), user, top + "/.Trash", topdir, key, fileFolder, why)) {
            return trash;
        }
    }
    return OwnTrashAt(topFolder.get(), ".Trash-" + user, top, topdir, key, fileFolder, why);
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

// What the name of an entry's .trashinfo adds to the entry's.
constexpr std::string_view kInfoEnding = ".trashinfo";
// The longest name the file systems take for one entry of a folder.
constexpr std::size_t kLongestName = 255;

// The name under which the trash keeps the file: its own as the first choice, then numbered
// before the extension, so that a file manager still knows the type ("XRT_race.2.set"), or at
// the end of a name without one (".hidden.2"). A name too long to take ".trashinfo" after it is
// shortened before the extension, never within a character; the entry's .trashinfo keeps the
// whole name, which restoring it gives back.
std::string EntryName(const std::string& name, unsigned choice) {
    const auto dot = name.rfind('.');
    auto stemEnd = dot == std::string::npos || dot == 0 ? name.size() : dot;
    const std::string number = choice == 1 ? "" : "." + std::to_string(choice);
    if (name.size() - stemEnd + number.size() + kInfoEnding.size() >= kLongestName) {
        stemEnd = name.size();
    }
    const std::size_t room =
        kLongestName - kInfoEnding.size() - number.size() - (name.size() - stemEnd);
    std::size_t kept = std::min(stemEnd, room);
    // A byte 10xxxxxx continues a character of UTF-8: the cut goes before its first byte.
    while (kept > 0 && kept < stemEnd && (static_cast<unsigned char>(name[kept]) & 0xC0) == 0x80) {
        --kept;
    }
    return name.substr(0, kept) + number + name.substr(stemEnd);
}

// Creates an entry's .trashinfo in `info`, which reserves its name also against other programs,
// and puts it on disk with its name in the folder; returns 0 or the error number, EEXIST where
// the name is taken. A failure leaves no .trashinfo.
int WriteInfo(int infoFolder, const std::string& infoName, const std::string& text) {
    Descriptor info(::openat(infoFolder, infoName.c_str(),
                             O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!info.isOpen()) {
        return errno;
    }
    int error = WriteAll(info.get(), text.data(), text.size());
    if (error == 0 && (::fsync(info.get()) != 0 || !info.close())) {
        error = errno;
    }
    if (error == 0 && ::fsync(infoFolder) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlinkat(infoFolder, infoName.c_str(), 0);
    }
    return error;
}

std::string InfoNameOf(const std::string& entry) {
    return entry + std::string(kInfoEnding);
}

// Renames the file into `files`, but never over a file that stands there; returns 0 or the
// error number. Where the file system cannot promise that (FUSE programs without it answer
// EINVAL), a plain rename relies on the look into `files` before it: the .trashinfo made since
// keeps the name from every program that keeps to the trash's rules.
int RenameToFreeName(const std::string& from, int files, const std::string& entry) {
    if (::renameat2(AT_FDCWD, from.c_str(), files, entry.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL) {
        return errno;
    }
    return ::renameat(AT_FDCWD, from.c_str(), files, entry.c_str()) == 0 ? 0 : errno;
}

// The first line of a .trashinfo's text after its header: where the file was.
std::string_view PathLineOf(std::string_view info) {
    const auto start = info.find('\n') + 1;
    return info.substr(start, info.find('\n', start) - start);
}

// True for a .trashinfo without its file that a run killed between writing it and moving the
// file left for the same path: it reserves a name for nothing, and the entry may take it over.
bool IsOrphanFor(const TrashFolder& trash, const std::string& infoName, std::string_view info) {
    const Descriptor file(
        ::openat(trash.info.get(), infoName.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    std::string text(info.size() * 2, '\0');
    const ssize_t got = file.isOpen() ? ::read(file.get(), text.data(), text.size()) : -1;
    if (got <= 0) {
        return false;
    }
    text.resize(static_cast<std::size_t>(got));
    return text.starts_with("[Trash Info]\n") && PathLineOf(text) == PathLineOf(info);
}

// Reserves the first entry name from the `choice`th on that is free in both `files` and `info`,
// by creating its .trashinfo with the text; returns 0 with `choice` at that name, or the error
// number.
int ReserveEntry(const TrashFolder& trash, const std::string& name, const std::string& info,
                 unsigned& choice) {
    for (;; ++choice) {
        const std::string entry = EntryName(name, choice);
        struct stat status {};
        if (::fstatat(trash.files.get(), entry.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
            continue;
        }
        if (errno != ENOENT) {
            return errno;
        }
        int error = WriteInfo(trash.info.get(), InfoNameOf(entry), info);
        if (error == EEXIST && IsOrphanFor(trash, InfoNameOf(entry), info) &&
            ::unlinkat(trash.info.get(), InfoNameOf(entry).c_str(), 0) == 0) {
            error = WriteInfo(trash.info.get(), InfoNameOf(entry), info);
        }
        if (error != EEXIST) {
            return error;
        }
    }
}

// Puts the new entry of `files` on disk where the file system may otherwise keep a later change
// and lose it: FAT, exFAT and file systems in user space keep no journal that commits changes in
// their order, so a power cut could keep the copy that took the file's place and lose the file's
// entry in the trash. A journal (ext4, xfs, btrfs) commits the move before any later change. A
// file system in user space without a device keeps its data in files of other file systems,
// which only a sync of everything reaches.
int FlushEntries(int files) {
    struct stat status {};
    struct statfs system {};
    if (::fstat(files, &status) != 0 || ::fstatfs(files, &system) != 0) {
        return errno;
    }
    if (system.f_type != kFatMagic && system.f_type != kExfatMagic && system.f_type != kFuseMagic) {
        return 0;
    }
    if (::fsync(files) != 0) {
        return errno;
    }
    if (system.f_type == kFuseMagic && ::major(status.st_dev) == 0) {
        ::sync();
    }
    return 0;
}

// The system's reason why a move into the trash failed, with the folder it failed in where that
// is known: the file's own or the trash's, where the user may not change it. Otherwise the file
// itself refused (an immutable file, say).
std::string FailedMoveReason(int error, const TrashFolder& trash, const std::string& path) {
    const std::string folder = ParentOf(path);
    if (::access(folder.c_str(), W_OK) != 0) {
        return ErrorText(error) + " (" + folder + ")";
    }
    if (::faccessat(trash.files.get(), ".", W_OK, 0) != 0) {
        return ErrorText(error) + " (" + trash.path + "/files)";
    }
    return ErrorText(error);
}

// Moves the file at `path` into the trash as the one at `originalPath`, under that name or, where
// the trash holds an entry of that name, the first numbered name free there. The .trashinfo is on
// disk before the file moves; a failed move removes it again.
Outcome MoveInto(const TrashFolder& trash, const std::string& path, const std::string& originalPath,
                 const std::string& name) {
    const std::string info = InfoText(trash, originalPath);
    for (unsigned choice = 1;; ++choice) {
        if (const int error = ReserveEntry(trash, name, info, choice); error != 0) {
            return Outcome::Failure(trash.path + "/info: " + ErrorText(error));
        }
        const std::string entry = EntryName(name, choice);
        const int error = RenameToFreeName(path, trash.files.get(), entry);
        if (error == 0) {
            const int flushError = FlushEntries(trash.files.get());
            return flushError == 0 ? Outcome::Success() : Outcome::Failure(ErrorText(flushError));
        }
        ::unlinkat(trash.info.get(), InfoNameOf(entry).c_str(), 0);
        // EEXIST: another program took the name in `files` since it was looked at.
        if (error != EEXIST) {
            return Outcome::Failure(error == EXDEV ? std::string(kNoTrashCanTakeIt)
                                                   : FailedMoveReason(error, trash, path));
        }
    }
}

}  // namespace

struct Trash::Places {
    // Read at the first take, so that the environment can be set up before it.
    std::optional<std::string> homeTrash;
    // The trash folder found for each mount, checked again at every take.
    std::map<MountKey, TrashFolder> found;

    // The trash that takes files of that mount in the (canonical) folder; nothing with the
    // failure where none can. The home trash takes the files of its own mount; where making it
    // fails, the system's reason is the failure.
    const TrashFolder* trashFor(MountKey key, const std::string& folder, Outcome& failure) {
        if (const auto known = found.find(key); known != found.end()) {
            if (StillServes(known->second, key, folder)) {
                return &known->second;
            }
            found.erase(known);
        }
        if (!homeTrash) {
            homeTrash = HomeTrashPath();
        }
        const auto homeKey =
            homeTrash->empty() ? std::nullopt : KeyOfNearest(*homeTrash + "/files");
        const bool inHome = homeKey == key;
        // The home's own file system reached through another mount (a bind mount of a folder of
        // the home): the desktop takes such files for the home trash, which no rename reaches,
        // and lists no trash at the top of that mount.
        if (!inHome && homeKey && homeKey->device == key.device) {
            failure = Outcome::Failure(std::string(kNoTrashCanTakeIt) + " (" + *homeTrash + ": " +
                                       ErrorText(EXDEV) + ")");
            return nullptr;
        }
        if (inHome) {
            if (const int error = MakeFolderChain(*homeTrash); error != 0) {
                failure = Outcome::Failure(*homeTrash + ": " + ErrorText(error));
                return nullptr;
            }
        }
        // The home trash may lie beyond a link the user made (a data folder moved to another
        // disk): its own path is followed, what is inside it is not.
        std::string why;
        std::optional<TrashFolder> trash =
            inHome ? HeldTrash(*homeTrash, {}, OpenFolder(*homeTrash), key, folder, why)
                   : TopTrash(TopOf(folder, key), key, folder, why);
        if (!trash) {
            failure =
                Outcome::Failure(inHome ? why : std::string(kNoTrashCanTakeIt) + " (" + why + ")");
            return nullptr;
        }
        return &found.emplace(key, std::move(*trash)).first->second;
    }
};

Trash::Trash() : m_places(std::make_unique<Places>()) {}

Trash::~Trash() = default;

Outcome Trash::take(const std::string& path) {
    return takeAs(path, path);
}

Outcome Trash::takeAs(const std::string& path, const std::string& originalPath) {
    if (!KeyOf(path, false)) {
        return LastError();
    }
    const auto slash = originalPath.rfind('/');
    const std::string name =
        slash == std::string::npos ? originalPath : originalPath.substr(slash + 1);
    if (name.empty() || name == "." || name == "..") {
        return Outcome::Failure(ErrorText(EINVAL));
    }
    // The folder's real path, through any links: the top of its mount is found from it, and the
    // entry names where the file really was.
    const std::unique_ptr<char, decltype(&std::free)> folder(
        ::realpath(slash == std::string::npos ? "." : ParentOf(originalPath).c_str(), nullptr),
        &std::free);
    if (!folder) {
        return LastError();
    }
    const std::string folderPath = folder.get();
    // The trash is found from the file's folder: a rename goes from folder to folder, and on an
    // overlay of layers on different file systems a file shows its layer's device, not the
    // overlay's.
    const auto key = KeyOf(folderPath, true);
    if (!key) {
        return LastError();
    }
    Outcome failure = Outcome::Success();
    const TrashFolder* trash = m_places->trashFor(*key, folderPath, failure);
    if (trash == nullptr) {
        return failure;
    }
    return MoveInto(*trash, path, (folderPath == "/" ? "" : folderPath) + "/" + name, name);
}

}  // namespace parvane
