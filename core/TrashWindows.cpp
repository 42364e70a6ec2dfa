// SPDX-License-Identifier: MIT
// The Recycle Bin through SHFileOperationW, which Windows has had since 95 and Wine carries out
// (into the Linux user's freedesktop.org trash); Wine leaves IFileOperation's deletes unwritten.
// Both would delete a file for good, without a word, where its drive keeps no Recycle Bin, so
// each drive is asked first and a file on a drive without one stays where it is.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// After windows.h, whose types it uses.
#include <shellapi.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "Trash.h"
#include "WindowsHandle.h"
#include "WindowsText.h"

namespace parvane {

struct Trash::Places {
    /// Why the Recycle Bin of the path's volume cannot take a file of that size, or nothing
    /// where it can. Asked on every take, as a drive letter may name another drive by now, and
    /// the user may have turned a bin off: only whether Windows finds a bin on a volume at all,
    /// which it answers by going through the bin, is kept, by the volume's identity.
    std::optional<std::string> refusalAt(const std::wstring& path, std::uint64_t size);

    /// True where Windows finds a Recycle Bin on the volume at `root`.
    bool binFoundOn(const std::wstring& root);

    // Whether Windows found a bin, by the volume's root path and serial number.
    std::map<std::pair<std::wstring, DWORD>, bool> binsFound;
};

namespace {

constexpr std::wstring_view kExtendedPrefix = L"\\\\?\\";
constexpr std::wstring_view kExtendedUncPrefix = L"\\\\?\\UNC\\";

// Opens a file or folder only to ask about it; a link at the end of the path as itself.
Handle OpenItself(const std::wstring& path) {
    return Handle(::CreateFileW(
        path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT,
        nullptr));
}

// True when both name one file in one folder. Only the file's index counts: Wine gives each drive
// letter a serial number of its own, also two letters for one folder.
bool SameFile(const BY_HANDLE_FILE_INFORMATION& one, const BY_HANDLE_FILE_INFORMATION& other) {
    return one.nFileIndexHigh == other.nFileIndexHigh && one.nFileIndexLow == other.nFileIndexLow;
}

Outcome TooLong() {
    return Outcome::Failure(std::string(kPathTooLongForRecycleBin));
}

// The full path of the open file with every linked folder and substituted drive followed, in the
// form the shell takes (without the \\?\ prefix); or nothing with the system's error, which is
// ERROR_FILENAME_EXCED_RANGE where the path is longer than any the shell takes.
std::optional<std::wstring> ResolvedPath(HANDLE file) {
    std::array<wchar_t, MAX_PATH + kExtendedUncPrefix.size()> path{};
    const DWORD length =
        ::GetFinalPathNameByHandleW(file, path.data(), static_cast<DWORD>(path.size()), 0);
    // Windows gives the length it needs where the path does not fit; Wine fails with
    // ERROR_MORE_DATA for any path beyond MAX_PATH.
    if (length >= path.size() || (length == 0 && ::GetLastError() == ERROR_MORE_DATA)) {
        ::SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return std::nullopt;
    }
    if (length == 0) {
        return std::nullopt;
    }
    const std::wstring_view resolved(path.data(), length);
    if (resolved.starts_with(kExtendedUncPrefix)) {
        return L"\\\\" + std::wstring(resolved.substr(kExtendedUncPrefix.size()));
    }
    if (resolved.starts_with(kExtendedPrefix)) {
        return std::wstring(resolved.substr(kExtendedPrefix.size()));
    }
    return std::wstring(resolved);
}

// The number the registry keeps under that name, or nothing where it keeps none.
std::optional<DWORD> RegistryNumber(HKEY root, const std::wstring& key, const wchar_t* name) {
    DWORD value = 0;
    DWORD size = sizeof value;
    if (::RegGetValueW(root, key.c_str(), name, RRF_RT_REG_DWORD, nullptr, &value, &size) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    return value;
}

// True where the user or an administrator set "Do not move deleted files to the Recycle Bin".
bool RecyclingForbiddenByPolicy() {
    const std::wstring key = L"Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer";
    return RegistryNumber(HKEY_CURRENT_USER, key, L"NoRecycleFiles").value_or(0) != 0 ||
           RegistryNumber(HKEY_LOCAL_MACHINE, key, L"NoRecycleFiles").value_or(0) != 0;
}

// The registry key of the user's settings for the bin of the volume at `root`, which Windows
// keeps by the volume's GUID; nothing for a volume without one, whose bin keeps its first
// settings.
std::optional<std::wstring> BinSettingsKey(const std::wstring& root) {
    std::array<wchar_t, MAX_PATH> name{};
    if (!::GetVolumeNameForVolumeMountPointW(root.c_str(), name.data(),
                                             static_cast<DWORD>(name.size()))) {
        return std::nullopt;
    }
    const std::wstring_view volume = name.data();
    const auto open = volume.find(L'{');
    const auto close = volume.find(L'}', open);
    if (open == std::wstring_view::npos || close == std::wstring_view::npos) {
        return std::nullopt;
    }
    return L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\BitBucket\\Volume\\" +
           std::wstring(volume.substr(open, close - open + 1));
}

// Why the Recycle Bin of the volume at `root` cannot take a file, as the drive's kind and the
// user's settings tell, or nothing where it can. Removable drives and network shares have none;
// there FOF_ALLOWUNDO deletes for good.
std::optional<std::string> RecycleBinRefusal(const std::wstring& root) {
    switch (::GetDriveTypeW(root.c_str())) {
        case DRIVE_FIXED:
            break;
        case DRIVE_REMOVABLE:
            return std::string(kRemovableDriveHasNoRecycleBin);
        case DRIVE_REMOTE:
            return std::string(kNetworkDriveHasNoRecycleBin);
        case DRIVE_CDROM:
            return std::string(kDiscDriveHasNoRecycleBin);
        case DRIVE_RAMDISK:
            return std::string(kRamDiskHasNoRecycleBin);
        default:
            return std::string(kUnknownDriveHasNoRecycleBin);
    }
    if (RecyclingForbiddenByPolicy()) {
        return std::string(kRecycleBinOffByPolicy);
    }
    // "Don't move files to the Recycle Bin. Remove files immediately when deleted."
    const auto settings = BinSettingsKey(root);
    if (settings &&
        RegistryNumber(HKEY_CURRENT_USER, *settings, L"NukeOnDelete").value_or(0) != 0) {
        return std::string(kRecycleBinOffForDrive);
    }
    return std::nullopt;
}

// True where Windows finds a Recycle Bin on the volume at `root`.
bool HasRecycleBin(const std::wstring& root) {
    SHQUERYRBINFO bin{};
    bin.cbSize = sizeof bin;
    return SUCCEEDED(::SHQueryRecycleBinW(root.c_str(), &bin));
}

// The file the shell is to take: the path of the file itself, checked to name the very file
// that the caller's path leads to, and its size.
struct ShellFile {
    std::wstring path;
    std::uint64_t size;
};

// The file at `path` as the shell is to take it; or nothing, with `problem` saying why it
// cannot be handed over.
std::optional<ShellFile> ShellFileAt(const std::wstring& path, Outcome& problem) {
    BY_HANDLE_FILE_INFORMATION info{};
    const Handle file = OpenItself(path);
    if (!file.isOpen() || !::GetFileInformationByHandle(file.get(), &info)) {
        problem = Outcome::Failure(ErrorText(::GetLastError()));
        return std::nullopt;
    }
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        problem = Outcome::Failure(std::string(kIsAFolder));
        return std::nullopt;
    }
    auto resolved = ResolvedPath(file.get());
    if (!resolved) {
        const DWORD error = ::GetLastError();
        problem =
            error == ERROR_FILENAME_EXCED_RANGE ? TooLong() : Outcome::Failure(ErrorText(error));
        return std::nullopt;
    }
    // The shell takes no \\?\ paths, so none beyond MAX_PATH either.
    if (resolved->size() >= MAX_PATH) {
        problem = TooLong();
        return std::nullopt;
    }
    // Without its prefix, Windows would read a name that ends in a dot or a blank as another one.
    BY_HANDLE_FILE_INFORMATION reached{};
    const Handle again = OpenItself(*resolved);
    if (!again.isOpen() || !::GetFileInformationByHandle(again.get(), &reached) ||
        !SameFile(info, reached)) {
        problem = Outcome::Failure(std::string(kNameNotForRecycleBin));
        return std::nullopt;
    }
    return ShellFile{
        .path = std::move(*resolved),
        .size = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow};
}

std::optional<std::wstring> VolumeRootOf(const std::wstring& path) {
    std::array<wchar_t, MAX_PATH + 1> root{};
    if (!::GetVolumePathNameW(path.c_str(), root.data(), static_cast<DWORD>(root.size()))) {
        return std::nullopt;
    }
    std::wstring key = root.data();
    ::CharUpperBuffW(key.data(), static_cast<DWORD>(key.size()));
    return key;
}

std::string ShellErrorText(int code) {
    std::array<char, 16> hex{};
    std::snprintf(hex.data(), hex.size(), "0x%X", static_cast<unsigned>(code));
    return std::string("the Recycle Bin did not take the file (error ") + hex.data() + ")";
}

// Hands one file to the shell without any window, and checks that nothing stands at its path
// afterwards.
Outcome Recycle(const std::wstring& shellPath, const std::wstring& callerPath) {
    std::wstring from = shellPath;
    from.append(2, L'\0');
    SHFILEOPSTRUCTW operation{};
    operation.wFunc = FO_DELETE;
    operation.pFrom = from.c_str();
    // Where a drive would delete the file for good after all, Windows asks the user first.
    operation.fFlags =
        FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_WANTNUKEWARNING | FOF_SILENT | FOF_NOERRORUI;
    if (const int code = ::SHFileOperationW(&operation); code != 0) {
        return Outcome::Failure(ShellErrorText(code));
    }
    if (operation.fAnyOperationsAborted) {
        return Outcome::Failure(std::string(kRecycleBinCancelled));
    }
    if (::GetFileAttributesW(callerPath.c_str()) != INVALID_FILE_ATTRIBUTES) {
        return Outcome::Failure(std::string(kStillThereAfterRecycleBin));
    }
    if (const DWORD error = ::GetLastError();
        error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) {
        return Outcome::Failure(ErrorText(error));
    }
    return Outcome::Success();
}

}  // namespace

std::optional<std::string> Trash::Places::refusalAt(const std::wstring& path, std::uint64_t size) {
    const auto root = VolumeRootOf(path);
    if (!root) {
        return ErrorText(::GetLastError());
    }
    if (auto refusal = RecycleBinRefusal(*root)) {
        return refusal;
    }
    if (!binFoundOn(*root)) {
        return std::string(kNoRecycleBinFound);
    }
    // Windows deletes a file larger than the bin for good rather than ask, as told not to.
    const auto settings = BinSettingsKey(*root);
    const auto megabytes =
        settings ? RegistryNumber(HKEY_CURRENT_USER, *settings, L"MaxCapacity") : std::nullopt;
    if (megabytes && size > std::uint64_t{*megabytes} * 1024 * 1024) {
        return std::string(kTooLargeForRecycleBin);
    }
    return std::nullopt;
}

bool Trash::Places::binFoundOn(const std::wstring& root) {
    DWORD serial = 0;
    if (!::GetVolumeInformationW(root.c_str(), nullptr, 0, &serial, nullptr, nullptr, nullptr, 0)) {
        return HasRecycleBin(root);
    }
    auto [found, isNew] = binsFound.try_emplace({root, serial}, false);
    if (isNew) {
        found->second = HasRecycleBin(root);
    }
    return found->second;
}

Trash::Trash() : m_places(std::make_unique<Places>()) {}

Trash::~Trash() = default;

Outcome Trash::take(const std::string& path) {
    const std::wstring callerPath = Wide(path);
    Outcome problem = Outcome::Success();
    const auto shellFile = ShellFileAt(callerPath, problem);
    if (!shellFile) {
        return problem;
    }
    // The drive the shell is handed decides; the caller's, where it is another, must keep a bin
    // too, as Wine resolves a drive letter added within the last second through another one.
    for (const std::wstring* onDrive : {&callerPath, &shellFile->path}) {
        if (auto refusal = m_places->refusalAt(*onDrive, shellFile->size)) {
            return Outcome::Failure(std::move(*refusal));
        }
    }
    return Recycle(shellFile->path, callerPath);
}

}  // namespace parvane
