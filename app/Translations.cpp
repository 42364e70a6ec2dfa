// SPDX-License-Identifier: MIT
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <array>

namespace parvane {

namespace {

bool Install(QCoreApplication& application, const QLocale& language, const QString& name,
             const QString& folder) {
    // The translator is parented to the application, so one that is installed lives as long as the
    // application. One that fails to load or install is deleted at once and leaves nothing behind.
    auto* translator = new QTranslator(&application);
    // QTranslator::load joins name, "_" and the locale's UI language names, trying forms such as
    // "parvane_de_DE" and then "parvane_de" with ".qm" in `folder`.
    if (translator->load(language, name, QStringLiteral("_"), folder) &&
        QCoreApplication::installTranslator(translator)) {
        return true;
    }
    delete translator;
    return false;
}

}  // namespace

QString OwnCatalogueFolder() {
    return QStringLiteral(":/i18n");
}

QString QtCatalogueFolder() {
#ifdef Q_OS_WIN
    // On Windows, Qt's own catalogues are looked for among the program's resources, beside
    // Parvane's. Elsewhere they are looked for in Qt's installed translations folder.
    return OwnCatalogueFolder();
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

void InstallTranslations(QCoreApplication& application) {
    // In the desktop's order: a user who puts English before German reads English.
    for (const QString& name : QLocale::system().uiLanguages()) {
        // A name such as "de-DE" yields a German locale; an unknown name yields the C locale,
        // which ends the search below.
        const QLocale language(name);
        if (language.language() == QLocale::English || language.language() == QLocale::C) {
            // Reaching English, or the C locale, before any catalogue loads stops the search, and
            // the program keeps its built-in English text.
            return;
        }
        if (Install(application, language, QStringLiteral("parvane"), OwnCatalogueFolder())) {
            // Qt's catalogue is tried only for the language whose Parvane catalogue loaded, so
            // that Qt's own texts use the same language. If it fails, that is ignored.
            Install(application, language, QStringLiteral("qtbase"), QtCatalogueFolder());
            return;
        }
    }
}

MigrationWords TranslatedMigrationWords() {
    using W = MigrationWords;
    // Every sentence of the words; their English is the catalogue's key.
    static constexpr std::array kSentences{
        &W::unknownCar,
        &W::nameEndsInDot,
        &W::nameEndsInBlank,
        &W::nameHoldsForbiddenCharacter,
        &W::newNameTaken,
        &W::newNameRefused,
        &W::targetIsTheOriginal,
        &W::targetIsAnotherOriginal,
        &W::targetIsReadOnly,
        &W::targetIsNotAFile,
        &W::targetUnknownAfterListingFailure,
        &W::targetNotTrashed,
        &W::targetSavedMeanwhile,
        &W::newFolderMissing,
        &W::copyFailed,
        &W::copyNotFlushed,
        &W::keptForSharedNewName,
        &W::keptAfterListingFailure,
        &W::keptAsCopyReplaced,
        &W::keptAsChanged,
        &W::keptAsGone,
        &W::deleteFailed,
        &W::unknownOutcome,
        &W::earlierFileTrashed,
        &W::isAFolder,
        &W::notARegularFile,
        &W::noTrashCanTakeIt,
        &W::removableDriveHasNoRecycleBin,
        &W::networkDriveHasNoRecycleBin,
        &W::discDriveHasNoRecycleBin,
        &W::ramDiskHasNoRecycleBin,
        &W::unknownDriveHasNoRecycleBin,
        &W::recycleBinOffByPolicy,
        &W::recycleBinOffForDrive,
        &W::noRecycleBinFound,
        &W::tooLargeForRecycleBin,
        &W::pathTooLongForRecycleBin,
        &W::nameNotForRecycleBin,
        &W::recycleBinCancelled,
        &W::stillThereAfterRecycleBin,
        &W::listingStopped,
        &W::smallestGroupedNumber,
        &W::filesUpdated,
        &W::filesDeleted,
        &W::filesSkipped,
        &W::filesTrashed,
        &W::filesNotLookedAt,
        &W::filesNotLookedAtAfterFailure,
        &W::listingStoppedEarly,
        &W::cannotOpen,
        &W::busy,
        &W::cannotLock,
    };
    // A sentence added to the words and left out here would stay English.
    static_assert(sizeof(MigrationWords) == kSentences.size() * sizeof(std::string));
    // The words start as their English defaults. Each member listed above is replaced by its
    // translation under the "parvane::MigrationWords" context, keyed by that English.
    // QCoreApplication::translate returns the key itself when no catalogue has the sentence, so an
    // untranslated sentence stays English.
    MigrationWords words;
    for (const auto sentence : kSentences) {
        words.*sentence =
            QCoreApplication::translate("parvane::MigrationWords", (words.*sentence).c_str())
                .toStdString();
    }
    return words;
}

}  // namespace parvane
