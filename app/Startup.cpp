// SPDX-License-Identifier: MIT
#include "Startup.h"

#include <QIcon>
#include <QScopeGuard>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "Dialogs.h"
#include "Main.h"
#include "NativeFileSystem.h"
#include "ParvaneApplication.h"
#include "Translations.h"

namespace parvane {

namespace {

// The toolkit's first complaint while it started, kept for the one line that says why it could
// not: its later ones only repeat that it failed.
std::string g_startupComplaint;

// While the application object is being made, the toolkit's warnings are held back and its fatal
// error (no display, no usable platform) becomes one line on standard error and exit code 0,
// instead of a core dump.
void WordStartupFailure(QtMsgType type, const QMessageLogContext&, const QString& message) {
    const std::string firstLine = message.trimmed().section(QLatin1Char('\n'), 0, 0).toStdString();
    if (type != QtFatalMsg) {
        if (g_startupComplaint.empty()) {
            g_startupComplaint = firstLine;
        }
        return;
    }
    std::fprintf(stderr, "Parvane cannot open its window: %s\n",
                 (g_startupComplaint.empty() ? firstLine : g_startupComplaint).c_str());
    std::fflush(stderr);
    std::_Exit(0);
}

}  // namespace

int RunParvane(int argc, char** argv, const std::function<void(TFrmMain&)>& whenShown) {
    // The program takes nothing from its command line, so the toolkit gets none of it either:
    // options such as -reverse or -platform would change the window.
    int argumentCount = 1;
    char* arguments[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    const QtMessageHandler standardHandler = qInstallMessageHandler(WordStartupFailure);
    ParvaneApplication application(argumentCount, arguments);
    qInstallMessageHandler(standardHandler);
    InstallTranslations(application);
    application.setWindowIcon(QIcon(QStringLiteral(":/parvane-64.png")));
    application.setDesktopFileName(QStringLiteral("io.github.parvane.Parvane"));
    try {
        NativeFileSystem fileSystem;
        auto dialogs = std::make_unique<StandardDialogs>();
        Dialogs& windowDialogs = *dialogs;
        TFrmMain FrmMain(fileSystem, std::move(dialogs));
        application.reportFailuresThrough(&windowDialogs, &FrmMain);
        // The window and its boxes go at the end of this block, before the application.
        const auto ownBoxesAgain =
            qScopeGuard([&] { application.reportFailuresThrough(nullptr, nullptr); });
        CentreOnScreen(FrmMain);
        FrmMain.show();
        if (whenShown) {
            whenShown(FrmMain);
        }
        application.exec();
    } catch (...) {
        StandardDialogs().showFailure(nullptr, FailureText(std::current_exception()));
    }
    return 0;
}

}  // namespace parvane
