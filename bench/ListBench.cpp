// SPDX-License-Identifier: MIT
// Times the file list taking a whole run's lines in one update, offscreen: appending them through
// the window's view operations, ending the update, and the list's layout and first paint after it.
// Usage: list_bench [line count]   (default 100000)
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTest>
#include <cstdio>
#include <memory>
#include <string>

#include "Dialogs.h"
#include "FileList.h"
#include "Main.h"
#include "NativeFileSystem.h"

using namespace parvane;

namespace {

// The resident memory of this process in KiB.
long ResidentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').first().toLong();
        }
    }
    return 0;
}

// Notes the first paint of a widget after it is armed.
class PaintWatch final : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        painted = painted || event->type() == QEvent::Paint;
        return QObject::eventFilter(watched, event);
    }
};

FileRecord RecordOf(int i) {
    const std::string name = "_lap " + std::to_string(i) + ".set";
    return {.oldPath = "/home/racer/.wine/drive_c/Dromik/data/settings/XR GT TURBO" + name,
            .newPath = "/home/racer/.wine/drive_c/Dromik/data/setups/XRT" + name,
            .outcome = FileOutcome::Copied,
            .reason = {}};
}

// One run's worth of lines through the view; returns the milliseconds until the list has painted.
double FillOnce(TFrmMain& window, int lineCount) {
    PaintWatch watch;
    window.ListFiles->viewport()->installEventFilter(&watch);
    QElapsedTimer timer;
    timer.start();
    window.beginListUpdate();
    window.clearList();
    for (int i = 0; i < lineCount; ++i) {
        window.appendRecord(RecordOf(i));
    }
    window.endListUpdate();
    while (!watch.painted) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    }
    const double milliseconds = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    window.ListFiles->viewport()->removeEventFilter(&watch);
    return milliseconds;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int lineCount = argc > 1 ? std::stoi(argv[1]) : 100000;

    NativeFileSystem fileSystem;
    TFrmMain window(fileSystem, std::make_unique<StandardDialogs>());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "The window was not shown.\n");
        return 1;
    }
    std::printf("%8s %6s %10s %12s\n", "lines", "fill", "ms", "bytes/line");
    // Later fills replace the earlier, as later runs do: memory must not grow by a list each time.
    long before = ResidentKiB();
    for (int fill = 1; fill <= 3; ++fill) {
        const double milliseconds = FillOnce(window, lineCount);
        const long after = ResidentKiB();
        std::printf("%8d %6d %10.1f %12.0f\n", lineCount, fill, milliseconds,
                    static_cast<double>(after - before) * 1024.0 / lineCount);
        before = after;
    }
    return 0;
}
