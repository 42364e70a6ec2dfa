// SPDX-License-Identifier: MIT
#include "Startup.h"

#ifdef _WIN32
#include <windows.h>

#include "Version.h"
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
    // Held until the process ends (Windows closes the handle then), so that the installer and the
    // uninstaller see that Parvane runs and ask the user to close it first.
    CreateMutexW(nullptr, FALSE, parvane::kRunningMutexName);
#endif
    return parvane::RunParvane(argc, argv);
}
