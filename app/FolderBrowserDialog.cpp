// SPDX-License-Identifier: MIT
#include "FolderBrowserDialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <vector>

namespace parvane {

namespace {

// Folders with their full path as the information tip.
class FolderModel final : public QFileSystemModel {
public:
    using QFileSystemModel::QFileSystemModel;

    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::ToolTipRole) {
            return QDir::toNativeSeparators(filePath(index));
        }
        return QFileSystemModel::data(index, role);
    }
};

// The tree's top: on Windows the empty root path lists the drives.
QString TopOfTree() {
#ifdef Q_OS_WIN
    return {};
#else
    return QDir::rootPath();
#endif
}

// Which folders the tree lists. On Linux the simulator usually lives in a Wine or Proton prefix,
// under a hidden folder (~/.wine, ~/.steam), so hidden folders are listed there; Windows keeps
// its own rule of not showing them.
QDir::Filters FolderFilter() {
    const QDir::Filters folders = QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot;
#ifdef Q_OS_WIN
    return folders;
#else
    return folders | QDir::Hidden;
#endif
}

struct Place {
    // The English name, which also names the button for tests and tools.
    const char* name;
    QString path;
};

// The folders offered above the tree, where users start looking for the simulator.
std::vector<Place> Places() {
#ifdef Q_OS_WIN
    return {{QT_TRANSLATE_NOOP("parvane::FolderBrowserDialog", "Desktop"),
             QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)},
            {QT_TRANSLATE_NOOP("parvane::FolderBrowserDialog", "Documents"),
             QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)}};
#else
    return {{QT_TRANSLATE_NOOP("parvane::FolderBrowserDialog", "Home"), QDir::homePath()},
            {"/", QDir::rootPath()}};
#endif
}

}  // namespace

FolderBrowserDialog::FolderBrowserDialog(const QString& title, const QString& folder,
                                         QWidget* parent)
    : QDialog(parent),
      m_model(new FolderModel(this)),
      m_tree(new QTreeView(this)),
      m_pathLine(new QLineEdit(this)) {
    setWindowTitle(title.isEmpty() ? tr("Browse for Folder") : title);
    setSizeGripEnabled(true);
    resize(340, 400);

    m_model->setFilter(FolderFilter());
    m_model->setRootPath(TopOfTree());

    m_tree->setObjectName("FolderTree");
    m_tree->setAccessibleName(tr("Folders"));
    m_tree->setModel(m_model);
    m_tree->setRootIndex(m_model->index(TopOfTree()));
    for (int column = 1; column < m_model->columnCount(); ++column) {
        m_tree->hideColumn(column);
    }
    m_tree->header()->hide();
    m_tree->setContextMenuPolicy(Qt::NoContextMenu);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);

    m_pathLine->setObjectName("PathLine");
    m_pathLine->setAccessibleName(tr("Current Folder"));
    m_pathLine->setReadOnly(true);
    m_pathLine->setFocusPolicy(Qt::NoFocus);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* places = new QHBoxLayout;
    for (const Place& place : Places()) {
        if (place.path.isEmpty() || !QDir(place.path).exists()) {
            continue;
        }
        auto* button = new QPushButton(tr(place.name), this);
        button->setObjectName(QStringLiteral("Place ") + QLatin1String(place.name));
        button->setAutoDefault(false);
        button->setToolTip(QDir::toNativeSeparators(place.path));
        button->setAccessibleDescription(QDir::toNativeSeparators(place.path));
        connect(button, &QPushButton::clicked, this, [this, path = place.path] { goTo(path); });
        places->addWidget(button);
    }
    places->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Current Folder"), this));
    layout->addWidget(m_pathLine);
    layout->addLayout(places);
    layout->addWidget(m_tree, 1);
    layout->addWidget(buttons);

    connect(m_tree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FolderBrowserDialog::showChoice);
    if (const QModelIndex start = folder.isEmpty() ? QModelIndex() : m_model->index(folder);
        start.isValid() && m_model->isDir(start)) {
        m_tree->setCurrentIndex(start);
        keepInView(start, QAbstractItemView::PositionAtCenter);
    }
    m_tree->setFocus();
    showChoice();
}

std::optional<QString> FolderBrowserDialog::chosenFolder() const {
    // The selection, not the current item: the tree makes its first row current when it takes
    // the focus, and that row was never chosen.
    const QModelIndexList selection = m_tree->selectionModel()->selectedRows();
    const QModelIndex selected = selection.isEmpty() ? QModelIndex() : selection.first();
    if (!selected.isValid() || !m_model->isDir(selected)) {
        return std::nullopt;
    }
    return QDir::toNativeSeparators(m_model->filePath(selected));
}

void FolderBrowserDialog::goTo(const QString& folder) {
    const QModelIndex index = m_model->index(folder);
    if (!index.isValid()) {
        return;
    }
    m_tree->setCurrentIndex(index);
    m_tree->expand(index);
    keepInView(index, QAbstractItemView::PositionAtTop);
    m_tree->setFocus();
}

void FolderBrowserDialog::keepInView(const QModelIndex& folder,
                                     QAbstractItemView::ScrollHint where) {
    // The model reads folders in the background and sorts them later, so rows above the folder
    // keep arriving and push it out of view (a place's first click reads its parents for the
    // first time). Keep it in view until the user takes over or goes elsewhere.
    stopFollowing();
    m_tree->scrollTo(folder, where);
    const QPersistentModelIndex followed(folder);
    const auto scrollBack = [this, followed, where] {
        QTimer::singleShot(0, this, [this, followed, where] {
            if (followed.isValid()) {
                m_tree->scrollTo(followed, where);
            }
        });
    };
    m_following = {connect(m_model, &QAbstractItemModel::rowsInserted, this, scrollBack),
                   connect(m_model, &QAbstractItemModel::layoutChanged, this, scrollBack)};
    m_tree->installEventFilter(this);
    m_tree->viewport()->installEventFilter(this);
}

bool FolderBrowserDialog::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
            stopFollowing();
            break;
        default:
            break;
    }
    return QDialog::eventFilter(watched, event);
}

void FolderBrowserDialog::stopFollowing() {
    for (const auto& connection : m_following) {
        disconnect(connection);
    }
}

void FolderBrowserDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    showChoice();
}

void FolderBrowserDialog::showChoice() {
    // The tree frames its first row once it has the focus, though nothing is chosen: OK waits
    // for a choice, rather than closing with none.
    const std::optional<QString> chosen = chosenFolder();
    m_ok->setEnabled(chosen.has_value());
    const QString path = chosen.value_or(QString());
    const int room = m_pathLine->contentsRect().width() - 8;
    m_pathLine->setText(m_pathLine->fontMetrics().elidedText(path, Qt::ElideMiddle, room));
    m_pathLine->setToolTip(path);
}

}  // namespace parvane
