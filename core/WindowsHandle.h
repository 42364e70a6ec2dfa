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

}  // namespace parvane
