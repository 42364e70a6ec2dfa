// SPDX-License-Identifier: MIT
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QWidget>
#include <chrono>
#include <memory>

#include "Buttons.h"
#include "MigrationText.h"
#include "MigrationView.h"

class QCheckBox;
class QGroupBox;

namespace parvane {

class ButtonEdit;
class Dialogs;
class FileList;
class FileSystem;
class FolderBrowser;
class LookAndFeelController;
class ProgressBox;

/// The main window: the root-folder field with Fix beside it, the list of copied files and the
/// auto-delete check box. It is the view the migration run reports to.
class TFrmMain final : public QWidget, public MigrationView {
    Q_OBJECT

public:
    TFrmMain(FileSystem& fileSystem, std::unique_ptr<Dialogs> dialogs, QWidget* parent = nullptr);
    ~TFrmMain() override;
    Q_DISABLE_COPY_MOVE(TFrmMain)

    QGroupBox* cxGroupBox1;
    ButtonEdit* EditDromikRootPath;
    LookAndFeelController* LAFStyler;
    QGroupBox* cxGroupBox2;
    QCheckBox* ChkAutoDelete;
    FileList* ListFiles;
    PushButton* BtnFix;
    FolderBrowser* DlgBrowse;

public slots:
    /// Runs the folder browser for button 0 of the root-folder field and writes the chosen
    /// folder back with a trailing separator.
    void EditDromikRootPathPropertiesButtonClick(QObject* sender, int buttonIndex);
    /// Enables Fix exactly while the trimmed root text names an existing folder.
    void EditDromikRootPathPropertiesChange(QObject* sender);
    /// Runs the migration with this window as its view.
    void BtnFixClick(QObject* sender);

public:
    std::string rootText() const override;
    bool autoDelete() const override;
    void beginListUpdate() override;
    void clearList() override;
    void appendRecord(const FileRecord& record) override;
    void appendListingStopped(const std::string& reason) override;
    void endListUpdate() override;
    bool keepGoing(const RunProgress& progress) override;
    void showReport(const RunSummary& summary) override;
    void showError(const RunRefusal& refusal) override;

    /// How long a run goes before its progress box shows; short runs show none.
    void setProgressDelay(std::chrono::milliseconds delay) { m_progressDelay = delay; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOut();
    /// Adds a line to the list, and to the report's details when it tells of a problem.
    void appendLine(const QString& line, bool problem);
    void saveList();
    void showAbout();
    template <typename Handler>
    void reportingFailures(Handler handler);

    FileSystem& m_fileSystem;
    std::unique_ptr<Dialogs> m_dialogs;
    // The run's words in the language the window speaks.
    MigrationWords m_words;
    std::chrono::milliseconds m_progressDelay{500};
    // Since the run began, and since the progress box last showed news.
    QElapsedTimer m_runClock;
    QElapsedTimer m_sinceProgressShown;
    std::unique_ptr<ProgressBox> m_progressBox;
    // The run's lines of files that did not go through, for the report's details.
    QStringList m_problemLines;
    // The run's lines of copies whose earlier file at the new path went to the trash.
    QStringList m_trashedLines;
    // True from Fix until the run's report is closed.
    bool m_running = false;
    // The root text the run reads.
    QString m_runRoot;
    // True once the present run showed its report.
    bool m_reportShown = false;
};

}  // namespace parvane
