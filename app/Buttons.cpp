// SPDX-License-Identifier: MIT
#include "Buttons.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace parvane {

namespace {

// These keys press a focused button, so all of them are swallowed while it is blocked.
bool IsActivationKey(int key) {
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter ||
           key == Qt::Key_Select;
}

// The application's style, except that a check box's clickable area is all of it.
class WholeAreaCheckBoxStyle final : public QProxyStyle {
public:
    // Wraps a new instance of the application's current style, looked up by name, so the check box
    // otherwise looks like its neighbours.
    WholeAreaCheckBoxStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override {
        // The click area is the whole option rectangle, so a click anywhere in the laid-out width
        // toggles the box.
        if (element == SE_CheckBoxClickRect) {
            return option->rect;
        }
        return QProxyStyle::subElementRect(element, option, widget);
    }
};

// Qt's own button interface reads only whether the button is enabled.
class PushButtonAccessible final : public QAccessibleWidget {
public:
    explicit PushButtonAccessible(PushButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override {
        QString text = QAccessibleWidget::text(kind);
        // Without an accessible name set, the caption is used with every '&' removed, so "&Save"
        // reads as "Save".
        if (kind == QAccessible::Name && text.isEmpty()) {
            text = button()->text().remove(QLatin1Char('&'));
        }
        return text;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // A blocked button reads as disabled even though the widget stays enabled, and the pressed
        // state follows isDown.
        state.disabled = state.disabled || button()->isBlocked();
        state.pressed = button()->isDown();
        return state;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
        } else if (!state().disabled) {
            button()->animateClick();
        }
    }

    QStringList keyBindingsForAction(const QString& action) const override {
        return action == pressAction() ? QStringList{QStringLiteral("Space")}
                                       : QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    // Only ButtonAccessible creates this interface, and it does so only for a PushButton, so the
    // cast holds.
    PushButton* button() const { return static_cast<PushButton*>(widget()); }
};

QAccessibleInterface* ButtonAccessible(const QString& className, QObject* object) {
    auto* button = qobject_cast<PushButton*>(object);
    // A null result lets Qt fall back to its other factories or its default interface for every
    // other class.
    if (className != QLatin1String(PushButton::staticMetaObject.className()) || button == nullptr) {
        return nullptr;
    }
    return new PushButtonAccessible(button);
}

}  // namespace

void PushButton::setBlocked(bool blocked) {
    // Setting the same value again changes nothing and sends no accessibility event.
    if (blocked == m_blocked) {
        return;
    }
    m_blocked = blocked;
    // Clears any pressed look the button had when it was blocked.
    setDown(false);
    update();
    // Only the disabled flag is marked as changed, so screen readers read that state again.
    QAccessible::State changed;
    changed.disabled = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

bool PushButton::hitButton(const QPoint& pos) const {
    // While blocked, no point counts as inside the button, so mouse presses never turn into
    // clicks.
    return !m_blocked && QPushButton::hitButton(pos);
}

void PushButton::keyPressEvent(QKeyEvent* event) {
    if (IsActivationKey(event->key()) && m_blocked) {
        // Accepting the key keeps it from reaching the parent window while the button is blocked.
        event->accept();
        return;
    }
    // Enter presses the button only when it holds the focus. Other keys, including Space, go to
    // QPushButton.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        animateClick();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void PushButton::paintEvent(QPaintEvent* event) {
    if (!m_blocked) {
        QPushButton::paintEvent(event);
        return;
    }
    // Drawn as a disabled button is, focus frame and all.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The option keeps the focus flag from initStyleOption, so the focus frame is still drawn
    // while the widget looks disabled.
    option.state &= ~QStyle::State_Enabled;
    option.palette.setCurrentColorGroup(QPalette::Disabled);
    painter.drawControl(QStyle::CE_PushButton, option);
}

CheckBox::CheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {
    // Parenting the style to the check box ties its lifetime to the widget.
    auto* style = new WholeAreaCheckBoxStyle;
    style->setParent(this);
    setStyle(style);
}

void InstallButtonAccessibility() {
    // Removing the factory first means that repeated calls leave it registered only once.
    QAccessible::removeFactory(ButtonAccessible);
    QAccessible::installFactory(ButtonAccessible);
}

}  // namespace parvane
