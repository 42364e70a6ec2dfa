// SPDX-License-Identifier: MIT
#pragma once

namespace parvane {

class FileSystem;
class MigrationView;

/// Carries the setups (.set) and colour schemes (.col) of <root>/data/settings over to
/// <root>/data/setups and <root>/data/colours, renamed from the car's long name to its code.
///
/// Reads the root folder and the auto-delete choice from the view, replaces the view's file list
/// with one line per setup or colour file, and ends with a report box (or an error box when the
/// old folder cannot be opened).
///
/// Every file is copied before any original is deleted, and originals are deleted only once
/// their copies are on stable storage, so that a power cut cannot take both. An original is
/// deleted only after its copy succeeded, only while it is still the very file that was copied,
/// unchanged, and never when another file of the old folder has the same new name. A copy never
/// replaces a file of the old folder or a read-only file. A file whose car is unknown, whose new
/// name an earlier file of the run already took or was refused, or whose copy failed keeps its
/// original; its line says why and the report counts it as skipped. The list update ends however
/// the run ends, also when an exception escapes it; the list then shows what was done.
void RunMigration(MigrationView& view, FileSystem& fileSystem);

}  // namespace parvane
