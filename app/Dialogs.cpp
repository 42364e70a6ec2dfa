// SPDX-License-Identifier: MIT
#include "Dialogs.h"

#include <QtWidgets/qtwidgetsglobal.h>
#include <QApplication>
#include <QCoreApplication>
#include <QGridLayout>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#if QT_CONFIG(filedialog)
#include <QFileDialog>
#else
#include <windows.h>
// After windows.h, which it needs.
#include <commdlg.h>

#include <string>
#endif

#include "FolderBrowserDialog.h"

namespace {

constexpr int kMinimumBoxWidth = 240;
// With details, wide enough that the lines behind "Show Details…" keep their paths readable.
constexpr int kMinimumBoxWidthWithDetails = 520;

}  // namespace

namespace {

void MoveFrameToCentre(QWidget& window) {
    const QScreen* screen =
        window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

// Centres the window once more as soon as its frame is known: before it is first shown, the
// window manager has not framed it yet, and centring the inner area alone leaves it half a
// title bar too low.
class CentreWhenFramed final : public QObject {
public:
    explicit CentreWhenFramed(QWidget& window) : QObject(&window), m_window(window) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool moved = event->type() == QEvent::Move || event->type() == QEvent::Resize;
        if (watched == &m_window && moved && m_window.isVisible() &&
            m_window.frameGeometry() != m_window.geometry()) {
            m_window.removeEventFilter(this);
            MoveFrameToCentre(m_window);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& m_window;
};

// The text with an invisible break mark after each path separator, so that a long path wraps at
// the box's edge instead of being cut off there.
QString BreakablePaths(QString text) {
    static const QRegularExpression separators(QStringLiteral("([/\\\\])"));
    return text.replace(separators, QStringLiteral("\\1\u200B"));
}

}  // namespace

void CentreOnScreen(QWidget& window) {
    MoveFrameToCentre(window);
    if (!window.isVisible()) {
        new CentreWhenFramed(window);
    }
}

void ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                    const QString& text, const QString& details) {
    QMessageBox box(icon, caption, BreakablePaths(text), QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    if (!details.isEmpty()) {
        box.setDetailedText(details);
    }
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    // The box sizes itself to its text when shown; a spacer keeps it wide enough for its caption.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const int width = details.isEmpty() ? kMinimumBoxWidth : kMinimumBoxWidthWithDetails;
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    box.adjustSize();
    CentreOnScreen(box);
    box.exec();
}

void StandardDialogs::showInformation(QWidget* parent, const QString& text,
                                      const QString& details) {
    ShowMessageBox(parent, QMessageBox::Information, QStringLiteral("Information"), text, details);
}

void StandardDialogs::showError(QWidget* parent, const QString& text) {
    ShowMessageBox(parent, QMessageBox::Critical, QStringLiteral("Error"), text);
}

void StandardDialogs::showFailure(QWidget* parent, const QString& text) {
    ShowMessageBox(parent, QMessageBox::Critical, QApplication::applicationName(), text);
}

void StandardDialogs::showAbout(QWidget* parent, const QString& text) {
    QMessageBox::about(parent, QStringLiteral("About Parvane"), text);
}

std::optional<QString> StandardDialogs::browseForFolder(QWidget* parent, const QString& title,
                                                        const QString& folder) {
    FolderBrowserDialog browser(title, folder, parent);
    CentreOnScreen(browser);
    if (browser.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return browser.chosenFolder();
}

std::optional<QString> StandardDialogs::askFileToSave(QWidget* parent, const QString& caption,
                                                      const QString& suggested) {
#if QT_CONFIG(filedialog)
    const QString path = QFileDialog::getSaveFileName(parent, caption, suggested,
                                                      QStringLiteral("Text files (*.txt)"));
    return path.isEmpty() ? std::nullopt : std::optional(path);
#else
    // The static Windows build leaves Qt's own file dialog out, to keep the download small;
    // Windows' save dialog is the one its users know anyway.
    constexpr std::size_t kLongestPath = 32768;
    std::wstring path = suggested.toStdWString();
    path.resize(kLongestPath, L'\0');
    const std::wstring title = caption.toStdWString();
    static const wchar_t kFilter[] = L"Text files (*.txt)\0*.txt\0All files\0*.*\0";
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner =
        parent != nullptr ? reinterpret_cast<HWND>(parent->window()->winId()) : nullptr;
    dialog.lpstrFilter = kFilter;
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = static_cast<DWORD>(path.size());
    dialog.lpstrTitle = title.c_str();
    dialog.lpstrDefExt = L"txt";
    dialog.Flags = OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
    if (!::GetSaveFileNameW(&dialog)) {
        return std::nullopt;
    }
    return QString::fromWCharArray(path.c_str());
#endif
}

namespace {

// The progress box: Qt's own, modal to the whole application, so that the window behind it
// paints but takes no input.
class StandardProgressBox final : public ProgressBox {
public:
    explicit StandardProgressBox(QWidget* parent) : m_box(parent) {
        m_box.setWindowTitle(QStringLiteral("Parvane"));
        m_box.setWindowModality(Qt::ApplicationModal);
        m_box.setAutoClose(false);
        m_box.setAutoReset(false);
        m_box.setMinimumDuration(0);
        m_box.setMinimumWidth(360);
        QObject::connect(&m_box, &QProgressDialog::canceled, [this] { m_cancelled = true; });
    }

    void show(int done, int total, const QString& currentFile, bool canCancel) override {
        if (!m_box.isVisible()) {
            CentreOnScreen(m_box);
            m_box.show();
        }
        m_box.setCancelButtonText(canCancel ? QStringLiteral("Cancel") : QString());
        m_box.setMaximum(total);
        m_box.setValue(done);
        m_box.setLabelText((canCancel ? QStringLiteral("Copying file %1 of %2:\n%3")
                                      : QStringLiteral("Deleting originals, %1 of %2:\n%3"))
                               .arg(done + 1)
                               .arg(total)
                               .arg(currentFile));
        QCoreApplication::processEvents();
    }

    bool cancelled() const override { return m_cancelled; }

private:
    QProgressDialog m_box;
    bool m_cancelled = false;
};

}  // namespace

std::unique_ptr<ProgressBox> StandardDialogs::openProgress(QWidget* parent) {
    return std::make_unique<StandardProgressBox>(parent);
}
