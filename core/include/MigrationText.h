// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "MigrationRecord.h"

namespace parvane {

// Every text the migration run shows, made from its records: the one place that words them.

/// The list line of a file: "old path->new path", followed by " [reason]" when something went
/// wrong; the old path alone, with its reason, when the file has no new path. Characters that
/// would break the line, hide themselves or turn the line around are written out as escapes, as
/// are bytes that are not UTF-8, so that no two paths give the same line; `separator` is the
/// file system's, and a backslash that is not one is doubled.
std::string LineOf(const FileRecord& record, char separator);

/// The list line that ends a listing of the old folder that broke off.
std::string ListingStoppedLine(const std::string& reason);

/// The report: "Files updated: N\nFiles deleted: N", then lines for skipped files, files the run
/// did not reach and a listing that broke off, each only when there is something to say.
std::string ReportOf(const RunSummary& summary);

/// The error box texts name the old folder (its path ends with the separator) with the escapes of
/// the list lines.

/// The error box text for an old folder that cannot be opened.
std::string CannotOpenText(const std::string& oldFolderPath);

/// The error box text for an old folder that another run is busy with.
std::string BusyText(const std::string& oldFolderPath);

/// The error box text for an old folder that could not be locked for the run, and why.
std::string CannotLockText(const std::string& oldFolderPath, const std::string& reason);

}  // namespace parvane
