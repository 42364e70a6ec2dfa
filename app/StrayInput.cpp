// SPDX-License-Identifier: MIT
#include "StrayInput.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QStyleHints>
#include <QWindow>
#include <cstdlib>
#include <utility>

#ifdef PARVANE_X11_KEYMAP
#include <xcb/xcb.h>
// After xcb.h, whose types it names.
#include <QtGui/qguiapplication_platform.h>
#endif

namespace parvane {

namespace {

#ifdef PARVANE_X11_KEYMAP
// The X server's map of the keys that are down, by key code, which is the event's scan code.
class X11KeyboardState final : public KeyboardState {
public:
    std::optional<bool> isDown(int, quint32 nativeScanCode) const override {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        constexpr quint32 kKeyCodes = 256;
        if (x11 == nullptr || nativeScanCode == 0 || nativeScanCode >= kKeyCodes) {
            return std::nullopt;
        }
        xcb_connection_t* connection = x11->connection();
        const std::unique_ptr<xcb_query_keymap_reply_t, decltype(&std::free)> keymap(
            xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr), &std::free);
        if (!keymap) {
            return std::nullopt;
        }
        const auto bits = static_cast<unsigned>(keymap->keys[nativeScanCode / 8]);
        return ((bits >> (nativeScanCode % 8)) & 1U) != 0;
    }
};
#endif

// Where nothing tells: the events alone decide.
class UnknownKeyboardState final : public KeyboardState {
public:
    std::optional<bool> isDown(int, quint32) const override { return std::nullopt; }
};

bool IsKeyEvent(QEvent::Type type) {
    return type == QEvent::KeyPress || type == QEvent::KeyRelease ||
           type == QEvent::ShortcutOverride;
}

// The top-level widget a key event is for: the platform delivers it to the widget's window
// first, which hands it on to the widget with the focus.
QWidget* TopLevelOf(QObject* receiver) {
    if (auto* widget = qobject_cast<QWidget*>(receiver)) {
        return widget->window();
    }
    if (auto* window = qobject_cast<QWindow*>(receiver)) {
        for (QWidget* topLevel : QApplication::topLevelWidgets()) {
            if (topLevel->windowHandle() == window) {
                return topLevel;
            }
        }
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<KeyboardState> PlatformKeyboardState() {
#ifdef PARVANE_X11_KEYMAP
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        return std::make_unique<X11KeyboardState>();
    }
#endif
    return std::make_unique<UnknownKeyboardState>();
}

StrayInput::StrayInput(std::unique_ptr<KeyboardState> keyboard) : m_keyboard(std::move(keyboard)) {}

void StrayInput::setKeyboardState(std::unique_ptr<KeyboardState> keyboard) {
    m_keyboard = std::move(keyboard);
    // What the other keyboard said of the keys no longer holds.
    m_strokes.clear();
}

bool StrayInput::deliver(QObject* receiver, QEvent& event, const std::function<bool()>& deliver) {
    if (!IsKeyEvent(event.type())) {
        return swallows(receiver, event) || deliver();
    }
    const auto& key = static_cast<const QKeyEvent&>(event);
    // A key event that was let through carries what it causes: the window hands the same event on
    // to the widget with the focus, and Qt asks that widget about shortcuts for a press it did not
    // get from the platform. A key event posted to a window is a screen reader's bridge handing
    // back one that was let through, without its time and flag.
    const bool carried =
        &key == m_carried ||
        (m_carried != nullptr && event.type() == QEvent::ShortcutOverride && !event.spontaneous() &&
         m_carried->type() == QEvent::KeyPress && m_carried->key() == key.key()) ||
        (qobject_cast<QWindow*>(receiver) != nullptr && !event.spontaneous());
    if (!carried && swallows(receiver, event)) {
        // Taken by the widget with the focus, so that no shortcut acts on it either.
        event.accept();
        return true;
    }
    const QKeyEvent* outer = std::exchange(m_carried, &key);
    const auto restore = qScopeGuard([this, outer] { m_carried = outer; });
    return deliver();
}

bool StrayInput::swallows(QObject* receiver, const QEvent& event) {
    auto* widget = qobject_cast<QWidget*>(receiver);
    switch (event.type()) {
        case QEvent::Show:
            if (widget != nullptr && widget->isWindow() && widget->isModal()) {
                m_box = widget;
                m_sinceBoxShown.start();
                forgetKeysLetGo();
            }
            return false;
        case QEvent::WindowActivate:
            forgetKeysLetGo();
            return false;
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride: {
            // Key events reach the window's platform window first, then the widget; whichever
            // comes first from the platform counts.
            QWidget* window = TopLevelOf(receiver);
            return window != nullptr &&
                   !keyPressReaches(*window, static_cast<const QKeyEvent&>(event));
        }
        case QEvent::KeyRelease:
            return !keyReleaseReaches(static_cast<const QKeyEvent&>(event));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // The widget's turn is the one that counts.
            return widget != nullptr && isOpening(widget->window());
        default:
            return false;
    }
}

bool StrayInput::keyPressReaches(QWidget& window, const QKeyEvent& key) {
    KeyStroke& stroke = m_strokes[key.key()];
    if (key.nativeScanCode() != 0) {
        stroke.nativeScanCode = key.nativeScanCode();
    }
    // Qt asks the widget with the focus whether it takes a press before any shortcut acts on it,
    // so one press comes twice. Events that programs make up carry no time.
    const bool seenAlready =
        stroke.down && key.timestamp() != 0 && stroke.pressedAt == key.timestamp();
    // X11 sends a held key's repeats as a release and a press at one time. Qt marks them as
    // repeats only while both halves are waiting together, and a screen reader's bridge posts
    // them again unmarked and without their time; the keyboard itself tells, where it can: the
    // key has been down since its stroke began, or it went up and is down again.
    const std::optional<bool> downNow = keyboardSays(key.key(), stroke.nativeScanCode);
    const bool held = stroke.down && downNow.value_or(false);
    const bool pairedWithRelease = !stroke.down && !downNow.value_or(false) &&
                                   stroke.releasedAt != 0 && stroke.releasedAt == key.timestamp();
    const bool repeat = key.isAutoRepeat() || seenAlready || held || pairedWithRelease;
    if (!repeat) {
        stroke.window = isOpening(&window) ? nullptr : &window;
    }
    stroke.down = true;
    stroke.pressedAt = key.timestamp();
    return stroke.window == &window;
}

bool StrayInput::keyReleaseReaches(const QKeyEvent& key) {
    KeyStroke& stroke = m_strokes[key.key()];
    if (key.nativeScanCode() != 0) {
        stroke.nativeScanCode = key.nativeScanCode();
    }
    if (key.isAutoRepeat()) {
        return true;
    }
    // The first half of an unmarked repeat: the key is still down. A button would take it for
    // the key let go, and click.
    if (keyboardSays(key.key(), stroke.nativeScanCode).value_or(false)) {
        return false;
    }
    stroke.down = false;
    stroke.releasedAt = key.timestamp();
    return true;
}

std::optional<bool> StrayInput::keyboardSays(int key, quint32 nativeScanCode) const {
    return m_keyboard->isDown(key, nativeScanCode);
}

void StrayInput::forgetKeysLetGo() {
    // A key let go while another program had the focus sent its release there; one let go as a
    // box closed may have sent it to no window.
    for (auto stroke = m_strokes.begin(); stroke != m_strokes.end(); ++stroke) {
        if (stroke->down && keyboardSays(stroke.key(), stroke->nativeScanCode) == false) {
            stroke->down = false;
        }
    }
}

bool StrayInput::isOpening(const QWidget* window) const {
    return window != nullptr && window == m_box && m_sinceBoxShown.isValid() &&
           m_sinceBoxShown.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

}  // namespace parvane
