#include "Startup.h"

#include <QIcon>
#include <QScopeGuard>
#include <memory>

#include "Dialogs.h"
#include "Main.h"
#include "NativeFileSystem.h"
#include "ParvaneApplication.h"

int RunParvane(int argc, char** argv, const std::function<void(TFrmMain&)>& whenShown) {
    ParvaneApplication application(argc, argv);
    application.setWindowIcon(QIcon(QStringLiteral(":/parvane-64.png")));
    application.setDesktopFileName(QStringLiteral("parvane"));
    try {
        NativeFileSystem fileSystem;
        auto dialogs = std::make_unique<StandardDialogs>();
        Dialogs& failureBoxes = *dialogs;
        TFrmMain FrmMain(fileSystem, std::move(dialogs));
        application.setFailureBox(
            [&](const QString& text) { failureBoxes.showFailure(&FrmMain, text); });
        // The window and its boxes go at the end of this block: so does the box that uses them.
        const auto restoreFailureBox = qScopeGuard([&] { application.setFailureBox({}); });
        CentreOnScreen(FrmMain);
        FrmMain.show();
        if (whenShown) {
            whenShown(FrmMain);
        }
        application.exec();
    } catch (...) {
        if (const auto text = FailureText(std::current_exception())) {
            StandardDialogs().showFailure(nullptr, *text);
        }
    }
    return 0;
}
