// SPDX-License-Identifier: MIT
#include "TemporaryNames.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr std::string_view kPrefix = ".parvane-";
constexpr std::string_view kSuffix = ".tmp";

bool IsNumber(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string TemporaryName(unsigned long process, unsigned long number) {
    return std::string(kPrefix) + std::to_string(process) + "-" + std::to_string(number) +
           std::string(kSuffix);
}

std::optional<unsigned long> MakerOfTemporary(std::string_view name) {
    if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix) ||
        name.size() < kPrefix.size() + kSuffix.size()) {
        return std::nullopt;
    }
    name = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
    const auto dash = name.find('-');
    if (dash == std::string_view::npos || !IsNumber(name.substr(0, dash)) ||
        !IsNumber(name.substr(dash + 1))) {
        return std::nullopt;
    }
    unsigned long process = 0;
    if (std::from_chars(name.data(), name.data() + dash, process).ec != std::errc()) {
        return std::nullopt;
    }
    return process;
}
