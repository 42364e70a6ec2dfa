// SPDX-License-Identifier: MIT
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <functional>
#include <memory>
#include <optional>

#include "ButtonEdit.h"
#include "FileList.h"
#include "FolderBrowser.h"
#include "Main.h"
#include "TestSupport.h"
#include "Version.h"

using namespace parvane;

// Lets std::exception_ptr be a column in a test's data table, as the test of a run that fails
// midway uses it.
Q_DECLARE_METATYPE(std::exception_ptr)

namespace {

// Calls `answer` once with each modal box as soon as it is up and holds the focus, for as long
// as the returned timer lives.
std::unique_ptr<QTimer> AnswerEachBox(const std::function<void(QWidget&)>& answer) {
    // Fires on every turn of any event loop, including the nested loop a modal box runs, for as
    // long as the timer lives. Destroying the unique_ptr stops it.
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(0);
    QObject::connect(timer.get(), &QTimer::timeout, [answer] {
        QWidget* box = QApplication::activeModalWidget();
        // True once the focus is inside the box, so the keys `answer` sends land in it.
        const auto hasTheFocus = [box] {
            return QApplication::focusWidget() != nullptr &&
                   QApplication::focusWidget()->window() == box;
        };
        // Each box is answered once, because the "answered" property marks it for every later
        // tick. A box whose focus never arrives within qWaitFor's default timeout is left alone.
        if (box == nullptr || box->property("answered").toBool() || !QTest::qWaitFor(hasTheFocus)) {
            return;
        }
        box->setProperty("answered", true);
        answer(*box);
    });
    timer->start();
    return timer;
}

// A key event as the platform sends it, with its time, to the widget with the focus, if any.
void SendKey(QEvent::Type type, Qt::Key key, quint64 time) {
    if (QApplication::focusWidget() == nullptr) {
        return;
    }
    // Return carries "\r" as its text, as the platform sends it; the other keys used here carry
    // none.
    QKeyEvent event(type, key, Qt::NoModifier,
                    key == Qt::Key_Return ? QStringLiteral("\r") : QString());
    event.setTimestamp(time);
    // Marked spontaneous, so the program takes it as platform input rather than as an event the
    // program sent to itself.
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::sendEvent(QApplication::focusWidget(), &event);
}

// The keys a test holds down on the keyboard.
class HeldKeys final : public KeyboardState {
public:
    // Answers for every key: a key is down only while it is in `keys`. The second argument is not
    // looked at.
    std::optional<bool> isDown(int key, quint32) const override { return keys.contains(key); }

    // Tests insert a key before its press and remove it before its release.
    QSet<int> keys;
};

// What a screen reader's bridge does with the platform's key events: takes each on its way to
// the window and, once the screen reader has seen it, posts a copy back, without its time and
// without the mark of a repeat.
class ScreenReaderBridge final : public QObject {
public:
    // Installed on the application object, the filter sees every event before its target does.
    ScreenReaderBridge() { QCoreApplication::instance()->installEventFilter(this); }
    ~ScreenReaderBridge() override { QCoreApplication::instance()->removeEventFilter(this); }
    Q_DISABLE_COPY_MOVE(ScreenReaderBridge)

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        // Only spontaneous key events are taken. The copy posted below is not spontaneous, so when
        // it comes back it passes through the filter instead of being taken again.
        if (!event->spontaneous() ||
            (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        // The copy keeps type, key, modifiers, text and count, but it has no timestamp and is
        // never marked a repeat. postEvent takes ownership of it.
        QCoreApplication::postEvent(
            target, new QKeyEvent(key->type(), key->key(), key->modifiers(), key->text(), false,
                                  static_cast<quint16>(key->count())));
        // The original is swallowed, so only the copy reaches the target, later.
        return true;
    }
};

// The text the platform attaches to each key used here; any other key gets none.
QString KeyText(Qt::Key key) {
    switch (key) {
        case Qt::Key_Return:
            return QStringLiteral("\r");
        case Qt::Key_Space:
            return QStringLiteral(" ");
        case Qt::Key_Escape:
            return QStringLiteral("\x1b");
        default:
            return {};
    }
}

// A key event as the platform delivers it, unmarked: to the window with the focus, shortcuts
// first; then whatever a bridge posted back.
void PlatformKey(QEvent::Type type, Qt::Key key) {
    // qt_handleKeyEvent, from QtTest, feeds the event through Qt's window-system interface as
    // platform input, so it arrives spontaneous. Posted events, such as a bridge's copies, are
    // delivered before returning, so each call is complete before the next.
    qt_handleKeyEvent(QGuiApplication::focusWindow(), type, key, Qt::NoModifier, KeyText(key));
    QCoreApplication::sendPostedEvents();
}

QAccessible::State AccessibleState(QWidget* widget) {
    // Relies on an accessibility interface existing for the widget.
    return QAccessible::queryAccessibleInterface(widget)->state();
}

}  // namespace

// Each test gets a fresh window over a fresh temporary root, built in init and torn down in
// cleanup.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsEmptyWithFixDisabled();
    void laysOutForClientSize_data();
    void laysOutForClientSize();
    void tabVisitsEnabledControlsInOrder_data();
    void tabVisitsEnabledControlsInOrder();
    void fixEnabledOnlyWhileTextNamesFolder_data();
    void fixEnabledOnlyWhileTextNamesFolder();
    void eachChangeTestsTheFolderOnce();
    void folderMadeLaterCountsOnlyAfterTheTextChanges();
    void enterAndEscapeInFieldDoNotPressFix();
    void browsePresetOnlyWhenTextAsTypedNamesFolder_data();
    void browsePresetOnlyWhenTextAsTypedNamesFolder();
    void cancelledBrowseKeepsFieldAndRemembersPreset();
    void confirmedBrowseWritesFolderWithOneSeparator_data();
    void confirmedBrowseWritesFolderWithOneSeparator();
    void confirmingTheSameFolderChangesNothing();
    void browserOpensByEllipsisAndCtrlEnterOnly();
    void otherButtonIndexDoesNothing();
    void checkBoxHasTwoStates();
    void checkBoxSwitchesAnywhereOnItsArea_data();
    void checkBoxSwitchesAnywhereOnItsArea();
    void listShowsAFocusFrameWhileItHasTheFocus();
    void shiftF10OpensTheListMenu();
    void groupBoxesAreNamedWithoutTheirBlanks();
    void listHighlightsNothingAndHas13PixelRows();
    void fixRunFillsListAndShowsReport();
    void missingOldFolderShowsErrorAndKeepsLines_data();
    void missingOldFolderShowsErrorAndKeepsLines();
    void lockRefusalIsOneSentenceWithOneFullStop_data();
    void lockRefusalIsOneSentenceWithOneFullStop();
    void controlCharactersAroundTheRootAreIgnored();
    void veryLongRootPath_data();
    void veryLongRootPath();
    void failedLinesCarryTheWarningIconAndShowInTheReportDetails();
    void reportDetailsListTheCopiesWhoseEarlierFileWentToTheTrash_data();
    void reportDetailsListTheCopiesWhoseEarlierFileWentToTheTrash();
    void ctrlAThenCtrlCCopiesEveryLine();
    void saveListWritesEveryLineAsUtf8_data();
    void saveListWritesEveryLineAsUtf8();
    void longRunShowsProgressAndCancelKeepsTheRest();
    void shortRunShowsNoProgressBox();
    void nothingStartsARunOrTheBrowserWhileARunIsBusy();
    void fieldAndCheckBoxKeepWhatTheRunUsesWhileItRuns();
    void fixKeepsTheFocusThroughARunAndItsReport();
    void heldEnterOnFixNeitherCancelsTheRunNorDismissesItsReport();
    void keyHeldDownActsInNoBoxWhateverItsEventsLookLike_data();
    void keyHeldDownActsInNoBoxWhateverItsEventsLookLike();
    void spaceHeldOnFixRunsOnceWhenLetGo_data();
    void spaceHeldOnFixRunsOnceWhenLetGo();
    void secondClickOnCancelDoesNotDismissTheReport_data();
    void secondClickOnCancelDoesNotDismissTheReport();
    void listReportsNoFocusedLineWithoutTheFocus();
    void checkBoxExtentIsItsClickableArea();
    void boxButtonRowDoesNotClaimTheFocus();
    void aboutBoxShowsTheVersionAndWhereTheSourcesAre();
    void controlsHaveAccessibleNamesAndDescriptions_data();
    void controlsHaveAccessibleNamesAndDescriptions();
    void fieldTellsHowTheKeyboardReachesTheBrowser_data();
    void fieldTellsHowTheKeyboardReachesTheBrowser();
    void windowReportsItselfAsAWindow();
    void exceptionInHandlerShowsFailureAndWindowStaysUsable();
    void runThatFailsMidwaySaysHowFarItGotAndDeletesNothingMore_data();
    void runThatFailsMidwaySaysHowFarItGotAndDeletesNothingMore();

private:
    template <typename Widget>
    Widget* child(const char* name) const {
        // Looks a control up by object name among the window's descendants.
        return m_window->findChild<Widget*>(QString::fromLatin1(name));
    }
    // The Sim folder that init makes, written the platform's way.
    QString rootFolder() const { return Native(m_top->path() + "/Sim"); }
    void typeRoot(const QString& text);
    void clickEllipsis();
    void clickCheckBox();
    // Puts the setups into the old folder and runs Fix; returns the old folder's path.
    QString runOver(const QStringList& names);
    // Opens the list's context menu and picks the entry with the text.
    void pickFromListMenu(const QString& entry);
    // Makes the window show the real boxes, to be answered with real input.
    void useRealBoxes();
    // Real boxes that take input at once, a progress box from the first file, three setups.
    void realBoxesOverThreeSetups();
    // Activates the window again, as the window manager does once a box has closed.
    void backToTheWindow();

    // The keyboard as the program sees it, for as long as a test holds keys.
    HeldKeys* holdKeys();

    // The temporary top folder, made for each test and removed in cleanup.
    std::unique_ptr<QTemporaryDir> m_top;
    // Counts folder tests and can be told to fail. The window holds a reference to it, so it must
    // outlive the window.
    std::unique_ptr<ObservedFileSystem> m_fileSystem;
    // Points into the FakeDialogs the window owns. It is null after useRealBoxes, when the window
    // has real boxes instead.
    FakeDialogs* m_dialogs = nullptr;
    std::unique_ptr<TFrmMain> m_window;
    // The interval found at init, put back in cleanup because several tests set it to 0.
    int m_doubleClickInterval = 0;
};

void MainWindowTest::init() {
    m_doubleClickInterval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    m_top = std::make_unique<QTemporaryDir>(TestFolderTemplate());
    QVERIFY(m_top->isValid());
    // The three data folders of a simulator root. With them the root names a folder, so Fix can be
    // enabled, and a run finds where to read and write.
    for (const char* folder : {"Sim/data/settings", "Sim/data/setups", "Sim/data/colours"}) {
        QVERIFY(QDir(m_top->path()).mkpath(folder));
    }
    m_fileSystem = std::make_unique<ObservedFileSystem>();
    auto dialogs = std::make_unique<FakeDialogs>();
    // The pointer is taken before the unique_ptr moves into the window, which owns the fakes from
    // then on.
    m_dialogs = dialogs.get();
    m_window = std::make_unique<TFrmMain>(*m_fileSystem, std::move(dialogs));
    m_window->show();
    // Keys and focus checks need the window to be active.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void MainWindowTest::cleanup() {
    // Puts back the platform's keyboard state in case a test held keys; this is harmless when none
    // did.
    qobject_cast<ParvaneApplication*>(QCoreApplication::instance())
        ->strayInput()
        .setKeyboardState(PlatformKeyboardState());
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(m_doubleClickInterval);
    // The window goes before the file system it refers to, and the folder goes last.
    m_window.reset();
    m_fileSystem.reset();
    m_top.reset();
}

void MainWindowTest::useRealBoxes() {
    // Cleared first, because making the new window destroys the old one and the fakes it owned.
    m_dialogs = nullptr;
    m_window = std::make_unique<TFrmMain>(*m_fileSystem, std::make_unique<StandardDialogs>());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void MainWindowTest::backToTheWindow() {
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void MainWindowTest::typeRoot(const QString& text) {
    // The field is cleared and then typed one key at a time, so each key is an edit of its own, as
    // when a user types.
    m_window->EditDromikRootPath->clear();
    QTest::keyClicks(m_window->EditDromikRootPath, text);
}

void MainWindowTest::clickEllipsis() {
    QTest::mouseClick(m_window->EditDromikRootPath->ellipsisButton(), Qt::LeftButton);
}

void MainWindowTest::clickCheckBox() {
    // On its box, at the left end.
    QTest::mouseClick(m_window->ChkAutoDelete, Qt::LeftButton, {},
                      QPoint(8, m_window->ChkAutoDelete->height() / 2));
}

void MainWindowTest::startsEmptyWithFixDisabled() {
    QCOMPARE(m_window->windowTitle(), QString("Dromik Parvane"));
    QCOMPARE(m_window->size(), QSize(426, 293));
    // Each name must exist as an object name in the window.
    for (const char* name : {"cxGroupBox1", "EditDromikRootPath", "LAFStyler", "cxGroupBox2",
                             "ChkAutoDelete", "ListFiles", "BtnFix", "DlgBrowse"}) {
        QVERIFY2(m_window->findChild<QObject*>(name) != nullptr, name);
    }
    // The group titles keep their blanks; their accessible names drop them, as tested further
    // down.
    QCOMPARE(child<QGroupBox>("cxGroupBox1")->title(), QString(" Dromik Root Path "));
    QCOMPARE(child<QGroupBox>("cxGroupBox2")->title(), QString(" Files "));
    QCOMPARE(m_window->BtnFix->text(), QString("Fix"));
    QCOMPARE(m_window->ChkAutoDelete->text(), QString("Auto-delete original files"));
    QCOMPARE(m_window->DlgBrowse->Title, QString("Browse for your Dromik root dir"));
    QCOMPARE(m_window->EditDromikRootPath->text(), QString());
    QCOMPARE(QApplication::focusWidget(), m_window->EditDromikRootPath);
    QVERIFY(!m_window->BtnFix->isEnabled());
    QVERIFY(!m_window->BtnFix->isDefault());
    QVERIFY(!m_window->ChkAutoDelete->isChecked());
    QCOMPARE(m_window->ListFiles->lines(), QStringList());
    // Group boxes take no focus, so Tab passes straight through them.
    QCOMPARE(m_window->cxGroupBox1->focusPolicy(), Qt::NoFocus);
    QCOMPARE(m_window->cxGroupBox2->focusPolicy(), Qt::NoFocus);
}

void MainWindowTest::laysOutForClientSize_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("expected");
    // Heights of zero stand for "one text line", whatever the font gives.
    const struct {
        QSize client;
        const char* control;
        QRect expected;
    } rows[] = {
        {{426, 293}, "cxGroupBox1", {3, 3, 420, 54}},
        {{426, 293}, "EditDromikRootPath", {16, 20, 305, 0}},
        {{426, 293}, "BtnFix", {332, 19, 75, 23}},
        {{426, 293}, "cxGroupBox2", {3, 63, 420, 227}},
        {{426, 293}, "ChkAutoDelete", {5, 201, 410, 21}},
        {{426, 293}, "ListFiles", {5, 19, 410, 176}},
        {{526, 393}, "cxGroupBox1", {3, 3, 520, 54}},
        {{526, 393}, "EditDromikRootPath", {16, 20, 405, 0}},
        {{526, 393}, "BtnFix", {432, 19, 75, 23}},
        {{526, 393}, "cxGroupBox2", {3, 63, 520, 327}},
        {{526, 393}, "ChkAutoDelete", {5, 301, 510, 21}},
        {{526, 393}, "ListFiles", {5, 19, 510, 276}},
    };
    // Between the two sizes there are 100 more pixels each way. The second group box and the list
    // grow by 100 in both directions, while the first group box, the field and the check box grow
    // only in width. Fix moves right by 100 (332 to 432) and the check box down by 100 (201 to
    // 301).
    for (const auto& row : rows) {
        // Row names read like "426x293 BtnFix".
        QTest::addRow("%dx%d %s", row.client.width(), row.client.height(), row.control)
            << row.client << QString(row.control) << row.expected;
    }
}

void MainWindowTest::laysOutForClientSize() {
    QFETCH(QSize, client);
    QFETCH(QString, control);
    QFETCH(QRect, expected);
    m_window->resize(client);
    const QRect actual = m_window->findChild<QWidget*>(control)->geometry();
    // The field's height comes from the font, so a zero in the table takes the real height.
    // Requiring more than 10 pixels rules out a collapsed field.
    if (expected.height() == 0) {
        expected.setHeight(actual.height());
        QVERIFY(actual.height() > 10);
    }
    QCOMPARE(actual, expected);
}

void MainWindowTest::tabVisitsEnabledControlsInOrder_data() {
    QTest::addColumn<bool>("fixEnabled");
    QTest::addColumn<QStringList>("order");
    // With Fix disabled, Tab passes over it.
    QTest::newRow("fix disabled") << false
                                  << QStringList{"ChkAutoDelete", "ListFiles",
                                                 "EditDromikRootPath"};
    QTest::newRow("fix enabled") << true
                                 << QStringList{"BtnFix", "ChkAutoDelete", "ListFiles",
                                                "EditDromikRootPath"};
}

void MainWindowTest::tabVisitsEnabledControlsInOrder() {
    QFETCH(bool, fixEnabled);
    QFETCH(QStringList, order);
    if (fixEnabled) {
        // Typing the root enables Fix.
        typeRoot(rootFolder());
    }
    QCOMPARE(m_window->BtnFix->isEnabled(), fixEnabled);
    for (const QString& expected : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), expected);
    }
    // Backwards, the order is reversed from its next-to-last entry and ends back at the field.
    // With Fix enabled, forward is Fix, check box, list, field. Shift+Tab from the field then
    // visits list, check box, Fix and the field.
    QStringList backwards(order.rbegin() + 1, order.rend());
    backwards.append("EditDromikRootPath");
    for (const QString& expected : backwards) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), expected);
    }
}

void MainWindowTest::fixEnabledOnlyWhileTextNamesFolder_data() {
    QTest::addColumn<QString>("suffixOfRoot");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("existing folder") << ""
                                     << "" << true;
    QTest::newRow("one more character") << "x"
                                        << "" << false;
    // The blanks and the tab around the folder are trimmed before the folder test, so Fix is
    // enabled.
    QTest::newRow("blanks and tab around") << " \t "
                                           << "  " << true;
    QTest::newRow("a file instead") << "/data/settings/notes.txt"
                                    << "" << false;
}

void MainWindowTest::fixEnabledOnlyWhileTextNamesFolder() {
    QFETCH(QString, suffixOfRoot);
    QFETCH(QString, prefix);
    QFETCH(bool, enabled);
    // The file gives the last row an existing path that is not a folder.
    WriteFile(m_top->path() + "/Sim/data/settings/notes.txt", "x");
    typeRoot(prefix + rootFolder() + Native(suffixOfRoot));
    QCOMPARE(m_window->BtnFix->isEnabled(), enabled);
}

void MainWindowTest::eachChangeTestsTheFolderOnce() {
    typeRoot(rootFolder());
    QVERIFY(m_window->BtnFix->isEnabled());
    // Counted from here: the x and the Backspace are one test each.
    m_fileSystem->folderTests = 0;
    QTest::keyClick(m_window->EditDromikRootPath, Qt::Key_X);
    QVERIFY(!m_window->BtnFix->isEnabled());
    QTest::keyClick(m_window->EditDromikRootPath, Qt::Key_Backspace);
    QVERIFY(m_window->BtnFix->isEnabled());
    QCOMPARE(m_fileSystem->folderTests, 2);
    // Blanks only: disabled without asking the file system.
    typeRoot("  \t");
    QVERIFY(!m_window->BtnFix->isEnabled());
    // clear() and three blank keys are four edits, and none of them reaches the file system.
    QCOMPARE(m_fileSystem->folderTests, 2);
}

void MainWindowTest::folderMadeLaterCountsOnlyAfterTheTextChanges() {
    const QString later = rootFolder() + Native("/later");
    typeRoot(later);
    QVERIFY(!m_window->BtnFix->isEnabled());
    QVERIFY(QDir(m_top->path()).mkpath("Sim/later"));
    // The result for this text is kept. The folder now exists, yet Fix stays off until the text is
    // edited.
    QVERIFY(!m_window->BtnFix->isEnabled());
    // Typing x and taking it back brings the same text, but as two edits, each tested afresh.
    QTest::keyClick(m_window->EditDromikRootPath, Qt::Key_X);
    QTest::keyClick(m_window->EditDromikRootPath, Qt::Key_Backspace);
    QVERIFY(m_window->BtnFix->isEnabled());
}

void MainWindowTest::enterAndEscapeInFieldDoNotPressFix() {
    typeRoot(rootFolder());
    QVERIFY(m_window->BtnFix->isEnabled());
    QTest::keyClick(m_window->EditDromikRootPath, Qt::Key_Return);
    QTest::keyClick(m_window->EditDromikRootPath, Qt::Key_Escape);
    // Neither key ran Fix, which would have shown a report, nor opened the browser.
    QCOMPARE(m_dialogs->information.size(), std::size_t{0});
    QCOMPARE(m_dialogs->browses.size(), std::size_t{0});
}

void MainWindowTest::browsePresetOnlyWhenTextAsTypedNamesFolder_data() {
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("preset");
    QTest::newRow("folder as typed") << ""
                                     << "" << true;
    // Unlike Fix's rule, the preset takes the text as typed, so blanks before the folder mean no
    // preset.
    QTest::newRow("blanks before the folder") << "  "
                                              << "" << false;
    QTest::newRow("a file") << ""
                            << "/data/settings/notes.txt" << false;
    QTest::newRow("no folder") << ""
                               << "x" << false;
}

void MainWindowTest::browsePresetOnlyWhenTextAsTypedNamesFolder() {
    QFETCH(QString, prefix);
    QFETCH(QString, suffix);
    QFETCH(bool, preset);
    WriteFile(m_top->path() + "/Sim/data/settings/notes.txt", "x");
    typeRoot(prefix + rootFolder() + Native(suffix));
    clickEllipsis();
    // The browser opens in every row; only its starting folder differs.
    QCOMPARE(m_dialogs->browses.size(), std::size_t{1});
    QCOMPARE(m_dialogs->browses[0].title, QString("Browse for your Dromik root dir"));
    QCOMPARE(m_dialogs->browses[0].folder, preset ? rootFolder() : QString());
}

void MainWindowTest::cancelledBrowseKeepsFieldAndRemembersPreset() {
    typeRoot(rootFolder());
    // No answer is queued, so this browse ends cancelled.
    clickEllipsis();  // cancelled
    QCOMPARE(m_window->EditDromikRootPath->text(), rootFolder());
    QVERIFY(m_window->BtnFix->isEnabled());

    // With the field empty, the browser still starts at the folder the first browse was given.
    typeRoot("");
    clickEllipsis();
    QCOMPARE(m_dialogs->browses.size(), std::size_t{2});
    QCOMPARE(m_dialogs->browses[1].folder, rootFolder());
    QCOMPARE(m_window->EditDromikRootPath->text(), QString());
    QVERIFY(!m_window->BtnFix->isEnabled());
}

void MainWindowTest::confirmedBrowseWritesFolderWithOneSeparator_data() {
    // "<root>" stands for the test's simulator root, "/" for the platform's separator.
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("separator added") << "<root>"
                                     << "<root>/";
    QTest::newRow("separator already there") << "<root>/"
                                             << "<root>/";
    // The file system root already ends in a separator, so none is added: "/" stays "/".
    QTest::newRow("file system root") << QDir::rootPath() << QDir::rootPath();
}

void MainWindowTest::confirmedBrowseWritesFolderWithOneSeparator() {
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    const auto expand = [this](QString text) {
        // "<root>" becomes the root with '/' separators before Native is applied to the whole, so
        // "<root>/" is the root plus one separator.
        return Native(text.replace("<root>", QDir::fromNativeSeparators(rootFolder())));
    };
    chosen = expand(chosen);
    // The next browse the fakes see answers with this folder.
    m_dialogs->browseAnswers.push_back(chosen);
    clickEllipsis();
    QCOMPARE(m_window->EditDromikRootPath->text(), expand(written));
    QVERIFY(m_window->BtnFix->isEnabled());
    // The browser keeps the folder as it was answered, without the separator added to the field.
    QCOMPARE(m_window->DlgBrowse->Path, chosen);

    // The chosen folder is remembered for the next browse, even with the field cleared.
    typeRoot("");
    clickEllipsis();
    QCOMPARE(m_dialogs->browses.back().folder, chosen);
}

void MainWindowTest::confirmingTheSameFolderChangesNothing() {
    // The field already ends with a separator. The answer comes without one, so written back it
    // would be the same text.
    const QString withSeparator = rootFolder() + QDir::separator();
    typeRoot(withSeparator);
    m_fileSystem->folderTests = 0;
    QSignalSpy changes(m_window->EditDromikRootPath, &QLineEdit::textChanged);
    m_dialogs->browseAnswers.push_back(rootFolder());
    clickEllipsis();
    QCOMPARE(m_dialogs->browses.back().folder, withSeparator);
    QCOMPARE(m_window->EditDromikRootPath->text(), withSeparator);
    // The field was not set again, so no textChanged signal was sent.
    QCOMPARE(changes.count(), 0);
    // Only the browse action's own preset test, no enabling rule.
    QCOMPARE(m_fileSystem->folderTests, 1);
}

void MainWindowTest::browserOpensByEllipsisAndCtrlEnterOnly() {
    QTest::keyClick(m_window->EditDromikRootPath, Qt::Key_Return);
    QCOMPARE(m_dialogs->browses.size(), std::size_t{0});
    // Ctrl+Return opens the browser; plain Return, just above, did not.
    QTest::keyClick(m_window->EditDromikRootPath, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(m_dialogs->browses.size(), std::size_t{1});

    // Pressed on the button but released outside it: no click.
    QToolButton* ellipsis = m_window->EditDromikRootPath->ellipsisButton();
    QTest::mousePress(ellipsis, Qt::LeftButton);
    // A button clicks only on a release inside it, and (-20, -20) is outside.
    QTest::mouseRelease(ellipsis, Qt::LeftButton, {}, QPoint(-20, -20));
    QCOMPARE(m_dialogs->browses.size(), std::size_t{1});

    clickEllipsis();
    QCOMPARE(m_dialogs->browses.size(), std::size_t{2});
}

void MainWindowTest::otherButtonIndexDoesNothing() {
    m_dialogs->browseAnswers.push_back(rootFolder());
    // Indexes 1 and -1 neither open the browser nor use the queued answer.
    m_window->EditDromikRootPathPropertiesButtonClick(m_window->EditDromikRootPath, 1);
    m_window->EditDromikRootPathPropertiesButtonClick(m_window->EditDromikRootPath, -1);
    QCOMPARE(m_dialogs->browses.size(), std::size_t{0});
    QCOMPARE(m_window->EditDromikRootPath->text(), QString());
}

void MainWindowTest::checkBoxHasTwoStates() {
    // The box is not tristate, so a second click goes back to unchecked rather than to partly
    // checked.
    QVERIFY(!m_window->ChkAutoDelete->isTristate());
    clickCheckBox();
    QVERIFY(m_window->ChkAutoDelete->isChecked());
    clickCheckBox();
    QCOMPARE(m_window->ChkAutoDelete->checkState(), Qt::Unchecked);
}

void MainWindowTest::checkBoxSwitchesAnywhereOnItsArea_data() {
    QTest::addColumn<int>("x");
    QTest::newRow("on its box") << 8;
    QTest::newRow("on its caption") << 60;
    // Near its right end, far from the caption: negative counts from there.
    QTest::newRow("right of its caption") << -4;
}

void MainWindowTest::checkBoxSwitchesAnywhereOnItsArea() {
    QFETCH(int, x);
    QCheckBox* box = m_window->ChkAutoDelete;
    // A negative x counts back from the right edge: with a width of 410, -4 gives 406.
    x = x < 0 ? box->width() + x : x;
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(x, box->height() / 2));
    QVERIFY(box->isChecked());
}

void MainWindowTest::listShowsAFocusFrameWhileItHasTheFocus() {
    FileList* list = m_window->ListFiles;
    m_window->EditDromikRootPath->setFocus();
    // A focus change may take a turn of the event loop, so QTRY_VERIFY waits for it.
    QTRY_VERIFY(!list->hasFocus());
    const QImage withoutFocus = list->grab().toImage();
    list->setFocus();
    QTRY_VERIFY(list->hasFocus());
    // The two pictures differ only if the list draws something for the focus.
    QVERIFY(list->grab().toImage() != withoutFocus);
}

void MainWindowTest::shiftF10OpensTheListMenu() {
#ifdef Q_OS_WIN
    QSKIP("Windows turns Shift+F10 into a context menu itself, before the list sees the key");
#endif
    QStringList entries;
    // Read from a timer, which waits up to 2 seconds for the popup, takes its entries and closes
    // it, so the key press below can return.
    QTimer::singleShot(0, this, [&entries] {
        static_cast<void>(
            QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000));
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (const QAction* action : menu->actions()) {
                entries.append(action->text());
            }
            menu->close();
        }
    });
    m_window->ListFiles->setFocus();
    QTest::keyClick(m_window->ListFiles, Qt::Key_F10, Qt::ShiftModifier);
    QVERIFY(entries.contains("Save list as…"));
    QVERIFY(entries.contains("About Parvane"));
}

void MainWindowTest::groupBoxesAreNamedWithoutTheirBlanks() {
    // The titles " Dromik Root Path " and " Files " carry a blank at each end, and the accessible
    // names leave them out.
    for (const auto& [box, name] : {std::pair{m_window->cxGroupBox1, "Dromik Root Path"},
                                    std::pair{m_window->cxGroupBox2, "Files"}}) {
        QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name),
                 QString(name));
    }
}

void MainWindowTest::listHighlightsNothingAndHas13PixelRows() {
    FileList* list = m_window->ListFiles;
    list->beginUpdate();
    // Fifty lines, each "line N " twenty times over, far wider than the list. beginUpdate and
    // endUpdate bracket them as one change.
    for (int line = 0; line < 50; ++line) {
        list->append(QString("line %1 ").arg(line).repeated(20));
    }
    list->endUpdate();
    const QRect firstRow = list->visualRect(list->model()->index(0, 0));
    QCOMPARE(firstRow.height(), FileList::kRowHeight);
    // Rows fill the viewport's width once the layout settles, and no horizontal scroll bar appears
    // however long the lines are.
    QTRY_COMPARE(list->visualRect(list->model()->index(0, 0)).width(), list->viewport()->width());
    QVERIFY(!list->horizontalScrollBar()->isVisible());

    // A click on the first row and a Down key leave no selection behind.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, firstRow.center());
    QTest::keyClick(list, Qt::Key_Down);
    QVERIFY(!list->selectionModel()->hasSelection());
}

void MainWindowTest::fixRunFillsListAndShowsReport() {
    const QString settings = m_top->path() + "/Sim/data/settings/";
    // "XR GT TURBO_race.set" is expected to land in data/setups as "XRT_race.set".
    WriteFile(settings + "XR GT TURBO_race.set", "race");
    typeRoot(rootFolder());
    // A line from before; the run must replace it.
    m_window->ListFiles->append("line of an earlier run");
    // Checked, so the original is deleted after the copy: "Files deleted: 1".
    clickCheckBox();
    QTest::mouseClick(m_window->BtnFix, Qt::LeftButton);

    QCOMPARE(m_window->ListFiles->lines(),
             QStringList{Native(settings + "XR GT TURBO_race.set") + "->" +
                         Native(m_top->path() + "/Sim/data/setups/XRT_race.set")});
    QCOMPARE(m_dialogs->information, std::vector<QString>{"Files updated: 1\nFiles deleted: 1"});
    QVERIFY(QFile::exists(m_top->path() + "/Sim/data/setups/XRT_race.set"));
    QVERIFY(!QFile::exists(settings + "XR GT TURBO_race.set"));
    // Updates turned off for the run are back on.
    QVERIFY(m_window->ListFiles->updatesEnabled());
}

void MainWindowTest::realBoxesOverThreeSetups() {
    useRealBoxes();
    // With no delay, the progress box opens at the first file.
    m_window->setProgressDelay(std::chrono::milliseconds(0));
    // So boxes take keys and clicks at once after opening.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
    const QString settings = m_top->path() + "/Sim/data/settings/";
    for (const char* name : {"LX4_a.set", "LX4_b.set", "LX4_c.set"}) {
        // Each file holds its own name as content.
        WriteFile(settings + name, name);
    }
}

QString MainWindowTest::runOver(const QStringList& names) {
    const QString settings = m_top->path() + "/Sim/data/settings/";
    for (const QString& name : names) {
        // Each file holds its own name, in UTF-8.
        WriteFile(settings + name, name.toUtf8());
    }
    // Typing the root enables Fix, and the click then runs over whatever data/settings holds.
    typeRoot(rootFolder());
    QTest::mouseClick(m_window->BtnFix, Qt::LeftButton);
    // Returned with a trailing '/', so callers can append names to it.
    return settings;
}

void MainWindowTest::pickFromListMenu(const QString& entry) {
    bool picked = false;
    QVERIFY(WithListMenu(*m_window->ListFiles, [&entry, &picked](QMenu& menu) {
        for (QAction* action : menu.actions()) {
            if (action->text() == entry) {
                // The entry is made active and Return chooses it, as from the keyboard.
                menu.setActiveAction(action);
                QTest::keyClick(&menu, Qt::Key_Return);
                picked = true;
            }
        }
    }));
    QVERIFY(picked);
}

void MainWindowTest::failedLinesCarryTheWarningIconAndShowInTheReportDetails() {
    // "ABC_x.set" has a car name the run does not know, so it is skipped; the other file is
    // copied.
    const QString settings = runOver({"XR GT TURBO_race.set", "ABC_x.set"});
    const QString failed = Native(settings + "ABC_x.set") + " [not migrated: unknown car name]";
    const FileList* list = m_window->ListFiles;
    QCOMPARE(list->lines().size(), 2);
    // Of the two rows, only the skipped file's line is a problem. It alone gets an icon, a
    // background and the problem flag, while every row's tooltip repeats its line.
    for (int row = 0; row < 2; ++row) {
        const QModelIndex index = list->model()->index(row, 0);
        const QString line = index.data(Qt::DisplayRole).toString();
        const bool problem = line == failed;
        QCOMPARE(list->isProblem(row), problem);
        QCOMPARE(index.data(Qt::ToolTipRole).toString(), line);
        QCOMPARE(index.data(Qt::DecorationRole).value<QIcon>().isNull(), !problem);
        QCOMPARE(index.data(Qt::BackgroundRole).isValid(), problem);
    }
    QCOMPARE(m_dialogs->information,
             std::vector<QString>{"Files updated: 1\nFiles deleted: 0\nFiles skipped: 1"});
    // The details list the skipped line as it reads in the list.
    QCOMPARE(m_dialogs->informationDetails, std::vector<QString>{failed});
}

void MainWindowTest::reportDetailsListTheCopiesWhoseEarlierFileWentToTheTrash_data() {
    QTest::addColumn<bool>("withProblem");
    QTest::newRow("after the lines that did not go through") << true;
    QTest::newRow("alone") << false;
}

void MainWindowTest::reportDetailsListTheCopiesWhoseEarlierFileWentToTheTrash() {
    QFETCH(bool, withProblem);
    // As the run reports them.
    m_window->beginListUpdate();
    m_window->clearList();
    if (withProblem) {
        m_window->appendRecord(
            {.oldPath = "/sim/data/settings/ABC_x.set", .outcome = FileOutcome::UnknownCar});
    }
    m_window->appendRecord(
        {.oldPath = "/sim/data/settings/LX4_a.set", .newPath = "/sim/data/setups/LX4_a.set"});
    m_window->appendRecord({.oldPath = "/sim/data/settings/LX4_b.set",
                            .newPath = "/sim/data/setups/LX4_b.set",
                            .earlierFileTrashed = true});
    m_window->endListUpdate();
    // Two copies, one of which sent an earlier file to the trash.
    m_window->showReport({.updated = 2, .trashed = 1});
    const QStringList lines = m_window->ListFiles->lines();
    // The expected details are the problem lines, a blank line, the heading, and under it each
    // copy whose earlier file went to the trash. LX4_a.set, copied without that, is left out.
    QStringList expected;
    if (withProblem) {
        // With the problem row, the first list line is the skipped file.
        expected << lines.first() << "";
    }
#ifdef Q_OS_WIN
    expected << "Copied; the file that stood at the new path is in the Recycle Bin:";
#else
    expected << "Copied; the file that stood at the new path is in the trash:";
#endif
    expected << lines.last();
    QCOMPARE(m_dialogs->informationDetails, std::vector<QString>{expected.join('\n')});
}

void MainWindowTest::ctrlAThenCtrlCCopiesEveryLine() {
    runOver({"LX4_a.set", "LX6_b.col"});
    QApplication::clipboard()->clear();
    m_window->ListFiles->setFocus();
    QTest::keyClick(m_window->ListFiles, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m_window->ListFiles, Qt::Key_C, Qt::ControlModifier);
    // Every line is copied, each ended with '\n', the last one too, and no selection is made on
    // the way.
    QCOMPARE(QApplication::clipboard()->text(), m_window->ListFiles->lines().join('\n') + '\n');
    QVERIFY(!m_window->ListFiles->selectionModel()->hasSelection());
}

void MainWindowTest::saveListWritesEveryLineAsUtf8_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("saved");
    QTest::newRow("into an existing folder") << "" << true;
    // A folder that does not exist under the top folder; saving there must fail with an error box.
    QTest::newRow("into a folder that does not exist") << "/missing" << false;
}

void MainWindowTest::saveListWritesEveryLineAsUtf8() {
    QFETCH(QString, folder);
    QFETCH(bool, saved);
    // The names hold non-ASCII letters, so the file must be written as UTF-8 to match.
    runOver({"RA_\u00dcnic\u00f6de.set", "FZ50_b.set"});
    const QString path = m_top->path() + folder + "/list.txt";
    // The save dialog's answer, used when the menu entry asks where to save.
    m_dialogs->saveAnswer = path;
    pickFromListMenu("Save list as\u2026");
    if (saved) {
        // One line per row, ended the way text files are on the platform.
#ifdef Q_OS_WIN
        const QString lineEnd = "\r\n";
#else
        const QString lineEnd = "\n";
#endif
        QCOMPARE(QString::fromUtf8(ReadFile(path)),
                 m_window->ListFiles->lines().join(lineEnd) + lineEnd);
        QCOMPARE(m_dialogs->errors, std::vector<QString>{});
    } else {
        QCOMPARE(m_dialogs->errors.size(), std::size_t{1});
        // The error names the path as the system writes it, then goes on with the reason.
        QVERIFY2(m_dialogs->errors[0].startsWith("Could not save the list to " + Native(path)),
                 qPrintable(m_dialogs->errors[0]));
    }
}

void MainWindowTest::longRunShowsProgressAndCancelKeepsTheRest() {
    // The box opens at the first file, and the user presses Cancel while it shows.
    m_window->setProgressDelay(std::chrono::milliseconds(0));
    // The fake cancels while the progress box shows its first update.
    m_dialogs->cancelAt = 0;
    clickCheckBox();
    const QString settings = runOver({"LX4_a.set", "LX4_b.set", "LX4_c.set"});
    // One box, shown once, for three files, in the copy phase.
    QCOMPARE(m_dialogs->progressBoxesOpened, 1);
    QCOMPARE(m_dialogs->progressShown.size(), std::size_t{1});
    QCOMPARE(m_dialogs->progressShown[0].total, 3);
    QCOMPARE(m_dialogs->progressShown[0].phase, RunPhase::Copying);
    // Cancelled before the first file, so the list stays empty and nothing is copied. All three
    // originals stay, even though the check box is on.
    QCOMPARE(m_window->ListFiles->lines(), QStringList());
    QCOMPARE(m_dialogs->information,
             std::vector<QString>{"Files updated: 0\nFiles deleted: 0\nFiles not looked at (the "
                                  "run was cancelled): 3"});
    QCOMPARE(QDir(settings).entryList(QDir::Files).size(), 3);
    QCOMPARE(QDir(m_top->path() + "/Sim/data/setups").entryList(QDir::Files).size(), 0);
}

void MainWindowTest::shortRunShowsNoProgressBox() {
    runOver({"LX4_a.set"});
    // With the window's usual progress delay, a run over one file ends before a box opens.
    QCOMPARE(m_dialogs->progressBoxesOpened, 0);
    QCOMPARE(m_dialogs->information, std::vector<QString>{"Files updated: 1\nFiles deleted: 0"});
}

void MainWindowTest::nothingStartsARunOrTheBrowserWhileARunIsBusy() {
    m_window->setProgressDelay(std::chrono::milliseconds(0));
    const auto press = [](QWidget* control) {
        // Presses the control the way a screen reader does, through its accessibility action.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    };
    bool fixOffDuringRun = false;
    QSignalSpy fixClicks(m_window->BtnFix, &QPushButton::clicked);
    QSignalSpy browseClicks(m_window->EditDromikRootPath->ellipsisButton(), &QToolButton::clicked);
    m_dialogs->whileProgressShows = [&] {
        // Runs its checks at the first update only; later updates return at once.
        if (m_dialogs->progressShown.size() > 1) {
            return;
        }
        // Read while the run is busy: Fix must tell screen readers that it is unavailable.
        fixOffDuringRun = AccessibleState(m_window->BtnFix).disabled;
        // A screen reader presses Fix and the browse button, a queued click and Ctrl+Enter arrive,
        // and Fix, which keeps the focus, is clicked and takes Space and Enter.
        press(m_window->BtnFix);
        press(m_window->EditDromikRootPath->ellipsisButton());
        // The slot is called directly, as a click queued earlier would reach it.
        m_window->BtnFixClick(m_window->BtnFix);
        QTest::keyClick(m_window->EditDromikRootPath, Qt::Key_Return, Qt::ControlModifier);
        QTest::mouseClick(m_window->BtnFix, Qt::LeftButton);
        QTest::keyClick(m_window->BtnFix, Qt::Key_Space);
        QTest::keyClick(m_window->BtnFix, Qt::Key_Return);
        // Each reached its button: the browse button clicked; Fix took no click, nor a press that
        // would hold it down to click a moment later.
        QCOMPARE(browseClicks.count(), 1);
        QVERIFY(!m_window->BtnFix->isDown());
        QCOMPARE(fixClicks.count(), 0);
    };
    runOver({"LX4_a.set", "LX4_b.set"});
    QVERIFY(fixOffDuringRun);
    QCOMPARE(m_dialogs->progressBoxesOpened, 1);
    // The browse button took its click, yet no browser opened during the run.
    QVERIFY(m_dialogs->browses.empty());
    QCOMPARE(m_dialogs->information, std::vector<QString>{"Files updated: 2\nFiles deleted: 0"});
    // Only the one run took place: two lines and one report.
    QCOMPARE(m_window->ListFiles->lines().size(), 2);
    // Once the run is over, Fix works again.
    QVERIFY(m_window->BtnFix->isEnabled());
    QVERIFY(!AccessibleState(m_window->BtnFix).disabled);
    // Space on Fix, after the run, gives a second report.
    QTest::keyClick(m_window->BtnFix, Qt::Key_Space);
    QCOMPARE(m_dialogs->information.size(), std::size_t{2});
}

void MainWindowTest::fieldAndCheckBoxKeepWhatTheRunUsesWhileItRuns() {
    m_window->setProgressDelay(std::chrono::milliseconds(0));
    ButtonEdit* field = m_window->EditDromikRootPath;
    QAccessible::State fieldState;
    QAccessible::State checkBoxState;
    QString fieldAfterEdits;
    bool checkedAfterToggles = true;
    m_dialogs->whileProgressShows = [&] {
        // Runs its checks at the first update only.
        if (m_dialogs->progressShown.size() > 1) {
            return;
        }
        QAccessibleInterface* fieldReader = QAccessible::queryAccessibleInterface(field);
        fieldState = fieldReader->state();
        checkBoxState = AccessibleState(m_window->ChkAutoDelete);
        // A screen reader writes the field, edits it and toggles the check box; keys and clicks
        // reach them too.
        fieldReader->setText(QAccessible::Value, "/elsewhere");
        fieldReader->editableTextInterface()->insertText(0, "/elsewhere");
        fieldReader->editableTextInterface()->deleteText(0, 3);
        // A typed key as well.
        QTest::keyClicks(field, "x");
        QAccessible::queryAccessibleInterface(m_window->ChkAutoDelete)
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::toggleAction());
        clickCheckBox();
        // Read before the run ends: the field still holds the root, and the check box stayed off
        // through two toggles.
        fieldAfterEdits = field->text();
        checkedAfterToggles = m_window->ChkAutoDelete->isChecked();
    };
    runOver({"LX4_a.set", "LX4_b.set"});
    QVERIFY(fieldState.readOnly);
    QVERIFY(checkBoxState.disabled);
    // Every write, insert, delete and key was refused while the run was busy.
    QCOMPARE(fieldAfterEdits, rootFolder());
    QVERIFY(!checkedAfterToggles);
    QCOMPARE(m_dialogs->information, std::vector<QString>{"Files updated: 2\nFiles deleted: 0"});
    // Once the run is over, both take edits again.
    QVERIFY(!field->isReadOnly());
    clickCheckBox();
    QVERIFY(m_window->ChkAutoDelete->isChecked());
    // Typed at the end of the root, where the cursor stands.
    QTest::keyClicks(field, "x");
    QCOMPARE(field->text(), rootFolder() + "x");
}

void MainWindowTest::fixKeepsTheFocusThroughARunAndItsReport() {
    useRealBoxes();
    QStringList reports;
    bool fixReadAsUnavailable = false;
    bool fixKeptTheFocus = false;
    // Real boxes here. The answer reads Fix's state while the report is up, then presses Space on
    // the report's focused button to close it.
    const auto answerer = AnswerEachBox([&](QWidget& box) {
        if (auto* report = qobject_cast<QMessageBox*>(&box)) {
            reports.append(report->text());
            fixReadAsUnavailable = AccessibleState(m_window->BtnFix).disabled;
            // The window's own focus widget, which the window keeps while the box holds the
            // application's focus.
            fixKeptTheFocus = m_window->focusWidget() == m_window->BtnFix;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        }
    });
    // So boxes take keys at once after opening.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
    typeRoot(rootFolder());
    // Tab from the field, where the focus starts, reaches the enabled Fix.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_window->BtnFix);

    // Space on Fix runs, and the report opens and is answered inside this call.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(reports.size(), 1);
    QVERIFY(fixReadAsUnavailable);
    QVERIFY(fixKeptTheFocus);
    // After a box closes, the window manager gives the window back, and the focus must return to
    // Fix.
    backToTheWindow();
    QCOMPARE(QApplication::focusWidget(), m_window->BtnFix);
    QVERIFY(!AccessibleState(m_window->BtnFix).disabled);

    // Space again runs again, and Tab goes on from Fix.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(reports.size(), 2);
    // The runs did not touch the check box, so Tab finds it next, still unchecked.
    QVERIFY(!m_window->ChkAutoDelete->isChecked());
    backToTheWindow();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_window->ChkAutoDelete);
}

void MainWindowTest::heldEnterOnFixNeitherCancelsTheRunNorDismissesItsReport() {
    realBoxesOverThreeSetups();
    typeRoot(rootFolder());
    // The first press goes to Fix, which runs it.
    m_window->BtnFix->setFocus();

    // X11 repeats a held key as a release and a press at one time; when a box took the focus in
    // between, the press comes without the mark of a repeat.
    quint64 time = 1000;
    // Each repeat comes 33 ms after the one before: a release and a press at the same time.
    const auto repeat = [&time] {
        time += 33;
        SendKey(QEvent::KeyRelease, Qt::Key_Return, time);
        SendKey(QEvent::KeyPress, Qt::Key_Return, time);
    };
    QStringList repeatedIn;
    QString report;
    bool reportStayedOpen = false;
    bool freshPressClosedIt = false;
    const auto answerer = AnswerEachBox([&](QWidget& box) {
        // Up to three repeats, fewer if the box closes on one of them.
        for (int count = 0; count < 3 && box.isVisible(); ++count) {
            repeat();
        }
        repeatedIn.append(box.metaObject()->className());
        if (auto* messageBox = qobject_cast<QMessageBox*>(&box)) {
            report = messageBox->text();
            reportStayedOpen = messageBox->isVisible();
            // The key goes up, and down again.
            SendKey(QEvent::KeyRelease, Qt::Key_Return, time += 40);
            SendKey(QEvent::KeyPress, Qt::Key_Return, time += 300);
            freshPressClosedIt = !messageBox->isVisible();
            SendKey(QEvent::KeyRelease, Qt::Key_Return, time += 80);
            // Closed in any case, so a report that ignored the fresh press does not hang the test.
            messageBox->close();
        }
    });
    // The first press on Fix starts the run, and the timer answers the boxes that follow.
    SendKey(QEvent::KeyPress, Qt::Key_Return, time);
    // Waits until the report has been seen, inside the run started above.
    QTRY_VERIFY(!report.isEmpty());
    // Both boxes were open and took the repeats: first the progress box, then the report.
    QCOMPARE(repeatedIn, (QStringList{"QProgressDialog", "QMessageBox"}));
    QCOMPARE(report, QString("Files updated: 3\nFiles deleted: 0"));
    QVERIFY(reportStayedOpen);
    QVERIFY(freshPressClosedIt);
}

HeldKeys* MainWindowTest::holdKeys() {
    auto keyboard = std::make_unique<HeldKeys>();
    HeldKeys* held = keyboard.get();
    // The application's stray-input handling takes ownership of the state. The raw pointer stays
    // valid until cleanup installs the platform's state again.
    qobject_cast<ParvaneApplication*>(QCoreApplication::instance())
        ->strayInput()
        .setKeyboardState(std::move(keyboard));
    return held;
}

void MainWindowTest::keyHeldDownActsInNoBoxWhateverItsEventsLookLike_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("throughScreenReader");
    // Enter on Fix runs it; Esc, held in the window, is on its way into the boxes as Fix is
    // clicked.
    QTest::newRow("Enter on Fix, repeats unmarked") << int(Qt::Key_Return) << false;
    QTest::newRow("Enter on Fix, re-posted by a screen reader, no time, unmarked")
        << int(Qt::Key_Return) << true;
    QTest::newRow("Esc in the window, repeats unmarked") << int(Qt::Key_Escape) << false;
    QTest::newRow("Esc in the window, re-posted by a screen reader, no time, unmarked")
        << int(Qt::Key_Escape) << true;
}

void MainWindowTest::keyHeldDownActsInNoBoxWhateverItsEventsLookLike() {
    QFETCH(int, key);
    QFETCH(bool, throughScreenReader);
    const auto heldKey = Qt::Key(key);
    realBoxesOverThreeSetups();
    typeRoot(rootFolder());
    m_window->BtnFix->setFocus();
    // From here on, the program asks this object which keys are down.
    HeldKeys* keyboard = holdKeys();
    // The bridge exists only in the screen reader rows and is removed when the function returns.
    std::optional<ScreenReaderBridge> bridge;
    if (throughScreenReader) {
        bridge.emplace();
    }
    // Three repeats, each a release and a press, unmarked, as the platform sends them.
    const auto repeat = [heldKey] {
        for (int count = 0; count < 3; ++count) {
            PlatformKey(QEvent::KeyRelease, heldKey);
            PlatformKey(QEvent::KeyPress, heldKey);
        }
    };
    QStringList boxesRepeatedIn;
    QString report;
    bool reportStayedOpen = false;
    bool freshPressClosedIt = false;
    const auto answerer = AnswerEachBox([&](QWidget& box) {
        repeat();
        boxesRepeatedIn.append(box.metaObject()->className());
        if (auto* messageBox = qobject_cast<QMessageBox*>(&box)) {
            report = messageBox->text();
            reportStayedOpen = messageBox->isVisible();
            // The key goes up, and down again.
            keyboard->keys.remove(heldKey);
            PlatformKey(QEvent::KeyRelease, heldKey);
            keyboard->keys.insert(heldKey);
            PlatformKey(QEvent::KeyPress, heldKey);
            freshPressClosedIt = !messageBox->isVisible();
            keyboard->keys.remove(heldKey);
            PlatformKey(QEvent::KeyRelease, heldKey);
            // Closed in any case, so a report that ignored the fresh press does not hang the test.
            messageBox->close();
        }
    });
    // Held down before the first press arrives.
    keyboard->keys.insert(heldKey);
    PlatformKey(QEvent::KeyPress, heldKey);
    // A held Escape does nothing in the window. The click on Fix starts the run while the key is
    // still down, so its repeats arrive in the boxes.
    if (heldKey == Qt::Key_Escape) {
        QTest::mouseClick(m_window->BtnFix, Qt::LeftButton);
    }
    QTRY_VERIFY(!report.isEmpty());
    QCOMPARE(boxesRepeatedIn, (QStringList{"QProgressDialog", "QMessageBox"}));
    QCOMPARE(report, QString("Files updated: 3\nFiles deleted: 0"));
    QVERIFY(reportStayedOpen);
    QVERIFY(freshPressClosedIt);
}

void MainWindowTest::spaceHeldOnFixRunsOnceWhenLetGo_data() {
    QTest::addColumn<bool>("throughScreenReader");
    QTest::newRow("repeats unmarked") << false;
    QTest::newRow("re-posted by a screen reader, no time, unmarked") << true;
}

void MainWindowTest::spaceHeldOnFixRunsOnceWhenLetGo() {
    QFETCH(bool, throughScreenReader);
    typeRoot(rootFolder());
    m_window->BtnFix->setFocus();
    HeldKeys* keyboard = holdKeys();
    std::optional<ScreenReaderBridge> bridge;
    if (throughScreenReader) {
        bridge.emplace();
    }
    keyboard->keys.insert(Qt::Key_Space);
    PlatformKey(QEvent::KeyPress, Qt::Key_Space);
    for (int count = 0; count < 3; ++count) {
        PlatformKey(QEvent::KeyRelease, Qt::Key_Space);
        PlatformKey(QEvent::KeyPress, Qt::Key_Space);
    }
    // Held, Fix stays pressed down and has not clicked yet, so there is no report.
    QVERIFY(m_window->BtnFix->isDown());
    QVERIFY(m_dialogs->information.empty());
    keyboard->keys.remove(Qt::Key_Space);
    PlatformKey(QEvent::KeyRelease, Qt::Key_Space);
    // Let go, Fix clicks once: one run over an empty data/settings.
    QCOMPARE(m_dialogs->information, std::vector<QString>{"Files updated: 0\nFiles deleted: 0"});
}

void MainWindowTest::secondClickOnCancelDoesNotDismissTheReport_data() {
    QTest::addColumn<int>("doubleClickInterval");
    QTest::addColumn<bool>("doubleClick");
    // The report opens before the moment in which a box takes no click is over.
    QTest::newRow("double click") << 3'600'000 << true;
    // Only OK's place guards it.
    QTest::newRow("two clicks, the second after that moment") << 0 << false;
}

void MainWindowTest::secondClickOnCancelDoesNotDismissTheReport() {
    QFETCH(int, doubleClickInterval);
    QFETCH(bool, doubleClick);
    realBoxesOverThreeSetups();
    QPoint cancelSpot;
    QString report;
    bool reportStayedOpen = false;
    bool okWhereCancelWas = true;
    bool okStillWorks = false;
    const auto answerer = AnswerEachBox([&](QWidget& box) {
        if (auto* progress = qobject_cast<QProgressDialog*>(&box)) {
            auto* cancel = progress->findChild<QPushButton*>();
            cancelSpot = cancel->mapToGlobal(cancel->rect().center());
            // The pointer is moved onto Cancel, so the later click lands where a user's second
            // click would.
            QCursor::setPos(cancelSpot);
            QTest::mouseClick(cancel, Qt::LeftButton);
            // The interval for this row is set only after the click on Cancel, so that click is an
            // ordinary one.
            QGuiApplication::styleHints()->setMouseDoubleClickInterval(doubleClickInterval);
        } else if (auto* messageBox = qobject_cast<QMessageBox*>(&box)) {
            report = messageBox->text();
            QAbstractButton* ok = messageBox->button(QMessageBox::Ok);
            // OK must not sit under that spot, so a click there cannot press it.
            okWhereCancelWas =
                QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size()).contains(cancelSpot);
            // Into whatever window lies there, as the platform delivers it.
            if (QWindow* target = QGuiApplication::topLevelAt(cancelSpot)) {
                const QPoint at = target->mapFromGlobal(cancelSpot);
                if (doubleClick) {
                    QTest::mouseDClick(target, Qt::LeftButton, {}, at);
                } else {
                    QTest::mouseClick(target, Qt::LeftButton, {}, at);
                }
            }
            // Read right after the click: the report must still be open.
            reportStayedOpen = messageBox->isVisible();
            // Set back to 0 so the click on OK is not taken for a double click.
            QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
            QTest::mouseClick(ok, Qt::LeftButton);
            // OK still takes a click after the one that landed where Cancel was.
            okStillWorks = !messageBox->isVisible();
            messageBox->close();
        }
    });
    // The three setups are already in place, and the run stops at Cancel on its first file.
    runOver({});
    QVERIFY2(report.contains("cancelled"), qPrintable(report));
    QVERIFY(reportStayedOpen);
    QVERIFY(!okWhereCancelWas);
    QVERIFY(okStillWorks);
}

void MainWindowTest::listReportsNoFocusedLineWithoutTheFocus() {
    FileList* list = m_window->ListFiles;
    for (const char* line : {"first", "second", "third"}) {
        list->append(line);
    }
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(list);
    const auto focusedLines = [accessible] {
        QStringList focused;
        for (int index = 0; index < accessible->childCount(); ++index) {
            QAccessibleInterface* line = accessible->child(index);
            if (line->state().focused) {
                focused.append(line->text(QAccessible::Name));
            }
        }
        return focused;
    };
    // TabFocusReason, as when the user tabs in; Down then moves the current line from first to
    // second.
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(focusedLines(), QStringList{"second"});

    for (QWidget* elsewhere :
         std::initializer_list<QWidget*>{m_window->EditDromikRootPath, m_window->ChkAutoDelete}) {
        // With the focus elsewhere, no line is reported focused, nor is the list itself.
        elsewhere->setFocus(Qt::TabFocusReason);
        QCOMPARE(focusedLines(), QStringList());
        QVERIFY(!accessible->state().focused);
    }
    // Back in the list, at the line read last.
    list->setFocus(Qt::TabFocusReason);
    // The current line is kept while the focus is away.
    QCOMPARE(focusedLines(), QStringList{"second"});
}

void MainWindowTest::checkBoxExtentIsItsClickableArea() {
    QCheckBox* box = m_window->ChkAutoDelete;
    const QRect extent = QAccessible::queryAccessibleInterface(box)->rect();
    // The whole 410 by 21 pixel widget from the layout table, at its place on screen.
    QCOMPARE(extent, QRect(box->mapToGlobal(QPoint(0, 0)), QSize(410, 21)));
    // Its far corner switches it too.
    QTest::mouseClick(box, Qt::LeftButton, {}, box->mapFromGlobal(extent.bottomRight()));
    QVERIFY(box->isChecked());
}

void MainWindowTest::boxButtonRowDoesNotClaimTheFocus() {
    useRealBoxes();
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
    QAccessible::State okState;
    QAccessible::State rowState;
    QAccessible::Role rowRole = QAccessible::NoRole;
    const auto answerer = AnswerEachBox([&](QWidget& box) {
        auto* report = qobject_cast<QMessageBox*>(&box);
        if (report == nullptr) {
            return;
        }
        // Read through the report's accessibility interfaces: OK holds the focus, the row around
        // it does not, and the row presents as a plain client area.
        okState = AccessibleState(report->button(QMessageBox::Ok));
        auto* row = report->findChild<QDialogButtonBox*>();
        rowState = AccessibleState(row);
        rowRole = QAccessible::queryAccessibleInterface(row)->role();
        report->close();
    });
    // No setups, so the run ends at once with its report.
    runOver({});
    QVERIFY(okState.focused);
    QVERIFY(!rowState.focused);
    QCOMPARE(rowRole, QAccessible::Client);
}

void MainWindowTest::lockRefusalIsOneSentenceWithOneFullStop_data() {
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("said");
    // Windows' text ends in a full stop, which is dropped, and Linux's text has none. Both end up
    // with a single ". Nothing was changed."
    QTest::newRow("Windows' text, with its full stop")
        << "The process cannot access the file because another process has locked a portion of "
           "the file."
        << "The process cannot access the file because another process has locked a portion of "
           "the file";
    QTest::newRow("Linux's text, without") << "No locks available"
                                           << "No locks available";
}

void MainWindowTest::lockRefusalIsOneSentenceWithOneFullStop() {
    QFETCH(QString, reason);
    QFETCH(QString, said);
    // The fake file system refuses the run's lock with this reason.
    m_fileSystem->lockFailure = reason.toStdString();
    runOver({"LX4_a.set"});
    QCOMPARE(m_dialogs->errors, std::vector<QString>{"Could not keep other runs out of " +
                                                     Native(m_top->path() + "/Sim/data/settings/") +
                                                     ": " + said + ". Nothing was changed."});
    // After the refusal, the original stays where it was.
    QVERIFY(QFile::exists(m_top->path() + "/Sim/data/settings/LX4_a.set"));
}

void MainWindowTest::missingOldFolderShowsErrorAndKeepsLines_data() {
    QTest::addColumn<QString>("removed");
    // Removing data/settings leaves the root a folder, while removing Sim takes the whole root.
    QTest::newRow("data holds no settings") << "Sim/data/settings";
    QTest::newRow("root vanished after Fix was enabled") << "Sim";
}

void MainWindowTest::missingOldFolderShowsErrorAndKeepsLines() {
    QFETCH(QString, removed);
    // A copy from an earlier run, which must survive unless the root itself is gone.
    WriteFile(m_top->path() + "/Sim/data/setups/XRT_race.set", "copy of an earlier run");
    typeRoot(rootFolder());
    // Fix is enabled while the root exists; the folder is removed only afterwards.
    QVERIFY(m_window->BtnFix->isEnabled());
    QVERIFY(QDir(m_top->path() + "/" + removed).removeRecursively());
    m_window->ListFiles->append("line of an earlier run");
    clickCheckBox();
    QTest::mouseClick(m_window->BtnFix, Qt::LeftButton);
    const QString old = Native(m_top->path() + "/Sim/data/settings/");
    // The error names data/settings even when the whole root is gone.
    QCOMPARE(m_dialogs->errors, std::vector<QString>{"Could not open " + old + " for reading."});
    QCOMPARE(m_dialogs->information.size(), std::size_t{0});
    // The earlier line is kept, since no run took place.
    QCOMPARE(m_window->ListFiles->lines(), QStringList{"line of an earlier run"});
    // removeRecursively on Sim deleted the earlier copy too.
    QCOMPARE(QFile::exists(m_top->path() + "/Sim/data/setups/XRT_race.set"), removed != "Sim");
}

void MainWindowTest::controlCharactersAroundTheRootAreIgnored() {
    const QString settings = m_top->path() + "/Sim/data/settings/";
    WriteFile(settings + "RA_race.set", "race");
    // As pasted from elsewhere: a tab, a carriage return, a line feed and other control bytes.
    m_window->EditDromikRootPath->setText("\t\x01 " + rootFolder() + "\r\n\x1f");
    QVERIFY(m_window->BtnFix->isEnabled());
    QTest::mouseClick(m_window->BtnFix, Qt::LeftButton);
    QCOMPARE(m_dialogs->information, std::vector<QString>{"Files updated: 1\nFiles deleted: 0"});
    // "RA_race.set" is expected as "RAC_race.set", and with the check box off the original stays.
    QCOMPARE(ReadFile(m_top->path() + "/Sim/data/setups/RAC_race.set"), QByteArray("race"));
    QCOMPARE(ReadFile(settings + "RA_race.set"), QByteArray("race"));
}

void MainWindowTest::veryLongRootPath_data() {
    QTest::addColumn<bool>("exists");
    QTest::newRow("4,000 characters, no such folder") << false;
    QTest::newRow("4,000 characters, an existing folder") << true;
}

void MainWindowTest::veryLongRootPath() {
    QFETCH(bool, exists);
    // Folders of 200 characters, nested until the path holds about 4,000.
    QString root = m_top->path();
    // Each step adds a slash and 199 characters, 200 in all.
    const QString step = "/" + QString(199, QLatin1Char('f'));
    // Steps are added while the result stays within 4000 characters.
    while (root.size() + step.size() <= 4000) {
        root += step;
    }
    // The last folder fills the path to exactly 4000, less one for its slash. For example, with a
    // top folder of 20 characters, 19 steps give 3820 and a last part of 179.
    root += "/" + QString(4000 - root.size() - 1, QLatin1Char('r'));
    QCOMPARE(root.size(), 4000);
    const QString settings = root + "/data/settings/";
    if (exists) {
        QVERIFY(QDir().mkpath(settings));
        QVERIFY(QDir().mkpath(root + "/data/setups"));
        WriteFile(settings + "FZ50_long.set", "long");
    }
    m_window->EditDromikRootPath->setText(Native(root));
    // Fix follows whether the long path exists.
    QCOMPARE(m_window->BtnFix->isEnabled(), exists);
    if (!exists) {
        return;
    }
    clickCheckBox();
    QTest::mouseClick(m_window->BtnFix, Qt::LeftButton);
    QCOMPARE(m_dialogs->information, std::vector<QString>{"Files updated: 1\nFiles deleted: 1"});
    // "FZ50_long.set" is expected as "FZ5_long.set".
    QCOMPARE(ReadFile(root + "/data/setups/FZ5_long.set"), QByteArray("long"));
    QCOMPARE(m_window->ListFiles->lines().size(), 1);
}

void MainWindowTest::aboutBoxShowsTheVersionAndWhereTheSourcesAre() {
    // Also while the list is empty.
    pickFromListMenu("About Parvane");
    QCOMPARE(m_dialogs->abouts.size(), std::size_t{1});
    // The text starts with the version and a line break.
    QVERIFY2(m_dialogs->abouts[0].startsWith(QString("Parvane ") + kParvaneVersion + "\n"),
             qPrintable(m_dialogs->abouts[0]));
    // The statically linked Qt of the Windows program asks for its licence and where the sources
    // are; the Linux program says the same.
    QVERIFY2(m_dialogs->abouts[0].contains("LGPL version 3") &&
                 m_dialogs->abouts[0].contains(kParvaneSourceUrl),
             qPrintable(m_dialogs->abouts[0]));
    // The folders as the system writes paths (data\settings on Windows), here and in Fix's
    // description for screen readers.
    for (const QString& text : {m_dialogs->abouts[0], m_window->BtnFix->accessibleDescription()}) {
        for (const char* folder : {"data/settings", "data/setups", "data/colours"}) {
            // Native writes each folder the platform's way, so the texts must use that form.
            QVERIFY2(text.contains(Native(folder)), qPrintable(text));
        }
    }
}

void MainWindowTest::controlsHaveAccessibleNamesAndDescriptions_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    for (const auto& [control, name] :
         {std::pair{"EditDromikRootPath", "Dromik root folder"},
          std::pair{"EllipsisButton", "Browse for the root folder"}, std::pair{"BtnFix", "Fix"},
          std::pair{"ChkAutoDelete", "Auto-delete original files"},
          std::pair{"ListFiles", "Files"}}) {
        // Row names are the object names.
        QTest::newRow(control) << control << name;
    }
}

void MainWindowTest::controlsHaveAccessibleNamesAndDescriptions() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    auto* widget = m_window->findChild<QWidget*>(control);
    QVERIFY(widget != nullptr);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    // Every control also has a description, whatever it says.
    QVERIFY(!accessible->text(QAccessible::Description).isEmpty());
}

void MainWindowTest::fieldTellsHowTheKeyboardReachesTheBrowser_data() {
    QTest::addColumn<bool>("toScreenReaders");
    // The browse button is no tab stop: Ctrl+Enter in the field is the keyboard's way there.
    QTest::newRow("to screen readers") << true;
    QTest::newRow("in the tooltip") << false;
}

void MainWindowTest::fieldTellsHowTheKeyboardReachesTheBrowser() {
    QFETCH(bool, toScreenReaders);
    ButtonEdit* field = m_window->EditDromikRootPath;
    const QString told =
        toScreenReaders
            ? QAccessible::queryAccessibleInterface(field)->text(QAccessible::Description)
            : field->toolTip();
    QVERIFY2(told.contains("Ctrl+Enter opens the folder browser"), qPrintable(told));
    QCOMPARE(field->ellipsisButton()->focusPolicy(), Qt::NoFocus);
}

void MainWindowTest::windowReportsItselfAsAWindow() {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(m_window.get());
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->role(), QAccessible::Window);
    QCOMPARE(accessible->text(QAccessible::Name), QString("Dromik Parvane"));
    // The browse button's tooltip names its keyboard shortcut too.
    QVERIFY(m_window->EditDromikRootPath->ellipsisButton()->toolTip().contains("Ctrl+Enter"));
}

void MainWindowTest::exceptionInHandlerShowsFailureAndWindowStaysUsable() {
    typeRoot(rootFolder());
    // The next file system call fails with this exception, which escapes the click's handler.
    m_fileSystem->failure = std::make_exception_ptr(std::runtime_error("The disk fell off."));
    QTest::mouseClick(m_window->BtnFix, Qt::LeftButton);
    // The failure box shows the exception's own text.
    QCOMPARE(m_dialogs->failures, std::vector<QString>{"The disk fell off."});

    m_fileSystem->failure = nullptr;
    // With the failure cleared, the same window runs again, and an empty data/settings gives zero
    // updates.
    QTest::mouseClick(m_window->BtnFix, Qt::LeftButton);
    QCOMPARE(m_dialogs->information, std::vector<QString>{"Files updated: 0\nFiles deleted: 0"});
}

void MainWindowTest::runThatFailsMidwaySaysHowFarItGotAndDeletesNothingMore_data() {
    QTest::addColumn<std::exception_ptr>("error");
    QTest::addColumn<QString>("said");
    QTest::newRow("out of memory")
        << std::make_exception_ptr(std::bad_alloc())
        << "Parvane ran out of memory. Close other programs, or free some memory, and try again. "
           "If a run stopped because of this, it deleted nothing after that point; its list and "
           "report say how far it got.";
    QTest::newRow("another error")
        << std::make_exception_ptr(std::runtime_error("The disk fell off."))
        << "The disk fell off.";
}

void MainWindowTest::runThatFailsMidwaySaysHowFarItGotAndDeletesNothingMore() {
    QFETCH(std::exception_ptr, error);
    QFETCH(QString, said);
    // One copy goes through, and the next copy throws.
    m_fileSystem->copiesBeforeFailure = 1;
    m_fileSystem->copyFailure = error;
    // Checked, so deleting is asked for, yet nothing is deleted once the error stops the run.
    clickCheckBox();
    const QString settings = runOver({"LX4_a.set", "LX4_b.set", "LX4_c.set"});
    QCOMPARE(m_dialogs->information,
             std::vector<QString>{"Files updated: 1\nFiles deleted: 0\nFiles not looked at (an "
                                  "error stopped the run): 2"});
    QCOMPARE(m_dialogs->failures, std::vector<QString>{said});
    const QStringList lines = m_window->ListFiles->lines();
    // The line of the one copy, then the marker where the run stopped.
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.first().startsWith(Native(settings + "LX4_a.set") + "->"),
             qPrintable(lines.first()));
    QCOMPARE(lines.last(),
             QString("[the run stopped here on an error; nothing was deleted after it]"));
    // Every original stays, the one copied too.
    QCOMPARE(QDir(settings).entryList(QDir::Files).size(), 3);
    // Fix is usable again after the failure and not blocked.
    QVERIFY(m_window->BtnFix->isEnabled() && !m_window->BtnFix->isBlocked());
}

PARVANE_TEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
