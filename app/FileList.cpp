// SPDX-License-Identifier: MIT
#include "FileList.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPen>
#include <QResizeEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <utility>

namespace parvane {

// The lines, and which of them belong to files that did not go through.
class FileListModel final : public QAbstractListModel {
public:
    explicit FileListModel(QWidget* list) : QAbstractListModel(list), m_list(list) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= m_lines.size()) {
            return {};
        }
        const int row = index.row();
        switch (role) {
            case Qt::DisplayRole:
            case Qt::ToolTipRole:
                return m_lines[row];
            case Qt::DecorationRole:
                return isProblem(row) ? warningIcon() : QVariant();
            case Qt::BackgroundRole:
                return isProblem(row) ? problemTint() : QVariant();
            default:
                return {};
        }
    }

    void replace(QStringList lines, std::vector<bool> problems) {
        beginResetModel();
        m_lines = std::move(lines);
        m_problems = std::move(problems);
        endResetModel();
    }

    void append(const QString& line, bool problem) {
        const int row = rowCount();
        beginInsertRows({}, row, row);
        m_lines.append(line);
        m_problems.push_back(problem);
        endInsertRows();
    }

    const QStringList& lines() const { return m_lines; }
    bool isProblem(int row) const {
        return row >= 0 && static_cast<std::size_t>(row) < m_problems.size() &&
               m_problems[static_cast<std::size_t>(row)];
    }

private:
    QVariant warningIcon() const {
        if (m_warningIcon.isNull()) {
            m_warningIcon = m_list->style()->standardIcon(QStyle::SP_MessageBoxWarning);
        }
        return m_warningIcon;
    }

    // A light mix of the list's highlight into its background: visible in light and dark
    // themes alike, and still readable with the normal text colour.
    QVariant problemTint() const {
        const QColor base = m_list->palette().color(QPalette::Base);
        const QColor mark = m_list->palette().color(QPalette::Highlight);
        constexpr double kShare = 0.25;
        const auto mix = [&](int from, int to) {
            return static_cast<int>(from + (to - from) * kShare);
        };
        return QColor(mix(base.red(), mark.red()), mix(base.green(), mark.green()),
                      mix(base.blue(), mark.blue()));
    }

    QWidget* m_list;
    QStringList m_lines;
    std::vector<bool> m_problems;
    mutable QIcon m_warningIcon;
};

namespace {

// Paints rows of a fixed height across the list's whole width, never selected or focused.
class PlainRowDelegate final : public QStyledItemDelegate {
public:
    explicit PlainRowDelegate(QListView* list) : QStyledItemDelegate(list), m_list(list) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {m_list->viewport()->width(), FileList::kRowHeight};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem plain(option);
        plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
        QStyledItemDelegate::paint(painter, plain, index);
    }

private:
    QListView* m_list;
};

}  // namespace

FileList::FileList(QWidget* parent) : QListView(parent), m_model(new FileListModel(this)) {
    setModel(m_model);
    setItemDelegate(new PlainRowDelegate(this));
    setUniformItemSizes(true);
    setResizeMode(QListView::Adjust);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    // The warning icon fits the 13-pixel rows.
    setIconSize({kRowHeight - 2, kRowHeight - 2});
}

void FileList::beginUpdate() {
    m_pendingLines = m_model->lines();
    m_pendingProblems.clear();
    for (int row = 0; row < m_pendingLines.size(); ++row) {
        m_pendingProblems.push_back(m_model->isProblem(row));
    }
    m_updating = true;
    setUpdatesEnabled(false);
}

void FileList::clear() {
    // Also while updating: the lines go at once, so a new run's lines never share memory with
    // the old run's. The list does not redraw before the update ends.
    m_pendingLines.clear();
    m_pendingProblems.clear();
    m_model->replace({}, {});
}

void FileList::append(const QString& line, bool problem) {
    if (m_updating) {
        m_pendingLines.append(line);
        m_pendingProblems.push_back(problem);
        return;
    }
    m_model->append(line, problem);
}

void FileList::endUpdate() {
    m_updating = false;
    m_model->replace(std::exchange(m_pendingLines, {}), std::exchange(m_pendingProblems, {}));
    setUpdatesEnabled(true);
}

QStringList FileList::lines() const {
    return m_model->lines();
}

bool FileList::isProblem(int row) const {
    return m_model->isProblem(row);
}

void FileList::copyAllLines() const {
    QString text = m_model->lines().join(QLatin1Char('\n'));
    if (!text.isEmpty()) {
        text += QLatin1Char('\n');
    }
    QApplication::clipboard()->setText(text);
}

void FileList::keyPressEvent(QKeyEvent* event) {
    // Nothing is ever highlighted, so "select all" chooses what Copy takes anyway: every line.
    if (event->matches(QKeySequence::Copy)) {
        copyAllLines();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        event->accept();
        return;
    }
#ifndef Q_OS_WIN
    // Windows turns Shift+F10 into a context menu by itself, as it does the Menu key; elsewhere
    // only the Menu key opens one, and keyboards without it need this way to the menu.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        const QPoint corner = viewport()->rect().topLeft();
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, corner,
                                    viewport()->mapToGlobal(corner));
        contextMenuEvent(&menuEvent);
        return;
    }
#endif
    QListView::keyPressEvent(event);
}

void FileList::paintEvent(QPaintEvent* event) {
    QListView::paintEvent(event);
    // No line is ever current or highlighted, so the list itself shows that it has the focus: a
    // frame in the highlight colour, as styles mark a focused line edit.
    if (hasFocus()) {
        QPainter painter(viewport());
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(viewport()->rect().adjusted(1, 1, -1, -1));
    }
}

void FileList::focusInEvent(QFocusEvent* event) {
    // Back at the line a screen reader read last.
    if (m_lineReadLast.isValid()) {
        selectionModel()->setCurrentIndex(m_lineReadLast, QItemSelectionModel::NoUpdate);
    }
    QListView::focusInEvent(event);
    viewport()->update();
}

void FileList::focusOutEvent(QFocusEvent* event) {
    QListView::focusOutEvent(event);
    // Screen readers take the current line for the focused object, wherever the focus went.
    m_lineReadLast = currentIndex();
    selectionModel()->clearCurrentIndex();
    viewport()->update();
}

void FileList::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    const bool empty = m_model->rowCount() == 0;
    QAction* copy = menu.addAction(tr("Copy all lines"), this, &FileList::copyAllLines);
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(!empty);
    menu.addAction(tr("Save list as…"), this, &FileList::saveRequested)->setEnabled(!empty);
    menu.addSeparator();
    menu.addAction(tr("About Parvane"), this, &FileList::aboutRequested);
    menu.exec(event->globalPos());
}

void FileList::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    // Rows span the width, which the list does not lay out again for by itself: a top-to-bottom
    // list only follows changes of its height.
    if (event->size().width() != event->oldSize().width()) {
        scheduleDelayedItemsLayout();
    }
}

}  // namespace parvane
