// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace parvane {

// Text between the program's UTF-8 and the wide strings of the Windows API.

/// Returns the UTF-16 form of UTF-8 text; the empty text stays empty.
std::wstring Wide(const std::string& utf8);

/// Returns the UTF-8 form of UTF-16 text; the empty text stays empty.
std::string Narrow(const std::wstring& wide);

/// Returns the system's own words for an error code, without the line break Windows ends them
/// with, or "error <code>" where the system has none.
std::string ErrorText(unsigned long error);

}  // namespace parvane
