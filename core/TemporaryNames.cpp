// SPDX-License-Identifier: MIT
#include "TemporaryNames.h"

#include <algorithm>
#include <atomic>
#include <charconv>

namespace parvane {

namespace {

constexpr std::string_view kPrefix = ".parvane-";
constexpr std::string_view kSuffix = ".tmp";
constexpr std::string_view kAside = "-aside-";

bool IsNumber(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string TemporaryName(unsigned long process, unsigned long number) {
    return std::string(kPrefix) + std::to_string(process) + "-" + std::to_string(number) +
           std::string(kSuffix);
}

std::optional<unsigned long> MakerOfTemporary(std::string_view name) {
    // The length check keeps prefix and suffix from overlapping, so the substring length below
    // cannot wrap around.
    if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix) ||
        name.size() < kPrefix.size() + kSuffix.size()) {
        return std::nullopt;
    }
    name = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
    // The first dash splits process from number, and both must be all digits:
    // ".parvane-12-aside-x.tmp" leaves "aside-x" and is refused.
    const auto dash = name.find('-');
    if (dash == std::string_view::npos || !IsNumber(name.substr(0, dash)) ||
        !IsNumber(name.substr(dash + 1))) {
        return std::nullopt;
    }
    unsigned long process = 0;
    // Digits that overflow an unsigned long make from_chars fail, so an overlong process number
    // yields nothing.
    if (std::from_chars(name.data(), name.data() + dash, process).ec != std::errc()) {
        return std::nullopt;
    }
    return process;
}

std::string TemporaryNameBeside(std::string_view targetPath, std::string_view separators,
                                unsigned long process) {
    // One counter serves every call in the process, and being atomic, two threads never draw the
    // same number.
    static std::atomic<unsigned long> counter{0};
    // With separator "/", "a/b.txt" and process 42 give "a/.parvane-42-0.tmp" on the first call; a
    // path without any separator gets the bare name.
    const auto separator = targetPath.find_last_of(separators);
    const std::string_view folder = separator == std::string_view::npos
                                        ? std::string_view()
                                        : targetPath.substr(0, separator + 1);
    return std::string(folder) + TemporaryName(process, counter++);
}

std::string AsideName(unsigned long process, std::string_view name) {
    return std::string(kPrefix) + std::to_string(process) + std::string(kAside) + std::string(name);
}

std::optional<SetAside> SetAsideOf(std::string_view name) {
    if (!name.starts_with(kPrefix)) {
        return std::nullopt;
    }
    name.remove_prefix(kPrefix.size());
    const auto aside = name.find(kAside);
    unsigned long process = 0;
    // An empty original name, a non-numeric or overflowing process part, or no "-aside-" at all is
    // refused.
    if (aside == std::string_view::npos || aside + kAside.size() == name.size() ||
        !IsNumber(name.substr(0, aside)) ||
        std::from_chars(name.data(), name.data() + aside, process).ec != std::errc()) {
        return std::nullopt;
    }
    return SetAside{.process = process, .name = name.substr(aside + kAside.size())};
}

bool IsLeftover(std::string_view name, unsigned long ownProcess,
                const std::function<bool(unsigned long)>& hasEnded) {
    // `hasEnded` is asked only about another process's file; this process's own temporaries never
    // count.
    const auto maker = MakerOfTemporary(name);
    return maker && *maker != ownProcess && hasEnded(*maker);
}

}  // namespace parvane
