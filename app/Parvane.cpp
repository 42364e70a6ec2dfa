// SPDX-License-Identifier: MIT
#include "Startup.h"

int main(int argc, char** argv) {
    return parvane::RunParvane(argc, argv);
}
