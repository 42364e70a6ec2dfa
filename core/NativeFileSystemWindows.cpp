// SPDX-License-Identifier: MIT
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <atomic>
#include <cstdint>
#include <utility>

#include "CopyStrategy.h"
#include "NativeFileSystem.h"
#include "TemporaryNames.h"
#include "Text.h"

namespace {

std::wstring Wide(const std::string& utf8) {
    if (utf8.empty()) {
        return {};
    }
    const int size = static_cast<int>(utf8.size());
    std::wstring wide(::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(),
                          static_cast<int>(wide.size()));
    return wide;
}

std::string Narrow(const std::wstring& wide) {
    if (wide.empty()) {
        return {};
    }
    const int size = static_cast<int>(wide.size());
    std::string utf8(
        ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), static_cast<int>(utf8.size()),
                          nullptr, nullptr);
    return utf8;
}

std::string ErrorText(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    if (length == 0) {
        return "error " + std::to_string(error);
    }
    const std::wstring message(text, length);
    ::LocalFree(text);
    return std::string(Trim(Narrow(message)));
}

Outcome LastError() {
    return Outcome::Failure(ErrorText(::GetLastError()));
}

class FindListing final : public FolderListing {
public:
    FindListing(HANDLE find, const WIN32_FIND_DATAW& first) : m_find(find), m_entry(first) {}
    ~FindListing() override {
        if (m_find != INVALID_HANDLE_VALUE) {
            ::FindClose(m_find);
        }
    }
    FindListing(const FindListing&) = delete;
    FindListing& operator=(const FindListing&) = delete;

    std::optional<std::string_view> nextName() override {
        if (m_find == INVALID_HANDLE_VALUE) {
            return std::nullopt;
        }
        if (m_started && !::FindNextFileW(m_find, &m_entry)) {
            if (const DWORD error = ::GetLastError(); error != ERROR_NO_MORE_FILES) {
                m_failure = ErrorText(error);
            }
            ::FindClose(std::exchange(m_find, INVALID_HANDLE_VALUE));
            return std::nullopt;
        }
        m_started = true;
        m_name = Narrow(m_entry.cFileName);
        return m_name;
    }

    const std::string& failure() const override { return m_failure; }

private:
    HANDLE m_find;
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

std::wstring FolderOf(const std::wstring& path) {
    const auto separator = path.find_last_of(L"\\/:");
    return separator == std::wstring::npos ? std::wstring() : path.substr(0, separator + 1);
}

// A name in the target's folder that no other copy of this process uses.
std::wstring TemporaryNameBeside(const std::wstring& targetPath) {
    static std::atomic<unsigned long> counter{0};
    return FolderOf(targetPath) + Wide(TemporaryName(::GetCurrentProcessId(), counter++));
}

// Copies the source into a new temporary file beside the target, named in `temporary`. A failed
// copy removes what it made. Returns 0 or the error code.
DWORD CopyBeside(const std::wstring& source, const std::wstring& target, std::wstring& temporary) {
    // A name left by an earlier process with the same id is passed by for the next one.
    constexpr int kAttempts = 8;
    DWORD error = ERROR_FILE_EXISTS;
    for (int attempt = 0; attempt < kAttempts && error == ERROR_FILE_EXISTS; ++attempt) {
        temporary = TemporaryNameBeside(target);
        if (::CopyFileW(source.c_str(), temporary.c_str(), TRUE)) {
            return 0;
        }
        error = ::GetLastError() == ERROR_ALREADY_EXISTS ? ERROR_FILE_EXISTS : ::GetLastError();
    }
    if (error != ERROR_FILE_EXISTS) {
        RemoveOwnFile(temporary);
    }
    return error;
}

// Closes a handle when it goes, however it goes.
class Handle {
public:
    explicit Handle(HANDLE handle) : m_handle(handle) {}
    ~Handle() {
        if (isOpen()) {
            ::CloseHandle(m_handle);
        }
    }
    Handle(Handle&& other) noexcept
        : m_handle(std::exchange(other.m_handle, INVALID_HANDLE_VALUE)) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    HANDLE get() const { return m_handle; }
    bool isOpen() const { return m_handle != INVALID_HANDLE_VALUE; }

private:
    HANDLE m_handle;
};

// Opens a file or folder, following links, only to ask about it; others may go on using it.
Handle OpenToAsk(const std::wstring& path) {
    return Handle(::CreateFileW(path.c_str(), 0,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
}

FileId IdOf(const BY_HANDLE_FILE_INFORMATION& info) {
    return {info.dwVolumeSerialNumber,
            (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

// The version of the open file, or nothing when the system cannot say.
std::optional<FileVersion> VersionOf(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(file, &info)) {
        return std::nullopt;
    }
    FILE_BASIC_INFO basic{};
    const bool haveChangeTime =
        ::GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic);
    return FileVersion{
        .id = IdOf(info),
        .size = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow,
        .modified = static_cast<std::int64_t>(
            (static_cast<std::uint64_t>(info.ftLastWriteTime.dwHighDateTime) << 32) |
            info.ftLastWriteTime.dwLowDateTime),
        .changed = haveChangeTime ? basic.ChangeTime.QuadPart : 0};
}

// The file that stands at a copy's target.
std::optional<ExistingFile> ExistingAt(const std::wstring& path) {
    const Handle file = OpenToAsk(path);
    BY_HANDLE_FILE_INFORMATION info{};
    if (!file.isOpen() || !::GetFileInformationByHandle(file.get(), &info)) {
        return std::nullopt;
    }
    return ExistingFile{.id = IdOf(info),
                        .readOnly = (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0};
}

// True when the process that made a temporary file has ended.
bool HasEnded(unsigned long process) {
    const HANDLE handle =
        ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(process));
    if (handle == nullptr) {
        return ::GetLastError() == ERROR_INVALID_PARAMETER;
    }
    DWORD exitCode = 0;
    const bool ended = ::GetExitCodeProcess(handle, &exitCode) && exitCode != STILL_ACTIVE;
    ::CloseHandle(handle);
    return ended;
}

// The steps of a copy on this system; the order is CopyThrough's.
struct WindowsCopySteps {
    struct Original {
        std::wstring path;
        // Held open while it is copied, and shared only for reading, so that no other program
        // can change or replace the original halfway through its copy.
        Handle file;
        FileVersion version;
    };

    std::optional<Original> open(const std::string& sourcePath, Outcome& failure) {
        std::wstring path = Wide(sourcePath);
        const DWORD attributes = ::GetFileAttributesW(path.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) {
            failure = LastError();
            return std::nullopt;
        }
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            failure = Outcome::Failure("is a folder");
            return std::nullopt;
        }
        Handle file(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, 0, nullptr));
        const auto version = file.isOpen() ? VersionOf(file.get()) : std::nullopt;
        if (!version) {
            failure = LastError();
            return std::nullopt;
        }
        return Original{std::move(path), std::move(file), *version};
    }

    Created createNew(Original& original, const std::string& targetPath) {
        const std::wstring target = Wide(targetPath);
        if (::GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES ||
            ::GetLastError() != ERROR_FILE_NOT_FOUND) {
            return {.outcome = Outcome::Success(), .targetExists = true};
        }
        if (::CopyFileW(original.path.c_str(), target.c_str(), TRUE)) {
            return {.outcome = Outcome::Success(), .targetExists = false};
        }
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) {
            return {.outcome = Outcome::Success(), .targetExists = true};
        }
        // Whatever the failed copy left at the target is its own and goes again.
        RemoveOwnFile(target);
        return {.outcome = Outcome::Failure(ErrorText(error)), .targetExists = false};
    }

    std::optional<ExistingFile> existingAt(const std::string& targetPath, Outcome& failure) {
        auto existing = ExistingAt(Wide(targetPath));
        if (!existing) {
            failure = LastError();
        }
        return existing;
    }

    // The copy is made aside and swapped in whole, so that a failed copy never damages the file
    // that stands at the target.
    Outcome replace(Original& original, const std::string& targetPath) {
        const std::wstring target = Wide(targetPath);
        std::wstring temporary;
        DWORD error = CopyBeside(original.path, target, temporary);
        if (error == 0 &&
            !::MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) {
            error = ::GetLastError();
            RemoveOwnFile(temporary);
        }
        return error == 0 ? Outcome::Success() : Outcome::Failure(ErrorText(error));
    }
};

}  // namespace

char NativeFileSystem::separator() const {
    return '\\';
}

bool NativeFileSystem::isFolder(const std::string& path) const {
    const DWORD attributes = ::GetFileAttributesW(Wide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::unique_ptr<FolderListing> NativeFileSystem::openFolder(const std::string& folderPath) {
    WIN32_FIND_DATAW first{};
    const HANDLE find =
        ::FindFirstFileExW(Wide(folderPath + "*").c_str(), FindExInfoBasic, &first,
                           FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (find != INVALID_HANDLE_VALUE) {
        return std::make_unique<FindListing>(find, first);
    }
    // An empty drive root has no entries at all, not even "." and "..".
    if (::GetLastError() == ERROR_FILE_NOT_FOUND) {
        return std::make_unique<FindListing>(INVALID_HANDLE_VALUE, first);
    }
    return nullptr;
}

std::optional<FileId> NativeFileSystem::fileIdOf(const std::string& path) const {
    const Handle file = OpenToAsk(Wide(path));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!file.isOpen() || !::GetFileInformationByHandle(file.get(), &info)) {
        return std::nullopt;
    }
    return IdOf(info);
}

Outcome NativeFileSystem::copyFile(const std::string& sourcePath, const std::string& targetPath,
                                   const ReplaceCheck& mayReplace, FileVersion& copied) {
    WindowsCopySteps steps;
    return CopyThrough(steps, sourcePath, targetPath, mayReplace, copied);
}

Outcome NativeFileSystem::makeCopiesDurable(const std::string&,
                                            const std::vector<std::string_view>& copyPaths) {
    // Windows flushes a whole volume only for administrators, so each copy is flushed alone.
    for (const std::string_view path : copyPaths) {
        const Handle copy(::CreateFileW(Wide(std::string(path)).c_str(), GENERIC_WRITE,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, 0, nullptr));
        if (!copy.isOpen() || !::FlushFileBuffers(copy.get())) {
            return LastError();
        }
    }
    return Outcome::Success();
}

Outcome NativeFileSystem::deleteFile(const std::string& path, const FileVersion& expected) {
    const std::wstring file = Wide(path);
    // Deleted through a handle that keeps writers out between the check and the delete. A link
    // is opened as itself, so that the link goes and not the file it leads to.
    const Handle original(::CreateFileW(file.c_str(), DELETE | FILE_READ_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!original.isOpen()) {
        return LastError();
    }
    auto version = VersionOf(original.get());
    if (!version) {
        return LastError();
    }
    const DWORD attributes = ::GetFileAttributesW(file.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        const Handle linked(::CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                          OPEN_EXISTING, 0, nullptr));
        version = linked.isOpen() ? VersionOf(linked.get()) : std::nullopt;
    }
    if (!version || *version != expected) {
        return Outcome::ChangedSinceCopied();
    }
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = TRUE;
    if (!::SetFileInformationByHandle(original.get(), FileDispositionInfo, &disposition,
                                      sizeof disposition)) {
        return LastError();
    }
    return Outcome::Success();
}

void NativeFileSystem::removeLeftovers(const std::string& folderPath) {
    const std::wstring folder = Wide(folderPath);
    WIN32_FIND_DATAW entry{};
    const HANDLE find = ::FindFirstFileExW((folder + L".parvane-*.tmp").c_str(), FindExInfoBasic,
                                           &entry, FindExSearchNameMatch, nullptr, 0);
    if (find == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        const auto maker = MakerOfTemporary(Narrow(entry.cFileName));
        // A process that is gone cannot finish its copy; one that still runs may.
        if (maker && *maker != ::GetCurrentProcessId() && HasEnded(*maker) &&
            (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
            RemoveOwnFile(folder + entry.cFileName);
        }
    } while (::FindNextFileW(find, &entry));
    ::FindClose(find);
}

std::string NativeFileSystem::pathKey(const std::string& path) const {
    std::wstring folded = Wide(path);
    ::CharUpperBuffW(folded.data(), static_cast<DWORD>(folded.size()));
    return Narrow(folded);
}
