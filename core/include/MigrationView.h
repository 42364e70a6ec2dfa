// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "MigrationRecord.h"

namespace parvane {

/// Where a run stands, for a progress display.
struct RunProgress {
    /// Files handled so far, of all the setups and colour schemes the listing gave; while
    /// deleting, originals deleted so far, of those whose copies wait for it.
    std::size_t done = 0;
    std::size_t total = 0;
    /// The name of the file the run takes next.
    std::string_view currentName = {};
    /// True once every file is copied and the run deletes originals; it can no longer stop then.
    bool deleting = false;
};

/// What the migration run needs of the window that starts it. The run hands over what happened
/// as data; the view words it, in its language, with the formatter of MigrationText.h.
class MigrationView {
public:
    virtual ~MigrationView() = default;

    /// The root folder as the user typed it, untrimmed.
    virtual std::string rootText() const = 0;
    /// True when the user asked for the original files to be deleted.
    virtual bool autoDelete() const = 0;

    /// The file list stops redrawing until the matching `endListUpdate`.
    virtual void beginListUpdate() = 0;
    virtual void clearList() = 0;
    /// Adds the line of one setup or colour scheme at the end of the file list.
    virtual void appendRecord(const FileRecord& record) = 0;
    /// Adds the line that says the listing of the old folder broke off, and why.
    virtual void appendListingStopped(const std::string& reason) = 0;
    /// The file list redraws with its present lines.
    virtual void endListUpdate() = 0;

    /// Told before each file is copied, and before each original is deleted. Returns false when
    /// the user asked the run to stop; the run then copies no further file. While deleting the
    /// answer is not heeded: every copy is on disk by then, and deleting goes on to the end.
    virtual bool keepGoing(const RunProgress& progress) = 0;

    /// Shows the report in a modal information box and returns once the user has closed it.
    virtual void showReport(const RunSummary& summary) = 0;
    /// Shows why the run changed nothing in a modal error box and returns once the user has
    /// closed it.
    virtual void showError(const RunRefusal& refusal) = 0;
};

}  // namespace parvane
