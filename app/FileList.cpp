#include "FileList.h"

#include <QResizeEvent>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <utility>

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

FileList::FileList(QWidget* parent) : QListView(parent), m_model(new QStringListModel(this)) {
    setModel(m_model);
    setItemDelegate(new PlainRowDelegate(this));
    setUniformItemSizes(true);
    setResizeMode(QListView::Adjust);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
}

void FileList::beginUpdate() {
    m_pendingLines = m_model->stringList();
    m_updating = true;
    setUpdatesEnabled(false);
}

void FileList::clear() {
    // Also while updating: the lines go at once, so a new run's lines never share memory with
    // the old run's. The list does not redraw before the update ends.
    m_pendingLines.clear();
    m_model->setStringList({});
}

void FileList::append(const QString& line) {
    if (m_updating) {
        m_pendingLines.append(line);
        return;
    }
    const int row = m_model->rowCount();
    m_model->insertRows(row, 1);
    m_model->setData(m_model->index(row), line);
}

void FileList::endUpdate() {
    m_updating = false;
    m_model->setStringList(std::exchange(m_pendingLines, {}));
    setUpdatesEnabled(true);
}

void FileList::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    // Rows span the width, which the list does not lay out again for by itself: a top-to-bottom
    // list only follows changes of its height.
    if (event->size().width() != event->oldSize().width()) {
        scheduleDelayedItemsLayout();
    }
}

QStringList FileList::lines() const {
    return m_model->stringList();
}
