// SPDX-License-Identifier: MIT
#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace parvane {

// A copy that replaces a file is built under a temporary name beside it. The name begins with a
// dot, so that a leftover of a killed run is hidden and easy to tell from a setup, and it names
// the process that made it, so that a later run can tell whether that process is gone. The same
// rules on every system.

/// How many fresh names a copy tries before it gives up: a name left by an earlier process with
/// the same id is passed by for the next one.
constexpr int kTemporaryNameAttempts = 8;

/// Calls `make`, which makes a file under a fresh temporary name, until it answers anything but
/// `nameTaken` or `kTemporaryNameAttempts` names were tried; returns its last answer.
template <typename Answer, std::invocable Make>
Answer TryFreshNames(Make make, Answer nameTaken) {
    Answer answer = nameTaken;
    for (int attempt = 0; attempt < kTemporaryNameAttempts && answer == nameTaken; ++attempt) {
        answer = make();
    }
    return answer;
}

/// The pattern every temporary name matches, for listing them: ".parvane-*.tmp".
constexpr std::string_view kTemporaryNamePattern = ".parvane-*.tmp";

/// Returns ".parvane-<process>-<number>.tmp".
std::string TemporaryName(unsigned long process, unsigned long number);

/// Returns a temporary name in the folder of `targetPath` (the text up to its last separator,
/// any of `separators`) that no other call in this process returns.
std::string TemporaryNameBeside(std::string_view targetPath, std::string_view separators,
                                unsigned long process);

/// Returns the process that made a temporary file of that form, or nothing for any other name.
std::optional<unsigned long> MakerOfTemporary(std::string_view name);

/// An original about to be deleted is first set aside under a hidden name in its own folder that
/// keeps its name: ".parvane-<process>-aside-<name>". A run killed before the delete leaves it
/// there, and a later run puts it back.
std::string AsideName(unsigned long process, std::string_view name);

/// A name that `AsideName` made: the process that made it, and the original's name.
struct SetAside {
    unsigned long process = 0;
    std::string_view name;
    bool operator==(const SetAside&) const = default;
};

/// Returns what a name set aside stands for, or nothing for any other name.
std::optional<SetAside> SetAsideOf(std::string_view name);

/// True for a temporary file that a killed run left: its maker is not this process and has
/// ended (`hasEnded` asks the system). A process that still runs may still finish its copy.
bool IsLeftover(std::string_view name, unsigned long ownProcess,
                const std::function<bool(unsigned long)>& hasEnded);

}  // namespace parvane
