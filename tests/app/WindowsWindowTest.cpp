// SPDX-License-Identifier: MIT
// The window where only Windows behaves so: the browser's top lists the drives, roots are typed
// with either separator, letter case does not tell files apart, and file names are UTF-16.
#include <QCheckBox>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QInputMethodEvent>
#include <QLibraryInfo>
#include <QPushButton>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <memory>

#include "ButtonEdit.h"
#include "FileList.h"
#include "FolderBrowserDialog.h"
#include "Main.h"
#include "TestSupport.h"

using namespace parvane;

class WindowsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void browserTopListsDrivesAndPickingOneWritesItsRoot();
    void typedRootWithEitherSeparatorGivesBackslashLines_data();
    void typedRootWithEitherSeparatorGivesBackslashLines();
    void namesBeyondAnyCodePageRunThroughTheWindow();
    void namesFoldingToOneNewFileKeepBothOriginals();
    void rootCopiedAsPathInQuotesEnablesFixAndRuns();
    void qtLooksOnlyBesideTheProgram();

private:
    // Opens the window with the real boxes and browser, or with recording ones.
    void openWindow(std::unique_ptr<Dialogs> dialogs);
    void typeRoot(const QString& text);
    void fixWithAutoDelete();
    QString sim() const { return m_top->path() + "/Sim"; }

    std::unique_ptr<QTemporaryDir> m_top;
    NativeFileSystem m_fileSystem;
    FakeDialogs* m_dialogs = nullptr;
    std::unique_ptr<TFrmMain> m_window;
};

void WindowsWindowTest::initTestCase() {
    // The browser here takes clicks at once: the moment after a box opens, when it takes none, is
    // tested in MainWindowTest.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
}

void WindowsWindowTest::init() {
    m_top = std::make_unique<QTemporaryDir>();
    QVERIFY(m_top->isValid());
    for (const char* folder : {"Sim/data/settings", "Sim/data/setups", "Sim/data/colours"}) {
        QVERIFY(QDir(m_top->path()).mkpath(folder));
    }
    auto dialogs = std::make_unique<FakeDialogs>();
    m_dialogs = dialogs.get();
    openWindow(std::move(dialogs));
}

void WindowsWindowTest::cleanup() {
    m_window.reset();
    m_top.reset();
}

void WindowsWindowTest::openWindow(std::unique_ptr<Dialogs> dialogs) {
    m_window = std::make_unique<TFrmMain>(m_fileSystem, std::move(dialogs));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void WindowsWindowTest::typeRoot(const QString& text) {
    m_window->EditDromikRootPath->clear();
    // Committed by an input method, as Greek or Japanese text is typed: key clicks carry Latin-1.
    QInputMethodEvent typed;
    typed.setCommitString(text);
    QApplication::sendEvent(m_window->EditDromikRootPath, &typed);
    QCOMPARE(m_window->EditDromikRootPath->text(), text);
}

void WindowsWindowTest::fixWithAutoDelete() {
    QTest::mouseClick(m_window->ChkAutoDelete, Qt::LeftButton, {},
                      QPoint(8, m_window->ChkAutoDelete->height() / 2));
    QVERIFY(m_window->ChkAutoDelete->isChecked());
    QVERIFY(m_window->BtnFix->isEnabled());
    QTest::mouseClick(m_window->BtnFix, Qt::LeftButton);
}

void WindowsWindowTest::browserTopListsDrivesAndPickingOneWritesItsRoot() {
    m_window.reset();
    m_dialogs = nullptr;
    openWindow(std::make_unique<StandardDialogs>());
    QStringList topOfTree;
    bool pickedC = false;
    // Runs inside the browser's modal loop, which the click below starts.
    QTimer::singleShot(0, [&] {
        static_cast<void>(
            QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }));
        auto* browser = qobject_cast<FolderBrowserDialog*>(QApplication::activeModalWidget());
        if (browser == nullptr) {
            return;
        }
        QTreeView* tree = browser->tree();
        const auto* model = qobject_cast<QFileSystemModel*>(tree->model());
        const QModelIndex top = tree->rootIndex();
        static_cast<void>(
            QTest::qWaitFor([&] { return model->rowCount(top) == QDir::drives().size(); }));
        for (int row = 0; row < model->rowCount(top); ++row) {
            topOfTree.append(model->filePath(model->index(row, 0, top)));
        }
        const QModelIndex cDrive = model->index(QStringLiteral("C:/"));
        if (cDrive.isValid() && cDrive.parent() == top) {
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                              tree->visualRect(cDrive).center());
            pickedC = tree->currentIndex() == cDrive;
            QTest::keyClick(tree, Qt::Key_Return);
        }
        if (browser->isVisible()) {
            browser->reject();
        }
    });
    QTest::mouseClick(m_window->EditDromikRootPath->ellipsisButton(), Qt::LeftButton);

    QStringList drives;
    for (const QFileInfo& drive : QDir::drives()) {
        drives.append(drive.absoluteFilePath());
    }
    topOfTree.sort();
    drives.sort();
    QCOMPARE(topOfTree, drives);
    QVERIFY(pickedC);
    // The drive's root already ends in its separator: no second one is added.
    QCOMPARE(m_window->EditDromikRootPath->text(), QString("C:\\"));
    QVERIFY(m_window->BtnFix->isEnabled());
}

void WindowsWindowTest::typedRootWithEitherSeparatorGivesBackslashLines_data() {
    // The root as typed; the list writes it with backslashes, joined to the folders under it by
    // one backslash, as Windows writes paths.
    QTest::addColumn<bool>("slashesThroughout");
    QTest::addColumn<QString>("ending");
    QTest::newRow("no separator") << false << "";
    QTest::newRow("backslash") << false << "\\";
    QTest::newRow("slash at the end") << false << "/";
    QTest::newRow("slashes throughout") << true << "/";
    QTest::newRow("slashes, none at the end") << true << "";
}

void WindowsWindowTest::typedRootWithEitherSeparatorGivesBackslashLines() {
    QFETCH(bool, slashesThroughout);
    QFETCH(QString, ending);
    const QString typed = (slashesThroughout ? sim() : Native(sim())) + ending;
    QVERIFY(typed.startsWith("C:"));
    WriteFile(sim() + "/data/settings/XR GT TURBO_race.set", "race");
    typeRoot(typed);
    fixWithAutoDelete();

    const QString data = Native(sim()) + "\\data\\";
    QCOMPARE(m_window->ListFiles->lines(), QStringList{data + "settings\\XR GT TURBO_race.set->" +
                                                       data + "setups\\XRT_race.set"});
    QCOMPARE(m_dialogs->information, std::vector<QString>{"Files updated: 1\nFiles deleted: 1"});
    QCOMPARE(ReadFile(sim() + "/data/setups/XRT_race.set"), QByteArray("race"));
    QVERIFY(!QFile::exists(sim() + "/data/settings/XR GT TURBO_race.set"));
}

void WindowsWindowTest::namesBeyondAnyCodePageRunThroughTheWindow() {
    // Greek, Cyrillic and Japanese share no code page; the flag lies beyond 16 bits.
    const QString root = m_top->path() + QString::fromUtf8("/Σίμ Сим シム");
    for (const char* folder : {"/data/settings", "/data/setups", "/data/colours"}) {
        QVERIFY(QDir().mkpath(root + folder));
    }
    const QString name = QString::fromUtf8("_Ωμέγα Жук 速い 🏁");
    WriteFile(root + "/data/settings/XR GT TURBO" + name + ".set", "setup");
    WriteFile(root + "/data/settings/FZ50" + name + ".col", "colours");
    typeRoot(Native(root));
    fixWithAutoDelete();

    const QString old = Native(root + "/data/settings/");
    QStringList expected{
        old + "FZ50" + name + ".col->" + Native(root + "/data/colours/FZ5" + name + ".col"),
        old + "XR GT TURBO" + name + ".set->" + Native(root + "/data/setups/XRT" + name + ".set")};
    QStringList lines = m_window->ListFiles->lines();
    lines.sort();
    QCOMPARE(lines, expected);
    QCOMPARE(m_dialogs->information, std::vector<QString>{"Files updated: 2\nFiles deleted: 2"});
    QCOMPARE(ReadFile(root + "/data/setups/XRT" + name + ".set"), QByteArray("setup"));
    QCOMPARE(ReadFile(root + "/data/colours/FZ5" + name + ".col"), QByteArray("colours"));
    QCOMPARE(QDir(root + "/data/settings").entryList(QDir::Files), QStringList());
}

void WindowsWindowTest::namesFoldingToOneNewFileKeepBothOriginals() {
    // Their new names, XRG_xrg.set and XRG_XRG.set, differ only in letter case: one file here.
    const QString settings = sim() + "/data/settings/";
    WriteFile(settings + "XR GT_xrg.set", "first");
    WriteFile(settings + "xr gt_xr gt.set", "second");
    typeRoot(Native(sim()));
    fixWithAutoDelete();

    QCOMPARE(m_dialogs->information,
             std::vector<QString>{"Files updated: 1\nFiles deleted: 0\nFiles skipped: 1"});
    QCOMPARE(QDir(settings).entryList(QDir::Files).size(), 2);
    QCOMPARE(QDir(sim() + "/data/setups").entryList(QDir::Files).size(), 1);
    const QStringList lines = m_window->ListFiles->lines();
    QCOMPARE(lines.size(), 2);
    QCOMPARE(
        lines.filter(" [not migrated: an earlier file of this run has the same new name]").size(),
        1);
    QCOMPARE(
        lines.filter(" [not deleted: another file of the old folder has the same new name]").size(),
        1);
}

void WindowsWindowTest::rootCopiedAsPathInQuotesEnablesFixAndRuns() {
    // As Explorer's "Copy as path" gives it.
    const QString quoted = "\"" + Native(sim()) + "\"";
    WriteFile(sim() + "/data/settings/LX4_race.set", "race");
    m_dialogs->browseAnswers.push_back(std::nullopt);
    typeRoot(quoted);
    QTest::mouseClick(m_window->EditDromikRootPath->ellipsisButton(), Qt::LeftButton);
    QCOMPARE(m_dialogs->browses.size(), std::size_t{1});
    QCOMPARE(m_dialogs->browses[0].folder, Native(sim()));
    fixWithAutoDelete();
    QCOMPARE(m_window->ListFiles->lines(),
             QStringList{Native(sim() + "/data/settings/LX4_race.set") + "->" +
                         Native(sim() + "/data/setups/LX4_race.set")});
    QCOMPARE(m_dialogs->information, std::vector<QString>{"Files updated: 1\nFiles deleted: 1"});
}

void WindowsWindowTest::qtLooksOnlyBesideTheProgram() {
    // A static Qt built with a fixed prefix would look for qt.conf, qtlogging.ini and plugins
    // under the build machine's folder on the user's drive, which any local user may create.
    const QString programFolder = QDir(QCoreApplication::applicationDirPath()).absolutePath();
    for (const auto location : {QLibraryInfo::PrefixPath, QLibraryInfo::DataPath,
                                QLibraryInfo::SettingsPath, QLibraryInfo::PluginsPath}) {
        const QString path = QDir(QLibraryInfo::path(location)).absolutePath();
        QVERIFY2(path == programFolder || path.startsWith(programFolder + "/"),
                 qPrintable(path + " is not in " + programFolder));
    }
}

PARVANE_TEST_MAIN(WindowsWindowTest)
#include "WindowsWindowTest.moc"
