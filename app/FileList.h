// SPDX-License-Identifier: MIT
#pragma once

#include <QListView>
#include <QPersistentModelIndex>
#include <QStringList>
#include <vector>

namespace parvane {

class FileListModel;

/// A read-only list of text lines that never highlights one. Rows are 13 pixels high and as wide
/// as the list, so a long line is cut off instead of scrolling sideways; each row shows its whole
/// line as its tool tip. Lines of files that did not go through carry the warning icon on a
/// tinted row. Between `beginUpdate` and `endUpdate` changes are gathered and the list redraws
/// once, at the end. Its context menu (Menu key, or Shift+F10) and Ctrl+C copy every line; the
/// menu also offers to save them, and the About box. With the focus, the list shows a focus
/// frame.
class FileList final : public QListView {
    Q_OBJECT

public:
    static constexpr int kRowHeight = 13;

    explicit FileList(QWidget* parent = nullptr);

    void beginUpdate();
    void clear();
    /// Adds a line; `problem` marks the line of a file that did not go through.
    void append(const QString& line, bool problem = false);
    void endUpdate();

    /// The lines the list shows (not counting changes of an update still open).
    QStringList lines() const;
    /// True when the row's line is the line of a file that did not go through.
    bool isProblem(int row) const;

    /// Puts every line on the clipboard, one per text line.
    void copyAllLines() const;

signals:
    /// The user asked to save the lines to a file.
    void saveRequested();
    /// The user asked what program this is.
    void aboutRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    FileListModel* m_model;
    QStringList m_pendingLines;
    std::vector<bool> m_pendingProblems;
    bool m_updating = false;
    // The current line when the list last lost the focus; it has none without the focus.
    QPersistentModelIndex m_lineReadLast;
};

}  // namespace parvane
