// SPDX-License-Identifier: MIT
#pragma once

#include "MigrationText.h"

class QCoreApplication;
class QString;

namespace parvane {

/// Where Parvane's compiled catalogues parvane_<language>.qm are: built in.
QString OwnCatalogueFolder();

/// Where Qt's own catalogues qtbase_<language>.qm are: the distribution's on Linux, built in on
/// Windows, whose Qt is linked in without them.
QString QtCatalogueFolder();

/// Speaks the first language of the user's desktop that Parvane has a catalogue for, with Qt's
/// own catalogue for its buttons and menus; English, as the texts are written, comes first.
void InstallTranslations(QCoreApplication& application);

/// The run's words from the catalogue of the installed language.
MigrationWords TranslatedMigrationWords();

}  // namespace parvane
