// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <cstdio>

namespace parvane {

/// What a probe does once it has said its window is painted.
enum class AfterPaint {
    Quit,      // the benchmark times the start until then
    StayOpen,  // the benchmark watches the display, and closes the window once it is there
};

// Start-up probes call this on their window. Once its first paint is done, which includes its
// children and the text they draw, the probe says so on its output.
inline void ReportWhenPainted(QWidget& window, AfterPaint after) {
    class FirstPaint final : public QObject {
    public:
        FirstPaint(QObject* parent, AfterPaint afterPaint) : QObject(parent), m_after(afterPaint) {}

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                watched->removeEventFilter(this);
                // Queued: the paint of the whole window ends before this runs.
                QMetaObject::invokeMethod(
                    qApp,
                    [after = m_after] {
                        std::puts("shown");
                        std::fflush(stdout);
                        if (after == AfterPaint::Quit) {
                            QCoreApplication::quit();
                        }
                    },
                    Qt::QueuedConnection);
            }
            return QObject::eventFilter(watched, event);
        }

    private:
        AfterPaint m_after;
    };
    window.installEventFilter(new FirstPaint(&window, after));
}

}  // namespace parvane
