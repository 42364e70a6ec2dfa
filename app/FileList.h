#pragma once

#include <QListView>
#include <QStringList>

class QStringListModel;

/// A read-only list of text lines that never highlights one. Rows are 13 pixels high and as wide
/// as the list, so a long line is cut off instead of scrolling sideways. Between `beginUpdate`
/// and `endUpdate` changes are gathered and the list redraws once, at the end.
class FileList final : public QListView {
    Q_OBJECT

public:
    static constexpr int kRowHeight = 13;

    explicit FileList(QWidget* parent = nullptr);

    void beginUpdate();
    void clear();
    void append(const QString& line);
    void endUpdate();

    /// The lines the list shows (not counting changes of an update still open).
    QStringList lines() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QStringListModel* m_model;
    QStringList m_pendingLines;
    bool m_updating = false;
};
