// SPDX-License-Identifier: MIT
// Times Fix in the window as a user presses it, against `cp -r` of the same files into an empty
// folder: the window with the native file system and the real progress box, Fix pressed with the
// mouse, timed from the press until the report is asked for (the bench's report box answers at
// once). Auto-delete off, files of 1.5 KB in data/settings, a quarter of them colour schemes.
// Usage: fix_bench [work folder [file count [passes]]]   (defaults: a folder under the current
//          one, removed at the end; 20000 files; 7 passes)
//
// Each pass, on emptied new folders, the contenders taking turns to go first:
//   cp ms          `cp -r` of data/settings into an empty folder (which is then removed)
//   first ms       Fix over empty new folders (a first run)
//   second ms      Fix again in the same window right after: every copy of the first stands with
//                  its original's bytes, and is kept
//   third ms       and once more
//   later ms       Fix in a new window over copies that a first run in another window made, after
//                  `sync`: a second run on another day
// The ratios are each median against the median of cp.
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ButtonEdit.h"
#include "Buttons.h"
#include "Dialogs.h"
#include "Main.h"
#include "Migration.h"
#include "NativeFileSystem.h"
#include "SilentView.h"

using namespace parvane;

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kFileSize = 1500;

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::exit(1);
}

// The real boxes, but the report: its text is kept and the time it was asked for noted.
class TimedDialogs final : public Dialogs {
public:
    void showInformation(QWidget*, const QString& text, const QString&) override {
        elapsedNs = clock.nsecsElapsed();
        report = text;
    }
    void showError(QWidget*, const QString& text) override { Fail(text.toStdString()); }
    void showFailure(QWidget*, const QString& text) override { Fail(text.toStdString()); }
    void showAbout(QWidget*, const QString&) override {}
    std::optional<QString> browseForFolder(QWidget*, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> askFileToSave(QWidget*, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::unique_ptr<ProgressBox> openProgress(QWidget* parent) override {
        return m_standard.openProgress(parent);
    }

    QElapsedTimer clock;
    qint64 elapsedNs = 0;
    QString report;

private:
    StandardDialogs m_standard;
};

// A window as the user has it: the root folder typed in, auto-delete off.
class Window {
public:
    explicit Window(const fs::path& root) {
        auto dialogs = std::make_unique<TimedDialogs>();
        m_dialogs = dialogs.get();
        m_window = std::make_unique<TFrmMain>(m_fileSystem, std::move(dialogs));
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get())) {
            Fail("The window was not shown.");
        }
        QTest::keyClicks(m_window->EditDromikRootPath, QString::fromStdString(root.string()));
    }

    // Presses Fix; the seconds until the report, which must count every file as updated.
    double fix(std::size_t count) {
        m_dialogs->report.clear();
        m_dialogs->clock.start();
        QTest::mouseClick(m_window->BtnFix, Qt::LeftButton);
        if (m_dialogs->report.toStdString() != ReportOfEveryFile(count, false, false)) {
            Fail("Fix did not update every file: " + m_dialogs->report.toStdString());
        }
        // The list paints before the next press, as it does before a user's.
        QCoreApplication::processEvents();
        return static_cast<double>(m_dialogs->elapsedNs) / 1e9;
    }

private:
    NativeFileSystem m_fileSystem;
    TimedDialogs* m_dialogs = nullptr;
    std::unique_ptr<TFrmMain> m_window;
};

double Seconds(const std::function<void()>& work) {
    QElapsedTimer clock;
    clock.start();
    work();
    return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

void EmptyFolder(const fs::path& folder) {
    fs::remove_all(folder);
    fs::create_directories(folder);
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const fs::path base = fs::absolute(argc > 1 ? argv[1] : "fix-bench-data") / "sim";
    const std::size_t count = argc > 2 ? std::stoul(argv[2]) : 20000;
    const int passes = argc > 3 ? std::stoi(argv[3]) : 7;

    const fs::path old = base / "data" / "settings";
    fs::create_directories(old);
    const char* cars[] = {"XR GT TURBO", "RA", "FZ50", "BMW SAUBER", "UF 1000", "LX4"};
    const std::string bytes(kFileSize, 's');
    for (std::size_t i = 0; i < count; ++i) {
        std::ofstream(old / (std::string(cars[i % 6]) + "_lap " + std::to_string(i) +
                             (i % 4 == 0 ? ".col" : ".set")),
                      std::ios::binary)
            << bytes;
    }
    const fs::path cpTarget = base / "cp";
    const auto reset = [&] {
        for (const fs::path& folder : {base / "data" / "setups", base / "data" / "colours"}) {
            EmptyFolder(folder);
        }
        fs::remove_all(cpTarget);
        ::sync();
    };
    const std::string cpCommand = "cp -r '" + old.string() + "/.' '" + cpTarget.string() + "'";

    std::vector<double> cp, first, second, third, later, bareFirst, bareSecond, bareThird;
    // The same runs with a view that shows nothing: what the window adds.
    const auto bareFix = [&](NativeFileSystem& fileSystem) {
        SilentView view(base.string(), false);
        const double seconds = Seconds([&] { RunMigration(view, fileSystem); });
        if (view.report() != ReportOfEveryFile(count, false, false)) {
            Fail("the run did not update every file: " + view.report());
        }
        return seconds;
    };
    const std::vector<std::function<void()>> contenders{
        [&] {
            fs::create_directories(cpTarget);
            cp.push_back(Seconds([&] {
                if (std::system(cpCommand.c_str()) != 0) {
                    Fail("cp failed");
                }
            }));
        },
        [&] {
            Window window(base);
            first.push_back(window.fix(count));
            second.push_back(window.fix(count));
            third.push_back(window.fix(count));
        },
        [&] {
            NativeFileSystem fileSystem;
            bareFirst.push_back(bareFix(fileSystem));
            bareSecond.push_back(bareFix(fileSystem));
            bareThird.push_back(bareFix(fileSystem));
        },
        [&] {
            Window(base).fix(count);
            ::sync();
            later.push_back(Window(base).fix(count));
        }};
    for (int pass = 0; pass < passes; ++pass) {
        for (std::size_t turn = 0; turn < contenders.size(); ++turn) {
            reset();
            contenders[(static_cast<std::size_t>(pass) + turn) % contenders.size()]();
        }
    }
    fs::remove_all(base.parent_path());

    const double cpMedian = Median(cp);
    std::printf("%8s %8s %9s %10s %10s %9s %9s %9s %10s %11s %10s\n", "files", "cp ms", "first ms",
                "second ms", "second/cp", "third ms", "later ms", "later/cp", "bare 1st",
                "bare 2nd ms", "bare 3rd");
    std::printf("%8zu %8.1f %9.1f %10.1f %10.2f %9.1f %9.1f %9.2f %10.1f %11.1f %10.1f\n", count,
                cpMedian * 1e3, Median(first) * 1e3, Median(second) * 1e3,
                Median(second) / cpMedian, Median(third) * 1e3, Median(later) * 1e3,
                Median(later) / cpMedian, Median(bareFirst) * 1e3, Median(bareSecond) * 1e3,
                Median(bareThird) * 1e3);
    return 0;
}
