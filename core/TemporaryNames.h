// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

// A copy that replaces a file is built under a temporary name beside it. The name begins with a
// dot, so that a leftover of a killed run is hidden and easy to tell from a setup, and it names
// the process that made it, so that a later run can tell whether that process is gone.

/// Returns ".parvane-<process>-<number>.tmp".
std::string TemporaryName(unsigned long process, unsigned long number);

/// Returns the process that made a temporary file of that form, or nothing for any other name.
std::optional<unsigned long> MakerOfTemporary(std::string_view name);
