// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

namespace parvane {

class TFrmMain;

/// The whole program, given its command line: the application object, the main window and the
/// event loop, under the guard that shows a failure box for an error escaping start-up. Only the
/// program's name reaches the toolkit: its options (-reverse, -style, -platform) change nothing.
/// Where no window can be opened (no display), prints one line on standard error. `whenShown`, if
/// given, is called once the window has been asked to show. Returns 0 in every case.
int RunParvane(int argc, char** argv, const std::function<void(TFrmMain&)>& whenShown = {});

}  // namespace parvane
