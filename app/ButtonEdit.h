// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

class QToolButton;

namespace parvane {

/// A one-line text field with an ellipsis button at its right end (button index 0). A click on
/// the button, or Ctrl+Enter in the field, raises `buttonClicked(0)`.
class ButtonEdit final : public QLineEdit {
    Q_OBJECT

public:
    explicit ButtonEdit(QWidget* parent = nullptr);

    QToolButton* ellipsisButton() const { return m_ellipsis; }

signals:
    void buttonClicked(int buttonIndex);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* m_ellipsis;
};

}  // namespace parvane
