// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QString>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "Dialogs.h"
#include "FileList.h"
#include "NativeFileSystem.h"
#include "ParvaneApplication.h"

namespace parvane {

// Runs one Qt Test class under the program's own application object.
#define PARVANE_TEST_MAIN(TestClass)                \
    int main(int argc, char** argv) {               \
        ParvaneApplication application(argc, argv); \
        TestClass test;                             \
        return QTest::qExec(&test, argc, argv);     \
    }

// Boxes that record what they were asked to show, and a browser that gives queued answers.
class FakeDialogs final : public Dialogs {
public:
    struct Browse {
        QString title;
        QString folder;
    };

    void showInformation(QWidget*, const QString& text, const QString& details) override {
        information.push_back(text);
        informationDetails.push_back(details);
    }
    void showError(QWidget*, const QString& text) override { errors.push_back(text); }
    void showFailure(QWidget*, const QString& text) override { failures.push_back(text); }
    void showAbout(QWidget*, const QString& text) override { abouts.push_back(text); }
    std::optional<QString> browseForFolder(QWidget*, const QString& title,
                                           const QString& folder) override {
        browses.push_back({title, folder});
        if (browseAnswers.empty()) {
            return std::nullopt;
        }
        auto answer = browseAnswers.front();
        browseAnswers.pop_front();
        return answer;
    }

    std::optional<QString> askFileToSave(QWidget*, const QString&, const QString&) override {
        return saveAnswer;
    }

    // A progress box that records what it shows, and on which the user presses Cancel while it
    // shows a file numbered `cancelAt` or later.
    class FakeProgressBox final : public ProgressBox {
    public:
        explicit FakeProgressBox(FakeDialogs& dialogs) : m_dialogs(dialogs) {}
        void show(int done, int total, const QString& currentFile, RunPhase phase) override {
            m_dialogs.progressShown.push_back({done, total, currentFile, phase});
            if (m_dialogs.whileProgressShows) {
                m_dialogs.whileProgressShows();
            }
            m_cancelled = m_cancelled || (m_dialogs.cancelAt && done >= *m_dialogs.cancelAt);
        }
        bool cancelled() const override { return m_cancelled; }

    private:
        FakeDialogs& m_dialogs;
        bool m_cancelled = false;
    };
    std::unique_ptr<ProgressBox> openProgress(QWidget*) override {
        ++progressBoxesOpened;
        return std::make_unique<FakeProgressBox>(*this);
    }

    struct Progress {
        int done;
        int total;
        QString currentFile;
        RunPhase phase;
    };

    std::vector<QString> information;
    std::vector<QString> informationDetails;
    std::vector<QString> errors;
    std::vector<QString> failures;
    std::vector<QString> abouts;
    std::vector<Browse> browses;
    // Each browse takes the first answer: a folder, or nothing for a cancel.
    std::deque<std::optional<QString>> browseAnswers;
    // Where the list is saved to, or nothing for a cancel.
    std::optional<QString> saveAnswer;
    int progressBoxesOpened = 0;
    std::vector<Progress> progressShown;
    std::optional<int> cancelAt;
    // What reaches the window while a progress box shows, as the real box lets events through.
    std::function<void()> whileProgressShows;
};

// The real file system, counting folder tests, with a fault that tests can switch on.
class ObservedFileSystem final : public NativeFileSystem {
public:
    bool isFolder(const std::string& path) const override {
        ++folderTests;
        return NativeFileSystem::isFolder(path);
    }
    std::unique_ptr<FolderListing> openFolder(const std::string& folderPath) override {
        if (failure) {
            std::rethrow_exception(failure);
        }
        return NativeFileSystem::openFolder(folderPath);
    }

    CopyResult copyFile(const std::string& sourcePath, const std::string& targetPath,
                        const ReplaceCheck& mayReplace) override {
        if (copiesBeforeFailure && (*copiesBeforeFailure)-- == 0) {
            std::rethrow_exception(copyFailure);
        }
        return NativeFileSystem::copyFile(sourcePath, targetPath, mayReplace);
    }

    LockResult lockFolder(const std::string& folderPath) override {
        if (lockFailure) {
            return {.lock = nullptr, .busy = false, .failure = *lockFailure};
        }
        return NativeFileSystem::lockFolder(folderPath);
    }

    mutable int folderTests = 0;
    // Thrown by the next folder opened, while set.
    std::exception_ptr failure;
    // Why no folder can be locked, while set.
    std::optional<std::string> lockFailure;
    // How many copies go through before one throws `copyFailure`, while set.
    std::optional<int> copiesBeforeFailure;
    std::exception_ptr copyFailure;
};

/// Opens the list's context menu as the Menu key does, calls `whileOpen` with it once it shows,
/// and closes it unless `whileOpen` did; false when no menu opened.
inline bool WithListMenu(FileList& list, const std::function<void(QMenu&)>& whileOpen) {
    bool opened = false;
    QTimer::singleShot(0, &list, [&whileOpen, &opened] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        opened = menu != nullptr;
        if (opened) {
            whileOpen(*menu);
            menu->close();
        }
    });
    QWidget* viewport = list.viewport();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                            viewport->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(viewport, &event);
    return opened;
}

inline void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The bytes of a file; empty when it cannot be read.
inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Where a test makes its folders: the system's temporary folder, or PARVANE_TEST_TEMP. Under
// Wine, C: lies inside the Wine prefix, so every path there is longer on the Linux side by the
// prefix's own path; Z:/tmp, which Wine reaches through a link in the prefix, adds only that link's
// path, which cmake/wine-run keeps short and of one length wherever the checkout is.
inline QString TestFolderTemplate() {
    return qEnvironmentVariable("PARVANE_TEST_TEMP", QDir::tempPath()) + "/parvane-test-XXXXXX";
}

// The text the window shows for a path: native separators.
inline QString Native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

}  // namespace parvane
