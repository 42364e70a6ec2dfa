// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractItemView>
#include <QDialog>
#include <array>
#include <optional>

class QFileSystemModel;
class QLineEdit;
class QPushButton;
class QTreeView;

namespace parvane {

/// The modal folder browser: the label "Current Folder", a read-only line with the selected
/// folder's path, buttons that go to the places users start from (Desktop and Documents on
/// Windows, the home folder and the root elsewhere), a tree of folders from the drives on Windows
/// (no hidden ones) or the file system's root elsewhere (hidden ones too, as Wine and Proton keep
/// their prefixes in them), and OK (the default button, available while a folder is chosen) and
/// Cancel.
class FolderBrowserDialog final : public QDialog {
    Q_OBJECT

public:
    /// Opens with `folder` selected and in view when it names a folder.
    FolderBrowserDialog(const QString& title, const QString& folder, QWidget* parent = nullptr);

    /// The native path of the folder selected when OK was pressed; nothing when no folder is
    /// selected.
    std::optional<QString> chosenFolder() const;

    QTreeView* tree() const { return m_tree; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// Selects the folder and shows what it holds.
    void goTo(const QString& folder);
    /// Scrolls the folder into view and keeps it there while the model's rows arrive.
    void keepInView(const QModelIndex& folder, QAbstractItemView::ScrollHint where);
    void stopFollowing();
    /// Shows the chosen folder's path, and lets OK be pressed only while there is one.
    void showChoice();

    QFileSystemModel* m_model;
    QTreeView* m_tree;
    QLineEdit* m_pathLine;
    QPushButton* m_ok = nullptr;
    std::array<QMetaObject::Connection, 2> m_following;
};

}  // namespace parvane
