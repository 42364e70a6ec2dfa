// SPDX-License-Identifier: MIT
#include "StrayInput.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyleHints>

namespace parvane {

bool StrayInput::swallows(QObject* receiver, const QEvent& event) {
    // Key and mouse events reach the window's platform window first, then the widget; the
    // widget's turn is the one that counts.
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (widget == nullptr) {
        return false;
    }
    switch (event.type()) {
        case QEvent::Show:
            if (widget->isWindow() && widget->isModal()) {
                m_box = widget;
                m_sinceBoxShown.start();
            }
            return false;
        case QEvent::KeyPress:
            return !keyPressReaches(*widget, static_cast<const QKeyEvent&>(event));
        case QEvent::KeyRelease: {
            const auto& key = static_cast<const QKeyEvent&>(event);
            KeyStroke& stroke = m_strokes[key.key()];
            stroke.down = false;
            stroke.releasedAt = key.timestamp();
            return false;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return isOpening(widget->window());
        default:
            return false;
    }
}

bool StrayInput::keyPressReaches(const QWidget& receiver, const QKeyEvent& key) {
    KeyStroke& stroke = m_strokes[key.key()];
    // X11 sends a held key's repeats as a release and a press at one time. Qt marks them as
    // repeats only while both halves are waiting together: when a box takes the focus between
    // them, the press comes unmarked. Events that programs make up carry no time.
    const bool repeat = key.isAutoRepeat() || (!stroke.down && stroke.releasedAt != 0 &&
                                               stroke.releasedAt == key.timestamp());
    QWidget* window = receiver.window();
    if (!repeat) {
        stroke.window = isOpening(window) ? nullptr : window;
    }
    stroke.down = true;
    return stroke.window == window;
}

bool StrayInput::isOpening(const QWidget* window) const {
    return window != nullptr && window == m_box && m_sinceBoxShown.isValid() &&
           m_sinceBoxShown.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

}  // namespace parvane
