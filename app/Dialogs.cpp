// SPDX-License-Identifier: MIT
#include "Dialogs.h"

#include <QtWidgets/qtwidgetsglobal.h>
#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#if QT_CONFIG(filedialog)
#include <QFileDialog>
#else
#include <windows.h>
// After windows.h, which it needs.
#include <commdlg.h>

#include <string>
#endif

#include <algorithm>
#include <cstdint>
#include <utility>

#include "FolderBrowserDialog.h"
#include "MigrationText.h"
#include "Translations.h"

namespace parvane {

namespace {

constexpr int kMinimumBoxWidth = 240;
// With details, wide enough that the lines behind "Show Details…" keep their paths readable.
constexpr int kMinimumBoxWidthWithDetails = 520;
// What a message box needs beside its text: frame, margins and icon.
constexpr int kScreenRoomAroundBoxText = 120;
constexpr int kLinesBeforeWidening = 4;

QString Tr(const char* text) {
    return QCoreApplication::translate("parvane::Dialogs", text);
}

// Qt's file dialog reads the pattern from within the brackets.
QString TextFilesFilter() {
    return Tr(QT_TRANSLATE_NOOP("parvane::Dialogs", "Text files (*.txt)"));
}

}  // namespace

namespace {

// The window's buttons, in screen coordinates, if its frame were at `frame`.
QRect ButtonsWithFrameAt(const QWidget& window, const QRect& frame) {
    const QPoint inner = frame.topLeft() + (window.geometry().topLeft() - window.pos());
    QRect buttons;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(&window)) {
            buttons |= QRect(button->mapTo(&window, QPoint(0, 0)), button->size());
        }
    }
    return buttons.translated(inner);
}

// The screen a box belongs on: the main window's, where the user is looking.
const QScreen* ScreenFor(const QWidget& window) {
    if (const QWidget* parent = window.parentWidget();
        parent != nullptr && parent->window()->screen() != nullptr) {
        return parent->window()->screen();
    }
    return window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
}

// Moves the window's frame to the middle of its screen's free area, or, when one of its buttons
// would lie at `keepClear`, lower by as much as takes the buttons below it (higher where the
// screen ends). A window larger than that area is made to fit it first, and its frame is never
// moved past the area's edges: at a large scale a title bar above the screen cannot be dragged.
// Makes the window no larger than the screen's free area, frame and all; returns that area, or
// nothing without a screen.
std::optional<QRect> FitToScreen(QWidget& window) {
    const QScreen* screen = ScreenFor(window);
    if (screen == nullptr) {
        return std::nullopt;
    }
    const QRect available = screen->availableGeometry();
    const QSize frameMargins = window.frameGeometry().size() - window.size();
    const QSize room = available.size() - frameMargins;
    if (window.width() > room.width() || window.height() > room.height()) {
        window.resize(window.size().boundedTo(room));
    }
    return available;
}

// The frame moved as little as keeps it inside the area, its top-left corner first.
QRect WithinArea(QRect frame, const QRect& available) {
    frame.moveRight(std::min(frame.right(), available.right()));
    frame.moveBottom(std::min(frame.bottom(), available.bottom()));
    frame.moveLeft(std::max(frame.left(), available.left()));
    frame.moveTop(std::max(frame.top(), available.top()));
    return frame;
}

void MoveFrameToCentre(QWidget& window, std::optional<QPoint> keepClear = std::nullopt) {
    const std::optional<QRect> available = FitToScreen(window);
    if (!available) {
        return;
    }
    QRect frame = window.frameGeometry();
    frame.moveCenter(available->center());
    constexpr int kClearance = 12;
    const QRect buttons = ButtonsWithFrameAt(window, frame);
    if (keepClear &&
        buttons.adjusted(-kClearance, -kClearance, kClearance, kClearance).contains(*keepClear)) {
        frame.translate(0, keepClear->y() + kClearance - buttons.top());
        if (frame.bottom() > available->bottom()) {
            frame.moveBottom(keepClear->y() - kClearance);
        }
    }
    window.move(WithinArea(frame, *available).topLeft());
}

// Keeps the window where it is as it grows, only as far moved as keeps it on the screen: a box
// that opens its details stays under the pointer.
void KeepFrameOnScreen(QWidget& window) {
    if (const std::optional<QRect> available = FitToScreen(window)) {
        window.move(WithinArea(window.frameGeometry(), *available).topLeft());
    }
}

// Centres the window again once the window manager has framed it (before it is first shown the
// frame is unknown, and centring the inner area alone leaves it half a title bar too low), and,
// where `followResizes`, each time it takes another size before it is first active. Once active
// it grows where it stands, as a message box does for its details, within the screen.
class KeepCentred final : public QObject {
public:
    KeepCentred(QWidget& window, bool followResizes, bool clearOfPointer)
        : QObject(&window),
          m_window(window),
          m_followResizes(followResizes),
          m_clearOfPointer(clearOfPointer) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &m_window || !m_window.isVisible()) {
            return QObject::eventFilter(watched, event);
        }
        const bool framed = m_window.frameGeometry() != m_window.geometry();
        switch (event->type()) {
            case QEvent::Show:
                // A box takes its final size as it is first shown. Later shows (a window
                // restored from the task bar) leave it where the user put it.
                if (!std::exchange(m_shown, true)) {
                    if (m_clearOfPointer) {
                        m_pointerAtOpening = QCursor::pos();
                    }
                    MoveFrameToCentre(m_window, m_pointerAtOpening);
                }
                break;
            case QEvent::WindowActivate:
                m_settled = true;
                break;
            case QEvent::Move:
            case QEvent::Resize:
                follow(event->type() == QEvent::Resize, framed);
                break;
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void follow(bool resized, bool framed) {
        if ((framed && !m_centredFramed) || (m_followResizes && resized && !m_settled)) {
            m_centredFramed = m_centredFramed || framed;
            MoveFrameToCentre(m_window, m_pointerAtOpening);
        } else if (m_followResizes && resized) {
            KeepFrameOnScreen(m_window);
        }
    }

    QWidget& m_window;
    bool m_followResizes;
    bool m_clearOfPointer;
    // Where the pointer was as the box opened: a click meant for what stood there before (the
    // second of a double click on the progress box's Cancel) must not land on a button.
    std::optional<QPoint> m_pointerAtOpening;
    bool m_shown = false;
    bool m_centredFramed = false;
    // Up and in use: from here on it grows where it stands.
    bool m_settled = false;
};

// A box's row of buttons, to screen readers: a filler, as toolkits present such rows, that says
// it has the focus only when it has it itself. Qt makes it a panel with no name, focused
// whenever its first button is, as it passes the focus on to that button.
class ButtonRowAccessible final : public QAccessibleWidget {
public:
    explicit ButtonRowAccessible(QDialogButtonBox* row)
        : QAccessibleWidget(row, QAccessible::Client) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = QApplication::focusWidget() == widget();
        return state;
    }
};

QAccessibleInterface* ButtonRowAccessibleFor(const QString& className, QObject* object) {
    auto* row = qobject_cast<QDialogButtonBox*>(object);
    if (className != QLatin1String(QDialogButtonBox::staticMetaObject.className()) ||
        row == nullptr) {
        return nullptr;
    }
    return new ButtonRowAccessible(row);
}

}  // namespace

void CentreOnScreen(QWidget& window, bool followResizes) {
    MoveFrameToCentre(window);
    new KeepCentred(window, followResizes, false);
}

void PrepareBox(QWidget& box, bool followResizes) {
    QAccessible::removeFactory(ButtonRowAccessibleFor);
    QAccessible::installFactory(ButtonRowAccessibleFor);
    MoveFrameToCentre(box);
    new KeepCentred(box, followResizes, true);
}

namespace {

// Gives the box its one OK button, both the default and the escape button, and its details, and
// shows it until the user has dismissed it.
void RunMessageBox(QMessageBox& box, const QString& details,
                   Qt::TextFormat format = Qt::PlainText) {
    box.setTextFormat(format);
    if (!details.isEmpty()) {
        box.setDetailedText(details);
    }
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    // The box sizes itself to its text when shown, and lets a path too wide for the screen wrap
    // anywhere; a spacer keeps it wide enough for its caption.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const int wanted = details.isEmpty() ? kMinimumBoxWidth : kMinimumBoxWidthWithDetails;
        const QScreen* screen = ScreenFor(box);
        const int room = screen == nullptr
                             ? wanted
                             : screen->availableGeometry().width() - kScreenRoomAroundBoxText;
        // A text that would run to many lines, such as a long path, takes what width the screen
        // has, so that it does not run off the screen's foot; at a large scale the screen holds
        // few of the program's pixels. Never wider than the screen.
        int longestLine = 0;
        for (const QString& line : box.text().split(QLatin1Char('\n'))) {
            longestLine = std::max(longestLine, box.fontMetrics().horizontalAdvance(line));
        }
        const int width =
            std::min(longestLine > kLinesBeforeWidening * wanted ? room : wanted, room);
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    box.adjustSize();
    PrepareBox(box, true);
    box.exec();
}

}  // namespace

void ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                    const QString& text, const QString& details) {
    QMessageBox box(icon, caption, text, QMessageBox::NoButton, parent);
    RunMessageBox(box, details);
}

void StandardDialogs::showInformation(QWidget* parent, const QString& text,
                                      const QString& details) {
    ShowMessageBox(parent, QMessageBox::Information,
                   Tr(QT_TRANSLATE_NOOP("parvane::Dialogs", "Information")), text, details);
}

void StandardDialogs::showError(QWidget* parent, const QString& text) {
    ShowMessageBox(parent, QMessageBox::Critical,
                   Tr(QT_TRANSLATE_NOOP("parvane::Dialogs", "Error")), text);
}

void StandardDialogs::showFailure(QWidget* parent, const QString& text) {
    ShowMessageBox(parent, QMessageBox::Critical, QApplication::applicationName(), text);
}

namespace {

// The About box's text as rich text: a path or the address is never broken within, as the
// layout would break it after each slash, and the address is a link. A word joiner after each
// separator keeps the line whole; the link itself goes to the address as it is.
QString AboutHtml(const QString& text) {
    const QString joiner(QChar(0x2060));
    QStringList paragraphs;
    for (const QString& paragraph : text.split(QStringLiteral("\n\n"))) {
        QStringList words;
        for (const QString& word : paragraph.split(QLatin1Char(' '))) {
            QString shown = word.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
            shown.replace(QLatin1Char('/'), QLatin1Char('/') + joiner)
                .replace(QLatin1Char('\\'), QLatin1Char('\\') + joiner);
            if (word.startsWith(QLatin1String("https://"))) {
                shown = QStringLiteral("<a href=\"%1\">%2</a>").arg(word.toHtmlEscaped(), shown);
            }
            words.append(shown);
        }
        paragraphs.append(words.join(QLatin1Char(' ')));
    }
    return QStringLiteral("<p>%1</p>").arg(paragraphs.join(QStringLiteral("</p><p>")));
}

}  // namespace

void StandardDialogs::showAbout(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, Tr(QT_TRANSLATE_NOOP("parvane::Dialogs", "About Parvane")),
                    AboutHtml(text), QMessageBox::NoButton, parent);
    const QIcon icon = QApplication::windowIcon();
    box.setIconPixmap(icon.pixmap(icon.actualSize(QSize(64, 64))));
    box.setTextInteractionFlags(Qt::TextBrowserInteraction);
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        label->setOpenExternalLinks(true);
    }
    RunMessageBox(box, {}, Qt::RichText);
}

std::optional<QString> StandardDialogs::browseForFolder(QWidget* parent, const QString& title,
                                                        const QString& folder) {
    FolderBrowserDialog browser(title, folder, parent);
    PrepareBox(browser, false);
    if (browser.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return browser.chosenFolder();
}

std::optional<QString> StandardDialogs::askFileToSave(QWidget* parent, const QString& caption,
                                                      const QString& suggested) {
#if QT_CONFIG(filedialog)
    QFileDialog dialog(parent, caption, suggested, TextFilesFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    PrepareBox(dialog, false);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().first();
#else
    // The static Windows build leaves Qt's own file dialog out, to keep the download small;
    // Windows' save dialog is the one its users know anyway.
    constexpr std::size_t kLongestPath = 32768;
    std::wstring path = suggested.toStdWString();
    path.resize(kLongestPath, L'\0');
    const std::wstring title = caption.toStdWString();
    // Names and patterns in pairs, each text ended by a null character, and the list by another.
    const QChar end(u'\0');
    const QString filterText = TextFilesFilter() + end + QStringLiteral("*.txt") + end +
                               Tr(QT_TRANSLATE_NOOP("parvane::Dialogs", "All files")) + end +
                               QStringLiteral("*.*") + end;
    const std::wstring filter = filterText.toStdWString();
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    // A window's id is its handle, an integer only by type.
    dialog.hwndOwner = parent != nullptr
                           ? reinterpret_cast<HWND>(  // NOLINT(performance-no-int-to-ptr)
                                 parent->window()->winId())
                           : nullptr;
    dialog.lpstrFilter = filter.c_str();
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
// Qt's progress box, which stays up and steady once the run can no longer stop: Esc, the close
// button and Alt+F4 would hide it, and the next news would show it again.
class RunProgressDialog final : public QProgressDialog {
public:
    using QProgressDialog::QProgressDialog;

    // From here on Cancel says that the run is finishing, and nothing closes the box; the
    // focus stays in it, on the bar.
    void endCancelling() {
        if (!m_cancellable) {
            return;
        }
        m_cancellable = false;
        for (QShortcut* shortcut : findChildren<QShortcut*>()) {
            shortcut->setEnabled(false);
        }
        //: The progress box's button once the originals are being deleted: the run can no
        //: longer be cancelled and is finishing.
        setCancelButtonText(Tr(QT_TRANSLATE_NOOP("parvane::Dialogs", "Finishing…")));
        // The box lays its button out again only as it is resized: without that, a longer text
        // would be cut to the old button's width.
        QResizeEvent relayout(size(), size());
        QCoreApplication::sendEvent(this, &relayout);
        if (auto* cancel = findChild<QPushButton*>()) {
            cancel->setEnabled(false);
        }
        if (auto* bar = findChild<QProgressBar*>()) {
            bar->setFocusPolicy(Qt::StrongFocus);
            bar->setFocus();
        }
    }

    void reject() override {
        if (m_cancellable) {
            QProgressDialog::reject();
        }
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        if (m_cancellable) {
            QProgressDialog::closeEvent(event);
        } else {
            event->ignore();
        }
    }

private:
    bool m_cancellable = true;
};

class StandardProgressBox final : public ProgressBox {
public:
    explicit StandardProgressBox(QWidget* parent) : m_box(parent) {
        m_box.setWindowTitle(Tr(QT_TRANSLATE_NOOP("parvane::Dialogs", "Parvane")));
        m_box.setWindowModality(Qt::ApplicationModal);
        m_box.setAutoClose(false);
        m_box.setAutoReset(false);
        m_box.setMinimumDuration(0);
        m_box.setMinimumWidth(360);
        m_box.setCancelButtonText(Tr(QT_TRANSLATE_NOOP("parvane::Dialogs", "Cancel")));
        QObject::connect(&m_box, &QProgressDialog::canceled, [this] { m_cancelled = true; });
        PrepareBox(m_box, true);
        if (auto* bar = m_box.findChild<QProgressBar*>()) {
            bar->setAccessibleName(Tr(QT_TRANSLATE_NOOP("parvane::Dialogs", "Progress")));
        }
    }

    void show(int done, int total, const QString& currentFile, RunPhase phase) override {
        const bool copying = phase == RunPhase::Copying;
        if (!m_box.isVisible()) {
            m_box.show();
        }
        if (!copying) {
            m_box.endCancelling();
        }
        m_box.setMaximum(total);
        m_box.setValue(done);
        // The counts as the report writes them.
        const auto count = [this](int number) {
            return QString::fromStdString(NumberText(static_cast<std::uint64_t>(number), m_words));
        };
        //: The progress box. %1: the number of the file at hand; %2: how many there are;
        //: %3: the file's name.
        const char* copyingNews =
            QT_TRANSLATE_NOOP("parvane::Dialogs", "Copying file %1 of %2:\n%3");
        //: The progress box while originals are deleted. %1: the number of the original at hand;
        //: %2: how many there are; %3: the file's name.
        const char* deletingNews =
            QT_TRANSLATE_NOOP("parvane::Dialogs", "Deleting originals, %1 of %2:\n%3");
        const QString news = Tr(copying ? copyingNews : deletingNews)
                                 .arg(count(done + 1), count(total), currentFile);
        m_box.setLabelText(news);
        announceAtAListenersPace(news, phase);
        QCoreApplication::processEvents();
    }

    bool cancelled() const override { return m_cancelled; }

private:
    // The label shows each file as it comes, many a second; a screen reader reads each change
    // of its name, and would read nothing else. Its name follows every few seconds, and at once
    // when the phase changes.
    void announceAtAListenersPace(const QString& news, RunPhase phase) {
        constexpr qint64 kAnnounceEveryMs = 3000;
        auto* label = m_box.findChild<QLabel*>();
        if (label == nullptr || (phase == m_announcedPhase && m_sinceAnnounced.isValid() &&
                                 m_sinceAnnounced.elapsed() < kAnnounceEveryMs)) {
            return;
        }
        label->setAccessibleName(news);
        m_announcedPhase = phase;
        m_sinceAnnounced.start();
    }

    RunProgressDialog m_box;
    QElapsedTimer m_sinceAnnounced;
    RunPhase m_announcedPhase = RunPhase::Copying;
    const MigrationWords m_words = TranslatedMigrationWords();
    bool m_cancelled = false;
};

}  // namespace

std::unique_ptr<ProgressBox> StandardDialogs::openProgress(QWidget* parent) {
    return std::make_unique<StandardProgressBox>(parent);
}

}  // namespace parvane
