// SPDX-License-Identifier: MIT
#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <functional>

#include "ButtonEdit.h"
#include "FileList.h"
#include "FolderBrowserDialog.h"
#include "Main.h"
#include "TestSupport.h"

using namespace parvane;

namespace {

// A language in which every text reads "[[English]]": a text shown without it never went
// through the catalogue.
class PseudoTranslator final : public QTranslator {
public:
    // This translator loads no catalogue file, so it reports itself as non-empty; otherwise it
    // would count as an empty catalogue.
    bool isEmpty() const override { return false; }
    // The context, disambiguation and plural count are ignored, so every source text comes back
    // wrapped the same way: "Save list as…" becomes "[[Save list as…]]".
    QString translate(const char*, const char* sourceText, const char*, int) const override {
        return QStringLiteral("[[%1]]").arg(QString::fromUtf8(sourceText));
    }
};

// Only the two ends are checked, so a sentence with an argument already put in, such as "[[Files
// updated: 1]]", still counts as translated.
bool IsPseudo(const QString& text) {
    return text.startsWith(QLatin1String("[[")) && text.endsWith(QLatin1String("]]"));
}

// The texts a widget shows or gives screen readers, each with what it is, for the message.
QList<std::pair<QString, QString>> TextsOf(const QWidget& widget) {
    // Labels each text for the failure message by class name and object name, for example "QLabel
    // " when the object has no name.
    const QString name = widget.metaObject()->className() + QLatin1Char(' ') + widget.objectName();
    QList<std::pair<QString, QString>> texts{
        {name + " tooltip", widget.toolTip()},
        {name + " accessible name", widget.accessibleName()},
        {name + " description", widget.accessibleDescription()}};
    // A window title is only shown for top-level widgets, so child widgets' titles are not
    // checked.
    if (widget.isWindow()) {
        texts.append({name + " title", widget.windowTitle()});
    }
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        texts.append({name + " text", label->text()});
    }
    // This covers push buttons and tool buttons alike.
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        texts.append({name + " text", button->text()});
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
        texts.append({name + " title", group->title()});
    }
    return texts;
}

// Every text of the window and its children that did not go through the catalogue. `notWords`
// are the texts that are symbols or paths (the browse button's "…", the places' folders).
QStringList Untranslated(const QWidget& window, const QStringList& notWords) {
    QStringList untranslated;
    // The window itself is checked first, then every descendant, since findChildren searches
    // recursively by default.
    QList<const QWidget*> widgets{&window};
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        widgets.append(child);
    }
    for (const QWidget* widget : widgets) {
        for (const auto& [what, text] : TextsOf(*widget)) {
            // Empty texts are allowed, so a widget with no tooltip passes. The exceptions in
            // notWords must match a whole text exactly.
            if (!text.isEmpty() && !IsPseudo(text) && !notWords.contains(text)) {
                untranslated.append(what + ": " + text);
            }
        }
    }
    return untranslated;
}

void ExpectNone(const QStringList& untranslated) {
    // Every offending text goes into the one failure message, so a single run lists them all.
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QStringLiteral("; "))));
}

// Picks the menu's entry with this text.
void Pick(QMenu& menu, const QString& entry) {
    // The match is exact, so callers pass the pseudo form of the entry, brackets included.
    for (QAction* action : menu.actions()) {
        if (action->text() == entry) {
            // Making the entry active and pressing Return triggers it the way a user would, which
            // also closes the menu.
            menu.setActiveAction(action);
            QTest::keyClick(&menu, Qt::Key_Return);
            return;
        }
    }
    QFAIL(qPrintable("no entry " + entry));
}

}  // namespace

class PseudoLanguageTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windowTextsAreTranslated();
    void listMenuIsTranslated();
    void runTextsAreTranslated();
    void errorBoxIsTranslated();
    void aboutTextIsTranslated();
    void folderBrowserIsTranslated();
    void progressBoxIsTranslated();
    void messageBoxCaptionsAreTranslated();

private:
    // Opens the list's context menu, lets `whileOpen` look at it or pick an entry, and closes it.
    void openListMenu(const std::function<void(QMenu&)>& whileOpen);

    // The translator lives as long as the test object; init installs it before each test and
    // cleanup removes it afterwards.
    PseudoTranslator m_translator;
    std::unique_ptr<QTemporaryDir> m_top;
    ObservedFileSystem m_fileSystem;
    // Does not own the dialogs: they are moved into the window, so this pointer is only valid
    // while m_window exists.
    FakeDialogs* m_dialogs = nullptr;
    std::unique_ptr<TFrmMain> m_window;
};

// The translator is installed before the window is built, so texts set in the constructor already
// go through it.
void PseudoLanguageTest::init() {
    QVERIFY(QCoreApplication::installTranslator(&m_translator));
    m_top = std::make_unique<QTemporaryDir>(TestFolderTemplate());
    QVERIFY(m_top->isValid());
    auto dialogs = std::make_unique<FakeDialogs>();
    m_dialogs = dialogs.get();
    m_window = std::make_unique<TFrmMain>(m_fileSystem, std::move(dialogs));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void PseudoLanguageTest::cleanup() {
    // The window is destroyed before the temporary folder it may have been pointed at.
    m_window.reset();
    m_top.reset();
    QCoreApplication::removeTranslator(&m_translator);
}

void PseudoLanguageTest::windowTextsAreTranslated() {
    // "…" is the browse button's symbol rather than a word.
    ExpectNone(Untranslated(*m_window, {QStringLiteral("…")}));
}

void PseudoLanguageTest::openListMenu(const std::function<void(QMenu&)>& whileOpen) {
    QVERIFY(WithListMenu(*m_window->ListFiles, whileOpen));
}

void PseudoLanguageTest::listMenuIsTranslated() {
    QStringList entries;
    openListMenu([&entries](QMenu& menu) {
        for (const QAction* action : menu.actions()) {
            if (!action->isSeparator()) {
                entries.append(action->text());
            }
        }
    });
    // The menu is expected to have exactly three entries, not counting separators.
    QCOMPARE(entries.size(), 3);
    for (const QString& entry : entries) {
        QVERIFY2(IsPseudo(entry), qPrintable(entry));
    }
}

void PseudoLanguageTest::runTextsAreTranslated() {
    const QString settings = m_top->path() + "/Sim/data/settings/";
    for (const char* folder : {"settings", "setups", "colours"}) {
        // Gives the root the layout the run expects: data/settings, data/setups and data/colours.
        QVERIFY(QDir().mkpath(m_top->path() + "/Sim/data/" + folder));
    }
    // One file whose car is unknown, one that goes through.
    WriteFile(settings + "ABC_x.set", "x");
    WriteFile(settings + "XR GT TURBO_race.set", "race");
    m_window->EditDromikRootPath->setText(m_top->path() + "/Sim");
    QTest::mouseClick(m_window->BtnFix, Qt::LeftButton);

    const QStringList lines = m_window->ListFiles->lines();
    QCOMPARE(lines.size(), 2);
    // value(0) yields an empty string when no line names the file, so the check below fails and
    // prints that line.
    const QString refused = lines.filter("ABC_x.set").value(0);
    // The reason is a translated text inside one more pair of brackets, so its tail reads " [" +
    // "[[not migrated: unknown car name]]" + "]".
    QVERIFY2(refused.endsWith(" [[[not migrated: unknown car name]]]"), qPrintable(refused));
    QCOMPARE(m_dialogs->information.size(), std::size_t{1});
    // The report is a sentence a line.
    for (const QString& line : m_dialogs->information.front().split('\n')) {
        QVERIFY2(IsPseudo(line), qPrintable(line));
    }
    QVERIFY2(m_dialogs->information.front().contains("[[Files updated: 1]]"),
             qPrintable(m_dialogs->information.front()));

    // The list saved into a folder that is not there.
    m_dialogs->saveAnswer = m_top->path() + "/missing/list.txt";
    openListMenu([](QMenu& menu) { Pick(menu, "[[Save list as\u2026]]"); });
    QCOMPARE(m_dialogs->errors.size(), std::size_t{1});
    QVERIFY2(IsPseudo(m_dialogs->errors.front()), qPrintable(m_dialogs->errors.front()));
}

void PseudoLanguageTest::errorBoxIsTranslated() {
    // The root exists but has no data/settings folder, so the run stops with an error about
    // reading it.
    QVERIFY(QDir().mkpath(m_top->path() + "/Sim"));
    m_window->EditDromikRootPath->setText(m_top->path() + "/Sim");
    QTest::mouseClick(m_window->BtnFix, Qt::LeftButton);
    QCOMPARE(m_dialogs->errors.size(), std::size_t{1});
    const QString error = m_dialogs->errors.front();
    QVERIFY2(IsPseudo(error), qPrintable(error));
    // The folder is put into the sentence, not left as the placeholder.
    QVERIFY2(error.contains(QDir::toNativeSeparators("/data/settings/") + " for reading."),
             qPrintable(error));
}

void PseudoLanguageTest::aboutTextIsTranslated() {
    openListMenu([](QMenu& menu) { Pick(menu, "[[About Parvane]]"); });
    QCOMPARE(m_dialogs->abouts.size(), std::size_t{1});
    QVERIFY2(IsPseudo(m_dialogs->abouts.front()), qPrintable(m_dialogs->abouts.front()));
    // Catches a placeholder that was never filled in after translation.
    QVERIFY(!m_dialogs->abouts.front().contains("%1"));
}

void PseudoLanguageTest::folderBrowserIsTranslated() {
    // Clicking the ellipsis asks the fake dialogs to browse, and they record the title.
    m_window->EditDromikRootPath->ellipsisButton()->click();
    QCOMPARE(m_dialogs->browses.size(), std::size_t{1});
    QVERIFY(IsPseudo(m_dialogs->browses.front().title));

    // Built on its own with empty arguments, only to check the widget's texts.
    FolderBrowserDialog browser({}, {});
    // The places' paths show as they are.
    QStringList paths{QStringLiteral("/")};
    for (const QString& path :
         {QDir::homePath(), QDir::rootPath(),
          QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
          QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)}) {
        paths.append(Native(path));
    }
    ExpectNone(Untranslated(browser, paths));
}

void PseudoLanguageTest::progressBoxIsTranslated() {
    // Uses the real dialogs so that a real QProgressDialog is made as a child of the window.
    const auto progress = StandardDialogs().openProgress(m_window.get());
    progress->show(0, 10, "XR GT_a.set", RunPhase::Copying);
    auto* box = m_window->findChild<QProgressDialog*>();
    QVERIFY(box != nullptr);
    ExpectNone(Untranslated(*box, {}));
    const QLabel* label = box->findChild<QLabel*>();
    QVERIFY(label != nullptr);
    // The file name is put into the translated sentence on a line of its own, so it appears just
    // before the closing brackets.
    QVERIFY2(label->text().endsWith("\nXR GT_a.set]]"), qPrintable(label->text()));
    // A second call with a different phase updates the same box, and its new texts are checked
    // too.
    progress->show(1, 10, "XR GT_b.set", RunPhase::Deleting);
    ExpectNone(Untranslated(*box, {}));
}

void PseudoLanguageTest::messageBoxCaptionsAreTranslated() {
    StandardDialogs dialogs;
    QStringList captions;
    // Each show call blocks in the box's own event loop, so the zero-delay timer runs inside that
    // loop. It waits for the modal box, records its title and closes it so that the call returns.
    const auto closeNextBox = [this, &captions] {
        QTimer::singleShot(0, this, [&captions] {
            // The wait's result is ignored; the QVERIFY below reports a box that never appeared.
            static_cast<void>(
                QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }));
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box != nullptr);
            captions.append(box->windowTitle());
            box->close();
        });
    };
    closeNextBox();
    dialogs.showInformation(m_window.get(), "[[text]]", {});
    closeNextBox();
    dialogs.showError(m_window.get(), "[[text]]");
    closeNextBox();
    dialogs.showAbout(m_window.get(), "[[text]]");
    // One caption per box: information, error and about.
    QCOMPARE(captions.size(), 3);
    for (const QString& caption : captions) {
        QVERIFY2(IsPseudo(caption), qPrintable(caption));
    }
}

PARVANE_TEST_MAIN(PseudoLanguageTest)
#include "PseudoLanguageTest.moc"
