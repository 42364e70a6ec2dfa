// SPDX-License-Identifier: MIT
#include "FolderBrowser.h"

#include "Dialogs.h"

namespace parvane {

FolderBrowser::FolderBrowser(Dialogs& dialogs, QWidget* parent)
    : QObject(parent), m_dialogs(dialogs), m_parent(parent) {}

bool FolderBrowser::Execute() {
    const auto chosen = m_dialogs.browseForFolder(m_parent, Title, Path);
    // Without a confirmed choice, `Path` keeps its old value, so the next `Execute` passes the
    // same starting folder to the dialogs again.
    if (!chosen) {
        return false;
    }
    Path = *chosen;
    return true;
}

}  // namespace parvane
