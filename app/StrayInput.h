// SPDX-License-Identifier: MIT
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QEvent;
class QKeyEvent;

namespace parvane {

/// Which keys are down on the keyboard itself, whatever the events that reached the program say.
class KeyboardState {
public:
    virtual ~KeyboardState() = default;
    /// Whether the key, `key` to Qt and `nativeScanCode` to the platform, is down now; nothing
    /// where the platform does not tell (no scan code, no such query).
    virtual std::optional<bool> isDown(int key, quint32 nativeScanCode) const = 0;
};

/// The keyboard as the window system knows it: X11's key map; elsewhere nothing is known.
std::unique_ptr<KeyboardState> PlatformKeyboardState();

/// Keeps input from pressing what the user did not aim at. A key held down acts only in the
/// window where it went down: its repeats reach no box that opened meanwhile, and no window that
/// a box it dismissed gives the focus back to. A key is held from its press until it is up on
/// the keyboard, whatever its repeats look like: X11 sends them as releases and presses, marked
/// or not, and a screen reader's bridge posts them again without their time. Shortcuts go by
/// the same rule, so that a held Esc cancels no box. And a box takes no click and no new key for
/// a moment after it opened, the platform's double-click interval, so that the second click of a
/// double click, or a key pressed a moment too late, does not dismiss it unseen.
class StrayInput {
public:
    explicit StrayInput(std::unique_ptr<KeyboardState> keyboard);

    /// Passes the event on through `deliver` unless it must not reach its receiver; returns what
    /// `deliver` returned, or true for an event kept away.
    bool deliver(QObject* receiver, QEvent& event, const std::function<bool()>& deliver);

    void setKeyboardState(std::unique_ptr<KeyboardState> keyboard);

private:
    // Where a key's present stroke went down (none: nowhere it may act), whether it is held, and
    // when it last went down and up.
    struct KeyStroke {
        QPointer<QWidget> window;
        bool down = false;
        quint32 nativeScanCode = 0;
        quint64 pressedAt = 0;
        quint64 releasedAt = 0;
    };

    bool swallows(QObject* receiver, const QEvent& event);
    bool keyPressReaches(QWidget& window, const QKeyEvent& key);
    // Notes a release; false for the unmarked first half of a repeat.
    bool keyReleaseReaches(const QKeyEvent& key);
    std::optional<bool> keyboardSays(int key, quint32 nativeScanCode) const;
    void forgetKeysLetGo();
    bool isOpening(const QWidget* window) const;

    std::unique_ptr<KeyboardState> m_keyboard;
    QHash<int, KeyStroke> m_strokes;
    QPointer<QWidget> m_box;
    QElapsedTimer m_sinceBoxShown;
    // The key event being delivered after it was let through, if any.
    const QKeyEvent* m_carried = nullptr;
};

}  // namespace parvane
