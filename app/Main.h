#pragma once

#include <QObject>
#include <QWidget>
#include <memory>

#include "MigrationView.h"

class ButtonEdit;
class Dialogs;
class FileList;
class FileSystem;
class FolderBrowserDialog;
class LookAndFeelController;
class QCheckBox;
class QGroupBox;
class QPushButton;

/// The main window: the root-folder field with Fix beside it, the list of copied files and the
/// auto-delete check box. It is the view the migration run reports to.
class TFrmMain final : public QWidget, public MigrationView {
    Q_OBJECT

public:
    TFrmMain(FileSystem& fileSystem, std::unique_ptr<Dialogs> dialogs, QWidget* parent = nullptr);
    ~TFrmMain() override;

    QGroupBox* cxGroupBox1;
    ButtonEdit* EditDromikRootPath;
    LookAndFeelController* LAFStyler;
    QGroupBox* cxGroupBox2;
    QCheckBox* ChkAutoDelete;
    FileList* ListFiles;
    QPushButton* BtnFix;
    FolderBrowserDialog* DlgBrowse;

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
    void appendLine(const std::string& line) override;
    void endListUpdate() override;
    void showInformation(const std::string& text) override;
    void showError(const std::string& text) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOut();
    template <typename Handler>
    void reportingFailures(Handler handler);

    FileSystem& m_fileSystem;
    std::unique_ptr<Dialogs> m_dialogs;
};
