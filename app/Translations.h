// SPDX-License-Identifier: MIT
#pragma once

#include "MigrationText.h"

class QCoreApplication;

namespace parvane {

/// Speaks the first language of the user's desktop that Parvane has a catalogue for, with Qt's
/// own catalogue for its buttons and menus; English, as the texts are written, comes first.
void InstallTranslations(QCoreApplication& application);

/// The run's words from the catalogue of the installed language.
MigrationWords TranslatedMigrationWords();

}  // namespace parvane
