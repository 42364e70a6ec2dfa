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

/// A finished copy under a temporary name beside its target.
struct Beside {
    Outcome outcome;
    std::string temporaryPath = {};
};

/// What putting a finished copy in the place of its target came to.
struct Replaced {
    enum class Kind {
        /// The copy stands at the target.
        Placed,
        /// Another program put a file at the target meanwhile: that file stays, and the copy is
        /// discarded.
        TargetTaken,
        /// The file system cannot make the move this way; nothing changed.
        Unsupported,
        /// The file system failed; `outcome` says why, and the copy is discarded.
        Failed,
    };
    Kind kind = Kind::Failed;
    Outcome outcome = Outcome::Success();
    FileVersion copy = {};
};

/// The steps a system supplies to `CopyThrough`, each reporting a failure through its outcome.
template <typename System>
concept CopySteps = requires(System& system, typename System::Original& original,
                             const ExistingFile& existing, const std::string& path,
                             Outcome& failure) {
    { system.open(path, failure) } -> std::same_as<std::optional<typename System::Original>>;
    { original.version } -> std::convertible_to<FileVersion>;
    { system.createNew(original, path) } -> std::same_as<Created>;
    { system.existingAt(path, failure) } -> std::same_as<std::optional<ExistingFile>>;
    // Whether `existing`, found at the path, holds the original's bytes. Reads what the disk
    // holds, not what memory may still hold of a copy the disk refused.
    { system.holdsSameBytes(original, existing, path) } -> std::same_as<bool>;
    // Removes a temporary file it made where the copy fails.
    { system.writeBeside(original, path) } -> std::same_as<Beside>;
    // Never deletes: where no trash takes the file, it stays.
    { system.moveToTrash(path) } -> std::same_as<Outcome>;
    // Renames the temporary file to the target, never over a file that stands there; removes it
    // where that fails.
    { system.placeCopy(path, path) } -> std::same_as<Replaced>;
    // Puts the temporary file in the place of the empty file `existing` found at the target, but
    // only while that very file, still empty, stands there; removes it where that fails, and
    // keeps it where the file system cannot make such a move (`Unsupported`).
    { system.replaceEmpty(path, path, existing) } -> std::same_as<Replaced>;
    { system.discard(path) } -> std::same_as<void>;
};

/// Settles a copy's result from what putting it in place came to. A file that another program
/// put at the target meanwhile is noted as the file found there, so that the run knows it again.
template <CopySteps System>
void SettlePlacement(System& system, const Replaced& replaced, const std::string& targetPath,
                     CopyResult& result) {
    switch (replaced.kind) {
        case Replaced::Kind::Placed:
            result.kind = CopyResult::Kind::Written;
            result.copy = replaced.copy;
            return;
        case Replaced::Kind::TargetTaken: {
            result.kind = CopyResult::Kind::Refused;
            result.refusal = FileOutcome::TargetSavedMeanwhile;
            Outcome unknown = Outcome::Success();
            const auto newcomer = system.existingAt(targetPath, unknown);
            result.copy = newcomer ? newcomer->version : FileVersion{};
            return;
        }
        case Replaced::Kind::Unsupported:
        case Replaced::Kind::Failed:
            result.kind = CopyResult::Kind::Failed;
            result.reason = replaced.outcome.reason();
            return;
    }
}

/// Puts a finished copy in the place of the file at the target: the copy is written beside it
/// first and the file goes to the trash (an empty one needs none where the file system can swap
/// it for the copy), so that at every moment the file is at its place or in the trash, and a
/// failed copy leaves it as it was. The copy never replaces a file that another program put at
/// the target meanwhile: that file stays, and the copy is discarded.
template <CopySteps System>
void ReplaceThroughTrash(System& system, typename System::Original& original,
                         const ExistingFile& existing, const std::string& targetPath,
                         CopyResult& result) {
    const Beside beside = system.writeBeside(original, targetPath);
    if (!beside.outcome.succeeded()) {
        result.kind = CopyResult::Kind::Failed;
        result.reason = beside.outcome.reason();
        return;
    }
    // An empty file holds nothing to keep: it is what a copy cut short by a power cut leaves.
    if (existing.version.size == 0) {
        if (const Replaced swapped =
                system.replaceEmpty(beside.temporaryPath, targetPath, existing);
            swapped.kind != Replaced::Kind::Unsupported) {
            SettlePlacement(system, swapped, targetPath, result);
            return;
        }
    }
    if (const Outcome trashed = system.moveToTrash(targetPath); !trashed.succeeded()) {
        system.discard(beside.temporaryPath);
        result.kind = CopyResult::Kind::Refused;
        result.refusal = FileOutcome::TargetNotTrashed;
        result.reason = trashed.reason();
        return;
    }
    result.earlierFileTrashed = true;
    SettlePlacement(system, system.placeCopy(beside.temporaryPath, targetPath), targetPath, result);
}

/// How every copy reaches its target, the same on every system: open the original and note which
/// version of it the copy holds; where nothing stands at the target, create it exclusively;
/// otherwise ask what may become of the file that stands there. A file that already holds the
/// original's bytes is kept as the copy, untouched; any other is replaced through the trash.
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
    const bool alreadyThere = decision.action != AtTarget::Action::Refuse && existing->isFile &&
                              system.holdsSameBytes(*original, *existing, targetPath);
    switch (decision.action) {
        case AtTarget::Action::Refuse:
            result.kind = CopyResult::Kind::Refused;
            break;
        case AtTarget::Action::KeepIfSame:
            result.kind = alreadyThere ? CopyResult::Kind::AlreadyThere : CopyResult::Kind::Refused;
            break;
        case AtTarget::Action::Replace:
            if (alreadyThere) {
                result.kind = CopyResult::Kind::AlreadyThere;
            } else {
                ReplaceThroughTrash(system, *original, *existing, targetPath, result);
            }
            break;
    }
    return result;
}

/// The steps a system supplies to `DeleteThrough`.
template <typename System>
concept DeleteSteps = requires(System& system, typename System::Original& original,
                               const std::string& path, Outcome& failure) {
    // Nothing, with `Outcome::Gone()` in `failure` where nothing stands at the path.
    {
        system.openOriginal(path, failure)
        } -> std::same_as<std::optional<typename System::Original>>;
    // The version of the file the path leads to, links followed.
    { original.version } -> std::convertible_to<FileVersion>;
    // Takes the file out of other programs' way, so that the looks that follow and the delete
    // concern the very file looked at, and a file saved at the path meanwhile is not touched:
    // on Linux it moves to a private name in its folder, on Windows the open handle holds it.
    // Then `original.version` is the file's as it stands aside. False, with the failure (`Gone`
    // where nothing stands at the path any more), where it cannot.
    { system.setAside(original, failure) } -> std::same_as<bool>;
    { system.hasCoarseTimes(original) } -> std::same_as<bool>;
    { system.holdsBytesOf(original, path) } -> std::same_as<bool>;
    // `Outcome::Gone()` where another program removed the file meanwhile.
    { system.remove(original) } -> std::same_as<Outcome>;
    // Brings a file set aside back to its path, never over a file saved there since: then it
    // goes to the trash.
    { system.putBack(original) } -> std::same_as<Outcome>;
};

/// True while a file set aside holds the content of the version that was copied: setting it
/// aside may change its change time, but neither its size nor its modification time.
inline bool SameContentVersion(const FileVersion& now, const FileVersion& copied) {
    return now.id == copied.id && now.size == copied.size && now.modified == copied.modified;
}

/// How every original is deleted, the same on every system: only while the path still leads to
/// the very version of the file that was copied and, where the file system's times are too
/// coarse to tell a rewrite straight after the copy, only while its bytes are still the copy's.
/// The file is set aside before it is looked at again, so that a new version saved at the path
/// in the moment before the delete is never the one deleted; a file that is not the copied
/// version goes back.
template <DeleteSteps System>
Outcome DeleteThrough(System& system, const std::string& path, const FileVersion& expected,
                      const std::string& copyPath) {
    Outcome failure = Outcome::Success();
    auto original = system.openOriginal(path, failure);
    if (!original) {
        return failure;
    }
    if (FileVersion(original->version) != expected) {
        return Outcome::ChangedSinceCopied();
    }
    if (!system.setAside(*original, failure)) {
        return failure;
    }
    if (!SameContentVersion(original->version, expected) ||
        (system.hasCoarseTimes(*original) && !system.holdsBytesOf(*original, copyPath))) {
        const Outcome back = system.putBack(*original);
        return back.succeeded() ? Outcome::ChangedSinceCopied() : back;
    }
    return system.remove(*original);
}

}  // namespace parvane
