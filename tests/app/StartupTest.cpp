// SPDX-License-Identifier: MIT
// The program as a whole: what it takes from its command line and how it ends without a display.
#include <sys/wait.h>
#include <unistd.h>
#include <QGuiApplication>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <string>

#include "Main.h"
#include "Startup.h"

using namespace parvane;

namespace {

// Defaults describe a child that never ran, so the early return on a failed pipe reads as a crash
// with exit code -1.
struct Finished {
    int exitCode = -1;
    bool crashed = true;
    std::string errors;
};

// Runs the program with the given environment changes and nothing on its command line.
Finished RunProgram(const std::vector<std::pair<const char*, const char*>>& environment) {
    int errors[2];
    if (::pipe(errors) != 0) {
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(errors[1], STDERR_FILENO);
        ::close(errors[0]);
        for (const auto& [name, value] : environment) {
            // A null value removes the variable from the child's environment; any other value
            // replaces what was there.
            value == nullptr ? ::unsetenv(name) : ::setenv(name, value, 1);
        }
        ::execl(PARVANE_EXECUTABLE, PARVANE_EXECUTABLE, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(errors[1]);
    Finished finished;
    std::array<char, 4096> buffer{};
    // Reads until end of file, which comes only once every write end is closed: the parent closes
    // its own first, so the loop ends when the child exits.
    for (ssize_t got; (got = ::read(errors[0], buffer.data(), buffer.size())) > 0;) {
        finished.errors.append(buffer.data(), static_cast<std::size_t>(got));
    }
    ::close(errors[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child stopped by a signal counts as crashed and gets exit code -1.
    finished.crashed = !WIFEXITED(status);
    finished.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return finished;
}

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void withoutADisplayPrintsOneLineAndEndsWithZero();
    void toolkitOptionsOnTheCommandLineChangeNothing();
};

void StartupTest::withoutADisplayPrintsOneLineAndEndsWithZero() {
    // With both display variables removed and xcb forced, the platform plugin has nothing to
    // connect to.
    const Finished finished = RunProgram(
        {{"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}, {"QT_QPA_PLATFORM", "xcb"}});
    QVERIFY(!finished.crashed);
    QCOMPARE(finished.exitCode, 0);
    QVERIFY2(finished.errors.starts_with("Parvane cannot open its window: "),
             finished.errors.c_str());
    // Exactly one newline: the message is a single line.
    QCOMPARE(std::count(finished.errors.begin(), finished.errors.end(), '\n'), 1);
}

void StartupTest::toolkitOptionsOnTheCommandLineChangeNothing() {
    // The options any Qt program takes: right-to-left layout and another style.
    std::array<std::string, 4> commandLine{"parvane", "-reverse", "-style", "windows"};
    // argv ends in a null pointer as C requires, which the count of 4 leaves out.
    std::array<char*, 5> argv{commandLine[0].data(), commandLine[1].data(), commandLine[2].data(),
                              commandLine[3].data(), nullptr};
    bool leftToRight = false;
    QString style;
    const int exitCode = RunParvane(4, argv.data(), [&](TFrmMain& window) {
        leftToRight = !QGuiApplication::isRightToLeft() && !window.isRightToLeft();
        style = window.style()->name();
        // Quitting on the next turn of the event loop lets RunParvane return its exit code.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
    QCOMPARE(exitCode, 0);
    QVERIFY(leftToRight);
    QVERIFY2(style.compare("windows", Qt::CaseInsensitive) != 0, qPrintable(style));
}

// No application object is made here, so RunParvane creates its own from the given command line.
QTEST_APPLESS_MAIN(StartupTest)
#include "StartupTest.moc"
