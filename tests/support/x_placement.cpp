/*
 * Asks the X server itself, over a connection of its own, where a window lies, how wide its frame
 * is and which area is free for windows. XPlacementOf takes one snapshot, and SettledXPlacementOf
 * repeats it until the window holds still. The PrintTo overloads make sizes and rectangles
 * readable in test messages.
 */
#include "support/x_placement.h"

#include <xcb/xcb.h>

#include <QDeadlineTimer>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <ostream>
#include <vector>

namespace {

using Connection = std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)>;
template <typename Reply>
using ReplyOf = std::unique_ptr<Reply, void (*)(void*)>;

xcb_atom_t Atom(xcb_connection_t* x, const char* name) {
    // The 1 asks for existing atoms only, so a name that nobody has registered gives
    // XCB_ATOM_NONE.
    const ReplyOf<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 1, static_cast<uint16_t>(strlen(name)), name), nullptr), std::free);
    return atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::vector<uint32_t> Cardinals(xcb_connection_t* x, xcb_window_t window, const char* name) {
    const xcb_atom_t atom = Atom(x, name);
    if (atom == XCB_ATOM_NONE) return {};
    // Reads at most 64 values; a longer property is cut there.
    const ReplyOf<xcb_get_property_reply_t> property(
        xcb_get_property_reply(x, xcb_get_property(x, 0, window, atom, XCB_ATOM_CARDINAL, 0, 64), nullptr), std::free);
    // A property that is not set answers with format 0.
    if (!property || property->format != 32) return {};
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(property.get()));
    // The length is in bytes: 16 bytes make 4 values.
    return {values, values + xcb_get_property_value_length(property.get()) / 4};
}

}  // namespace

XPlacement XPlacementOf(const QWidget* window) {
    XPlacement placement;
    const Connection x(xcb_connect(nullptr, nullptr), xcb_disconnect);
    if (xcb_connection_has_error(x.get())) return placement;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x.get())).data;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const ReplyOf<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(x.get(), xcb_get_geometry(x.get(), id), nullptr), std::free);
    // The geometry's own position is relative to the parent, which may be a window manager's
    // frame, so the window's corner is translated to the root.
    const ReplyOf<xcb_translate_coordinates_reply_t> origin(
        xcb_translate_coordinates_reply(x.get(), xcb_translate_coordinates(x.get(), id, screen->root, 0, 0), nullptr),
        std::free);
    if (!geometry || !origin) return placement;
    placement.client = QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
    // QMargins takes left, top, right, bottom, so 1, 2, 20, 4 becomes (1, 20, 2, 4).
    if (const auto e = Cardinals(x.get(), id, "_NET_FRAME_EXTENTS"); e.size() == 4)
        placement.extents = QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3]));  // left, right, top, bottom
    // Stands when no usable work area is published.
    placement.workArea = QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
    const auto area = Cardinals(x.get(), screen->root, "_NET_WORKAREA");
    const auto desktop = Cardinals(x.get(), screen->root, "_NET_CURRENT_DESKTOP");
    // Four values a desktop: desktop 2 starts at index 8 and needs 12 values in all.
    const std::size_t first = desktop.empty() ? 0 : desktop[0] * 4;
    if (area.size() >= first + 4)
        placement.workArea = QRect(int(area[first]), int(area[first + 1]), int(area[first + 2]), int(area[first + 3]));
    return placement;
}

XPlacement SettledXPlacementOf(const QWidget* window) {
    XPlacement last = XPlacementOf(window);
    QDeadlineTimer still(1000);
    for (QDeadlineTimer deadline(20000); !deadline.hasExpired() && !still.hasExpired();) {
        QTest::qWait(50);
        const XPlacement now = XPlacementOf(window);
        // Any change restarts the second of stillness. After 20 seconds the last placement is
        // returned even if it still moves; the work area is not compared.
        if (now.client != last.client || now.extents != last.extents) still.setRemainingTime(1000);
        last = now;
    }
    return last;
}

void PrintTo(const QSize& size, std::ostream* os) { *os << size.width() << "x" << size.height(); }

void PrintTo(const QRect& rect, std::ostream* os) {
    PrintTo(rect.size(), os);
    *os << " at " << rect.x() << "," << rect.y();
}
