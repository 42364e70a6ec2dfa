// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <cstdio>

namespace parvane {

// Start-up probes call this on their window. Once its first paint is done, which includes its
// children and the text they draw, the probe says so on its output and quits, so that the timing
// program sees the moment the window is on screen.
inline void QuitWhenPainted(QWidget& window) {
    class FirstPaint final : public QObject {
    public:
        using QObject::QObject;

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                watched->removeEventFilter(this);
                // Queued: the paint of the whole window ends before this runs.
                QMetaObject::invokeMethod(
                    qApp,
                    [] {
                        std::puts("shown");
                        std::fflush(stdout);
                        QCoreApplication::quit();
                    },
                    Qt::QueuedConnection);
            }
            return QObject::eventFilter(watched, event);
        }
    };
    window.installEventFilter(new FirstPaint(&window));
}

}  // namespace parvane
