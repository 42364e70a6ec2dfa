#include "ParvaneApplication.h"

#include "Dialogs.h"

std::optional<QString> FailureText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const SilentAbort&) {
        return std::nullopt;
    } catch (const std::exception& known) {
        return QString::fromUtf8(known.what());
    } catch (...) {
        return QStringLiteral("An unknown error occurred.");
    }
}

ParvaneApplication::ParvaneApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Parvane"));
    setFailureBox({});
}

void ParvaneApplication::setFailureBox(FailureBox failureBox) {
    if (!failureBox) {
        failureBox = [](const QString& text) { StandardDialogs().showFailure(nullptr, text); };
    }
    m_failureBox = std::move(failureBox);
}

void ParvaneApplication::reportFailure(const std::exception_ptr& error) const {
    if (const auto text = FailureText(error)) {
        m_failureBox(*text);
    }
}

bool ParvaneApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportFailure(std::current_exception());
        return false;
    }
}
