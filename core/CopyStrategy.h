// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "FileSystem.h"

/// What creating a copy at a target where nothing may stand came to.
struct Created {
    Outcome outcome;
    /// True when a file already stood at the target, which was left alone.
    bool targetExists = false;
};

/// How every copy reaches its target, the same on every system: open the original and note which
/// version of it the copy holds; where nothing stands at the target, create it exclusively;
/// otherwise ask whether the file that stands there may go, and swap a finished copy in for it.
/// `System` supplies the steps, each reporting a failure through its outcome:
///   std::optional<Original> open(const std::string& sourcePath, Outcome& failure);
///   Created createNew(Original& original, const std::string& targetPath);
///   std::optional<ExistingFile> existingAt(const std::string& targetPath, Outcome& failure);
///   Outcome replace(Original& original, const std::string& targetPath);
/// where `Original` has a `FileVersion version`.
template <typename System>
Outcome CopyThrough(System& system, const std::string& sourcePath, const std::string& targetPath,
                    const ReplaceCheck& mayReplace, FileVersion& copied) {
    Outcome failure = Outcome::Success();
    auto original = system.open(sourcePath, failure);
    if (!original) {
        return failure;
    }
    copied = original->version;
    if (Created created = system.createNew(*original, targetPath); !created.targetExists) {
        return std::move(created.outcome);
    }
    const auto existing = system.existingAt(targetPath, failure);
    if (!existing) {
        return failure;
    }
    if (auto refusal = mayReplace(*existing)) {
        return Outcome::Failure(std::move(*refusal));
    }
    return system.replace(*original, targetPath);
}
