// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include "UniqueResource.h"

namespace parvane {

struct WindowsHandleTraits {
    using Value = HANDLE;
    static HANDLE None() { return INVALID_HANDLE_VALUE; }
    static bool Release(HANDLE handle) { return ::CloseHandle(handle) != 0; }
};

/// An open file or folder, closed when it goes.
using Handle = UniqueResource<WindowsHandleTraits>;

/// A process, mutex or other kernel object; their calls answer a null handle on failure.
struct KernelObjectTraits {
    using Value = HANDLE;
    static HANDLE None() { return nullptr; }
    static bool Release(HANDLE handle) { return ::CloseHandle(handle) != 0; }
};
using KernelObject = UniqueResource<KernelObjectTraits>;

struct FindTraits {
    using Value = HANDLE;
    static HANDLE None() { return INVALID_HANDLE_VALUE; }
    static bool Release(HANDLE find) { return ::FindClose(find) != 0; }
};
/// A folder listing of FindFirstFileExW, closed when it goes.
using FindHandle = UniqueResource<FindTraits>;

}  // namespace parvane
