// SPDX-License-Identifier: MIT
#include "Main.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QSaveFile>
#include <QScopeGuard>
#include <QToolButton>
#include <algorithm>

#include "ButtonEdit.h"
#include "Buttons.h"
#include "Dialogs.h"
#include "FileList.h"
#include "FileSystem.h"
#include "FolderBrowser.h"
#include "LookAndFeelController.h"
#include "Migration.h"
#include "MigrationText.h"
#include "ParvaneApplication.h"
#include "Text.h"
#include "Translations.h"
#include "Version.h"

namespace parvane {

namespace {

constexpr QSize kStartSize{426, 293};

QFont WindowFont() {
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    // Where Tahoma is missing, the nearest sans font of the platform stands in.
    font.setStyleHint(QFont::SansSerif);
    return font;
}

template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// What a screen reader says of a control: its name, and what it is for.
void Describe(QWidget* widget, const QString& name, const QString& description) {
    widget->setAccessibleName(name);
    widget->setAccessibleDescription(description);
}

// The main window is a plain widget, which screen readers would announce as a pane within
// some other window; it is the program's window.
QAccessibleInterface* MainWindowAccessible(const QString& className, QObject* object) {
    auto* window = qobject_cast<TFrmMain*>(object);
    if (className != QLatin1String(TFrmMain::staticMetaObject.className()) || window == nullptr) {
        return nullptr;
    }
    return new QAccessibleWidget(window, QAccessible::Window);
}

// The simulator's folders named in a text, written as the file system writes paths: the
// catalogues spell them with slashes, which Windows users do not read as their paths.
QString WithFoldersAsPaths(QString text, char separator) {
    for (const QLatin1String folder : {QLatin1String("data/settings"), QLatin1String("data/setups"),
                                       QLatin1String("data/colours")}) {
        text.replace(folder, QString(folder).replace(QLatin1Char('/'), QLatin1Char(separator)));
    }
    return text;
}

}  // namespace

TFrmMain::TFrmMain(FileSystem& fileSystem, std::unique_ptr<Dialogs> dialogs, QWidget* parent)
    : QWidget(parent),
      m_fileSystem(fileSystem),
      m_dialogs(std::move(dialogs)),
      m_words(TranslatedMigrationWords()) {
    // Before any control exists: with a screen reader running, each control's interface is made
    // as the control is, and kept.
    QAccessible::installFactory(MainWindowAccessible);
    InstallButtonAccessibility();
    setObjectName(QStringLiteral("FrmMain"));
    setWindowTitle(tr("Dromik Parvane"));
    LAFStyler = Named(new LookAndFeelController(this), "LAFStyler");
    setFont(WindowFont());

    cxGroupBox1 = Named(new QGroupBox(tr(" Dromik Root Path "), this), "cxGroupBox1");
    EditDromikRootPath = Named(new ButtonEdit(cxGroupBox1), "EditDromikRootPath");
    //: The button that runs the copy, 75 pixels wide: a short verb, "put right".
    BtnFix = Named(new PushButton(tr("Fix"), cxGroupBox1), "BtnFix");
    BtnFix->setEnabled(false);
    BtnFix->setAutoDefault(false);

    cxGroupBox2 = Named(new QGroupBox(tr(" Files "), this), "cxGroupBox2");
    ChkAutoDelete =
        Named(new CheckBox(tr("Auto-delete original files"), cxGroupBox2), "ChkAutoDelete");
    ListFiles = Named(new FileList(cxGroupBox2), "ListFiles");
    DlgBrowse = Named(new FolderBrowser(*m_dialogs, this), "DlgBrowse");
    DlgBrowse->Title = tr("Browse for your Dromik root dir");

    // The browse button is no tab stop, so the field says how the keyboard reaches it.
    //: The root folder field, to screen readers.
    const QString rootName = tr("Dromik root folder");
    //: The root folder field, to screen readers. "Fix" is the button that runs the copy.
    const QString rootDescription =
        tr("The simulator's root folder. Fix is enabled while it names an existing folder. "
           "Ctrl+Enter opens the folder browser.");
    Describe(EditDromikRootPath, rootName, rootDescription);
    EditDromikRootPath->setToolTip(
        tr("The simulator's root folder; Ctrl+Enter opens the folder browser"));
    Describe(EditDromikRootPath->ellipsisButton(), tr("Browse for the root folder"),
             tr("Opens the folder browser; Ctrl+Enter in the field does the same."));
    EditDromikRootPath->ellipsisButton()->setToolTip(tr("Browse for the root folder (Ctrl+Enter)"));
    //: What the Fix button does, to screen readers. Colour schemes: the cars' paint schemes
    //: (liveries). data/settings, data/setups and data/colours are folder names: keep them.
    const QString fixDescription =
        tr("Copies the setups and colour schemes of data/settings into data/setups and "
           "data/colours under their new names.");
    Describe(BtnFix, tr("Fix"), WithFoldersAsPaths(fixDescription, m_fileSystem.separator()));
    Describe(ChkAutoDelete, tr("Auto-delete original files"),
             tr("Deletes each original once its copy is safely on disk."));
    // Without the blanks around the captions, which only space them from the frame.
    cxGroupBox1->setAccessibleName(tr("Dromik Root Path"));
    cxGroupBox2->setAccessibleName(tr("Files"));
    //: The list, to screen readers. A colour file holds a car's paint scheme (livery).
    const QString listDescription =
        tr("One line per setup or colour file, old path and new path; the lines of files "
           "that did not go through carry a warning and say why.");
    Describe(ListFiles, tr("Files"), listDescription);

    setTabOrder(EditDromikRootPath, BtnFix);
    setTabOrder(BtnFix, ChkAutoDelete);
    setTabOrder(ChkAutoDelete, ListFiles);

    resize(kStartSize);
    layOut();
    EditDromikRootPath->setFocus();

    connect(EditDromikRootPath, &QLineEdit::textChanged, this,
            [this] { EditDromikRootPathPropertiesChange(EditDromikRootPath); });
    connect(EditDromikRootPath, &ButtonEdit::buttonClicked, this, [this](int buttonIndex) {
        EditDromikRootPathPropertiesButtonClick(EditDromikRootPath, buttonIndex);
    });
    connect(BtnFix, &QPushButton::clicked, this, [this] { BtnFixClick(BtnFix); });
    connect(ListFiles, &FileList::saveRequested, this, &TFrmMain::saveList);
    connect(ListFiles, &FileList::aboutRequested, this, &TFrmMain::showAbout);
}

TFrmMain::~TFrmMain() = default;

template <typename Handler>
void TFrmMain::reportingFailures(Handler handler) {
    // Caught here rather than left to unwind through Qt's signal machinery.
    try {
        handler();
    } catch (...) {
        m_dialogs->showFailure(this, FailureText(std::current_exception()));
    }
}

void TFrmMain::EditDromikRootPathPropertiesButtonClick(QObject*, int buttonIndex) {
    // A screen reader's press reaches the button while a run's progress box is up.
    if (buttonIndex != 0 || m_running) {
        return;
    }
    reportingFailures([this] {
        const std::string typed(WithoutPathQuotes(rootText(), m_fileSystem.separator()));
        // The browser opens at the field's folder only when the text as typed names one.
        if (!Trim(typed).empty() && m_fileSystem.isFolder(typed)) {
            DlgBrowse->Path = QString::fromStdString(std::string(Trim(typed)));
        }
        if (!DlgBrowse->Execute()) {
            return;
        }
        const std::string chosen = DlgBrowse->Path.toStdString();
        EditDromikRootPath->setText(
            QString::fromStdString(WithTrailingSeparator(chosen, m_fileSystem.separator())));
    });
}

void TFrmMain::EditDromikRootPathPropertiesChange(QObject*) {
    if (m_running) {
        // A screen reader edits even a read-only field: it keeps the root the run uses.
        EditDromikRootPath->setText(m_runRoot);
        return;
    }
    reportingFailures([this] {
        const std::string root(RootFolderOf(rootText(), m_fileSystem.separator()));
        BtnFix->setEnabled(!root.empty() && m_fileSystem.isFolder(root));
    });
}

void TFrmMain::BtnFixClick(QObject*) {
    // The progress box keeps the window painted, so events reach it during a run: a screen
    // reader's press, or a click queued before the box opened, must not start a run inside it.
    if (m_running) {
        return;
    }
    m_running = true;
    m_reportShown = false;
    // Blocked rather than disabled: a disabled Fix would pass the focus on to the check box, where
    // the next Space after the report would switch it instead of running again. The field and the
    // check box show what the run uses until it ends.
    BtnFix->setBlocked(true);
    m_runRoot = EditDromikRootPath->text();
    EditDromikRootPath->setReadOnly(true);
    ChkAutoDelete->setEnabled(false);
    reportingFailures([this] {
        m_runClock.start();
        // However the run ends, Fix comes back. The progress box goes with the list update,
        // which the run ends however it ends.
        const auto endRun = qScopeGuard([this] {
            m_running = false;
            BtnFix->setBlocked(false);
            EditDromikRootPath->setReadOnly(false);
            ChkAutoDelete->setEnabled(true);
        });
        try {
            RunMigration(*this, m_fileSystem);
        } catch (...) {
            // The run stopped on an error after its report: the list says where.
            if (m_reportShown) {
                //: The list's last line when an error, such as running out of memory, stopped
                //: the run.
                appendLine(tr("[the run stopped here on an error; nothing was deleted after it]"),
                           true);
            }
            throw;
        }
    });
}

std::string TFrmMain::rootText() const {
    return EditDromikRootPath->text().toStdString();
}

bool TFrmMain::autoDelete() const {
    return ChkAutoDelete->isChecked();
}

void TFrmMain::beginListUpdate() {
    ListFiles->beginUpdate();
}

void TFrmMain::clearList() {
    ListFiles->clear();
    m_problemLines.clear();
    m_trashedLines.clear();
}

void TFrmMain::appendRecord(const FileRecord& record) {
    const QString line = QString::fromStdString(LineOf(record, m_fileSystem.separator(), m_words));
    appendLine(line, IsProblem(record.outcome));
    if (record.earlierFileTrashed) {
        m_trashedLines.append(line);
    }
}

void TFrmMain::appendListingStopped(const std::string& reason) {
    appendLine(QString::fromStdString(ListingStoppedLine(reason, m_words)), true);
}

void TFrmMain::appendLine(const QString& line, bool problem) {
    ListFiles->append(line, problem);
    if (problem) {
        m_problemLines.append(line);
    }
}

void TFrmMain::endListUpdate() {
    m_progressBox.reset();
    ListFiles->endUpdate();
}

bool TFrmMain::keepGoing(const RunProgress& progress) {
    if (!m_progressBox) {
        if (m_runClock.isValid() && m_runClock.elapsed() < m_progressDelay.count()) {
            return true;
        }
        m_progressBox = m_dialogs->openProgress(this);
        m_sinceProgressShown.invalidate();
    }
    // News a few times a second is enough to stay painted, and costs the run next to nothing.
    constexpr qint64 kShowEveryMs = 50;
    if (!m_sinceProgressShown.isValid() || m_sinceProgressShown.elapsed() >= kShowEveryMs) {
        m_progressBox->show(static_cast<int>(progress.done), static_cast<int>(progress.total),
                            QString::fromStdString(std::string(progress.currentName)),
                            progress.deleting ? RunPhase::Deleting : RunPhase::Copying);
        m_sinceProgressShown.start();
    }
    return !m_progressBox->cancelled();
}

void TFrmMain::showReport(const RunSummary& summary) {
    m_reportShown = true;
    // The report counts the files that went to the trash; the details say which they were.
    QStringList details = m_problemLines;
    if (!m_trashedLines.isEmpty()) {
        if (!details.isEmpty()) {
            details.append(QString());
        }
#ifdef Q_OS_WIN
        //: The heading, in the report's details, of the lines whose copy replaced a file with
        //: other bytes, which went to the Recycle Bin.
        details.append(tr("Copied; the file that stood at the new path is in the Recycle Bin:"));
#else
        //: The heading, in the report's details, of the lines whose copy replaced a file with
        //: other bytes, which went to the trash.
        details.append(tr("Copied; the file that stood at the new path is in the trash:"));
#endif
        details.append(m_trashedLines);
    }
    m_dialogs->showInformation(this, QString::fromStdString(ReportOf(summary, m_words)),
                               details.join(QLatin1Char('\n')));
}

void TFrmMain::showError(const RunRefusal& refusal) {
    m_dialogs->showError(this, QString::fromStdString(ErrorTextOf(refusal, m_words)));
}

void TFrmMain::showAbout() {
    //: The About box. %1: Parvane's version; %2: Qt's version; %3: the web address of the
    //: sources. Colour schemes: the cars' paint schemes (liveries). data/settings, data/setups
    //: and data/colours are folder names: keep them.
    m_dialogs->showAbout(
        this, WithFoldersAsPaths(
                  tr("Parvane %1\n\nCarries saved car setups and colour schemes from data/settings "
                     "to data/setups and data/colours, under the cars' codes.\n\nMIT licence. "
                     "Built with Qt %2, which is under the GNU LGPL version 3. Parvane's source, "
                     "the Qt source it was built from and how to build it with a changed Qt: %3"),
                  m_fileSystem.separator())
                  .arg(QLatin1String(kParvaneVersion), QLatin1String(QT_VERSION_STR),
                       QLatin1String(kParvaneSourceUrl)));
}

void TFrmMain::saveList() {
    reportingFailures([this] {
        const QString title = tr("Save list as");
        //: The file name the save dialog proposes for the list; keep it short, with .txt.
        const QString proposedName = tr("parvane-list.txt");
        const auto path = m_dialogs->askFileToSave(this, title, proposedName);
        if (!path) {
            return;
        }
        // Written aside and renamed over the file only when complete.
        QSaveFile file(*path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
            for (const QString& line : ListFiles->lines()) {
                file.write(line.toUtf8());
                file.write("\n");
            }
            if (file.commit()) {
                return;
            }
        }
        //: An error box. %1: the file's full path; %2: the system's reason in its own words.
        m_dialogs->showError(this, tr("Could not save the list to %1: %2")
                                       .arg(QDir::toNativeSeparators(*path), file.errorString()));
    });
}

void TFrmMain::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut();
}

void TFrmMain::layOut() {
    // Client size W x H; below 121 x 117 the sizes would turn negative and stop at zero.
    const int w = width();
    const int h = height();
    const auto atLeastZero = [](int size) { return std::max(size, 0); };
    cxGroupBox1->setGeometry(3, 3, atLeastZero(w - 6), 54);
    EditDromikRootPath->setGeometry(16, 20, atLeastZero(w - 121),
                                    EditDromikRootPath->sizeHint().height());
    BtnFix->setGeometry(w - 94, 19, 75, 23);
    cxGroupBox2->setGeometry(3, 63, atLeastZero(w - 6), atLeastZero(h - 66));
    ChkAutoDelete->setGeometry(5, h - 92, atLeastZero(w - 16), 21);
    ListFiles->setGeometry(5, 19, atLeastZero(w - 16), atLeastZero(h - 117));
}

}  // namespace parvane
