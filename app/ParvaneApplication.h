// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QPointer>
#include <exception>
#include <memory>

#include "StrayInput.h"

namespace parvane {

class Dialogs;

/// The text the failure box shows for an error.
QString FailureText(const std::exception_ptr& error);

/// The application object. An exception that escapes an event handler is shown in the failure
/// box of the window's dialogs instead of ending the program, and event processing goes on.
/// Input the user did not aim at goes nowhere (`StrayInput`).
class ParvaneApplication final : public QApplication {
    Q_OBJECT

public:
    ParvaneApplication(int& argc, char** argv);
    ~ParvaneApplication() override;
    Q_DISABLE_COPY_MOVE(ParvaneApplication)

    /// Shows failures through these dialogs, over this window; nothing restores the boxes of
    /// the application's own, without a parent window.
    void reportFailuresThrough(Dialogs* dialogs, QWidget* window);

    bool notify(QObject* receiver, QEvent* event) override;

    StrayInput& strayInput() { return m_strayInput; }

private:
    std::unique_ptr<Dialogs> m_ownDialogs;
    Dialogs* m_dialogs;
    QPointer<QWidget> m_window;
    StrayInput m_strayInput;
};

}  // namespace parvane
