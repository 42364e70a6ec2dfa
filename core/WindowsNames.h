// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

#include "FileSystem.h"

namespace parvane {

// Windows' rules for the names its folders list. A disk that another system wrote (a Linux
// program on a shared disk, a share) may hold names that Windows lists but that no Windows
// program can use: Windows drops the dots and blanks at the end of every path it is given, so a
// path never reaches a file whose name ends in one, and some characters no Windows name may hold.

/// The name by which a path reaches the file listed as `listedName`: without the dots and blanks
/// at its end.
std::string_view WindowsNameInPaths(std::string_view listedName);

/// Why Windows programs cannot use the file listed as `listedName`: a character its names cannot
/// hold (< > : " / \ | ? * and the control characters), the first one found; or else a dot or a
/// blank at its end. Nothing for a name they can use.
std::optional<UnusableName> WindowsUnusableName(std::string_view listedName);

}  // namespace parvane
