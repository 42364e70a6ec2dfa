// SPDX-License-Identifier: MIT
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QWidget>

class QEvent;
class QKeyEvent;

namespace parvane {

/// Keeps input from pressing what the user did not aim at. A key held down acts only in the
/// window where it went down: its repeats reach no box that opened meanwhile, and no window that
/// a box it dismissed gives the focus back to. And a box takes no click and no new key for a
/// moment after it opened, the platform's double-click interval, so that the second click of a
/// double click, or a key pressed a moment too late, does not dismiss it unseen.
class StrayInput {
public:
    /// Notes the event; true when it must not reach its receiver.
    bool swallows(QObject* receiver, const QEvent& event);

private:
    // Where a key's present stroke went down (none: nowhere it may act), and when it last went
    // up.
    struct KeyStroke {
        QPointer<QWidget> window;
        bool down = false;
        quint64 releasedAt = 0;
    };

    bool keyPressReaches(const QWidget& receiver, const QKeyEvent& key);
    bool isOpening(const QWidget* window) const;

    QHash<int, KeyStroke> m_strokes;
    QPointer<QWidget> m_box;
    QElapsedTimer m_sinceBoxShown;
};

}  // namespace parvane
