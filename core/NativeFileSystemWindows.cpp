// SPDX-License-Identifier: MIT
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <winternl.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "CopyStrategy.h"
#include "NativeFileSystem.h"
#include "TemporaryNames.h"
#include "Trash.h"
#include "WindowsHandle.h"
#include "WindowsText.h"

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

// Copies the source into a new temporary file beside the target, named in `temporary`. A failed
// copy removes what it made. Returns 0 or the error code.
DWORD CopyBeside(const std::wstring& source, const std::wstring& target, std::wstring& temporary) {
    const DWORD error = TryFreshNames(
        [&]() -> DWORD {
            temporary = TemporaryNameBeside(target);
            if (::CopyFileW(source.c_str(), temporary.c_str(), TRUE)) {
                return 0;
            }
            const DWORD failure = ::GetLastError();
            return failure == ERROR_ALREADY_EXISTS ? ERROR_FILE_EXISTS : failure;
        },
        static_cast<DWORD>(ERROR_FILE_EXISTS));
    if (error != 0 && error != ERROR_FILE_EXISTS) {
        RemoveOwnFile(temporary);
    }
    return error;
}

// Opens a file or folder, following links, only to ask about it; others may go on using it.
Handle OpenToAsk(const std::wstring& path) {
    return Handle(::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
}

// Opens a file to read it, letting others read, write and delete it meanwhile. A link at the end
// of the path is opened as itself when `followLink` is false.
Handle OpenToRead(const std::wstring& path, bool followLink = true) {
    return Handle(::CreateFileW(
        path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, followLink ? 0 : FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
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
};

// The facts of the open file, or nothing when the system cannot say, with the error in
// GetLastError. The same as GetFileInformationByHandle tells, without the file's name and the
// volume's label that it asks for too.
std::optional<FileFacts> FactsOf(HANDLE file) {
    FILE_BASIC_INFO basic{};
    FILE_STANDARD_INFO standard{};
    FILE_INTERNAL_INFORMATION internal{};
    IO_STATUS_BLOCK status{};
    DWORD volume = 0;
    if (!::GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic) ||
        !::GetFileInformationByHandleEx(file, FileStandardInfo, &standard, sizeof standard) ||
        !::GetVolumeInformationByHandleW(file, nullptr, 0, &volume, nullptr, nullptr, nullptr, 0)) {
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

// The version of the open file, or nothing when the system cannot say.
std::optional<FileVersion> VersionOf(HANDLE file) {
    const auto facts = FactsOf(file);
    return facts ? std::optional(facts->version) : std::nullopt;
}

// The file that stands at a copy's target.
std::optional<ExistingFile> ExistingAt(const std::wstring& path) {
    const Handle file = OpenToAsk(path);
    const auto facts = file.isOpen() ? FactsOf(file.get()) : std::nullopt;
    if (!facts) {
        return std::nullopt;
    }
    return ExistingFile{.version = facts->version,
                        .isFile = (facts->attributes & FILE_ATTRIBUTE_DIRECTORY) == 0,
                        .readOnly = (facts->attributes & FILE_ATTRIBUTE_READONLY) != 0};
}

// The version of the file a path leads to, or nothing when the system cannot say.
std::optional<FileVersion> VersionAt(const std::wstring& path) {
    const Handle file = OpenToAsk(path);
    return file.isOpen() ? VersionOf(file.get()) : std::nullopt;
}

// The version of a copy just made, or the error of asking for it.
Outcome NoteCopy(const std::wstring& path, FileVersion& copy) {
    const auto version = VersionAt(path);
    if (!version) {
        return LastError();
    }
    copy = *version;
    return Outcome::Success();
}

// Writes the bytes the original's handle reads from its start into the new copy, and gives the
// copy the original's attributes and last write time, as CopyFileW does. The copy's facts, or
// nothing with the error in GetLastError.
std::optional<FileFacts> WriteCopy(HANDLE original, const FileFacts& originalFacts, HANDLE copy) {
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
    return FactsOf(copy);
}

// Deletes a file this copy created, through the handle it created it with, read-only or not.
void DiscardCreated(HANDLE file) {
    FILE_BASIC_INFO basic{};
    basic.FileAttributes = FILE_ATTRIBUTE_NORMAL;
    ::SetFileInformationByHandle(file, FileBasicInfo, &basic, sizeof basic);
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = TRUE;
    ::SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
}

// Opens a copy to flush it.
Handle OpenToFlush(const std::wstring& path) {
    return Handle(::CreateFileW(path.c_str(), GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, 0, nullptr));
}

// Flushes one copy to disk. A copy of a read-only original is read-only too, and Windows flushes
// only what it may write, so where the copy cannot be opened to write, its attribute is lifted
// for the flush and put back after it.
Outcome FlushCopy(const std::wstring& path) {
    if (const Handle copy = OpenToFlush(path); copy.isOpen()) {
        return ::FlushFileBuffers(copy.get()) ? Outcome::Success() : LastError();
    }
    if (::GetLastError() != ERROR_ACCESS_DENIED) {
        return LastError();
    }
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
        const Handle copy = OpenToFlush(path);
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
    std::vector<Outcome> makeDurable(const std::vector<CopyInFolder>& copies) override {
        std::vector<Outcome> outcomes;
        outcomes.reserve(copies.size());
        for (const CopyInFolder& copy : copies) {
            outcomes.push_back(FlushCopy(Wide(std::string(copy.path))));
        }
        return outcomes;
    }
};

// An old folder taken for one run: a mutex named after the folder's identity, whatever path
// leads to it, held until the run or its process ends.
struct FolderMutex final : FolderLock {
    explicit FolderMutex(KernelObject held) : mutex(std::move(held)) {}
    KernelObject mutex;
};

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

// The steps of a copy on this system; the order is CopyThrough's.
struct WindowsCopySteps {
    struct Original {
        std::wstring path;
        // Held open while it is copied, and shared only for reading, so that no other program
        // can change or replace the original halfway through its copy.
        Handle file;
        FileVersion version;
        DWORD attributes = 0;
    };

    std::optional<Original> open(const std::string& sourcePath, Outcome& failure) {
        std::wstring path = Wide(sourcePath);
        Handle file(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, 0, nullptr));
        if (!file.isOpen()) {
            // A folder opens only when asked for as one: only then is it worth a question.
            const DWORD error = ::GetLastError();
            const DWORD attributes = ::GetFileAttributesW(path.c_str());
            failure = attributes != INVALID_FILE_ATTRIBUTES &&
                              (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0
                          ? Outcome::Failure(std::string(kIsAFolder))
                          : Outcome::Failure(ErrorText(error));
            return std::nullopt;
        }
        const auto facts = FactsOf(file.get());
        if (!facts) {
            failure = LastError();
            return std::nullopt;
        }
        return Original{std::move(path), std::move(file), facts->version, facts->attributes};
    }

    // The copy is created exclusively and written through its own handle, from the original's
    // handle: it holds the very version noted, and what a failed copy made is surely its own.
    static Created createNew(Original& original, const std::string& targetPath) {
        const std::wstring target = Wide(targetPath);
        Handle copy(::CreateFileW(target.c_str(), GENERIC_WRITE | FILE_READ_ATTRIBUTES | DELETE, 0,
                                  nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!copy.isOpen()) {
            const DWORD error = ::GetLastError();
            // Whatever stands there, also where the system words it otherwise, is for the
            // caller to judge.
            if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS ||
                ::GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES) {
                return {.outcome = Outcome::Success(), .targetExists = true};
            }
            return {.outcome = Outcome::Failure(ErrorText(error)), .targetExists = false};
        }
        const auto facts =
            WriteCopy(original.file.get(), {original.version, original.attributes}, copy.get());
        if (!facts) {
            const Outcome failed = LastError();
            DiscardCreated(copy.get());
            return {.outcome = failed, .targetExists = false};
        }
        return {.outcome = Outcome::Success(), .targetExists = false, .copy = facts->version};
    }

    std::optional<ExistingFile> existingAt(const std::string& targetPath, Outcome& failure) {
        auto existing = ExistingAt(Wide(targetPath));
        if (!existing) {
            failure = LastError();
        }
        return existing;
    }

    static bool holdsSameBytes(Original& original, const ExistingFile& /*existing*/,
                               const std::string& targetPath) {
        // A link at the target is never kept: what it leads to is not this setup's copy.
        const Handle target = OpenToRead(Wide(targetPath), false);
        FILE_BASIC_INFO basic{};
        return target.isOpen() &&
               ::GetFileInformationByHandleEx(target.get(), FileBasicInfo, &basic, sizeof basic) &&
               (basic.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0 &&
               SameBytes(original.file.get(), target.get());
    }

    // The copy is made aside, so that a failed copy never damages the file at the target.
    static Beside writeBeside(const Original& original, const std::string& targetPath) {
        std::wstring temporary;
        const DWORD error = CopyBeside(original.path, Wide(targetPath), temporary);
        return {.outcome = error == 0 ? Outcome::Success() : Outcome::Failure(ErrorText(error)),
                .temporaryPath = Narrow(temporary)};
    }

    Outcome moveToTrash(const std::string& targetPath) { return trash.take(targetPath); }

    static Replaced swapIn(const std::string& temporaryPath, const std::string& targetPath) {
        const std::wstring temporary = Wide(temporaryPath);
        const std::wstring target = Wide(targetPath);
        if (!::MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) {
            const DWORD error = ::GetLastError();
            RemoveOwnFile(temporary);
            return {.outcome = Outcome::Failure(ErrorText(error))};
        }
        FileVersion copy;
        Outcome noted = NoteCopy(target, copy);
        return {.outcome = std::move(noted), .copy = copy};
    }

    static void discard(const std::string& temporaryPath) { RemoveOwnFile(Wide(temporaryPath)); }

    Trash& trash;
};

// The steps of deleting an original on this system; the order is DeleteThrough's.
struct WindowsDeleteSteps {
    struct Original {
        std::wstring path;
        // Deletes the original, and keeps writers out between the check and the delete. A link is
        // opened as itself, so that the link goes and not the file it leads to.
        Handle handle;
        FileVersion version;
    };

    // Whether each volume met so far keeps coarse times, by its serial number.
    std::map<std::uint64_t, bool>& coarseTimes;

    static std::optional<Original> openOriginal(const std::string& path, Outcome& failure) {
        std::wstring file = Wide(path);
        Handle handle(::CreateFileW(file.c_str(), DELETE | FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        if (!handle.isOpen()) {
            const DWORD error = ::GetLastError();
            failure = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
                          ? Outcome::Gone()
                          : Outcome::Failure(ErrorText(error));
            return std::nullopt;
        }
        // Opened as itself, a link tells that it is one.
        const auto facts = FactsOf(handle.get());
        auto version = facts ? std::optional(facts->version) : std::nullopt;
        if (facts && (facts->attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
            const Handle linked(::CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                              OPEN_EXISTING, 0, nullptr));
            version = linked.isOpen() ? VersionOf(linked.get()) : std::nullopt;
        }
        if (!version) {
            failure = LastError();
            return std::nullopt;
        }
        return Original{std::move(file), std::move(handle), *version};
    }

    bool hasCoarseTimes(const Original& original) {
        auto [coarse, isNew] = coarseTimes.try_emplace(original.version.id.volume, false);
        if (isNew) {
            coarse->second = HasCoarseTimes(original.handle.get());
        }
        return coarse->second;
    }

    static bool holdsBytesOf(const Original& original, const std::string& copyPath) {
        const Handle originalBytes = OpenToRead(original.path);
        const Handle copyBytes = OpenToRead(Wide(copyPath));
        return originalBytes.isOpen() && copyBytes.isOpen() &&
               SameBytes(originalBytes.get(), copyBytes.get());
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
};

}  // namespace

// Windows reads nothing ahead.
class ReadAheadFiles {};

NativeFileSystem::NativeFileSystem() : m_trash(std::make_unique<Trash>()) {}

NativeFileSystem::~NativeFileSystem() = default;

char NativeFileSystem::separator() const {
    return '\\';
}

bool NativeFileSystem::isFolder(const std::string& path) const {
    const DWORD attributes = ::GetFileAttributesW(Wide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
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
    const auto folder = VersionAt(Wide(folderPath));
    if (!folder) {
        return {.lock = nullptr, .busy = false, .failure = ErrorText(::GetLastError())};
    }
    const std::wstring name = L"Local\\Parvane-run-" + std::to_wstring(folder->id.volume) + L"-" +
                              std::to_wstring(folder->id.file);
    KernelObject mutex(::CreateMutexW(nullptr, FALSE, name.c_str()));
    if (!mutex.isOpen()) {
        return {.lock = nullptr, .busy = false, .failure = ErrorText(::GetLastError())};
    }
    if (::GetLastError() == ERROR_ALREADY_EXISTS) {
        return {.lock = nullptr, .busy = true, .failure = {}};
    }
    return {.lock = std::make_unique<FolderMutex>(std::move(mutex))};
}

std::optional<FileVersion> NativeFileSystem::versionOf(const std::string& path) const {
    return VersionAt(Wide(path));
}

CopyResult NativeFileSystem::copyFile(const std::string& sourcePath, const std::string& targetPath,
                                      const ReplaceCheck& mayReplace) {
    WindowsCopySteps steps{.trash = *m_trash};
    return CopyThrough(steps, sourcePath, targetPath, mayReplace);
}

std::unique_ptr<CopyFlush> NativeFileSystem::prepareFlush(const std::vector<std::string>&) {
    return std::make_unique<WindowsFlush>();
}

Outcome NativeFileSystem::deleteOriginal(const std::string& path, const FileVersion& expected,
                                         const std::string& copyPath) {
    WindowsDeleteSteps steps{m_coarseTimes};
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
