// SPDX-License-Identifier: MIT
#include "WindowsText.h"

#include <windows.h>

#include "Text.h"

namespace parvane {

// Converts text between the program's UTF-8 and the UTF-16 of the Windows API, and turns a system
// error code into UTF-8 text. Each conversion first calls the system without a buffer to learn the
// output length, then converts into a string of exactly that length.
std::wstring Wide(const std::string& utf8) {
    if (utf8.empty()) {
        return {};
    }
    const int size = static_cast<int>(utf8.size());
    std::wstring wide(
        static_cast<std::size_t>(::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0)),
        L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(),
                          static_cast<int>(wide.size()));
    return wide;
}

std::string Narrow(const std::wstring& wide) {
    if (wide.empty()) {
        return {};
    }
    const int size = static_cast<int>(wide.size());
    std::string utf8(static_cast<std::size_t>(::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size,
                                                                    nullptr, 0, nullptr, nullptr)),
                     '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), static_cast<int>(utf8.size()),
                          nullptr, nullptr);
    return utf8;
}

std::string ErrorText(unsigned long error) {
    wchar_t* text = nullptr;
    // The allocate flag makes FormatMessageW allocate the buffer itself and store its address in
    // text, hence the cast of &text; LocalFree below releases it.
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // Zero means the system has no text for this code, so code 5 would give "error 5".
    if (length == 0) {
        return "error " + std::to_string(error);
    }
    const std::wstring message(text, length);
    ::LocalFree(text);
    // Trim removes the line break that ends the system's message.
    return std::string(Trim(Narrow(message)));
}

}  // namespace parvane
