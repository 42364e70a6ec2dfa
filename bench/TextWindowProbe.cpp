// SPDX-License-Identifier: MIT
// An empty window that shows one line of text: the yardstick that pays, as Parvane does, for
// loading the platform's fonts before its first paint.
#include <QApplication>
#include <QLabel>

#include "ShownSignal.h"

using namespace parvane;

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Files updated: 0"));
    window.resize(426, 293);
    window.show();
    ReportWhenPainted(window, AfterPaint::Quit);
    return QApplication::exec();
}
