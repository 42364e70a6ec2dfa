#pragma once

#include <QApplication>
#include <exception>
#include <functional>
#include <optional>

/// Thrown to leave a handler without showing anything.
class SilentAbort final : public std::exception {
public:
    const char* what() const noexcept override { return "silent abort"; }
};

/// The text the failure box shows for an error, or nothing for a silent abort.
std::optional<QString> FailureText(const std::exception_ptr& error);

/// The application object. An exception that escapes an event handler is shown through the
/// failure box instead of ending the program, and event processing goes on.
class ParvaneApplication final : public QApplication {
    Q_OBJECT

public:
    using FailureBox = std::function<void(const QString& text)>;

    ParvaneApplication(int& argc, char** argv);

    /// Replaces how a failure is shown; an empty one restores the first: a box without a parent
    /// window, captioned with the application's name.
    void setFailureBox(FailureBox failureBox);
    /// Shows the failure box for an error, unless it is a silent abort.
    void reportFailure(const std::exception_ptr& error) const;

    bool notify(QObject* receiver, QEvent* event) override;

private:
    FailureBox m_failureBox;
};
