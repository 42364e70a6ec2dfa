// SPDX-License-Identifier: MIT
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>

#include "TestSupport.h"
#include "Translations.h"

using namespace parvane;

namespace {

// One translation from a catalogue, with the state that marks whether it is finished.
struct Message {
    QString translation;
    // The translation's state: empty when finished, else "unfinished", "vanished", "obsolete".
    QString state;
};

// The catalogue's messages by context and source text.
struct Catalogue {
    QString language;
    QMap<std::pair<QString, QString>, Message> messages;
};

// Reads a Qt Linguist catalogue file, and stops the whole test with a fatal message if the file
// cannot be opened or its XML is malformed. Each translation is keyed by the most recent context
// name and source text read before it. If a key appears twice, QMap::insert keeps the later
// translation.
Catalogue Read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", qPrintable(path));
    }
    Catalogue catalogue;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        // Only start elements matter. End tags, text and comments between them are passed over.
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            catalogue.language = xml.attributes().value("language").toString();
        } else if (name == QLatin1String("name")) {
            // readElementText reads to the element's closing tag, so the reader never reaches the
            // name's text as a separate token.
            context = xml.readElementText();
        } else if (name == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // A translation without a type attribute gives the empty state, which counts as
            // finished.
            const QString state = xml.attributes().value("type").toString();
            catalogue.messages.insert({context, source}, {xml.readElementText(), state});
        }
    }
    // atEnd also turns true when the parser fails, so errors are checked only once the loop has
    // stopped.
    if (xml.hasError()) {
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    }
    return catalogue;
}

// The placeholders of a text, %1 to %99, sorted.
QStringList PlaceholdersOf(const QString& text) {
    // Compiled once for all calls. %0 does not match, and in "%100" only "%10" is taken.
    static const QRegularExpression placeholder(QStringLiteral("%[1-9][0-9]?"));
    QStringList found;
    for (const auto& match : placeholder.globalMatch(text)) {
        found.append(match.captured());
    }
    // Sorting lets a translation reorder its placeholders. Repeats still count, so "%1 %1" and
    // "%1" differ.
    found.sort();
    return found;
}

QString Describe(const std::pair<QString, QString>& key) {
    return key.first + ": " + key.second;
}

}  // namespace

class CatalogueTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void holdsEveryTextOfTheSources_data();
    void holdsEveryTextOfTheSources();
    void translatesEveryTextWithItsPlaceholders_data();
    void translatesEveryTextWithItsPlaceholders();
    void isBuiltInAndFindsQtsOwn_data();
    void isBuiltInAndFindsQtsOwn();

private:
    void addLanguages();
    // Read once in initTestCase. Every language's catalogue is checked against its keys.
    Catalogue m_template;
};

void CatalogueTest::initTestCase() {
    m_template = Read(QStringLiteral(":/catalogues/parvane_template.ts"));
    // More than 50 messages shows the template was found and parsed. Without this check, an empty
    // template would let every comparison below pass.
    QVERIFY(m_template.messages.size() > 50);
}

void CatalogueTest::addLanguages() {
    QTest::addColumn<QString>("language");
    // One data row per name in the comma-separated PARVANE_LANGUAGES, so each language passes or
    // fails on its own.
    for (const QString& language : QStringLiteral(PARVANE_LANGUAGES).split(',')) {
        QTest::newRow(qPrintable(language)) << language;
    }
}

void CatalogueTest::holdsEveryTextOfTheSources_data() {
    addLanguages();
}

// No text is missing, and none is left that the sources no longer have.
void CatalogueTest::holdsEveryTextOfTheSources() {
    QFETCH(QString, language);
    const Catalogue catalogue = Read(":/catalogues/parvane_" + language + ".ts");
    QCOMPARE(catalogue.language, language);
    QStringList missing;
    for (const auto& key : m_template.messages.keys()) {
        if (!catalogue.messages.contains(key)) {
            missing.append(Describe(key));
        }
    }
    QStringList gone;
    for (const auto& key : catalogue.messages.keys()) {
        if (!m_template.messages.contains(key)) {
            gone.append(Describe(key));
        }
    }
    // All keys are collected before comparing, so a failure lists every missing or leftover text
    // at once.
    QCOMPARE(missing, QStringList());
    QCOMPARE(gone, QStringList());
}

void CatalogueTest::translatesEveryTextWithItsPlaceholders_data() {
    addLanguages();
}

void CatalogueTest::translatesEveryTextWithItsPlaceholders() {
    QFETCH(QString, language);
    const Catalogue catalogue = Read(":/catalogues/parvane_" + language + ".ts");
    QStringList faults;
    for (auto message = catalogue.messages.cbegin(); message != catalogue.messages.cend();
         ++message) {
        const QString what = Describe(message.key());
        // The state is checked first, so an unfinished or obsolete message is reported only by its
        // state, even when its text is also empty.
        if (!message->state.isEmpty()) {
            faults.append(message->state + ": " + what);
        } else if (message->translation.isEmpty()) {
            faults.append("empty: " + what);
        } else if (PlaceholdersOf(message->translation) != PlaceholdersOf(message.key().second)) {
            faults.append("placeholders: " + what + " -> " + message->translation);
        }
    }
    QCOMPARE(faults, QStringList());
}

void CatalogueTest::isBuiltInAndFindsQtsOwn_data() {
    addLanguages();
}

// The program carries each catalogue compiled, as it is written, and finds Qt's own for the
// language.
void CatalogueTest::isBuiltInAndFindsQtsOwn() {
    QFETCH(QString, language);
    const Catalogue catalogue = Read(":/catalogues/parvane_" + language + ".ts");
    QTranslator compiled;
    // Compares the compiled catalogue with its source text. Every translation must come back
    // exactly from QTranslator, under the same context and source.
    QVERIFY(compiled.load(OwnCatalogueFolder() + "/parvane_" + language + ".qm"));
    for (auto message = catalogue.messages.cbegin(); message != catalogue.messages.cend();
         ++message) {
        QCOMPARE(compiled.translate(qPrintable(message.key().first),
                                    message.key().second.toUtf8().constData()),
                 message->translation);
    }
    QTranslator qt;
    QVERIFY(qt.load(QtCatalogueFolder() + "/qtbase_" + language + ".qm"));
    // QTranslator::translate gives the empty string for a text it lacks, so a non-empty "Cancel"
    // shows Qt's catalogue was loaded with real translations.
    QVERIFY(!qt.translate("QPlatformTheme", "Cancel").isEmpty());
}

PARVANE_TEST_MAIN(CatalogueTest)
#include "CatalogueTest.moc"
