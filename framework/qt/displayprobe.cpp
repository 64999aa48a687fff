#include "framework/qt/displayprobe.h"

#include <wayland-client.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

const char* Env(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// The platform plugins Qt 6 tries, in order: the user's list, else Wayland before X in a
// Wayland session (a WAYLAND_DISPLAY that is set, even empty, makes one), else X alone.
std::vector<std::string> PlatformsQtTries() {
    if (const char* chosen = Env("QT_QPA_PLATFORM")) return Split(chosen, ';');
    const char* session = std::getenv("XDG_SESSION_TYPE");
    if (std::getenv("WAYLAND_DISPLAY") || (session && std::string_view(session) == "wayland"))
        return {"wayland", "xcb"};
    return {"xcb"};
}

// A list entry is a plugin name, which Qt matches in any case, and its arguments after ':'.
std::string PluginName(const std::string& entry) {
    std::string name = entry.substr(0, entry.find(':'));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

// libwayland writes its connection errors to stderr itself; while probing, the one line
// below says it all. At other times its messages go to stderr as they would by default.
// Outside the runtime: libwayland's log handler is one per process and takes no context.
bool g_probingWayland = false;

void WaylandLog(const char* format, va_list args) {
    if (!g_probingWayland) std::vfprintf(stderr, format, args);
}

// Where libwayland looks for the compositor, or why it cannot.
std::string WaylandSocketPath(std::string* why) {
    const char* name = std::getenv("WAYLAND_DISPLAY");
    if (!name) name = "wayland-0";
    if (name[0] == '/') return name;
    const char* runtimeDir = Env("XDG_RUNTIME_DIR");
    if (!runtimeDir || runtimeDir[0] != '/') {
        *why = runtimeDir ? "Wayland (XDG_RUNTIME_DIR is not an absolute path)" : "Wayland (XDG_RUNTIME_DIR is not set)";
        return {};
    }
    return std::string(runtimeDir) + "/" + name;
}

// Connecting is all it takes to know that a compositor listens; no round trip, which a
// stuck compositor would never answer. The connection goes at once: Qt makes its own.
bool AnswersWayland(std::string* why) {
    // An inherited socket is taken by whoever connects first, and that must be Qt.
    if (Env("WAYLAND_SOCKET")) return true;
    const std::string path = WaylandSocketPath(why);
    if (path.empty()) return false;
    wl_log_set_handler_client(WaylandLog);
    g_probingWayland = true;
    wl_display* display = wl_display_connect(nullptr);
    g_probingWayland = false;
    if (display) {
        wl_display_disconnect(display);
        return true;
    }
    *why = "Wayland display " + path + " (no compositor answers)";
    return false;
}

}  // namespace

namespace fw {

DisplayProbe::DisplayProbe() {
    std::vector<std::string> tried;
    for (const std::string& entry : PlatformsQtTries()) {
        const std::string plugin = PluginName(entry);
        std::string why;
        if (plugin.starts_with("wayland")) {
            if (AnswersWayland(&why)) return;
        } else if (plugin == "xcb") {
            const char* display = Env("DISPLAY");
            if (display && AnswersX(display)) return;
            why = display ? std::string("X display ") + display + " (no X server answers)" : "X (DISPLAY is not set)";
        } else if (plugin.empty()) {
            continue;  // nothing to try
        } else {
            return;  // a platform that needs no display server, or one Qt will report itself
        }
        if (std::find(tried.begin(), tried.end(), why) == tried.end()) tried.push_back(why);
    }
    if (tried.empty()) return;
    m_problem = "no display to show the window on; tried " + tried.front();
    for (std::size_t i = 1; i < tried.size(); ++i) m_problem += ", then " + tried[i];
}

DisplayProbe::~DisplayProbe() { Release(); }

void DisplayProbe::Release() {
    if (m_xServer) xcb_disconnect(m_xServer);
    m_xServer = nullptr;
}

bool DisplayProbe::AnswersX(const char* display) {
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    if (xcb_connection_has_error(connection) == 0) {
        m_xServer = connection;
        return true;
    }
    xcb_disconnect(connection);
    return false;
}

}  // namespace fw
