// SPDX-License-Identifier: MIT
#pragma once

// The test program's own import table, whose entries a test takes over to stand in for a system
// call: the program's calls, those of the core library it links too, reach the system through it.
#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>

namespace parvane {

/// Points the import table's entry of the function of that name at another function for as long
/// as it exists, then back at the system's. Throws where the program does not import it.
class ImportSwap {
public:
    ImportSwap(const char* name, void* function) : m_entry(EntryOf(name)), m_system(*m_entry) {
        set(function);
    }
    ~ImportSwap() { set(m_system); }
    ImportSwap(const ImportSwap&) = delete;
    ImportSwap& operator=(const ImportSwap&) = delete;

    /// The system's function, which the entry named before.
    void* system() const { return m_system; }

private:
    static void** EntryOf(const char* name) {
        auto* const image = reinterpret_cast<BYTE*>(::GetModuleHandleW(nullptr));
        const auto* const dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(image);
        const auto* const headers =
            reinterpret_cast<const IMAGE_NT_HEADERS*>(image + dos->e_lfanew);
        const IMAGE_DATA_DIRECTORY& imports =
            headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
        for (auto* library =
                 reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(image + imports.VirtualAddress);
             library->Name != 0; ++library) {
            auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(
                image + (library->OriginalFirstThunk != 0 ? library->OriginalFirstThunk
                                                          : library->FirstThunk));
            auto* entries = reinterpret_cast<IMAGE_THUNK_DATA*>(image + library->FirstThunk);
            for (; names->u1.AddressOfData != 0; ++names, ++entries) {
                if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) {
                    continue;
                }
                const auto* byName =
                    reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(image + names->u1.AddressOfData);
                if (std::strcmp(reinterpret_cast<const char*>(byName->Name), name) == 0) {
                    return reinterpret_cast<void**>(&entries->u1.Function);
                }
            }
        }
        throw std::logic_error(std::string(name) + " is not imported");
    }

    void set(void* function) {
        DWORD previous = 0;
        ::VirtualProtect(m_entry, sizeof *m_entry, PAGE_READWRITE, &previous);
        *m_entry = function;
        ::VirtualProtect(m_entry, sizeof *m_entry, previous, &previous);
    }

    void** m_entry;
    void* m_system;
};

/// The name of an imported function, as a template's argument.
template <std::size_t Size>
struct ImportName {
    // Not explicit: written as a plain string where it is used.
    constexpr ImportName(const char (&text)[Size]) { std::copy_n(text, Size, name); }
    char name[Size]{};
};

/// Counts the calls of the imported function of that name while it exists.
template <ImportName Name, typename Function>
class CallCount;

template <ImportName Name, typename Result, typename... Arguments>
class CallCount<Name, Result (*)(Arguments...)> {
public:
    CallCount() {
        s_count = 0;
        s_system = reinterpret_cast<Result (*)(Arguments...)>(m_swap.system());
    }
    CallCount(const CallCount&) = delete;
    CallCount& operator=(const CallCount&) = delete;

    std::size_t count() const { return s_count; }

private:
    static Result WINAPI Counted(Arguments... arguments) {
        ++s_count;
        return s_system(arguments...);
    }

    inline static std::size_t s_count = 0;
    inline static Result (*s_system)(Arguments...) = nullptr;
    ImportSwap m_swap{Name.name, reinterpret_cast<void*>(&Counted)};
};

}  // namespace parvane
