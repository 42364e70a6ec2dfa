// SPDX-License-Identifier: MIT
#include "Startup.h"

int main(int argc, char** argv) {
    return RunParvane(argc, argv);
}
