// SPDX-License-Identifier: MIT
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <winternl.h>
// After windows.h, whose types it uses.
#include <sddl.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "CopyStrategy.h"
#include "NativeFileSystem.h"
#include "TemporaryNames.h"
#include "Trash.h"
#include "WindowsHandle.h"
#include "WindowsNames.h"
#include "WindowsText.h"

// What a file at a path is, without opening it; MinGW's winternl.h does not declare it.
extern "C" NTSTATUS NTAPI NtQueryFullAttributesFile(POBJECT_ATTRIBUTES object,
                                                    PFILE_NETWORK_OPEN_INFORMATION information);

namespace parvane {

namespace {

Outcome LastError() {
    return Outcome::Failure(ErrorText(::GetLastError()));
}

class FindListing final : public FolderListing {
public:
    FindListing(FindHandle find, const WIN32_FIND_DATAW& first)
        : m_find(std::move(find)), m_entry(first) {}

    std::optional<std::string_view> nextName() override {
        if (!m_find.isOpen()) {
            return std::nullopt;
        }
        if (m_started && !::FindNextFileW(m_find.get(), &m_entry)) {
            if (const DWORD error = ::GetLastError(); error != ERROR_NO_MORE_FILES) {
                m_failure = ErrorText(error);
            }
            m_find.close();
            return std::nullopt;
        }
        m_started = true;
        m_name = Narrow(m_entry.cFileName);
        return m_name;
    }

    const std::string& failure() const override { return m_failure; }

private:
    FindHandle m_find;
    WIN32_FIND_DATAW m_entry;
    bool m_started = false;
    std::string m_name;
    std::string m_failure;
};

// Removes a file of our own making, also when the copy made it read-only.
void RemoveOwnFile(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return;
    }
    ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    ::DeleteFileW(path.c_str());
}

// A name in the target's folder that no other copy of this process uses.
std::wstring TemporaryNameBeside(const std::wstring& targetPath) {
    return Wide(parvane::TemporaryNameBeside(Narrow(targetPath), "\\/:", ::GetCurrentProcessId()));
}

// Opens a file to read it, letting others read, write and delete it meanwhile; a link at the end
// of the path as itself.
Handle OpenItselfToRead(const std::wstring& path) {
    return Handle(::CreateFileW(path.c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
}

// True when both open files hold the same bytes, read from their starts.
bool SameBytes(HANDLE file, HANDLE otherFile) {
    LARGE_INTEGER size{};
    LARGE_INTEGER otherSize{};
    const LARGE_INTEGER start{};
    if (!::GetFileSizeEx(file, &size) || !::GetFileSizeEx(otherFile, &otherSize) ||
        size.QuadPart != otherSize.QuadPart ||
        !::SetFilePointerEx(file, start, nullptr, FILE_BEGIN) ||
        !::SetFilePointerEx(otherFile, start, nullptr, FILE_BEGIN)) {
        return false;
    }
    std::vector<char> bytes(std::size_t{64} * 1024);
    std::vector<char> otherBytes(bytes.size());
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr)) {
            return false;
        }
        if (got == 0) {
            return true;
        }
        for (DWORD compared = 0; compared < got;) {
            DWORD otherGot = 0;
            if (!::ReadFile(otherFile, otherBytes.data(), got - compared, &otherGot, nullptr) ||
                otherGot == 0 ||
                !std::equal(otherBytes.begin(), otherBytes.begin() + otherGot,
                            bytes.begin() + compared)) {
                return false;
            }
            compared += otherGot;
        }
    }
}

// What an open file tells of itself. Each question to the system about a file costs, under Wine
// a round trip to its server and, for the volume, to its mount manager: asked once per handle.
struct FileFacts {
    FileVersion version;
    DWORD attributes = 0;
    bool operator==(const FileFacts&) const = default;
};

// The facts of the open file, or nothing when the system cannot say, with the error in
// GetLastError. The same as GetFileInformationByHandle tells, without the file's name and the
// volume's label that it asks for too; the volume's serial number only where it is not known.
std::optional<FileFacts> FactsOf(HANDLE file, std::optional<DWORD> knownVolume) {
    FILE_BASIC_INFO basic{};
    FILE_STANDARD_INFO standard{};
    FILE_INTERNAL_INFORMATION internal{};
    IO_STATUS_BLOCK status{};
    DWORD volume = knownVolume.value_or(0);
    if (!::GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic) ||
        !::GetFileInformationByHandleEx(file, FileStandardInfo, &standard, sizeof standard) ||
        (!knownVolume && !::GetVolumeInformationByHandleW(file, nullptr, 0, &volume, nullptr,
                                                          nullptr, nullptr, 0))) {
        return std::nullopt;
    }
    if (const NTSTATUS failed = ::NtQueryInformationFile(file, &status, &internal, sizeof internal,
                                                         FileInternalInformation);
        failed < 0) {
        ::SetLastError(::RtlNtStatusToDosError(failed));
        return std::nullopt;
    }
    return FileFacts{
        .version = {.id = {volume, static_cast<std::uint64_t>(internal.IndexNumber.QuadPart)},
                    .size = static_cast<std::uint64_t>(standard.EndOfFile.QuadPart),
                    .modified = basic.LastWriteTime.QuadPart,
                    .changed = basic.ChangeTime.QuadPart},
        .attributes = basic.FileAttributes};
}

}  // namespace

// A folder that a run holds open, and the serial number of its volume. A file opened through it
// by its name, as itself and not as a link, lies on that volume, so that its identity needs no
// question about the volume, which under Wine costs tens of round trips to its mount manager.
struct HeldFolder {
    Handle handle;
    DWORD volume = 0;
    // The files it listed when the run first looked for one that stood in it, by their numbers:
    // empty where it cannot be listed so (see FilesListedIn); nothing before that look.
    std::optional<std::unordered_map<std::uint64_t, FileFacts>> listedAtFirstLook = std::nullopt;
};

namespace {

// Where a file is opened: by its name through the held folder it lies in, or by its whole path
// where no folder is held.
struct Place {
    std::wstring path;
    HeldFolder* folder = nullptr;
    std::size_t nameStart = 0;

    std::wstring_view name() const { return std::wstring_view(path).substr(nameStart); }
    // The volume of a file opened here as itself, where the place is in a held folder.
    std::optional<DWORD> volume() const {
        return folder != nullptr ? std::optional(folder->volume) : std::nullopt;
    }
};

enum class Disposition { OpenExisting, CreateNew };

// Opens the file at a place as CreateFileW opens a path with these arguments. Through a held
// folder the name is taken exactly as the folder lists it.
Handle OpenAt(const Place& place, DWORD access, DWORD share, Disposition disposition,
              DWORD flagsAndAttributes) {
    const bool create = disposition == Disposition::CreateNew;
    if (place.folder == nullptr) {
        return Handle(::CreateFileW(place.path.c_str(), access, share, nullptr,
                                    create ? CREATE_NEW : OPEN_EXISTING, flagsAndAttributes,
                                    nullptr));
    }
    const std::wstring_view name = place.name();
    UNICODE_STRING text{};
    text.Buffer = const_cast<PWSTR>(name.data());
    text.Length = static_cast<USHORT>(name.size() * sizeof(wchar_t));
    text.MaximumLength = text.Length;
    OBJECT_ATTRIBUTES object{};
    InitializeObjectAttributes(&object, &text, OBJ_CASE_INSENSITIVE, place.folder->handle.get(),
                               nullptr);
    ULONG options = FILE_SYNCHRONOUS_IO_NONALERT;
    options |= (flagsAndAttributes & FILE_FLAG_BACKUP_SEMANTICS) != 0 ? FILE_OPEN_FOR_BACKUP_INTENT
                                                                      : FILE_NON_DIRECTORY_FILE;
    if ((flagsAndAttributes & FILE_FLAG_OPEN_REPARSE_POINT) != 0) {
        options |= FILE_OPEN_REPARSE_POINT;
    }
    constexpr DWORD kAttributes = 0xFFFF;
    IO_STATUS_BLOCK status{};
    HANDLE file = INVALID_HANDLE_VALUE;
    if (const NTSTATUS failed =
            ::NtCreateFile(&file, access | SYNCHRONIZE | FILE_READ_ATTRIBUTES, &object, &status,
                           nullptr, flagsAndAttributes & kAttributes, share,
                           create ? FILE_CREATE : FILE_OPEN, options, nullptr, 0);
        failed < 0) {
        ::SetLastError(::RtlNtStatusToDosError(failed));
        return Handle(INVALID_HANDLE_VALUE);
    }
    return Handle(file);
}

// A file opened at a place, and its facts; no facts, with the error in GetLastError, where it
// could not be opened or asked.
struct OpenFile {
    Handle handle;
    std::optional<FileFacts> facts;
};

// Opens the file at a place, following a link at its end, and asks for its facts. Through a held
// folder the file is opened as itself first: one that is no link lies on the folder's volume. A
// link is opened again, followed, and the volume of what it leads to is asked for.
OpenFile OpenFollowingLink(const Place& place, DWORD access, DWORD share, DWORD flags) {
    if (place.folder != nullptr) {
        OpenFile itself{.handle = OpenAt(place, access, share, Disposition::OpenExisting,
                                         flags | FILE_FLAG_OPEN_REPARSE_POINT),
                        .facts = std::nullopt};
        if (!itself.handle.isOpen()) {
            return itself;
        }
        itself.facts = FactsOf(itself.handle.get(), place.volume());
        if (!itself.facts || (itself.facts->attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
            return itself;
        }
    }
    OpenFile followed{.handle = OpenAt(place, access, share, Disposition::OpenExisting, flags),
                      .facts = std::nullopt};
    if (followed.handle.isOpen()) {
        followed.facts = FactsOf(followed.handle.get(), std::nullopt);
    }
    return followed;
}

// Opens a file or folder, following links, only to ask about it; others may go on using it.
OpenFile OpenToAsk(const Place& place) {
    return OpenFollowingLink(place, FILE_READ_ATTRIBUTES,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                             FILE_FLAG_BACKUP_SEMANTICS);
}

// True for a listed file that is the file its name leads to: no link, and numbered.
bool LeadsToItself(const FileFacts& file) {
    return (file.attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0 && file.version.id.file != 0;
}

// The entries of a folder, each by its name with what the listing tells of its file.
using ListedFiles = std::vector<std::pair<std::wstring, FileFacts>>;

// Adds the entries of one part of a listing that lead to themselves to the files listed.
void AddListedPart(const std::byte* entry, DWORD volume, ListedFiles& files) {
    for (;;) {
        const auto& file = *reinterpret_cast<const FILE_ID_BOTH_DIR_INFO*>(entry);
        const std::wstring_view name(file.FileName, file.FileNameLength / sizeof(wchar_t));
        const FileFacts facts{
            .version = {.id = {volume, static_cast<std::uint64_t>(file.FileId.QuadPart)},
                        .size = static_cast<std::uint64_t>(file.EndOfFile.QuadPart),
                        .modified = file.LastWriteTime.QuadPart,
                        .changed = file.ChangeTime.QuadPart},
            .attributes = file.FileAttributes};
        if (name != L"." && name != L".." && LeadsToItself(facts)) {
            files.emplace_back(name, facts);
        }
        if (file.NextEntryOffset == 0) {
            return;
        }
        entry += file.NextEntryOffset;
    }
}

// True where the first listed file, opened through the held folder, has the number the listing
// gives it; also where no file is listed.
bool OpensWithListedNumber(HeldFolder& folder, const ListedFiles& files) {
    if (files.empty()) {
        return true;
    }
    const auto& [name, listed] = files.front();
    const Handle opened =
        OpenAt(Place{.path = name, .folder = &folder}, FILE_READ_ATTRIBUTES,
               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, Disposition::OpenExisting,
               FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT);
    const auto facts = opened.isOpen() ? FactsOf(opened.get(), folder.volume) : std::nullopt;
    return facts && facts->version.id == listed.version.id;
}

// The entries of a held folder that lead to themselves, read in one pass through the folder: under
// Wine without a request to its server for each file, where opening one costs three. Only on NTFS,
// whose listings give each file the number that an open of it gives; elsewhere, or where the
// listing fails, nothing. A link lists as itself, and is left out: only opening it reaches the
// file it leads to. A file system that calls itself NTFS may still number its listings otherwise
// (a network share's server, another driver), so one listed file is opened to see that it has the
// listing's number.
std::optional<ListedFiles> FilesListedIn(HeldFolder& folder) {
    std::array<wchar_t, MAX_PATH + 1> system{};
    if (!::GetVolumeInformationByHandleW(folder.handle.get(), nullptr, 0, nullptr, nullptr, nullptr,
                                         system.data(), static_cast<DWORD>(system.size())) ||
        std::wstring_view(system.data()) != L"NTFS") {
        return std::nullopt;
    }
    // The held folder itself, opened again to list it.
    const Handle listing = OpenAt(Place{.path = {}, .folder = &folder}, FILE_LIST_DIRECTORY,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  Disposition::OpenExisting, FILE_FLAG_BACKUP_SEMANTICS);
    if (!listing.isOpen()) {
        return std::nullopt;
    }
    ListedFiles files;
    // Aligned as the entries in it must be.
    std::vector<std::uint64_t> buffer(std::size_t{64} * 1024 / sizeof(std::uint64_t));
    const auto bufferSize = static_cast<DWORD>(buffer.size() * sizeof(std::uint64_t));
    for (FILE_INFO_BY_HANDLE_CLASS part = FileIdBothDirectoryRestartInfo;
         ::GetFileInformationByHandleEx(listing.get(), part, buffer.data(), bufferSize);
         part = FileIdBothDirectoryInfo) {
        AddListedPart(reinterpret_cast<const std::byte*>(buffer.data()), folder.volume, files);
    }
    if (::GetLastError() != ERROR_NO_MORE_FILES || !OpensWithListedNumber(folder, files)) {
        return std::nullopt;
    }
    return files;
}

}  // namespace

// The folders of a run, held open until its lock goes: the old folder from the lock on, the new
// ones from the moment the run prepares their flush. From then on each file of the run is opened
// through its folder by its name, but only where all of them lie on one volume: Wine shows no
// link to a file as a link and opens what it leads to, which then seems to lie on the volume of
// the folder it was opened through. A file reached so, and through a folder on another volume,
// would seem two files. Where the folders lie on several volumes, each file is opened by its path
// and its volume asked for.
class RunFolders {
public:
    RunFolders(const std::wstring& oldFolderPath, HeldFolder oldFolder)
        : m_volume(oldFolder.volume) {
        m_folders.try_emplace(oldFolderPath, std::move(oldFolder));
    }

    void holdNewFolders(const std::vector<std::string>& folderPaths) {
        m_throughFolders = false;
        for (const std::string& folderPath : folderPaths) {
            const std::wstring path = Wide(folderPath);
            OpenFile folder = OpenToAsk(Place{.path = path});
            if (!folder.facts || (folder.facts->attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 ||
                folder.facts->version.id.volume != m_volume) {
                m_folders.clear();
                return;
            }
            m_folders.try_emplace(path, HeldFolder{std::move(folder.handle), m_volume});
        }
        m_throughFolders = true;
    }

    // The folder held at a folder's path (ending with its separator), where files are opened
    // through the held folders.
    HeldFolder* heldAt(const std::wstring& folderPath) {
        const auto held = m_folders.find(folderPath);
        return m_throughFolders && held != m_folders.end() ? &held->second : nullptr;
    }

    // The place of a path: through the held folder it lies in, or by the path alone.
    Place placeOf(std::wstring path) {
        Place place{.path = std::move(path)};
        const std::size_t separator = place.path.find_last_of(L"\\/");
        // What the system's counted strings hold; no file system takes such a name anyway.
        constexpr std::size_t kLongestName = 0x7FFF;
        if (separator == std::wstring::npos || separator + 1 == place.path.size() ||
            place.path.size() - separator - 1 > kLongestName) {
            return place;
        }
        place.folder = heldAt(place.path.substr(0, separator + 1));
        place.nameStart = place.folder != nullptr ? separator + 1 : 0;
        return place;
    }

private:
    DWORD m_volume;
    bool m_throughFolders = false;
    // The old folder and the new ones, by the paths the run names them with.
    std::map<std::wstring, HeldFolder> m_folders;
};

namespace {

// The place of a path during a run, or the path alone outside one.
Place PlaceOf(const std::shared_ptr<RunFolders>& folders, const std::string& path) {
    return folders ? folders->placeOf(Wide(path)) : Place{.path = Wide(path)};
}

// What an open file's facts say of it as the file at a copy's target.
ExistingFile ExistingFileOf(const FileFacts& facts) {
    return {.version = facts.version,
            .isFile = (facts.attributes & FILE_ATTRIBUTE_DIRECTORY) == 0,
            .readOnly = (facts.attributes & FILE_ATTRIBUTE_READONLY) != 0};
}

// The file that stands at a copy's target.
std::optional<ExistingFile> ExistingAt(const Place& place) {
    const OpenFile file = OpenToAsk(place);
    return file.facts ? std::optional(ExistingFileOf(*file.facts)) : std::nullopt;
}

// The file that a path reaches, as a look at it finds it, and where the look could, the file open
// as itself to read it.
struct TargetLook {
    std::optional<ExistingFile> existing;
    Handle readable{INVALID_HANDLE_VALUE};
};

// True while a held folder listed the very file that these facts tell of, when the run first
// asked: the same number, size, times and attributes. The folder is listed once, and a file
// changed since is not found.
bool ListedAsIs(HeldFolder& folder, const FileFacts& facts) {
    if (!folder.listedAtFirstLook) {
        auto& byNumber = folder.listedAtFirstLook.emplace();
        if (auto files = FilesListedIn(folder)) {
            for (auto& [name, file] : *files) {
                byNumber.try_emplace(file.version.id.file, file);
            }
        }
    }
    const auto listed = folder.listedAtFirstLook->find(facts.version.id.file);
    return listed != folder.listedAtFirstLook->end() && listed->second == facts;
}

// True while the name of a held folder leads to the very file that these facts tell of.
bool FoundAsIs(const Place& held, const FileFacts& facts) {
    const OpenFile inFolder = OpenToAsk(held);
    return inFolder.facts == facts;
}

// The file that a path reaches, looked at by that path, opened as itself to read it too. Where a
// folder of the run holds the path's folder, and that folder listed the same file when the run
// first looked into it, or a look through the folder finds it now (its number, size, times and
// attributes: a file on another volume with the same number and the same times to a tenth of a
// microsecond is none that anyone makes), it lies on the held folder's volume. That spares the
// question about the volume that a look by the path alone asks (under Wine a round trip to its
// mount manager, half a millisecond, most of what a second run took for each kept copy); the
// listing spares the look through the folder too (under Wine three requests to its server). A
// link is not the file it leads to, so it is looked at by the path alone. Where neither finds the
// file, as when the folder was renamed and another put in its place, the path alone counts, and
// the volume is asked for.
TargetLook LookAtTarget(const std::string& path, const Place& held) {
    const Place byPath{.path = Wide(path)};
    if (held.folder != nullptr) {
        Handle reached = OpenAt(byPath, GENERIC_READ | FILE_READ_ATTRIBUTES,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                Disposition::OpenExisting,
                                FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT);
        const auto facts =
            reached.isOpen() ? FactsOf(reached.get(), held.folder->volume) : std::nullopt;
        if (facts && (facts->attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0 &&
            (ListedAsIs(*held.folder, *facts) || FoundAsIs(held, *facts))) {
            return {.existing = ExistingFileOf(*facts), .readable = std::move(reached)};
        }
    }
    return {.existing = ExistingAt(byPath)};
}

// The version of the file a place leads to, or nothing when the system cannot say.
std::optional<FileVersion> VersionAt(const Place& place) {
    const OpenFile file = OpenToAsk(place);
    return file.facts ? std::optional(file.facts->version) : std::nullopt;
}

// The version of a copy just made, or the error of asking for it.
Outcome NoteCopy(const Place& place, FileVersion& copy) {
    const auto version = VersionAt(place);
    if (!version) {
        return LastError();
    }
    copy = *version;
    return Outcome::Success();
}

// Writes the bytes the original's handle reads from its start into the new copy, and gives the
// copy the original's attributes and last write time, as CopyFileW does. The copy's facts, or
// nothing with the error in GetLastError.
std::optional<FileFacts> WriteCopy(HANDLE original, const FileFacts& originalFacts, HANDLE copy,
                                   std::optional<DWORD> copyVolume) {
    // A comparison with the file at the target may have read part of the original already.
    if (const LARGE_INTEGER start{}; !::SetFilePointerEx(original, start, nullptr, FILE_BEGIN)) {
        return std::nullopt;
    }
    std::vector<char> bytes(std::size_t{64} * 1024);
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(original, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr)) {
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        DWORD written = 0;
        if (!::WriteFile(copy, bytes.data(), got, &written, nullptr)) {
            return std::nullopt;
        }
        if (written != got) {
            ::SetLastError(ERROR_WRITE_FAULT);
            return std::nullopt;
        }
    }
    constexpr DWORD kCopied = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN |
                              FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                              FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    FILE_BASIC_INFO basic{};
    const DWORD attributes = originalFacts.attributes & kCopied;
    basic.LastWriteTime.QuadPart = originalFacts.version.modified;
    basic.FileAttributes = attributes != 0 ? attributes : FILE_ATTRIBUTE_NORMAL;
    if (!::SetFileInformationByHandle(copy, FileBasicInfo, &basic, sizeof basic)) {
        return std::nullopt;
    }
    return FactsOf(copy, copyVolume);
}

// Deletes a file through a handle that may delete it and change its attributes, read-only or not:
// one the run created, or an empty one it set aside.
void DeleteOpenFile(HANDLE file) {
    FILE_BASIC_INFO basic{};
    basic.FileAttributes = FILE_ATTRIBUTE_NORMAL;
    ::SetFileInformationByHandle(file, FileBasicInfo, &basic, sizeof basic);
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = TRUE;
    ::SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
}

// Opens a copy to flush it, and to ask which version of it is flushed.
Handle OpenToFlush(const Place& place) {
    return OpenAt(place, GENERIC_WRITE | FILE_READ_ATTRIBUTES,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, Disposition::OpenExisting,
                  0);
}

}  // namespace

// The copies this window flushed, each as it was just before its flush. FlushFileBuffers returns
// once the system has written the file's data and the disk has taken it, and what the system's
// cache holds of a file can then differ from the disk only by what is written to it later: so a
// copy that is still the very version flushed (the same file, size, last write and change times)
// is on the disk, and a later run that keeps it, as a second run keeps every copy, need not flush
// it again. Any other copy is flushed, also one that holds the original's bytes already: another
// program may have written it and not flushed it, or a flush of another window failed, and its
// bytes may be in the cache alone.
class CopiesOnDisk {
public:
    // True while the copy is the very version this window flushed.
    bool holds(const FileVersion& version) {
        const auto found = m_flushed.find(version.id);
        if (found == m_flushed.end()) {
            return false;
        }
        if (found->second == version) {
            return true;
        }
        // Written since: what the disk holds of it is no longer known.
        m_flushed.erase(found);
        return false;
    }

    void noteFlushed(const FileVersion& version) {
        m_flushed.insert_or_assign(version.id, version);
    }

private:
    std::unordered_map<FileId, FileVersion, FileIdHash> m_flushed;
};

namespace {

// True while the file that a path reaches still has the size and times of the version looked at:
// nothing was written to it since. Asked without opening the file, by its path, as the look that
// found the version reached it (under Wine a look at the Linux file alone, a fifth of an open).
bool StillAsLookedAt(const std::wstring& path, const FileVersion& version) {
    UNICODE_STRING ntPath{};
    if (!::RtlDosPathNameToNtPathName_U(path.c_str(), &ntPath, nullptr, nullptr)) {
        return false;
    }
    OBJECT_ATTRIBUTES object{};
    InitializeObjectAttributes(&object, &ntPath, OBJ_CASE_INSENSITIVE, nullptr, nullptr);
    FILE_NETWORK_OPEN_INFORMATION now{};
    const bool asLookedAt = ::NtQueryFullAttributesFile(&object, &now) >= 0 &&
                            static_cast<std::uint64_t>(now.EndOfFile.QuadPart) == version.size &&
                            now.LastWriteTime.QuadPart == version.modified &&
                            now.ChangeTime.QuadPart == version.changed;
    ::RtlFreeUnicodeString(&ntPath);
    return asLookedAt;
}

// Flushes one copy to disk, unless this window flushed the very version that the run found in
// place, and nothing was written to it since. A copy of a read-only original is read-only too,
// and Windows flushes only what it may write, so where the copy cannot be opened to write, its
// attribute is lifted for the flush and put back after it; that changes the copy's change time,
// so such a copy is flushed on every run.
Outcome FlushCopy(const Place& place, const FileVersion& asFound, CopiesOnDisk& onDisk) {
    if (onDisk.holds(asFound) && StillAsLookedAt(place.path, asFound)) {
        return Outcome::Success();
    }
    if (const Handle opened = OpenToFlush(place); opened.isOpen()) {
        // Asked before the flush: what was written up to the question is on the disk once the
        // flush succeeds, and a write after it changes the version, so a later run that finds
        // the version noted finds what the disk holds.
        const auto facts = FactsOf(opened.get(), place.volume());
        if (!::FlushFileBuffers(opened.get())) {
            return LastError();
        }
        if (facts) {
            onDisk.noteFlushed(facts->version);
        }
        return Outcome::Success();
    }
    if (::GetLastError() != ERROR_ACCESS_DENIED) {
        return LastError();
    }
    const std::wstring& path = place.path;
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return LastError();
    }
    const bool readOnly = (attributes & FILE_ATTRIBUTE_READONLY) != 0;
    if (readOnly &&
        !::SetFileAttributesW(path.c_str(), attributes & ~DWORD{FILE_ATTRIBUTE_READONLY})) {
        return LastError();
    }
    Outcome flushed = Outcome::Success();
    {
        const Handle copy = OpenToFlush(place);
        if (!copy.isOpen() || !::FlushFileBuffers(copy.get())) {
            flushed = LastError();
        }
    }
    if (readOnly && !::SetFileAttributesW(path.c_str(), attributes) && flushed.succeeded()) {
        flushed = LastError();
    }
    return flushed;
}

// Windows flushes a whole volume only for administrators, so each copy is flushed alone.
class WindowsFlush final : public CopyFlush {
public:
    WindowsFlush(std::weak_ptr<RunFolders> folders, CopiesOnDisk& onDisk)
        : m_folders(std::move(folders)), m_onDisk(onDisk) {}

    std::vector<Outcome> makeDurable(const std::vector<CopyInFolder>& copies) override {
        const std::shared_ptr<RunFolders> folders = m_folders.lock();
        std::vector<Outcome> outcomes;
        outcomes.reserve(copies.size());
        for (const CopyInFolder& copy : copies) {
            outcomes.push_back(
                FlushCopy(PlaceOf(folders, std::string(copy.path)), copy.copy, m_onDisk));
        }
        return outcomes;
    }

private:
    std::weak_ptr<RunFolders> m_folders;
    CopiesOnDisk& m_onDisk;
};

// An old folder taken for one run: a mutex named after the folder's identity, whatever path
// leads to it, held until the run or its process ends; and the folders the run opens, held as
// long.
struct FolderMutex final : FolderLock {
    FolderMutex(KernelObject held, std::shared_ptr<RunFolders> runFolders)
        : mutex(std::move(held)), folders(std::move(runFolders)) {}
    KernelObject mutex;
    std::shared_ptr<RunFolders> folders;
};

// The mutex of a run in the folder of that identity, created or, where another run holds it,
// opened; a null handle with the error in GetLastError where neither can be. It is named in the
// namespace that every session of the machine shares, so that a run of another user (switched to,
// or on a remote desktop) in a shared folder finds it too. Every user may open it to wait on it,
// which is all a run asks of it, so that another user's run finds it taken rather than is refused
// access to it; nobody else may do more with it.
KernelObject RunMutex(const FileId& folder) {
    const std::wstring name = L"Global\\Parvane-run-" + std::to_wstring(folder.volume) + L"-" +
                              std::to_wstring(folder.file);
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(
            L"D:(A;;0x00100000;;;WD)", SDDL_REVISION_1, &descriptor, nullptr)) {
        return KernelObject(nullptr);
    }
    SECURITY_ATTRIBUTES attributes{
        .nLength = sizeof attributes, .lpSecurityDescriptor = descriptor, .bInheritHandle = FALSE};
    KernelObject mutex(::CreateMutexExW(&attributes, name.c_str(), 0, SYNCHRONIZE));
    const DWORD error = ::GetLastError();
    ::LocalFree(descriptor);
    ::SetLastError(error);
    return mutex;
}

// True where the volume's file system keeps times too coarse to tell a rewrite after a copy.
bool HasCoarseTimes(HANDLE file) {
    std::array<wchar_t, MAX_PATH + 1> name{};
    if (!::GetVolumeInformationByHandleW(file, nullptr, 0, nullptr, nullptr, nullptr, name.data(),
                                         static_cast<DWORD>(name.size()))) {
        return false;
    }
    const std::wstring_view system = name.data();
    return system == L"FAT" || system == L"FAT32" || system == L"exFAT";
}

// True when the process that made a temporary file has ended.
bool HasEnded(unsigned long process) {
    const KernelObject handle(
        ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(process)));
    if (!handle.isOpen()) {
        return ::GetLastError() == ERROR_INVALID_PARAMETER;
    }
    DWORD exitCode = 0;
    return ::GetExitCodeProcess(handle.get(), &exitCode) && exitCode != STILL_ACTIVE;
}

// True for the errors with which the system refuses to put a file where one stands.
bool IsNameTaken(DWORD error) {
    return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS;
}

// A copy written into a file made for it where nothing stood, or why not: the system's error,
// and whether the file had been made (and is gone again) when the copy failed.
struct NewCopy {
    std::optional<FileFacts> facts;
    DWORD error = 0;
    bool made = false;
};

// Creates a file at a place exclusively and writes the original's bytes into it from the
// original's own handle, so that the copy holds the very version held open, and what a failed
// copy made is surely its own and goes again.
NewCopy WriteNewCopy(const Place& place, HANDLE original, const FileFacts& originalFacts) {
    const Handle copy = OpenAt(place, GENERIC_WRITE | FILE_READ_ATTRIBUTES | DELETE, 0,
                               Disposition::CreateNew, FILE_ATTRIBUTE_NORMAL);
    if (!copy.isOpen()) {
        return {.facts = std::nullopt, .error = ::GetLastError(), .made = false};
    }
    // A file created in a held folder lies on the folder's volume.
    const auto facts = WriteCopy(original, originalFacts, copy.get(), place.volume());
    if (!facts) {
        const DWORD error = ::GetLastError();
        DeleteOpenFile(copy.get());
        return {.facts = std::nullopt, .error = error, .made = true};
    }
    return {.facts = facts, .error = 0, .made = true};
}

// Where an open file stands now, as the handle knows it: the NT path of its folder, with its
// separator, and its name.
struct StandingPlace {
    std::wstring folder;
    std::wstring name;
};

// Where the open file stands now; nothing where the system cannot say (Wine tells no path beyond
// MAX_PATH).
std::optional<StandingPlace> StandingPlaceOf(HANDLE file) {
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = ::GetFinalPathNameByHandleW(file, path.data(), static_cast<DWORD>(path.size()),
                                               VOLUME_NAME_DOS);
    if (length >= path.size()) {
        path.resize(length);
        length = ::GetFinalPathNameByHandleW(file, path.data(), static_cast<DWORD>(path.size()),
                                             VOLUME_NAME_DOS);
    }
    constexpr std::wstring_view kDosPrefix = L"\\\\?\\";
    if (length == 0 || length >= path.size()) {
        return std::nullopt;
    }
    path.resize(length);
    const std::size_t separator = path.find_last_of(L'\\');
    if (!path.starts_with(kDosPrefix) || separator == std::wstring::npos) {
        return std::nullopt;
    }
    // A rename by handle takes the NT form of the path.
    return StandingPlace{
        .folder = L"\\??\\" + path.substr(kDosPrefix.size(), separator + 1 - kDosPrefix.size()),
        .name = path.substr(separator + 1)};
}

// Renames an open file, never over a file that stands at the new path. Returns 0 or the error.
DWORD RenameOpenFile(HANDLE file, const std::wstring& ntPath) {
    const std::size_t nameBytes = ntPath.size() * sizeof(wchar_t);
    std::vector<std::byte> buffer(sizeof(FILE_RENAME_INFO) + nameBytes);
    auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    rename->ReplaceIfExists = FALSE;
    rename->RootDirectory = nullptr;
    rename->FileNameLength = static_cast<DWORD>(nameBytes);
    std::memcpy(rename->FileName, ntPath.data(), nameBytes);
    return ::SetFileInformationByHandle(file, FileRenameInfo, rename,
                                        static_cast<DWORD>(buffer.size()))
               ? 0
               : ::GetLastError();
}

// The steps of a copy on this system; the order is CopyThrough's.
struct WindowsCopySteps {
    struct Original {
        // Held open while it is copied, and shared only for reading, so that no other program
        // can change or replace the original halfway through its copy.
        Handle file;
        FileVersion version;
        DWORD attributes = 0;
    };

    std::optional<Original> open(const std::string& sourcePath, Outcome& failure) const {
        const Place place = PlaceOf(folders, sourcePath);
        OpenFile file = OpenFollowingLink(place, GENERIC_READ, FILE_SHARE_READ, 0);
        if (!file.handle.isOpen()) {
            // A folder opens only when asked for as one: only then is it worth a question.
            const DWORD error = ::GetLastError();
            const DWORD attributes = ::GetFileAttributesW(place.path.c_str());
            failure = attributes != INVALID_FILE_ATTRIBUTES &&
                              (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0
                          ? Outcome::Failure(std::string(kIsAFolder))
                          : Outcome::Failure(ErrorText(error));
            return std::nullopt;
        }
        if (!file.facts) {
            failure = LastError();
            return std::nullopt;
        }
        return Original{std::move(file.handle), file.facts->version, file.facts->attributes};
    }

    Created createNew(Original& original, const std::string& targetPath) const {
        const Place target = PlaceOf(folders, targetPath);
        const NewCopy copy =
            WriteNewCopy(target, original.file.get(), {original.version, original.attributes});
        if (copy.facts) {
            return {
                .outcome = Outcome::Success(), .targetExists = false, .copy = copy.facts->version};
        }
        // Whatever stands there, also where the system words it otherwise, is for the caller to
        // judge.
        if (!copy.made && (IsNameTaken(copy.error) ||
                           ::GetFileAttributesW(target.path.c_str()) != INVALID_FILE_ATTRIBUTES)) {
            return {.outcome = Outcome::Success(), .targetExists = true};
        }
        return {.outcome = Outcome::Failure(ErrorText(copy.error)), .targetExists = false};
    }

    // By its path, as the steps that may replace the file reach it: what is decided about the
    // file and what is done to it concern one file, even where a folder was renamed meanwhile.
    std::optional<ExistingFile> existingAt(const std::string& targetPath, Outcome& failure) {
        TargetLook look = LookAtTarget(targetPath, PlaceOf(folders, targetPath));
        if (!look.existing) {
            failure = LastError();
        }
        lookedAt.reset();
        if (look.readable.isOpen()) {
            lookedAt.emplace(std::move(look.readable));
            lookedAtPath = targetPath;
        }
        return look.existing;
    }

    bool holdsSameBytes(Original& original, const ExistingFile& /*existing*/,
                        const std::string& targetPath) {
        // The file just looked at, opened as itself and no link, is read where it is still open.
        if (lookedAt && lookedAtPath == targetPath) {
            const Handle looked = std::move(*lookedAt);
            lookedAt.reset();
            return SameBytes(original.file.get(), looked.get());
        }
        // A link at the target is never kept: what it leads to is not this setup's copy.
        const Handle target = OpenItselfToRead(Wide(targetPath));
        FILE_BASIC_INFO basic{};
        return target.isOpen() &&
               ::GetFileInformationByHandleEx(target.get(), FileBasicInfo, &basic, sizeof basic) &&
               (basic.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0 &&
               SameBytes(original.file.get(), target.get());
    }

    // The copy is made aside, so that a failed copy never damages the file at the target; from
    // the original's handle, as a first copy is, so that it holds the version held open whatever
    // the original's path leads to by now. It lies by the target's path, where the trash and the
    // rename that follow reach the target.
    static Beside writeBeside(const Original& original, const std::string& targetPath) {
        const std::wstring target = Wide(targetPath);
        std::wstring temporary;
        const DWORD error = TryFreshNames(
            [&]() -> DWORD {
                temporary = TemporaryNameBeside(target);
                const NewCopy copy = WriteNewCopy(Place{.path = temporary}, original.file.get(),
                                                  {original.version, original.attributes});
                return copy.facts                              ? 0
                       : !copy.made && IsNameTaken(copy.error) ? ERROR_FILE_EXISTS
                                                               : copy.error;
            },
            static_cast<DWORD>(ERROR_FILE_EXISTS));
        return {.outcome = error == 0 ? Outcome::Success() : Outcome::Failure(ErrorText(error)),
                .temporaryPath = Narrow(temporary)};
    }

    Outcome moveToTrash(const std::string& targetPath) { return trash.take(targetPath); }

    Replaced placeCopy(const std::string& temporaryPath, const std::string& targetPath) const {
        const std::wstring temporary = Wide(temporaryPath);
        if (!::MoveFileExW(temporary.c_str(), Wide(targetPath).c_str(), 0)) {
            return discarded(temporary, ::GetLastError());
        }
        return placed(targetPath);
    }

    // The empty file is set aside under a private name in its folder while the copy takes its
    // place, and deleted once it has; where the copy cannot take it, the empty file goes back.
    // It is held from its check to its delete without sharing writes or deletes, so that no
    // program writes into it, renames it or puts another file in its place meanwhile; a file
    // saved at the target once it stands aside stays, and the copy is discarded.
    Replaced replaceEmpty(const std::string& temporaryPath, const std::string& targetPath,
                          const ExistingFile& existing) const {
        const std::wstring temporary = Wide(temporaryPath);
        const std::wstring target = Wide(targetPath);
        const Handle empty(::CreateFileW(
            target.c_str(), DELETE | FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ,
            nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        if (!empty.isOpen()) {
            const DWORD error = ::GetLastError();
            // Removed meanwhile: the copy takes the place while it stays free.
            return error == ERROR_FILE_NOT_FOUND ? placeCopy(temporaryPath, targetPath)
                                                 : discarded(temporary, error);
        }
        const auto facts = FactsOf(empty.get(), std::nullopt);
        if (!facts) {
            return discarded(temporary, ::GetLastError());
        }
        // A link goes to the trash as itself.
        if ((facts->attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
            return {.kind = Replaced::Kind::Unsupported};
        }
        if (facts->version.id != existing.version.id || facts->version.size != 0 ||
            (facts->attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            RemoveOwnFile(temporary);
            return {.kind = Replaced::Kind::TargetTaken};
        }
        const auto standing = StandingPlaceOf(empty.get());
        if (!standing) {
            return {.kind = Replaced::Kind::Unsupported};
        }
        // A name alone, in the folder the empty file stands in.
        const DWORD asideError = TryFreshNames(
            [&] { return RenameOpenFile(empty.get(), standing->folder + TemporaryNameBeside({})); },
            static_cast<DWORD>(ERROR_ALREADY_EXISTS));
        if (asideError != 0) {
            return discarded(temporary, asideError);
        }
        if (!::MoveFileExW(temporary.c_str(), target.c_str(), 0)) {
            const DWORD error = ::GetLastError();
            // Where a file took the place meanwhile, the empty one holds nothing to keep.
            if (IsNameTaken(error) ||
                RenameOpenFile(empty.get(), standing->folder + standing->name) != 0) {
                DeleteOpenFile(empty.get());
            }
            return discarded(temporary, error);
        }
        DeleteOpenFile(empty.get());
        return placed(targetPath);
    }

    static void discard(const std::string& temporaryPath) { RemoveOwnFile(Wide(temporaryPath)); }

    Trash& trash;
    // The folders of the run, where one holds them.
    std::shared_ptr<RunFolders> folders;
    // The file that `existingAt` looked at last, open to read it where it could be, and its path.
    std::optional<Handle> lookedAt = std::nullopt;
    std::string lookedAtPath = {};

private:
    // The copy stands at the target: what it came to is the version it has there. A copy whose
    // version cannot be told counts as failed, so that its original stays.
    Replaced placed(const std::string& targetPath) const {
        FileVersion copy;
        Outcome noted = NoteCopy(PlaceOf(folders, targetPath), copy);
        return {.kind = noted.succeeded() ? Replaced::Kind::Placed : Replaced::Kind::Failed,
                .outcome = std::move(noted),
                .copy = copy};
    }

    // The copy could not take the target's place, for that error, and goes.
    static Replaced discarded(const std::wstring& temporary, DWORD error) {
        RemoveOwnFile(temporary);
        return {.kind = IsNameTaken(error) ? Replaced::Kind::TargetTaken : Replaced::Kind::Failed,
                .outcome = Outcome::Failure(ErrorText(error))};
    }
};

// The steps of deleting an original on this system; the order is DeleteThrough's.
struct WindowsDeleteSteps {
    struct Original {
        Place place;
        // Deletes the original, and reads it for a comparison. It keeps writers out from the
        // first look to the delete, and it is the file itself that it deletes, whatever its path
        // leads to by then. A link is opened as itself, so that the link goes and not the file it
        // leads to.
        Handle handle;
        FileVersion version;
        bool isLink = false;
    };

    // Whether each volume met so far keeps coarse times, by its serial number.
    std::map<std::uint64_t, bool>& coarseTimes;
    // The folders of the run, where one holds them.
    std::shared_ptr<RunFolders> folders;

    std::optional<Original> openOriginal(const std::string& path, Outcome& failure) const {
        Place place = PlaceOf(folders, path);
        Handle handle = OpenAt(place, DELETE | FILE_READ_ATTRIBUTES | FILE_READ_DATA,
                               FILE_SHARE_READ | FILE_SHARE_DELETE, Disposition::OpenExisting,
                               FILE_FLAG_OPEN_REPARSE_POINT);
        if (!handle.isOpen()) {
            const DWORD error = ::GetLastError();
            failure = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
                          ? Outcome::Gone()
                          : Outcome::Failure(ErrorText(error));
            return std::nullopt;
        }
        // Opened as itself, a link tells that it is one; a file that is none lies on the volume
        // of the folder it was opened through.
        const auto facts = FactsOf(handle.get(), place.volume());
        auto version = facts ? std::optional(facts->version) : std::nullopt;
        const bool isLink = facts && (facts->attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
        if (isLink) {
            const Handle linked = OpenLinked(place);
            const auto linkedFacts =
                linked.isOpen() ? FactsOf(linked.get(), std::nullopt) : std::nullopt;
            version = linkedFacts ? std::optional(linkedFacts->version) : std::nullopt;
        }
        if (!version) {
            failure = LastError();
            return std::nullopt;
        }
        return Original{std::move(place), std::move(handle), *version, isLink};
    }

    // Nothing to do: from its first look on, the original is held by a handle that shares no
    // writing, so its version is still the one looked at, and the delete goes through that
    // handle, so a file saved at the path meanwhile is never the one deleted. The handle shares
    // deleting, so that a program saving a new version by a rename is not refused: Windows
    // refuses to rename over a file held open, and where it does rename it away, the held file
    // is still the one checked and deleted.
    static bool setAside(Original& /*original*/, Outcome& /*failure*/) { return true; }

    bool hasCoarseTimes(const Original& original) {
        auto [coarse, isNew] = coarseTimes.try_emplace(original.version.id.volume, false);
        if (isNew) {
            coarse->second = HasCoarseTimes(original.handle.get());
        }
        return coarse->second;
    }

    // Reads the held original, and the copy through its held folder. A link's bytes are those of
    // the file it leads to, which only its path reaches.
    bool holdsBytesOf(const Original& original, const std::string& copyPath) const {
        const Handle linked =
            original.isLink ? OpenLinked(original.place) : Handle(INVALID_HANDLE_VALUE);
        const Handle copy = OpenAt(PlaceOf(folders, copyPath), GENERIC_READ,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                   Disposition::OpenExisting, 0);
        const HANDLE bytes = original.isLink ? linked.get() : original.handle.get();
        return bytes != INVALID_HANDLE_VALUE && copy.isOpen() && SameBytes(bytes, copy.get());
    }

    static Outcome remove(const Original& original) {
        FILE_DISPOSITION_INFO disposition{};
        disposition.DeleteFile = TRUE;
        if (!::SetFileInformationByHandle(original.handle.get(), FileDispositionInfo, &disposition,
                                          sizeof disposition)) {
            return LastError();
        }
        return Outcome::Success();
    }

    // The original never moved (see `setAside`): it stands where it stood.
    static Outcome putBack(const Original& /*original*/) { return Outcome::Success(); }

private:
    // The file a link leads to, opened to read it.
    static Handle OpenLinked(const Place& place) {
        return OpenAt(place, GENERIC_READ, FILE_SHARE_READ, Disposition::OpenExisting, 0);
    }
};

}  // namespace

// Windows reads nothing ahead.
class ReadAheadFiles {};

NativeFileSystem::NativeFileSystem()
    : m_copiesOnDisk(std::make_unique<CopiesOnDisk>()), m_trash(std::make_unique<Trash>()) {}

NativeFileSystem::~NativeFileSystem() = default;

char NativeFileSystem::separator() const {
    return '\\';
}

bool NativeFileSystem::isFolder(const std::string& path) const {
    const DWORD attributes = ::GetFileAttributesW(Wide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::string_view NativeFileSystem::nameInPaths(std::string_view listedName) const {
    return WindowsNameInPaths(listedName);
}

std::optional<UnusableName> NativeFileSystem::unusableName(std::string_view listedName) const {
    return WindowsUnusableName(listedName);
}

std::unique_ptr<FolderListing> NativeFileSystem::openFolder(const std::string& folderPath) {
    WIN32_FIND_DATAW first{};
    FindHandle find(::FindFirstFileExW(Wide(folderPath + "*").c_str(), FindExInfoBasic, &first,
                                       FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH));
    // An empty drive root has no entries at all, not even "." and "..".
    if (find.isOpen() || ::GetLastError() == ERROR_FILE_NOT_FOUND) {
        return std::make_unique<FindListing>(std::move(find), first);
    }
    return nullptr;
}

LockResult NativeFileSystem::lockFolder(const std::string& folderPath) {
    const std::wstring path = Wide(folderPath);
    OpenFile folder = OpenToAsk(Place{.path = path});
    if (!folder.facts) {
        return {.lock = nullptr, .busy = false, .failure = ErrorText(::GetLastError())};
    }
    const FileId id = folder.facts->version.id;
    KernelObject mutex = RunMutex(id);
    if (!mutex.isOpen()) {
        return {.lock = nullptr, .busy = false, .failure = ErrorText(::GetLastError())};
    }
    if (::GetLastError() == ERROR_ALREADY_EXISTS) {
        return {.lock = nullptr, .busy = true, .failure = {}};
    }
    // The run opens its files through the very folder whose mutex it holds.
    std::shared_ptr<RunFolders> folders;
    if ((folder.facts->attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        folders = std::make_shared<RunFolders>(
            path, HeldFolder{std::move(folder.handle), static_cast<DWORD>(id.volume)});
    }
    m_runFolders = folders;
    return {.lock = std::make_unique<FolderMutex>(std::move(mutex), std::move(folders))};
}

std::optional<FileVersion> NativeFileSystem::versionOf(const std::string& path) const {
    return VersionAt(PlaceOf(m_runFolders.lock(), path));
}

// Through the held folder, one listing gives the files of the names that lead to themselves; any
// other name is looked at alone.
std::unordered_map<FileId, std::size_t, FileIdHash> NativeFileSystem::filesNamedIn(
    const std::string& folderPath, const std::vector<std::string>& names) const {
    const std::shared_ptr<RunFolders> folders = m_runFolders.lock();
    const std::wstring folder = Wide(folderPath);
    HeldFolder* held = folders ? folders->heldAt(folder) : nullptr;
    const auto listed = held != nullptr ? FilesListedIn(*held) : std::nullopt;
    if (!listed) {
        return FileSystem::filesNamedIn(folderPath, names);
    }
    std::unordered_map<std::wstring_view, const FileFacts*> byName;
    byName.reserve(listed->size());
    for (const auto& [name, file] : *listed) {
        byName.emplace(name, &file);
    }
    std::unordered_map<FileId, std::size_t, FileIdHash> files;
    files.reserve(names.size());
    for (std::size_t index = 0; index < names.size(); ++index) {
        // As by default: no new path reaches a file that no path reaches.
        if (unusableName(names[index])) {
            continue;
        }
        const std::wstring name = Wide(names[index]);
        if (const auto file = byName.find(name); file != byName.end()) {
            files.try_emplace(file->second->version.id, index);
        } else if (const auto version = VersionAt(folders->placeOf(folder + name))) {
            files.try_emplace(version->id, index);
        }
    }
    return files;
}

CopyResult NativeFileSystem::copyFile(const std::string& sourcePath, const std::string& targetPath,
                                      const ReplaceCheck& mayReplace) {
    WindowsCopySteps steps{.trash = *m_trash, .folders = m_runFolders.lock()};
    return CopyThrough(steps, sourcePath, targetPath, mayReplace);
}

std::unique_ptr<CopyFlush> NativeFileSystem::prepareFlush(
    const std::vector<std::string>& folderPaths) {
    if (const std::shared_ptr<RunFolders> folders = m_runFolders.lock()) {
        folders->holdNewFolders(folderPaths);
    }
    return std::make_unique<WindowsFlush>(m_runFolders, *m_copiesOnDisk);
}

Outcome NativeFileSystem::deleteOriginal(const std::string& path, const FileVersion& expected,
                                         const std::string& copyPath) {
    WindowsDeleteSteps steps{.coarseTimes = m_coarseTimes, .folders = m_runFolders.lock()};
    return DeleteThrough(steps, path, expected, copyPath);
}

void NativeFileSystem::readAhead(const std::string&) {}

void NativeFileSystem::endReadAhead() {}

void NativeFileSystem::removeLeftovers(const std::string& folderPath) {
    const std::wstring folder = Wide(folderPath);
    WIN32_FIND_DATAW entry{};
    const FindHandle find(
        ::FindFirstFileExW((folder + Wide(std::string(kTemporaryNamePattern))).c_str(),
                           FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr, 0));
    if (!find.isOpen()) {
        return;
    }
    do {
        if (IsLeftover(Narrow(entry.cFileName), ::GetCurrentProcessId(), HasEnded) &&
            (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
            RemoveOwnFile(folder + entry.cFileName);
        }
    } while (::FindNextFileW(find.get(), &entry));
}

bool NativeFileSystem::foldsCase(const std::string&) {
    return true;
}

std::string NativeFileSystem::pathKey(const std::string& path) const {
    std::wstring folded = Wide(path);
    ::CharUpperBuffW(folded.data(), static_cast<DWORD>(folded.size()));
    return Narrow(folded);
}

}  // namespace parvane
