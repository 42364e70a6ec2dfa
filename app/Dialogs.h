// SPDX-License-Identifier: MIT
#pragma once

#include <QMessageBox>
#include <QString>
#include <memory>
#include <optional>

class QWidget;

namespace parvane {

/// What a run is doing while its progress box shows.
enum class RunPhase {
    /// Copying files; Cancel stops the run before the next one.
    Copying,
    /// Deleting the originals of flushed copies; the run can no longer stop.
    Deleting,
};

/// The modal box that shows how far a long run has come, with Cancel while the run copies. It
/// lives while the run lasts and keeps the window painted.
class ProgressBox {
public:
    virtual ~ProgressBox() = default;
    /// Shows the phase, how many of its files are done and the file taken next, and handles the
    /// events that waited meanwhile (paints; the other windows take no input).
    virtual void show(int done, int total, const QString& currentFile, RunPhase phase) = 0;
    /// True once the user pressed Cancel.
    virtual bool cancelled() const = 0;
};

/// The modal boxes and the folder browser the window shows. The window owns one, so tests can
/// answer them without a modal loop.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    /// The box captioned "Information" with the information icon and one OK button; `details`,
    /// when not empty, goes behind "Show Details…".
    virtual void showInformation(QWidget* parent, const QString& text, const QString& details) = 0;
    /// The box captioned "Error" with the error icon and one OK button.
    virtual void showError(QWidget* parent, const QString& text) = 0;
    /// The box for an error that escaped a handler: captioned with the application's name.
    virtual void showFailure(QWidget* parent, const QString& text) = 0;
    /// The About box, captioned "About Parvane", with the program's icon.
    virtual void showAbout(QWidget* parent, const QString& text) = 0;
    /// Runs the folder browser, opened at `folder` when that names one. Returns the chosen
    /// folder's full native path, or nothing when the user cancelled.
    virtual std::optional<QString> browseForFolder(QWidget* parent, const QString& title,
                                                   const QString& folder) = 0;
    /// Asks for the file to save to, proposing `suggested`; nothing when the user cancelled.
    virtual std::optional<QString> askFileToSave(QWidget* parent, const QString& caption,
                                                 const QString& suggested) = 0;
    /// Opens the progress box of a run.
    virtual std::unique_ptr<ProgressBox> openProgress(QWidget* parent) = 0;
};

/// The real boxes and browser.
class StandardDialogs final : public Dialogs {
public:
    void showInformation(QWidget* parent, const QString& text, const QString& details) override;
    void showError(QWidget* parent, const QString& text) override;
    void showFailure(QWidget* parent, const QString& text) override;
    void showAbout(QWidget* parent, const QString& text) override;
    std::optional<QString> browseForFolder(QWidget* parent, const QString& title,
                                           const QString& folder) override;
    std::optional<QString> askFileToSave(QWidget* parent, const QString& caption,
                                         const QString& suggested) override;
    std::unique_ptr<ProgressBox> openProgress(QWidget* parent) override;
};

/// Moves a top-level window to the centre of the screen it is on, and again once the window
/// manager has framed it and, where `followResizes`, whenever its size changes.
void CentreOnScreen(QWidget& window, bool followResizes = false);

/// Readies a box before it is first shown: centred as `CentreOnScreen` does, but never with a
/// button where the pointer was as it opened; its row of buttons tells screen readers no more
/// than a row of buttons should.
void PrepareBox(QWidget& box, bool followResizes);

/// Shows a modal box centred on the screen with one OK button that is both the default and the
/// escape button, and returns once the user has dismissed it. `details`, when not empty, goes
/// behind "Show Details…". A path too wide for the screen wraps anywhere; the text is not
/// changed for it.
void ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                    const QString& text, const QString& details = {});

}  // namespace parvane
