// SPDX-License-Identifier: MIT
#include <QtWidgets/qtwidgetsglobal.h>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QTreeView>
#include <functional>

#include "FolderBrowserDialog.h"
#include "TestSupport.h"

using namespace parvane;

namespace {

// Once the modal window that the caller opens next is up and active, lets `look` note what it
// shows, then presses `key` in it. The window is closed in any case, so a failing test cannot
// hang; `closedByKey` tells whether the key alone closed it.
void AnswerNextModal(std::function<void(QWidget*)> look, Qt::Key key, bool& closedByKey) {
    // Cleared before the box exists, so a box that never opens leaves it false and the caller's
    // check on it fails.
    closedByKey = false;
    // A zero-delay timer runs only once an event loop turns, and here that is the loop started for
    // its box by the caller's next, blocking call. So the answer has to be set up before that
    // call. closedByKey is held by reference, so the caller's bool must outlive the box.
    QTimer::singleShot(0, [look = std::move(look), key, &closedByKey] {
        // The wait's result is dropped. If no modal window turns up within QTest's default
        // timeout, the check just below returns and nothing is answered.
        static_cast<void>(
            QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }));
        QWidget* modal = QApplication::activeModalWidget();
        // Without a modal window `look` is never called, so whatever the caller captures stays at
        // its starting values.
        if (modal == nullptr) {
            return;
        }
        // Looked at even when it never becomes active: the checks below then say so.
        static_cast<void>(QTest::qWaitForWindowActive(modal));
        look(modal);
        // The key goes where a real key would, to the widget with the focus. It goes to the window
        // itself only when nothing in the application has the focus.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : modal, key);
        // Read straight after the key: a box that closed on it is hidden by now, and one that
        // ignored it is still shown.
        closedByKey = !modal->isVisible();
        if (!closedByKey) {
            // Closing it ends the box's own event loop. The caller's blocking call then returns
            // and the test goes on to its checks instead of waiting.
            modal->close();
        }
    });
}

// True when the window's frame sits in the middle of its screen, give or take rounding.
bool IsCentred(const QWidget& window) {
    // The frame, title bar included, is measured against the screen's free area, without panels or
    // task bars. The Manhattan length adds both axes: an offset of (1, 1) gives 2 and passes,
    // while (2, 1) gives 3 and fails.
    const QPoint offset =
        window.frameGeometry().center() - window.screen()->availableGeometry().center();
    return offset.manhattanLength() <= 2;
}

// The message box's "Show Details…" button, when it has details.
QAbstractButton* DetailsButton(const QMessageBox& box) {
    // QMessageBox gives its details toggle the action role and its OK the accept role, so the
    // first action-role button is the toggle. A box without detailed text has none, and nullptr
    // comes back.
    for (QAbstractButton* button : box.buttons()) {
        if (box.buttonRole(button) == QMessageBox::ActionRole) {
            return button;
        }
    }
    return nullptr;
}

// Shows a real progress box at the first of ten files; returns its window.
QWidget* ShowFirstFile(ProgressBox& progress) {
    // show returns at once rather than blocking. By then the progress window is already the active
    // modal widget, or nullptr when it did not open.
    progress.show(0, 10, "XR GT_a.set", RunPhase::Copying);
    return QApplication::activeModalWidget();
}

// What a key held down sends: repeats, each a release and a press marked as repeated.
void SendRepeats(QWidget* widget, Qt::Key key) {
    // Three repeats of a release and a press make six events in all. The last constructor argument
    // marks each one auto-repeated, and each carries "\r" as Return's text.
    for (int repeat = 0; repeat < 3; ++repeat) {
        for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
            QKeyEvent event(type, key, Qt::NoModifier, QStringLiteral("\r"), true);
            // sendEvent hands each event straight to the given widget, whatever holds the focus,
            // and does not mark it spontaneous.
            QApplication::sendEvent(widget, &event);
        }
    }
}

// Throws from its event handler, as a faulty handler of the program would.
class ThrowingObject final : public QObject {
public:
    // Every event it gets throws, whatever its type, so one sendEvent is enough to make an
    // exception leave an event handler.
    bool event(QEvent*) override { throw std::runtime_error("A handler failed."); }
};

}  // namespace

// Each slot opens real boxes, from StandardDialogs or a FolderBrowserDialog, and checks what they
// show and how they take keys.
class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void boxShowsCaptionIconTextAndOneOk_data();
    void boxShowsCaptionIconTextAndOneOk();
    void browserShowsFoldersOnlyAndOpensAtFolder();
    void browserWithoutFolderSelectedGivesNothing();
    void browserOffersThePlacesUsersStartFrom();
    void placeStaysInViewOnceItsParentIsRead_data();
    void placeStaysInViewOnceItsParentIsRead();
    void progressBarIsNamed();
    void browserConfirmGivesFolderAndCancelGivesNothing_data();
    void browserConfirmGivesFolderAndCancelGivesNothing();
    void exceptionEscapingAnEventGoesToFailureBox();
    void keyHeldBeforeTheReportOpenedDoesNotDismissIt();
    void keyHeldBeforeTheProgressBoxOpenedDoesNotCancel();
    void aboutBoxKeepsPathsAndTheAddressWhole();
    void progressBoxStaysUpAndSteadyWhileTheDeletesFinish();
    void progressBoxTellsScreenReadersAtAListenersPace();
    void everyBoxOpensWithinTheWindowsScreen_data();
    void everyBoxOpensWithinTheWindowsScreen();

private:
    // One temporary folder serves the whole run and is removed with the test object. Tests make
    // their own subfolders in it, such as shown and crowded/home.
    QTemporaryDir m_top;
};

// Set once and never restored, so it holds for every slot below.
void DialogsTest::initTestCase() {
    // Boxes here take keys at once: the moment after a box opens, when it takes none, is tested
    // on the window's boxes.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
}

void DialogsTest::boxShowsCaptionIconTextAndOneOk_data() {
    // Icon and key are stored as int, since the data columns need plain types; the test casts them
    // back.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("dismissKey");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("details");
    // The report lines as the information box gets them after a run.
    const QString report = "Files updated: 1\nFiles deleted: 0";
    // A path far wider than any screen, with no blank to break at.
    const QString longPath = "/home/racer" + QString("/a-very-long-folder-name").repeated(40);
    // Each row closes its box with a different key. Return and Space reach OK because it is the
    // default button and holds the focus, and Escape reaches it because it is also the escape
    // button.
    QTest::newRow("information, Enter")
        << "information"
        << "Information" << int(QMessageBox::Information) << int(Qt::Key_Return) << report << "";
    // The only row with details, so the only one where a "Show Details…" button is looked for and
    // opened.
    QTest::newRow("information with details")
        << "information"
        << "Information" << int(QMessageBox::Information) << int(Qt::Key_Return)
        << report + "\nFiles skipped: 1"
        << "/sim/ABC_x.set [not migrated: unknown car name]";
    QTest::newRow("error, Escape, a long path")
        << "error"
        << "Error" << int(QMessageBox::Critical) << int(Qt::Key_Escape)
        << "Could not open " + longPath + "/data/settings/ for reading."
        << "";
    // The failure box takes the program's name as its caption, and Space presses the focused OK.
    QTest::newRow("failure, Space")
        << "failure"
        << "Parvane" << int(QMessageBox::Critical) << int(Qt::Key_Space) << report << "";
    // The About box shows no icon, and its text comes back wrapped in a paragraph, as checked
    // below.
    QTest::newRow("about, Enter") << "about"
                                  << "About Parvane" << int(QMessageBox::NoIcon)
                                  << int(Qt::Key_Return) << "Parvane 1.0"
                                  << "";
}

// Everything is read inside `look` while the box is up, and checked only after it has closed. A
// QVERIFY in the lambda would return from the lambda alone.
void DialogsTest::boxShowsCaptionIconTextAndOneOk() {
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(int, icon);
    QFETCH(int, dismissKey);
    QFETCH(QString, text);
    QFETCH(QString, details);
    // The starting values fail the checks, so a box that was never seen cannot pass. box stays
    // null and shownIcon stays at -1, which matches no QMessageBox::Icon.
    QMessageBox* box = nullptr;
    QString shownDetails;
    bool fitsTheScreen = false;
    bool centred = false;
    bool detailsOpenBelow = false;
    QString title;
    QString shownText;
    int shownIcon = -1;
    Qt::TextFormat format = Qt::AutoText;
    QStringList buttons;
    bool okIsDefaultAndEscape = false;
    bool okHasFocus = false;
    bool closedByKey = false;
    AnswerNextModal(
        [&](QWidget* modal) {
            // A modal window that is not a QMessageBox leaves every value unset. After the box has
            // gone, the pointer is only compared with nullptr.
            box = qobject_cast<QMessageBox*>(modal);
            if (box == nullptr) {
                return;
            }
            title = box->windowTitle();
            // The text as it was given: what a user copies from the box, or a screen reader reads.
            shownText = box->text();
            shownDetails = box->detailedText();
            // The free area of the screen the box is on, taken once for both the fit check and the
            // details check.
            const QRect screen = box->screen()->availableGeometry();
            fitsTheScreen = screen.contains(box->frameGeometry());
            centred = IsCentred(*box);
            // Opening the details grows the box downwards: its top, and the button under the
            // pointer, stay where they were.
            if (QAbstractButton* showDetails = DetailsButton(*box)) {
                // Measured in global coordinates, so a box that moves up to make room for its
                // details changes the button's rectangle even when the button keeps its place
                // within the box.
                const int heightBefore = box->height();
                const QRect buttonBefore(showDetails->mapToGlobal(QPoint(0, 0)),
                                         showDetails->size());
                showDetails->click();
                // Lets the pending resize and layout run before the box is measured again.
                QTest::qWait(0);
                // All three must hold: the box is taller, the button is at the same spot on
                // screen, and the grown box is still inside the free area.
                detailsOpenBelow = box->height() > heightBefore &&
                                   QRect(showDetails->mapToGlobal(QPoint(0, 0)),
                                         showDetails->size()) == buttonBefore &&
                                   screen.contains(box->frameGeometry());
            }
            shownIcon = box->icon();
            format = box->textFormat();
            // The details toggle is left out, so a box with details must still show exactly one
            // other button.
            for (const QAbstractButton* button : box->buttons()) {
                // buttonRole takes a non-const pointer, hence the cast.
                if (box->buttonRole(const_cast<QAbstractButton*>(button)) !=
                    QMessageBox::ActionRole) {
                    // '&' marks the mnemonic, so "&OK" is read as "OK".
                    buttons.append(button->text().remove('&'));
                }
            }
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            // One button is left, it is OK, and both Return and Escape answer with it.
            okIsDefaultAndEscape = buttons.size() == 1 && ok != nullptr &&
                                   box->defaultButton() == ok && box->escapeButton() == ok;
            // With the focus on the default button, Space presses it as well.
            okHasFocus = QApplication::focusWidget() == box->defaultButton();
        },
        Qt::Key(dismissKey), closedByKey);

    // Each call below blocks in the box's own event loop until the timer set up above closes the
    // box.
    StandardDialogs dialogs;
    if (kind == "information") {
        dialogs.showInformation(nullptr, text, details);
    } else if (kind == "error") {
        dialogs.showError(nullptr, text);
    } else if (kind == "about") {
        dialogs.showAbout(nullptr, text);
    } else {
        dialogs.showFailure(nullptr, text);
    }

    QVERIFY(box != nullptr);
    QCOMPARE(title, caption);
    QCOMPARE(shownIcon, icon);
    // The About box alone is rich text, for its link.
    const bool about = kind == "about";
    QCOMPARE(shownText, about ? "<p>" + text + "</p>" : text);
    QCOMPARE(shownDetails, details);
    QVERIFY(fitsTheScreen);
    QVERIFY(centred);
    // detailsOpenBelow can only become true when a details button was found, so it must be true
    // exactly when details were given.
    QCOMPARE(detailsOpenBelow, !details.isEmpty());
    QCOMPARE(format, about ? Qt::RichText : Qt::PlainText);
    QCOMPARE(buttons, QStringList{"OK"});
    QVERIFY(okIsDefaultAndEscape);
    QVERIFY(okHasFocus);
    QVERIFY(closedByKey);
}

void DialogsTest::browserShowsFoldersOnlyAndOpensAtFolder() {
    const QString folder = m_top.path() + "/shown";
    // The folder holds a subfolder, a hidden subfolder and a file, so the listing shows at once
    // whether files are left out and hidden folders kept.
    QVERIFY(QDir(m_top.path()).mkpath("shown/inner"));
    QVERIFY(QDir(m_top.path()).mkpath("shown/.hidden"));
    WriteFile(folder + "/notes.txt", "x");

    FolderBrowserDialog browser("Browse for your Dromik root dir", Native(folder));
    browser.show();

    QCOMPARE(browser.windowTitle(), QString("Browse for your Dromik root dir"));
    QVERIFY(browser.findChild<QLabel*>() != nullptr);
    QCOMPARE(browser.findChild<QLabel*>()->text(), QString("Current Folder"));
    QVERIFY(browser.findChild<QLineEdit*>("PathLine")->isReadOnly());
    QVERIFY(browser.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isDefault());
    QCOMPARE(browser.tree()->contextMenuPolicy(), Qt::NoContextMenu);
    // Opened at a folder, the browser counts that folder as chosen without a click.
    QCOMPARE(browser.chosenFolder(), std::optional<QString>(Native(folder)));

    // QFileSystemModel reads a folder in the background once expand asks for it. Its row count
    // starts at zero, and QTRY_COMPARE polls until the rows have come in.
    const auto* model = qobject_cast<QFileSystemModel*>(browser.tree()->model());
    const QModelIndex shown = model->index(folder);
    browser.tree()->expand(shown);
    QStringList listed;
#ifdef Q_OS_WIN
    const QStringList expected{"inner"};
#else
    // Wine and Proton keep the simulator under hidden folders.
    const QStringList expected{".hidden", "inner"};
#endif
    QTRY_COMPARE(model->rowCount(shown), expected.size());
    for (int row = 0; row < model->rowCount(shown); ++row) {
        listed.append(model->index(row, 0, shown).data().toString());
    }
    // Sorted here, so the check does not depend on the order in which the model lists its rows.
    listed.sort();
    QCOMPARE(listed, expected);

    // A screen reader names every control.
    QCOMPARE(browser.tree()->accessibleName(), QString("Folders"));
    QCOMPARE(browser.findChild<QLineEdit*>("PathLine")->accessibleName(),
             QString("Current Folder"));
}

void DialogsTest::browserOffersThePlacesUsersStartFrom() {
    FolderBrowserDialog browser("Browse", {});
    browser.show();
    QVERIFY(QTest::qWaitForWindowActive(&browser));
#ifdef Q_OS_WIN
    const QList<std::pair<QString, QString>> places{
        {"Desktop", QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)},
        {"Documents", QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)}};
#else
    const QList<std::pair<QString, QString>> places{{"Home", QDir::homePath()},
                                                    {"/", QDir::rootPath()}};
#endif
    // Each place is a button named "Place " plus its caption. A click must choose that place's
    // folder and give the tree the focus, so the keyboard can go on from there.
    for (const auto& [name, path] : places) {
        auto* button = browser.findChild<QPushButton*>("Place " + name);
        QVERIFY2(button != nullptr, qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
        // absolutePath gives the form the browser is expected to report; for the root it stays
        // "/".
        QCOMPARE(browser.chosenFolder(), std::optional<QString>(Native(QDir(path).absolutePath())));
        QVERIFY(browser.tree()->hasFocus());
    }
}

void DialogsTest::placeStaysInViewOnceItsParentIsRead_data() {
    QTest::addColumn<QString>("place");
#ifdef Q_OS_WIN
    QTest::newRow("Desktop") << "Desktop";
    QTest::newRow("Documents") << "Documents";
#else
    QTest::newRow("Home") << "Home";
#endif
}

void DialogsTest::placeStaysInViewOnceItsParentIsRead() {
    // Run once per place in the data table.
    QFETCH(QString, place);
#ifndef Q_OS_WIN
    // The home folder is where the test puts it; Windows' places are the Wine prefix's own.
    const QByteArray home = qgetenv("HOME");
    // The guard is made before HOME is changed, so a failed check further down still puts the old
    // value back when the function returns.
    const auto restoreHome = qScopeGuard([&] { qputenv("HOME", home); });
    QVERIFY(QDir(m_top.path()).mkpath("crowded/home"));
    // QDir::homePath reads HOME on Unix, so the browser made next offers this folder as Home.
    qputenv("HOME", QFile::encodeName(m_top.path() + "/crowded/home"));
#endif
    FolderBrowserDialog browser("Browse", {});
    browser.show();
    QVERIFY(QTest::qWaitForWindowActive(&browser));
    auto* button = browser.findChild<QPushButton*>("Place " + place);
    QVERIFY(button != nullptr);
    // The button's description holds the place's path. fromNativeSeparators gives it '/'
    // separators for QDir on any platform.
    const QString path = QDir::fromNativeSeparators(button->accessibleDescription());

    // Folders that sort before the place and that the model reads only after the click: as they
    // arrive and are sorted, they push the place down, out of the view the click scrolled to.
    QDir parent(path);
    QVERIFY(parent.cdUp());
    // The names run from "0000" to "0299". Digits sort before letters, so all 300 come before the
    // place's name in the listing.
    const int crowd = 300;
    // Set up before the folders are made, so an early return still removes those that exist. rmdir
    // on a name that was never made just fails.
    const auto removeCrowd = qScopeGuard([&] {
        for (int number = 0; number < crowd; ++number) {
            parent.rmdir(QString::asprintf("%04d", number));
        }
    });
    for (int number = 0; number < crowd; ++number) {
        QVERIFY(parent.mkdir(QString::asprintf("%04d", number)));
    }

    QTest::mouseClick(button, Qt::LeftButton);
    const auto* model = qobject_cast<QFileSystemModel*>(browser.tree()->model());
    // A persistent index follows its row as folders are inserted above it. A plain QModelIndex
    // would keep the old row number.
    const QPersistentModelIndex shown(model->index(path));
    QCOMPARE(browser.chosenFolder(), std::optional<QString>(Native(path)));
    // Holds only once all 300 folders have been read in ahead of the place and the view has
    // followed it: the place is at row 300 or later, and its rectangle lies within the viewport.
    QTRY_VERIFY2(shown.row() >= crowd && browser.tree()->viewport()->rect().intersects(
                                             browser.tree()->visualRect(shown)),
                 qPrintable(QString("%1 is row %2 of %3, not in view")
                                .arg(place)
                                .arg(shown.row())
                                .arg(model->rowCount(shown.parent()))));
    // The click made the place the tree's current row, and the arrival of the crowd must not move
    // that.
    QCOMPARE(browser.tree()->currentIndex(), QModelIndex(shown));
}

void DialogsTest::progressBarIsNamed() {
    // The box stays open until the unique_ptr destroys it at the end.
    const std::unique_ptr<ProgressBox> progress = StandardDialogs().openProgress(nullptr);
    QWidget* box = ShowFirstFile(*progress);
    QVERIFY(box != nullptr);
    auto* bar = box->findChild<QProgressBar*>();
    QVERIFY(bar != nullptr);
    QCOMPARE(bar->accessibleName(), QString("Progress"));
}

void DialogsTest::browserWithoutFolderSelectedGivesNothing() {
    // Opened with nothing remembered, it shows its top with nothing chosen, also once the tree
    // holds the focus; OK waits for a choice, and Enter does not close it.
    FolderBrowserDialog browser("", "");
    // An empty title falls back to a caption of the dialog's own.
    QCOMPARE(browser.windowTitle(), QString("Browse for Folder"));
    browser.show();
    QVERIFY(QTest::qWaitForWindowActive(&browser));
    // The tree's top is read in the background, so the focus and chosen-folder checks wait until
    // it holds rows.
    QTRY_VERIFY(browser.tree()->model()->rowCount(browser.tree()->rootIndex()) > 0);
    QVERIFY(browser.tree()->hasFocus());
    QCOMPARE(browser.chosenFolder(), std::nullopt);
    QCOMPARE(browser.findChild<QLineEdit*>("PathLine")->text(), QString());
    auto* ok = browser.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    QVERIFY(!ok->isEnabled());
    QTest::keyClick(browser.tree(), Qt::Key_Return);
    QVERIFY(browser.isVisible());
    // The dialog was shown, not run with exec, so result still holds QDialog's initial Rejected.
    QCOMPARE(browser.result(), int(QDialog::Rejected));
    // A folder chosen is the choice, and OK takes it.
    QPushButton* place = nullptr;
    // The last button whose name starts with "Place " is taken; any place would do.
    for (QPushButton* button : browser.findChildren<QPushButton*>()) {
        if (button->objectName().startsWith("Place ")) {
            place = button;
        }
    }
    QVERIFY(place != nullptr);
    QTest::mouseClick(place, Qt::LeftButton);
    // The place button's tooltip carries the folder it chooses.
    QCOMPARE(browser.chosenFolder(), std::optional<QString>(place->toolTip()));
    QVERIFY(ok->isEnabled());
    QTest::keyClick(browser.tree(), Qt::Key_Return);
    QCOMPARE(browser.result(), int(QDialog::Accepted));
}

void DialogsTest::browserConfirmGivesFolderAndCancelGivesNothing_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("Enter confirms") << int(Qt::Key_Return) << true;
    QTest::newRow("Escape cancels") << int(Qt::Key_Escape) << false;
}

void DialogsTest::browserConfirmGivesFolderAndCancelGivesNothing() {
    QFETCH(int, key);
    QFETCH(bool, confirmed);
    QString focused;
    bool closedByKey = false;
    // browseForFolder blocks until this answer presses the key. The tree must hold the focus at
    // that moment, so Return and Escape go through it.
    AnswerNextModal(
        [&](QWidget*) {
            if (QApplication::focusWidget() != nullptr) {
                focused = QApplication::focusWidget()->objectName();
            }
        },
        Qt::Key(key), closedByKey);
    StandardDialogs dialogs;
    const auto chosen = dialogs.browseForFolder(nullptr, "Browse", Native(m_top.path()));
    QCOMPARE(focused, QString("FolderTree"));
    QVERIFY(closedByKey);
    // Nothing else is chosen, so confirming gives back the folder the browser opened at.
    QCOMPARE(chosen, confirmed ? std::optional<QString>(Native(m_top.path())) : std::nullopt);
}

void DialogsTest::exceptionEscapingAnEventGoesToFailureBox() {
    auto* application = qobject_cast<ParvaneApplication*>(QCoreApplication::instance());
    QVERIFY(application != nullptr);
    FakeDialogs dialogs;
    // Failures go to a FakeDialogs that records them. The guard hands them back to the
    // application's own boxes even when a check fails first.
    application->reportFailuresThrough(&dialogs, nullptr);
    const auto ownBoxesAgain =
        qScopeGuard([&] { application->reportFailuresThrough(nullptr, nullptr); });
    ThrowingObject faulty;
    QEvent event(QEvent::User);
    // sendEvent runs the throwing handler through the application's event delivery, which must
    // catch the exception, record its message once and go on.
    QCoreApplication::sendEvent(&faulty, &event);
    QCOMPARE(dialogs.failures, std::vector<QString>{"A handler failed."});
}

void DialogsTest::keyHeldBeforeTheReportOpenedDoesNotDismissIt() {
    bool stayedOpen = false;
    bool closedByKey = false;
    AnswerNextModal(
        [&stayedOpen](QWidget* modal) {
            // Enter, held down on Fix since before the run, goes on repeating.
            SendRepeats(QApplication::focusWidget(), Qt::Key_Return);
            // Read right after the six repeats, before AnswerNextModal presses its own, unrepeated
            // Return.
            stayedOpen = modal->isVisible();
        },
        Qt::Key_Return, closedByKey);
    StandardDialogs().showInformation(nullptr, "Files updated: 1\nFiles deleted: 0", {});
    QVERIFY(stayedOpen);
    // A fresh press works.
    QVERIFY(closedByKey);
}

void DialogsTest::keyHeldBeforeTheProgressBoxOpenedDoesNotCancel() {
    const std::unique_ptr<ProgressBox> progress = StandardDialogs().openProgress(nullptr);
    QWidget* box = ShowFirstFile(*progress);
    QVERIFY(box != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(box));
    // This is the focus widget inside the progress box; the check makes sure it belongs to the box
    // and not to some other window.
    QWidget* cancel = QApplication::focusWidget();
    QVERIFY(cancel != nullptr && cancel->window() == box);
    SendRepeats(cancel, Qt::Key_Return);
    // An update arrives after the repeats, as it would during a run, and the box must still not
    // report a cancel.
    progress->show(1, 10, "XR GT_b.set", RunPhase::Copying);
    QVERIFY(!progress->cancelled());
    // A single press and release, not repeated, cancels.
    QTest::keyClick(cancel, Qt::Key_Return);
    QVERIFY(progress->cancelled());
}

void DialogsTest::aboutBoxKeepsPathsAndTheAddressWhole() {
    const QString address = "https://example.org/parvane/source/releases/tag/v1.0";
    QString html;
    QFont font;
    bool opensLinks = false;
    bool closedByKey = false;
    AnswerNextModal(
        [&](QWidget* modal) {
            // "qt_msgbox_label" is the object name QMessageBox gives the label that shows its
            // text.
            if (auto* label = modal->findChild<QLabel*>("qt_msgbox_label")) {
                html = label->text();
                font = label->font();
                opensLinks = label->openExternalLinks();
            }
        },
        Qt::Key_Return, closedByKey);
    StandardDialogs().showAbout(
        nullptr,
        "Parvane 1.0\n\nCarries saved car setups and colour schemes from data/settings "
        "to data/setups and data/colours, under the cars' codes.\n\nThe source: " +
            address);
    QVERIFY(closedByKey);
    QVERIFY(opensLinks);
    QVERIFY2(html.contains("<a href=\"" + address + "\">"), qPrintable(html));
    // At any width that holds the address on a line of its own, no line ends within a path or
    // the address, after a slash.
    const int addressWidth = QFontMetrics(font).horizontalAdvance(address);
    // Widths run from the address's own width plus 8 up to plus 392, in steps of 16. That makes 25
    // widths, each wide enough to hold the address on one line.
    for (int width = addressWidth + 8; width < addressWidth + 400; width += 16) {
        QTextDocument document;
        document.setDefaultFont(font);
        document.setHtml(html);
        document.setTextWidth(width);
        // Asking for the size lays the document out, so each block's layout below holds its lines.
        QVERIFY(document.size().height() > 0);
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            const QTextLayout* layout = block.layout();
            for (int index = 0; index < layout->lineCount(); ++index) {
                const QTextLine line = layout->lineAt(index);
                // Each line's text is cut from its block by the line's start and length. It is
                // trimmed, so a blank after a slash does not hide the slash.
                QString text = block.text().mid(line.textStart(), line.textLength()).trimmed();
                // U+2060, the word joiner, is taken out before the check, so a joiner after a
                // slash does not hide that the line ends at the slash.
                text.remove(QChar(0x2060));
                QVERIFY2(!text.endsWith('/'), qPrintable(text));
            }
        }
    }
}

void DialogsTest::progressBoxStaysUpAndSteadyWhileTheDeletesFinish() {
    const std::unique_ptr<ProgressBox> progress = StandardDialogs().openProgress(nullptr);
    QWidget* box = ShowFirstFile(*progress);
    QVERIFY(box != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(box));
    // The frame is taken before the switch to deleting, so the comparison below catches any move
    // or resize the switch brings.
    const QRect frame = box->frameGeometry();
    progress->show(0, 10, "XR GT_a.set", RunPhase::Deleting);
    auto* button = box->findChild<QPushButton*>();
    QVERIFY(button != nullptr && button->isVisible());
    // In the deleting phase the button stays shown but disabled, with a new caption.
    QCOMPARE(button->text(), QString("Finishing…"));
    QVERIFY(!button->isEnabled());
    // With its button disabled, the box keeps the focus on the bar.
    QCOMPARE(QApplication::focusWidget(), box->findChild<QProgressBar*>());
    // Neither Esc nor the close button takes it away.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    box->close();
    QVERIFY(box->isVisible());
    QCOMPARE(box->frameGeometry(), frame);
    QVERIFY(!progress->cancelled());
}

void DialogsTest::progressBoxTellsScreenReadersAtAListenersPace() {
    const std::unique_ptr<ProgressBox> progress = StandardDialogs().openProgress(nullptr);
    QWidget* box = ShowFirstFile(*progress);
    QVERIFY(box != nullptr);
    auto* label = box->findChild<QLabel*>();
    // The first update, show(0, 10, …), counts from one: "file 1 of 10".
    const QString told = "Copying file 1 of 10:\nXR GT_a.set";
    QCOMPARE(label->accessibleName(), told);
    // A run's news many times a second: the bar and the label follow each; what screen readers
    // read, the label's name, waits.
    for (int done = 1; done < 9; ++done) {
        progress->show(done, 10, QString("file %1.set").arg(done), RunPhase::Copying);
    }
    // The text follows every update. The last one, show(8, 10, "file 8.set", …), reads "file 9 of
    // 10", and the bar stands at 8.
    QCOMPARE(label->text(), QString("Copying file 9 of 10:\nfile 8.set"));
    QCOMPARE(box->findChild<QProgressBar*>()->value(), 8);
    // Eight quick updates leave the name at the first update's wording.
    QCOMPARE(label->accessibleName(), told);
    // A new phase is told at once.
    progress->show(9, 10, "file 9.set", RunPhase::Deleting);
    // show(9, 10, …) in the new phase gives "10 of 10", and the name takes it at once.
    QCOMPARE(label->accessibleName(), QString("Deleting originals, 10 of 10:\nfile 9.set"));
}

void DialogsTest::everyBoxOpensWithinTheWindowsScreen_data() {
    QTest::addColumn<QString>("kind");
    // Run at several scales (QT_SCALE_FACTOR), where the screen's free area is smaller, in
    // pixels of the program's own, than the boxes want.
    QTest::newRow("information with details") << "information";
    QTest::newRow("error with a long path") << "error";
    QTest::newRow("about") << "about";
    QTest::newRow("folder browser") << "browser";
#if QT_CONFIG(filedialog)
    // Where Qt has no file dialog of its own, Windows' own places itself.
    QTest::newRow("save dialog") << "save";
#endif
    QTest::newRow("progress") << "progress";
}

void DialogsTest::everyBoxOpensWithinTheWindowsScreen() {
    QFETCH(QString, kind);
    QWidget window;
    // The main window's own client size.
    window.resize(426, 293);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QRect available = window.screen()->availableGeometry();
    QRect frame;
    bool closedByKey = false;
    // Escape closes each blocking box once its frame has been read.
    AnswerNextModal([&frame](QWidget* modal) { frame = modal->frameGeometry(); }, Qt::Key_Escape,
                    closedByKey);
    StandardDialogs dialogs;
    // As deep as Windows lets a path go without its long-path prefix.
    const QString longPath = "/home/racer" + QString("/a-very-long-folder-name").repeated(10);
    if (kind == "information") {
        dialogs.showInformation(&window, "Files updated: 1\nFiles deleted: 0\nFiles skipped: 1",
                                longPath + "/ABC_x.set [not migrated: unknown car name]");
    } else if (kind == "error") {
        dialogs.showError(&window, "Could not open " + longPath + "/data/settings/ for reading.");
    } else if (kind == "about") {
        dialogs.showAbout(&window, "Parvane 1.0\n\nCarries saved car setups and colour schemes.");
    } else if (kind == "browser") {
        // Only where the box opened matters, so the chosen folder and file name are dropped.
        static_cast<void>(dialogs.browseForFolder(&window, "Browse", Native(m_top.path())));
    } else if (kind == "save") {
        static_cast<void>(dialogs.askFileToSave(&window, "Save list as", "parvane-list.txt"));
    } else {
        // The progress box does not block, so its frame is read here directly; the box closes when
        // progress goes out of scope.
        const std::unique_ptr<ProgressBox> progress = dialogs.openProgress(&window);
        QWidget* box = ShowFirstFile(*progress);
        QVERIFY(box != nullptr);
        frame = box->frameGeometry();
    }
    // An unset frame means no box was seen at all.
    QVERIFY(!frame.isNull());
    QVERIFY2(available.contains(frame), qPrintable(QString("%1,%2 %3x%4 outside %5,%6 %7x%8")
                                                       .arg(frame.x())
                                                       .arg(frame.y())
                                                       .arg(frame.width())
                                                       .arg(frame.height())
                                                       .arg(available.x())
                                                       .arg(available.y())
                                                       .arg(available.width())
                                                       .arg(available.height())));
}

PARVANE_TEST_MAIN(DialogsTest)
#include "DialogsTest.moc"
