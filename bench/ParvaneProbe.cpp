// SPDX-License-Identifier: MIT
// Parvane exactly as it starts, saying when its window is first painted. On Windows it then stays
// open: its benchmark (under Wine) times the start until the window is on the X display.
#include "Main.h"
#include "ShownSignal.h"
#include "Startup.h"

using namespace parvane;

namespace {

#ifdef _WIN32
constexpr AfterPaint kAfterPaint = AfterPaint::StayOpen;
#else
constexpr AfterPaint kAfterPaint = AfterPaint::Quit;
#endif

}  // namespace

int main(int argc, char** argv) {
    return RunParvane(argc, argv, [](TFrmMain& window) { ReportWhenPainted(window, kAfterPaint); });
}
