#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <atomic>
#include <utility>

#include "NativeFileSystem.h"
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

// A name in the target's folder that no other copy of this process uses. It begins with a dot,
// so that a leftover of a crashed run is easy to tell from a setup.
std::wstring TemporaryNameBeside(const std::wstring& targetPath) {
    static std::atomic<unsigned long> counter{0};
    return FolderOf(targetPath) + L".parvane-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
           std::to_wstring(counter++) + L".tmp";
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

// True when both paths name one file, for instance through a linked folder.
bool SameFile(const std::wstring& first, const std::wstring& second) {
    BY_HANDLE_FILE_INFORMATION infos[2]{};
    const std::wstring* paths[2]{&first, &second};
    for (int i = 0; i < 2; ++i) {
        const HANDLE file = ::CreateFileW(
            paths[i]->c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            return false;
        }
        const BOOL known = ::GetFileInformationByHandle(file, &infos[i]);
        ::CloseHandle(file);
        if (!known) {
            return false;
        }
    }
    return infos[0].dwVolumeSerialNumber == infos[1].dwVolumeSerialNumber &&
           infos[0].nFileIndexHigh == infos[1].nFileIndexHigh &&
           infos[0].nFileIndexLow == infos[1].nFileIndexLow;
}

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

Outcome NativeFileSystem::copyFile(const std::string& sourcePath, const std::string& targetPath) {
    const std::wstring source = Wide(sourcePath);
    const DWORD attributes = ::GetFileAttributesW(source.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return LastError();
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return Outcome::Failure("is a folder");
    }
    const std::wstring target = Wide(targetPath);
    // Where nothing stands at the target yet, the copy goes straight there; whatever a failed
    // copy leaves there is its own and goes again.
    DWORD error = ERROR_FILE_EXISTS;
    if (::GetFileAttributesW(target.c_str()) == INVALID_FILE_ATTRIBUTES &&
        ::GetLastError() == ERROR_FILE_NOT_FOUND) {
        if (::CopyFileW(source.c_str(), target.c_str(), TRUE)) {
            return Outcome::Success();
        }
        error = ::GetLastError() == ERROR_ALREADY_EXISTS ? ERROR_FILE_EXISTS : ::GetLastError();
        if (error != ERROR_FILE_EXISTS) {
            RemoveOwnFile(target);
            return Outcome::Failure(ErrorText(error));
        }
    }
    if (SameFile(source, target)) {
        return Outcome::Failure("the new path names the old file itself");
    }
    // A file stands at the target: the copy is made aside and swapped in whole, so that a failed
    // copy never damages it.
    std::wstring temporary;
    error = CopyBeside(source, target, temporary);
    if (error == 0 &&
        !::MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        error = ::GetLastError();
        RemoveOwnFile(temporary);
    }
    return error == 0 ? Outcome::Success() : Outcome::Failure(ErrorText(error));
}

Outcome NativeFileSystem::deleteFile(const std::string& path) {
    return ::DeleteFileW(Wide(path).c_str()) ? Outcome::Success() : LastError();
}

std::string NativeFileSystem::pathKey(const std::string& path) const {
    std::wstring folded = Wide(path);
    ::CharUpperBuffW(folded.data(), static_cast<DWORD>(folded.size()));
    return Narrow(folded);
}
