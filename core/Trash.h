// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include "FileSystem.h"

namespace parvane {

/// The desktop's trash, where a file that a copy replaces goes, so that the user can restore it
/// as from any file manager. On Linux a freedesktop.org trash on the file's own file system (the
/// home trash, or one at the top of the file system's mount); on Windows the Recycle Bin of the
/// file's drive, without any dialog.
class Trash {
public:
    Trash();
    ~Trash();
    Trash(const Trash&) = delete;
    Trash& operator=(const Trash&) = delete;

    /// Moves the file or link at `path` into the trash. It never copies across file systems and
    /// never deletes: where no trash can take the file, or moving it fails, the file stays where
    /// it is and the outcome says why. On Linux the entry's `.trashinfo` is on disk before the
    /// file moves, so that after a power cut the file is either at its path or restorable from
    /// the trash.
    Outcome take(const std::string& path);
    /// Linux: moves the file at `path` into the trash as the file that stood at `originalPath`, in
    /// the same folder, which is where restoring it puts it back.
    Outcome takeAs(const std::string& path, const std::string& originalPath);

private:
    // What the platform keeps between calls (the trash folders found for each file system).
    struct Places;
    std::unique_ptr<Places> m_places;
};

}  // namespace parvane
