// SPDX-License-Identifier: MIT
#pragma once

#include <sys/types.h>
#include <xcb/xcb.h>

#include <map>

/// Watches the X display for new top-level windows and for what is drawn in them (the DAMAGE
/// extension), so that a benchmark sees when a program's window has reached the screen.
class ScreenWatch {
public:
    /// Connects to the display DISPLAY names; throws std::runtime_error where there is none or it
    /// lacks the DAMAGE extension.
    ScreenWatch();
    ~ScreenWatch();
    ScreenWatch(const ScreenWatch&) = delete;
    ScreenWatch& operator=(const ScreenWatch&) = delete;

    /// The connection's descriptor: readable when the display has news for `takeNews`.
    int descriptor() const;
    /// Reads what the display has reported so far, without waiting.
    void takeNews();
    /// The first window of the process (by its _NET_WM_PID) that is mapped and whose whole area
    /// has been drawn on the display since it was made; XCB_NONE while there is none.
    xcb_window_t drawnWindowOf(pid_t process) const;
    /// Asks the window to close, as the window manager's close button does (WM_DELETE_WINDOW).
    void askToClose(xcb_window_t window);

private:
    struct Watched {
        pid_t process = -1;  // -1 until its _NET_WM_PID is known
        bool mapped = false;
        // The box round everything drawn in it, and its size when last drawn.
        int left = 0, top = 0, right = 0, bottom = 0;
        int width = 0, height = 0;
        bool drawnWhole() const;
    };

    void watch(xcb_window_t window);
    void readProcess(xcb_window_t window);
    void takeEvent(const xcb_generic_event_t& event);
    xcb_atom_t atom(const char* name);

    xcb_connection_t* m_connection;
    xcb_window_t m_root = XCB_NONE;
    uint8_t m_damageEvents = 0;
    uint8_t m_damageRequests = 0;
    xcb_atom_t m_processAtom = XCB_NONE;
    xcb_atom_t m_protocolsAtom = XCB_NONE;
    xcb_atom_t m_deleteWindowAtom = XCB_NONE;
    std::map<xcb_window_t, Watched> m_windows;
};
