// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace parvane {

class Dialogs;

/// The folder browser as a component of the window: its caption and the remembered folder,
/// which a confirmed browse replaces with the chosen folder. The browser itself is shown through
/// the window's dialogs.
class FolderBrowser final : public QObject {
    Q_OBJECT

public:
    FolderBrowser(Dialogs& dialogs, QWidget* parent);

    QString Title;
    QString Path;

    /// Runs the browser at `Path`. Returns true and stores the chosen folder in `Path` when the
    /// user confirmed; returns false and leaves `Path` alone when the user cancelled or confirmed
    /// without choosing a folder.
    bool Execute();

private:
    Dialogs& m_dialogs;
    QWidget* m_parent;
};

}  // namespace parvane
