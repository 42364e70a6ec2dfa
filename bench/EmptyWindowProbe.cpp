// SPDX-License-Identifier: MIT
// The least a Qt Widgets program does to show a window: the yardstick for Parvane's start-up.
#include <QApplication>
#include <QWidget>

#include "ShownSignal.h"

using namespace parvane;

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(426, 293);
    window.show();
    ReportWhenPainted(window, AfterPaint::Quit);
    return QApplication::exec();
}
