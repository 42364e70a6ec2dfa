#include "Dialogs.h"

#include <QApplication>
#include <QGridLayout>
#include <QPushButton>
#include <QScreen>

#include "FolderBrowser.h"

namespace {

constexpr int kMinimumBoxWidth = 240;

}  // namespace

void CentreOnScreen(QWidget& window) {
    const QScreen* screen =
        window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

void ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                    const QString& text) {
    QMessageBox box(icon, caption, text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    // The box sizes itself to its text when shown; a spacer keeps it wide enough for its caption.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(kMinimumBoxWidth, 0, QSizePolicy::Minimum), grid->rowCount(),
                      0, 1, grid->columnCount());
    }
    box.adjustSize();
    CentreOnScreen(box);
    box.exec();
}

void StandardDialogs::showInformation(QWidget* parent, const QString& text) {
    ShowMessageBox(parent, QMessageBox::Information, QStringLiteral("Information"), text);
}

void StandardDialogs::showError(QWidget* parent, const QString& text) {
    ShowMessageBox(parent, QMessageBox::Critical, QStringLiteral("Error"), text);
}

void StandardDialogs::showFailure(QWidget* parent, const QString& text) {
    ShowMessageBox(parent, QMessageBox::Critical, QApplication::applicationName(), text);
}

std::optional<QString> StandardDialogs::browseForFolder(QWidget* parent, const QString& title,
                                                        const QString& folder) {
    FolderBrowser browser(title, folder, parent);
    CentreOnScreen(browser);
    if (browser.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return browser.chosenFolder();
}
