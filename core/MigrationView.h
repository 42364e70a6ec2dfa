#pragma once

#include <string>

/// What the migration run needs of the window that starts it.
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
    /// Adds a line at the end of the file list.
    virtual void appendLine(const std::string& line) = 0;
    /// The file list redraws with its present lines.
    virtual void endListUpdate() = 0;

    /// Shows the text in a modal information box and returns once the user has closed it.
    virtual void showInformation(const std::string& text) = 0;
    /// Shows the text in a modal error box and returns once the user has closed it.
    virtual void showError(const std::string& text) = 0;
};
