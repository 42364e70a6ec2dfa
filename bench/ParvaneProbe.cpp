// SPDX-License-Identifier: MIT
// Parvane exactly as it starts, saying when its window is first painted.
#include "Main.h"
#include "ShownSignal.h"
#include "Startup.h"

using namespace parvane;

int main(int argc, char** argv) {
    return RunParvane(argc, argv, [](TFrmMain& window) { QuitWhenPainted(window); });
}
