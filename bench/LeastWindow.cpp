// SPDX-License-Identifier: MIT
// The least a Windows program does to show a window: a class, a window and a message loop, the
// yardstick for Parvane.exe's start-up and memory. Like Parvane's probe it says "shown" on its
// output once its first paint is done, and stays open until it is closed (the benchmark closes it
// once it has seen the window on the display).
#include <windows.h>

#include <cstdio>

namespace {

// Posted from the first paint, so that the paint ends before the program reports.
constexpr UINT kPainted = WM_APP;

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            BeginPaint(window, &paint);
            EndPaint(window, &paint);
            PostMessageW(window, kPainted, 0, 0);
            return 0;
        }
        case kPainted:
            std::puts("shown");
            std::fflush(stdout);
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

int main() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    windowClass.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
    windowClass.lpszClassName = L"LeastWindow";
    RegisterClassW(&windowClass);
    CreateWindowW(L"LeastWindow", L"Least window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CW_USEDEFAULT,
                  CW_USEDEFAULT, 426, 293, nullptr, nullptr, windowClass.hInstance, nullptr);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
