// SPDX-License-Identifier: MIT
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <utility>

#include "FileSystem.h"

namespace parvane {

/// What creating a copy at a target where nothing may stand came to.
struct Created {
    Outcome outcome;
    /// True when something already stood at the target, which was left alone.
    bool targetExists = false;
    /// The new copy, when it was made.
    FileVersion copy = {};
};

/// What replacing the file at a target with a copy came to.
struct Replaced {
    Outcome outcome;
    FileVersion copy = {};
};

/// The steps a system supplies to `CopyThrough`, each reporting a failure through its outcome.
template <typename System>
concept CopySteps = requires(System& system, typename System::Original& original,
                             const std::string& path, Outcome& failure) {
    { system.open(path, failure) } -> std::same_as<std::optional<typename System::Original>>;
    { original.version } -> std::convertible_to<FileVersion>;
    { system.createNew(original, path) } -> std::same_as<Created>;
    { system.existingAt(path, failure) } -> std::same_as<std::optional<ExistingFile>>;
    // Reads what the disk holds, not what memory may still hold of a copy the disk refused.
    { system.holdsSameBytes(original, path) } -> std::same_as<bool>;
    { system.replace(original, path) } -> std::same_as<Replaced>;
};

/// How every copy reaches its target, the same on every system: open the original and note which
/// version of it the copy holds; where nothing stands at the target, create it exclusively;
/// otherwise ask what may become of the file that stands there: swap a finished copy in for it,
/// or keep it when it already holds the original's bytes.
template <CopySteps System>
CopyResult CopyThrough(System& system, const std::string& sourcePath, const std::string& targetPath,
                       const ReplaceCheck& mayReplace) {
    CopyResult result;
    Outcome failure = Outcome::Success();
    const auto failed = [&result](const Outcome& outcome) {
        result.kind = CopyResult::Kind::Failed;
        result.reason = outcome.reason();
        return std::move(result);
    };
    auto original = system.open(sourcePath, failure);
    if (!original) {
        return failed(failure);
    }
    result.original = original->version;
    if (Created created = system.createNew(*original, targetPath); !created.targetExists) {
        if (!created.outcome.succeeded()) {
            return failed(created.outcome);
        }
        result.kind = CopyResult::Kind::Written;
        result.copy = created.copy;
        return result;
    }
    const auto existing = system.existingAt(targetPath, failure);
    if (!existing) {
        return failed(failure);
    }
    result.copy = existing->version;
    const AtTarget decision = mayReplace(*existing);
    result.refusal = decision.refusal;
    switch (decision.action) {
        case AtTarget::Action::Refuse:
            result.kind = CopyResult::Kind::Refused;
            return result;
        case AtTarget::Action::KeepIfSame:
            result.kind = existing->isFile && system.holdsSameBytes(*original, targetPath)
                              ? CopyResult::Kind::AlreadyThere
                              : CopyResult::Kind::Refused;
            return result;
        case AtTarget::Action::Replace:
            break;
    }
    Replaced replaced = system.replace(*original, targetPath);
    if (!replaced.outcome.succeeded()) {
        return failed(replaced.outcome);
    }
    result.kind = CopyResult::Kind::Written;
    result.copy = replaced.copy;
    return result;
}

}  // namespace parvane
