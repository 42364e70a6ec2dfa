#pragma once

#include <QMessageBox>
#include <QString>
#include <optional>

class QWidget;

/// The modal boxes and the folder browser the window shows. The window owns one, so tests can
/// answer them without a modal loop.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    /// The box captioned "Information" with the information icon and one OK button.
    virtual void showInformation(QWidget* parent, const QString& text) = 0;
    /// The box captioned "Error" with the error icon and one OK button.
    virtual void showError(QWidget* parent, const QString& text) = 0;
    /// The box for an error that escaped a handler: captioned with the application's name.
    virtual void showFailure(QWidget* parent, const QString& text) = 0;
    /// Runs the folder browser, opened at `folder` when that names one. Returns the chosen
    /// folder's full native path, or nothing when the user cancelled.
    virtual std::optional<QString> browseForFolder(QWidget* parent, const QString& title,
                                                   const QString& folder) = 0;
};

/// The real boxes and browser.
class StandardDialogs final : public Dialogs {
public:
    void showInformation(QWidget* parent, const QString& text) override;
    void showError(QWidget* parent, const QString& text) override;
    void showFailure(QWidget* parent, const QString& text) override;
    std::optional<QString> browseForFolder(QWidget* parent, const QString& title,
                                           const QString& folder) override;
};

/// Moves a top-level window to the centre of the screen it is on.
void CentreOnScreen(QWidget& window);

/// Shows a modal box centred on the screen with one OK button that is both the default and the
/// escape button, and returns once the user has dismissed it.
void ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                    const QString& text);
