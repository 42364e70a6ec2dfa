// SPDX-License-Identifier: MIT
#include "MigrationText.h"

#include <algorithm>
#include <string_view>

namespace {

// The bracketed words after a line, or nothing for a file that went through.
std::string ReasonOf(const FileRecord& record) {
    switch (record.outcome) {
        case FileOutcome::Copied:
        case FileOutcome::CopiedAndDeleted:
            return {};
        case FileOutcome::UnknownCar:
            return "not migrated: unknown car name";
        case FileOutcome::NewNameTaken:
            return "not migrated: an earlier file of this run has the same new name";
        case FileOutcome::NewNameRefused:
            return "not migrated: an earlier file of this run could not be copied to the same "
                   "new name";
        case FileOutcome::TargetIsTheOriginal:
            return "copy failed: the new path names the old file itself";
        case FileOutcome::TargetIsAnotherOriginal:
            return "copy failed: the new path names another file of the old folder";
        case FileOutcome::TargetIsReadOnly:
            return "copy failed: the file at the new path is read-only";
        case FileOutcome::TargetIsNotAFile:
            return "copy failed: a folder, pipe or device stands at the new path";
        case FileOutcome::TargetUnknownAfterListingFailure:
            return "copy failed: a file stands at the new path, and the old folder could not be "
                   "listed to the end";
        case FileOutcome::CopyFailed:
            return "copy failed: " + record.reason;
        case FileOutcome::CopyNotFlushed:
            return "copy failed: the copy could not be flushed to disk: " + record.reason;
        case FileOutcome::KeptForSharedNewName:
            return "not deleted: another file of the old folder has the same new name";
        case FileOutcome::KeptAfterListingFailure:
            return "not deleted: the old folder could not be listed to the end";
        case FileOutcome::KeptAsCopyReplaced:
            return "not deleted: the copy was replaced or changed after it was made";
        case FileOutcome::KeptAsChanged:
            return "not deleted: the file changed after it was copied";
        case FileOutcome::NotDeleted:
            return "not deleted: " + record.reason;
    }
    return {};
}

// The path with each control character written out ("\n", "\t", "\x1b"), so that a name holding
// one cannot break its line or hide the reason after it.
std::string Visible(const std::string& path) {
    const auto isControl = [](char c) { return static_cast<unsigned char>(c) < 32 || c == 127; };
    if (std::none_of(path.begin(), path.end(), isControl)) {
        return path;
    }
    std::string shown;
    for (const char c : path) {
        if (!isControl(c)) {
            shown += c;
        } else if (c == '\n') {
            shown += "\\n";
        } else if (c == '\t') {
            shown += "\\t";
        } else if (c == '\r') {
            shown += "\\r";
        } else {
            constexpr std::string_view kDigits = "0123456789abcdef";
            const auto byte = static_cast<unsigned char>(c);
            shown.append("\\x").append(1, kDigits[byte >> 4]).append(1, kDigits[byte & 15]);
        }
    }
    return shown;
}

}  // namespace

bool IsProblem(FileOutcome outcome) {
    return outcome != FileOutcome::Copied && outcome != FileOutcome::CopiedAndDeleted;
}

bool WasCopied(FileOutcome outcome) {
    switch (outcome) {
        case FileOutcome::Copied:
        case FileOutcome::CopiedAndDeleted:
        case FileOutcome::KeptForSharedNewName:
        case FileOutcome::KeptAfterListingFailure:
        case FileOutcome::KeptAsCopyReplaced:
        case FileOutcome::KeptAsChanged:
        case FileOutcome::NotDeleted:
            return true;
        case FileOutcome::UnknownCar:
        case FileOutcome::NewNameTaken:
        case FileOutcome::NewNameRefused:
        case FileOutcome::TargetIsTheOriginal:
        case FileOutcome::TargetIsAnotherOriginal:
        case FileOutcome::TargetIsReadOnly:
        case FileOutcome::TargetIsNotAFile:
        case FileOutcome::TargetUnknownAfterListingFailure:
        case FileOutcome::CopyFailed:
        case FileOutcome::CopyNotFlushed:
            return false;
    }
    return false;
}

std::string LineOf(const FileRecord& record) {
    std::string line = Visible(record.oldPath);
    if (!record.newPath.empty()) {
        line.append("->").append(Visible(record.newPath));
    }
    if (const std::string reason = ReasonOf(record); !reason.empty()) {
        line.append(" [").append(reason).append("]");
    }
    return line;
}

std::string ListingStoppedLine(const std::string& reason) {
    return "[listing stopped early: " + reason + "]";
}

std::string ReportOf(const RunSummary& summary) {
    std::string report = "Files updated: " + std::to_string(summary.updated) +
                         "\nFiles deleted: " + std::to_string(summary.deleted);
    if (summary.skipped > 0) {
        report += "\nFiles skipped: " + std::to_string(summary.skipped);
    }
    if (summary.notLookedAt > 0) {
        report +=
            "\nFiles not looked at (the run was cancelled): " + std::to_string(summary.notLookedAt);
    }
    if (!summary.listingFailure.empty()) {
        report += "\nThe listing of the old folder stopped early: " + summary.listingFailure;
    }
    return report;
}

std::string CannotOpenText(const std::string& oldFolderPath) {
    return "Could not open " + oldFolderPath + " for reading.";
}

std::string BusyText(const std::string& oldFolderPath) {
    return "Another run of Parvane is working in " + oldFolderPath +
           " right now. Nothing was changed; press Fix again once it has finished.";
}

std::string CannotLockText(const std::string& oldFolderPath, const std::string& reason) {
    return "Could not keep other runs out of " + oldFolderPath + ": " + reason +
           ". Nothing was changed.";
}
