// SPDX-License-Identifier: MIT
// Every language's texts fit where they stand, and its counts are written as its readers do.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QProgressDialog>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTranslator>

#include "FolderBrowser.h"
#include "FolderBrowserDialog.h"
#include "Main.h"
#include "MigrationText.h"
#include "TestSupport.h"
#include "Translations.h"

using namespace parvane;

namespace {

QString Fault(const QString& what, const QString& text, int width, int room) {
    return QStringLiteral("%1 \"%2\": %3 px in %4 px").arg(what, text).arg(width).arg(room);
}

// A count as the language writes it; the English texts have always written plain digits.
QString CountAsWritten(const QString& language, int count) {
    return language == QLatin1String("en") ? QString::number(count)
                                           : QLocale(language).toString(count);
}

}  // namespace

class TextFitTest final : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void windowTextsFit_data();
    void windowTextsFit();
    void browserTitleFitsItsTitleBar_data();
    void browserTitleFitsItsTitleBar();
    void progressTextFitsTheBox_data();
    void progressTextFitsTheBox();
    void countsAreWrittenAsTheLanguageDoes_data();
    void countsAreWrittenAsTheLanguageDoes();

private:
    static void addLanguages();
    // Speaks the row's language, as the program would on a desktop set to it.
    void speak(const QString& language);

    QTranslator m_translator;
    std::unique_ptr<TFrmMain> m_window;
    NativeFileSystem m_fileSystem;
};

void TextFitTest::addLanguages() {
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    for (const QString& language : QStringLiteral(PARVANE_LANGUAGES).split(',')) {
        QTest::newRow(qPrintable(language)) << language;
    }
}

void TextFitTest::speak(const QString& language) {
    if (language != QLatin1String("en")) {
        QVERIFY(m_translator.load(OwnCatalogueFolder() + "/parvane_" + language + ".qm"));
        QVERIFY(QCoreApplication::installTranslator(&m_translator));
    }
    m_window = std::make_unique<TFrmMain>(m_fileSystem, std::make_unique<FakeDialogs>());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TextFitTest::cleanup() {
    m_window.reset();
    QCoreApplication::removeTranslator(&m_translator);
}

void TextFitTest::windowTextsFit_data() {
    addLanguages();
}

// At the window's start size: a caption cut off would hide what the control does.
void TextFitTest::windowTextsFit() {
    QFETCH(QString, language);
    speak(language);
    QStringList faults;
    const auto check = [&faults](const QString& what, const QString& text, int width, int room) {
        if (width > room) {
            faults.append(Fault(what, text, width, room));
        }
    };
    const QPushButton& fix = *m_window->BtnFix;
    const int buttonMargin = fix.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &fix);
    check("Fix", fix.text(), fix.fontMetrics().horizontalAdvance(fix.text()) + 2 * buttonMargin,
          fix.width());
    const QCheckBox& autoDelete = *m_window->ChkAutoDelete;
    check("auto-delete", autoDelete.text(), autoDelete.sizeHint().width(), autoDelete.width());
    for (const QGroupBox* group : {m_window->cxGroupBox1, m_window->cxGroupBox2}) {
        // The frame's line keeps a short stretch on each side of the title.
        constexpr int kFrameEnds = 2 * 8;
        check(group->objectName(), group->title(),
              group->fontMetrics().horizontalAdvance(group->title()) + kFrameEnds, group->width());
    }
    QCOMPARE(faults, QStringList());
}

void TextFitTest::browserTitleFitsItsTitleBar_data() {
    addLanguages();
}

// The browser opens 340 px wide. There a title bar keeps about 170 px for the title once its
// icon and buttons are in (Windows' three 46-px buttons), which the English title fills nearly
// whole: a translation may be little wider than it, as measured in the window's font, whatever
// font stands in for it here.
void TextFitTest::browserTitleFitsItsTitleBar() {
    QFETCH(QString, language);
    speak(language);
    const QFontMetrics metrics(m_window->font());
    const int english =
        metrics.horizontalAdvance(QStringLiteral("Browse for your Dromik root dir"));
    const QString title = m_window->DlgBrowse->Title;
    FolderBrowserDialog browser(title, {});
    QCOMPARE(browser.windowTitle(), title);
    constexpr double kWiderThanEnglish = 1.12;
    QVERIFY2(metrics.horizontalAdvance(title) <= english * kWiderThanEnglish,
             qPrintable(Fault("browser title", title, metrics.horizontalAdvance(title),
                              static_cast<int>(english * kWiderThanEnglish))));
}

void TextFitTest::progressTextFitsTheBox_data() {
    addLanguages();
}

// The progress box is 360 px wide: a line of the run's largest counts fits without widening it
// while the run goes on, and writes them as the report does.
void TextFitTest::progressTextFitsTheBox() {
    QFETCH(QString, language);
    speak(language);
    const auto box = StandardDialogs().openProgress(m_window.get());
    box->show(199999, 200000, QStringLiteral("XR GT_a.set"), RunPhase::Copying);
    auto* dialog = m_window->findChild<QProgressDialog*>();
    QVERIFY(dialog != nullptr);
    const int startWidth = dialog->width();
    for (const RunPhase phase : {RunPhase::Copying, RunPhase::Deleting}) {
        box->show(199999, 200000, QStringLiteral("XR GT_a.set"), phase);
        const QLabel* label = dialog->findChild<QLabel*>();
        QVERIFY(label != nullptr);
        const QString firstLine = label->text().section('\n', 0, 0);
        QVERIFY2(firstLine.contains(CountAsWritten(language, 200000)), qPrintable(firstLine));
        QVERIFY2(
            label->fontMetrics().horizontalAdvance(firstLine) <= label->width(),
            qPrintable(Fault("progress", firstLine,
                             label->fontMetrics().horizontalAdvance(firstLine), label->width())));
        QCOMPARE(dialog->width(), startWidth);
        // Once the deletes run, the button says so whole.
        const QPushButton* button = dialog->findChild<QPushButton*>();
        QVERIFY(button != nullptr);
        QVERIFY2(button->width() >= button->sizeHint().width(),
                 qPrintable(Fault("progress button", button->text(), button->sizeHint().width(),
                                  button->width())));
    }
}

void TextFitTest::countsAreWrittenAsTheLanguageDoes_data() {
    addLanguages();
}

// The catalogue's grouping agrees with the language's own conventions, as Qt's locale data gives
// them, up to the counts a run reaches (Qt 6.4 groups millions wrongly where four digits stay
// whole).
void TextFitTest::countsAreWrittenAsTheLanguageDoes() {
    QFETCH(QString, language);
    speak(language);
    const MigrationWords words = TranslatedMigrationWords();
    for (const int count : {0, 999, 1000, 7808, 18546, 654321}) {
        QCOMPARE(QString::fromStdString(NumberText(static_cast<std::uint64_t>(count), words)),
                 CountAsWritten(language, count));
    }
}

PARVANE_TEST_MAIN(TextFitTest)
#include "TextFitTest.moc"
