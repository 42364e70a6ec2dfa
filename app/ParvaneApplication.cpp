// SPDX-License-Identifier: MIT
#include "ParvaneApplication.h"

#include <new>

#include "Dialogs.h"

namespace parvane {

// Rethrows the stored exception to choose the text by its type: running out of memory gets a
// translated sentence the user can act on, any other std::exception gives its what() read as
// UTF-8, and anything else gives a translated generic line.
QString FailureText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
        // "std::bad_alloc" says nothing a user can act on.
        return QCoreApplication::translate(
            "parvane::ParvaneApplication",
            "Parvane ran out of memory. Close other programs, or free some memory, and try again. "
            "If a run stopped because of this, it deleted nothing after that point; its list and "
            "report say how far it got.");
    } catch (const std::exception& known) {
        return QString::fromUtf8(known.what());
    } catch (...) {
        return QCoreApplication::translate("parvane::ParvaneApplication",
                                           "An unknown error occurred.");
    }
}

ParvaneApplication::ParvaneApplication(int& argc, char** argv)
    : QApplication(argc, argv),
      m_ownDialogs(std::make_unique<StandardDialogs>()),
      m_dialogs(m_ownDialogs.get()),
      m_strayInput(PlatformKeyboardState()) {
    setApplicationName(QStringLiteral("Parvane"));
}

ParvaneApplication::~ParvaneApplication() = default;

void ParvaneApplication::reportFailuresThrough(Dialogs* dialogs, QWidget* window) {
    // A null `dialogs` falls back to the application's own dialogs, so `notify` always has a box
    // to show; Startup passes nullptr, nullptr as the window goes.
    m_dialogs = dialogs != nullptr ? dialogs : m_ownDialogs.get();
    m_window = window;
}

bool ParvaneApplication::notify(QObject* receiver, QEvent* event) {
    try {
        // StrayInput sees each event first and may keep it from the receiver; only an event it
        // lets through reaches QApplication::notify.
        return m_strayInput.deliver(receiver, *event,
                                    [&] { return QApplication::notify(receiver, event); });
    } catch (...) {
        // Catching here keeps the event loop running. Because `m_window` is a QPointer, a window
        // already destroyed gives a box without a parent.
        m_dialogs->showFailure(m_window, FailureText(std::current_exception()));
        return false;
    }
}

}  // namespace parvane
