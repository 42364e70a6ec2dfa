// SPDX-License-Identifier: MIT
#pragma once

#include <QCheckBox>
#include <QPushButton>

namespace parvane {

/// A push button that Enter presses too, but only while it holds the focus: the window has no
/// default button. While blocked it keeps the focus and looks, and reads to screen readers, as
/// not usable, yet neither keys, clicks nor a screen reader press it.
class PushButton final : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

    void setBlocked(bool blocked);
    bool isBlocked() const { return m_blocked; }

protected:
    bool hitButton(const QPoint& pos) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_blocked = false;
};

/// A check box that the whole of its area switches, as wide as it is laid out, not only its box
/// and caption; screen readers are given that area as its extent.
class CheckBox final : public QCheckBox {
    Q_OBJECT

public:
    explicit CheckBox(const QString& text, QWidget* parent = nullptr);
};

/// Lets screen readers see and respect a blocked `PushButton`. Installing it more than once does
/// no harm.
void InstallButtonAccessibility();

}  // namespace parvane
