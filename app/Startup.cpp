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
