// SPDX-License-Identifier: MIT
#include "WindowsNames.h"

#include <algorithm>
#include <string>

namespace parvane {

namespace {

// No byte of a multi-byte UTF-8 character is ever one of these, so looking byte by byte is exact.
bool IsForbiddenInNames(char c) {
    constexpr std::string_view kForbidden = "<>:\"/\\|?*";
    return static_cast<unsigned char>(c) < 32 || kForbidden.find(c) != std::string_view::npos;
}

}  // namespace

std::string_view WindowsNameInPaths(std::string_view listedName) {
    const std::size_t end = listedName.find_last_not_of(". ");
    return listedName.substr(0, end == std::string_view::npos ? 0 : end + 1);
}

std::optional<UnusableName> WindowsUnusableName(std::string_view listedName) {
    if (const auto forbidden = std::ranges::find_if(listedName, IsForbiddenInNames);
        forbidden != listedName.end()) {
        return UnusableName{.outcome = FileOutcome::NameHoldsForbiddenCharacter,
                            .character = std::string(1, *forbidden)};
    }
    if (listedName.ends_with('.')) {
        return UnusableName{.outcome = FileOutcome::NameEndsInDot};
    }
    if (listedName.ends_with(' ')) {
        return UnusableName{.outcome = FileOutcome::NameEndsInBlank};
    }
    return std::nullopt;
}

}  // namespace parvane
