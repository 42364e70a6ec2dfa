// SPDX-License-Identifier: MIT
#include "ButtonEdit.h"

#include <QKeyEvent>
#include <QStyle>
#include <QToolButton>

namespace parvane {

namespace {

// Width in pixels of the ellipsis button, and also the field's right text margin, so typed text
// stops short of the button instead of running under it.
constexpr int kEllipsisWidth = 18;

}  // namespace

ButtonEdit::ButtonEdit(QWidget* parent) : QLineEdit(parent), m_ellipsis(new QToolButton(this)) {
    m_ellipsis->setObjectName("EllipsisButton");
    m_ellipsis->setText(QStringLiteral("…"));
    m_ellipsis->setFocusPolicy(Qt::NoFocus);
    m_ellipsis->setCursor(Qt::ArrowCursor);
    m_ellipsis->setAutoRaise(false);
    setTextMargins(0, 0, kEllipsisWidth, 0);
    connect(m_ellipsis, &QToolButton::clicked, this, [this] { emit buttonClicked(0); });
}

void ButtonEdit::keyPressEvent(QKeyEvent* event) {
    // Ctrl+Return or Ctrl+Enter acts as a click on the button and is not passed on to the field.
    // Any other added modifier, such as Shift, lets the key through to QLineEdit.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad's Enter carries the keypad modifier too.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
        emit buttonClicked(0);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void ButtonEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    // The button sits inside the frame at the right edge. For example, a 200×24 field with a
    // 2-pixel frame gets the button at x 180, y 2, sized 18×20.
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    m_ellipsis->setGeometry(width() - frame - kEllipsisWidth, frame, kEllipsisWidth,
                            height() - 2 * frame);
}

}  // namespace parvane
