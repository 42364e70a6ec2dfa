#include <QIcon>
#include <memory>

#include "Dialogs.h"
#include "Main.h"
#include "NativeFileSystem.h"
#include "ParvaneApplication.h"

int main(int argc, char** argv) {
    ParvaneApplication application(argc, argv);
    application.setWindowIcon(QIcon(QStringLiteral(":/parvane.png")));
    application.setDesktopFileName(QStringLiteral("parvane"));
    try {
        NativeFileSystem fileSystem;
        auto dialogs = std::make_unique<StandardDialogs>();
        Dialogs& failureBoxes = *dialogs;
        TFrmMain FrmMain(fileSystem, std::move(dialogs));
        application.setFailureBox(
            [&](const QString& text) { failureBoxes.showFailure(&FrmMain, text); });
        CentreOnScreen(FrmMain);
        FrmMain.show();
        application.exec();
    } catch (...) {
        if (const auto text = FailureText(std::current_exception())) {
            StandardDialogs().showFailure(nullptr, *text);
        }
    }
    return 0;
}
