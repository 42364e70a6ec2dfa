// SPDX-License-Identifier: MIT
#include "ScreenWatch.h"

#include <xcb/damage.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// xcb hands each reply and event back in memory the caller must release with free, so wrapping
// them here frees them on every return path, including a null reply.
template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
Owned<Reply> Own(Reply* reply) {
    return Owned<Reply>(reply, &std::free);
}

}  // namespace

// The box starts at 0,0,0,0, so the left and top tests hold from the start; a positive width means
// at least one damage report arrived. Example: a 640×480 window drawn as (0,0,640,200) then
// (0,200,640,280) ends with right 640 and bottom 480, so it counts as whole.
bool ScreenWatch::Watched::drawnWhole() const {
    return mapped && width > 0 && left <= 0 && top <= 0 && right >= width && bottom >= height;
}

// Order matters: the DAMAGE check and version query come before any damage request, and the root's
// substructure events are chosen last, with a flush, so top-level window creations reach takeNews
// from then on.
ScreenWatch::ScreenWatch() : m_connection(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(m_connection) != 0) {
        xcb_disconnect(m_connection);
        throw std::runtime_error("cannot connect to the display DISPLAY names");
    }
    const xcb_query_extension_reply_t* damage =
        xcb_get_extension_data(m_connection, &xcb_damage_id);
    if (damage == nullptr || damage->present == 0) {
        xcb_disconnect(m_connection);
        throw std::runtime_error("the display has no DAMAGE extension");
    }
    // DAMAGE event codes are counted from first_event, and its errors are recognised by this
    // request opcode in takeEvent.
    m_damageEvents = damage->first_event;
    m_damageRequests = damage->major_opcode;
    // The extension answers nothing before its version is asked.
    std::free(xcb_damage_query_version_reply(
        m_connection, xcb_damage_query_version(m_connection, 1, 1), nullptr));
    // Only the first screen's root is watched.
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    m_processAtom = atom("_NET_WM_PID");
    m_protocolsAtom = atom("WM_PROTOCOLS");
    m_deleteWindowAtom = atom("WM_DELETE_WINDOW");
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &events);
    xcb_flush(m_connection);
}

ScreenWatch::~ScreenWatch() {
    xcb_disconnect(m_connection);
}

int ScreenWatch::descriptor() const {
    return xcb_get_file_descriptor(m_connection);
}

// A synchronous round trip; a failed reply gives XCB_NONE.
xcb_atom_t ScreenWatch::atom(const char* name) {
    const auto reply = Own(xcb_intern_atom_reply(
        m_connection,
        xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : XCB_NONE;
}

// Drains the queue without blocking; a broken connection is reported only after every queued event
// is taken.
void ScreenWatch::takeNews() {
    while (const auto event = Own(xcb_poll_for_event(m_connection))) {
        takeEvent(*event);
    }
    if (xcb_connection_has_error(m_connection) != 0) {
        throw std::runtime_error("lost the display");
    }
}

void ScreenWatch::takeEvent(const xcb_generic_event_t& event) {
    // The top bit marks events sent by another client, so masking it lets those match the same
    // cases.
    const auto type = static_cast<uint8_t>(event.response_type & 0x7f);
    // Each report widens the drawn box and records the window's size at that moment.
    if (type == m_damageEvents + XCB_DAMAGE_NOTIFY) {
        const auto& drawn = reinterpret_cast<const xcb_damage_notify_event_t&>(event);
        const auto found = m_windows.find(drawn.drawable);
        if (found != m_windows.end()) {
            Watched& window = found->second;
            window.left = std::min(window.left, static_cast<int>(drawn.area.x));
            window.top = std::min(window.top, static_cast<int>(drawn.area.y));
            window.right = std::max(window.right, drawn.area.x + drawn.area.width);
            window.bottom = std::max(window.bottom, drawn.area.y + drawn.area.height);
            window.width = drawn.geometry.width;
            window.height = drawn.geometry.height;
        }
        return;
    }
    switch (type) {
        // Type 0 is an error. Errors from DAMAGE requests or of the BadWindow kind are let
        // through: a window can vanish between its creation report and watch.
        case 0: {
            // A window gone before it was watched: nothing to watch.
            const auto& error = reinterpret_cast<const xcb_generic_error_t&>(event);
            if (error.major_code != m_damageRequests && error.error_code != XCB_WINDOW) {
                throw std::runtime_error("the display refused a request, error " +
                                         std::to_string(error.error_code));
            }
            return;
        }
        case XCB_CREATE_NOTIFY: {
            const auto& created = reinterpret_cast<const xcb_create_notify_event_t&>(event);
            // Only children of the root are top-level windows worth watching.
            if (created.parent == m_root) {
                watch(created.window);
            }
            return;
        }
        // Unmapping clears mapped, so drawnWindowOf skips the window until it is mapped again.
        case XCB_MAP_NOTIFY:
        case XCB_UNMAP_NOTIFY: {
            const auto& mapped = reinterpret_cast<const xcb_map_notify_event_t&>(event);
            const auto found = m_windows.find(mapped.window);
            if (found != m_windows.end()) {
                found->second.mapped = type == XCB_MAP_NOTIFY;
            }
            return;
        }
        // The process id may be set after the window is made, so it is read again on each change.
        case XCB_PROPERTY_NOTIFY: {
            const auto& changed = reinterpret_cast<const xcb_property_notify_event_t&>(event);
            if (changed.atom == m_processAtom && m_windows.contains(changed.window)) {
                readProcess(changed.window);
            }
            return;
        }
        // Dropping the entry lets a reused window id start from an empty box.
        case XCB_DESTROY_NOTIFY:
            m_windows.erase(reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window);
            return;
        default:
            return;
    }
}

// Structure events report map, unmap and destroy; property events report a later _NET_WM_PID.
void ScreenWatch::watch(xcb_window_t window) {
    const uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(m_connection, window, XCB_CW_EVENT_MASK, &events);
    // Asked after the events are chosen, so that a change in between is not missed.
    const auto attributes = Own(xcb_get_window_attributes_reply(
        m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
    // Input-only windows (Wine makes one per thread) show nothing, nor do windows already gone.
    if (!attributes || attributes->_class != XCB_WINDOW_CLASS_INPUT_OUTPUT) {
        return;
    }
    // The damage id is not kept; the object reports the bounding box of what is drawn in the
    // window.
    xcb_damage_create(m_connection, xcb_generate_id(m_connection), window,
                      XCB_DAMAGE_REPORT_LEVEL_BOUNDING_BOX);
    // The current map state is read here because a map that happened before the events were chosen
    // sends no report.
    m_windows[window].mapped = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    readProcess(window);
}

// Accepts only one 32-bit value; any other shape leaves the process as it was, -1 on a new entry.
void ScreenWatch::readProcess(xcb_window_t window) {
    const auto reply = Own(xcb_get_property_reply(
        m_connection,
        xcb_get_property(m_connection, 0, window, m_processAtom, XCB_ATOM_CARDINAL, 0, 1),
        nullptr));
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) == 4) {
        m_windows[window].process =
            static_cast<pid_t>(*static_cast<const uint32_t*>(xcb_get_property_value(reply.get())));
    }
}

// The map is ordered by window id, so "first" means the lowest id, not the earliest made.
xcb_window_t ScreenWatch::drawnWindowOf(pid_t process) const {
    for (const auto& [window, watched] : m_windows) {
        if (watched.process == process && watched.drawnWhole()) {
            return window;
        }
    }
    return XCB_NONE;
}

// With an event mask of zero, the message goes to the client that made the window. The flush sends
// it at once, since the caller next waits for the program to end.
void ScreenWatch::askToClose(xcb_window_t window) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = m_protocolsAtom;
    message.data.data32[0] = m_deleteWindowAtom;
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(m_connection);
}
