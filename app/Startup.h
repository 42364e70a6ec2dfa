#pragma once

#include <functional>

class TFrmMain;

/// The whole program: the application object, the main window and the event loop, under the
/// guard that shows a failure box for an error escaping start-up. `whenShown`, if given, is
/// called once the window has been asked to show. Returns 0 in every case.
int RunParvane(int argc, char** argv, const std::function<void(TFrmMain&)>& whenShown = {});
