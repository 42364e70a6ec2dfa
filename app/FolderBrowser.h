#pragma once

#include <QDialog>
#include <array>
#include <optional>

class Dialogs;
class QFileSystemModel;
class QLineEdit;
class QTreeView;

/// The modal folder browser: the label "Current Folder", a read-only line with the selected
/// folder's path, a tree of folders (no hidden ones) from the drives on Windows or the file
/// system's root elsewhere, and OK (the default button) and Cancel.
class FolderBrowser final : public QDialog {
    Q_OBJECT

public:
    /// Opens with `folder` selected and in view when it names a folder.
    FolderBrowser(const QString& title, const QString& folder, QWidget* parent = nullptr);

    /// The native path of the folder selected when OK was pressed; nothing when no folder is
    /// selected.
    std::optional<QString> chosenFolder() const;

    QTreeView* tree() const { return m_tree; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void followStartFolder(const QModelIndex& start);
    void showSelectedPath();

    QFileSystemModel* m_model;
    QTreeView* m_tree;
    QLineEdit* m_pathLine;
    std::array<QMetaObject::Connection, 2> m_following;
};

/// The folder browser as a component of the window: its caption and the remembered folder,
/// which a confirmed browse replaces with the chosen folder.
class FolderBrowserDialog final : public QObject {
    Q_OBJECT

public:
    FolderBrowserDialog(Dialogs& dialogs, QWidget* parent);

    QString Title;
    QString Path;

    /// Runs the browser at `Path`. Returns true and stores the chosen folder in `Path` when the
    /// user confirmed; returns false and leaves `Path` alone when the user cancelled.
    bool Execute();

private:
    Dialogs& m_dialogs;
    QWidget* m_parent;
};
