// SPDX-License-Identifier: MIT
// The program speaks the desktop's language: run once per desktop setting (LANGUAGE, LANG), with
// PARVANE_EXPECTED_LANGUAGE naming the catalogue it must pick, or "en" for none.
#include <QLocale>
#include <QPushButton>
#include <QTranslator>

#include "Main.h"
#include "TestSupport.h"
#include "Translations.h"

using namespace parvane;

class LanguageTest final : public QObject {
    Q_OBJECT

private slots:
    void speaksTheFirstLanguageWithACatalogue();
};

void LanguageTest::speaksTheFirstLanguageWithACatalogue() {
    // The language the run must end up in. A run without this variable set fails here.
    const QString expected = qEnvironmentVariable("PARVANE_EXPECTED_LANGUAGE");
    QVERIFY(!expected.isEmpty());
    // The catalogues go in before the window is built, so its texts are made in the chosen
    // language.
    InstallTranslations(*QCoreApplication::instance());
    NativeFileSystem fileSystem;
    // Only the window's texts are read; its fake boxes never open.
    const TFrmMain window(fileSystem, std::make_unique<FakeDialogs>());
    const QString qtCancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    // 1234 is large enough for a language that groups thousands to show its separator. In "en" the
    // report keeps it as 1234.
    const QString report =
        QString::fromStdString(ReportOf({.updated = 1234}, TranslatedMigrationWords()));
    if (expected == QLatin1String("en")) {
        QCOMPARE(window.BtnFix->text(), QStringLiteral("Fix"));
        QCOMPARE(qtCancel, QStringLiteral("Cancel"));
        QCOMPARE(report, QStringLiteral("Files updated: 1234\nFiles deleted: 0"));
        return;
    }
    QTranslator own;
    // The expected texts come from loading the catalogue here, apart from what InstallTranslations
    // installed.
    QVERIFY(own.load(OwnCatalogueFolder() + "/parvane_" + expected + ".qm"));
    QCOMPARE(window.BtnFix->text(), own.translate("parvane::TFrmMain", "Fix"));
    // Only the first report line is compared, with the number formatted by the language's QLocale.
    QCOMPARE(report.section('\n', 0, 0),
             own.translate("parvane::MigrationWords", "Files updated: %1")
                 .arg(QLocale(expected).toString(1234)));
    QTranslator qt;
    QVERIFY(qt.load(QtCatalogueFolder() + "/qtbase_" + expected + ".qm"));
    QCOMPARE(qtCancel, qt.translate("QPlatformTheme", "Cancel"));
}

PARVANE_TEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
