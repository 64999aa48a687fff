#include "support/window_manager.h"

#include <xcb/xcb.h>

#include <QDeadlineTimer>
#include <QTest>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

using XConnection = std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)>;

xcb_atom_t Atom(xcb_connection_t* x, const char* name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, void (*)(void*)> atom(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr),
        std::free);
    return atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Whether a window manager runs its event loop: asked the frame extents of a window of ours,
// never mapped, it answers with a property on it. Openbox names itself on the root window
// early in its start, and a window mapped before it has finished starting is managed but
// never focused; it answers requests only once it has.
bool ManagerAnswers() {
    const XConnection x(xcb_connect(nullptr, nullptr), xcb_disconnect);
    if (xcb_connection_has_error(x.get())) return false;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x.get())).data;
    const xcb_window_t window = xcb_generate_id(x.get());
    xcb_create_window(x.get(), XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, 0, nullptr);
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = Atom(x.get(), "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(x.get(), 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    const xcb_atom_t extents = Atom(x.get(), "_NET_FRAME_EXTENTS");
    for (QDeadlineTimer deadline(500); !deadline.hasExpired(); QTest::qWait(20)) {
        const std::unique_ptr<xcb_get_property_reply_t, void (*)(void*)> answer(
            xcb_get_property_reply(x.get(), xcb_get_property(x.get(), 0, window, extents, XCB_ATOM_CARDINAL, 0, 4),
                                   nullptr),
            std::free);
        if (answer && xcb_get_property_value_length(answer.get()) == 16) return true;
    }
    return false;
}

}  // namespace

WindowManager::WindowManager() {
    m_openbox.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_openbox.start("openbox", {"--sm-disable"});
    if (!m_openbox.waitForStarted(10000)) throw std::runtime_error("openbox did not start");
    // Generous: a busy machine may take seconds to start it.
    for (QDeadlineTimer deadline(20000); !ManagerAnswers();) {
        if (deadline.hasExpired() || m_openbox.state() != QProcess::Running)
            throw std::runtime_error("openbox did not take over the screen within 20 s");
        QTest::qWait(50);
    }
}

WindowManager::~WindowManager() {
    m_openbox.terminate();
    if (!m_openbox.waitForFinished(10000)) m_openbox.kill();
    m_openbox.waitForFinished(5000);
}

unsigned XKeyboardFocus() {
    const XConnection x(xcb_connect(nullptr, nullptr), xcb_disconnect);
    if (xcb_connection_has_error(x.get())) return XCB_NONE;
    const std::unique_ptr<xcb_get_input_focus_reply_t, void (*)(void*)> focus(
        xcb_get_input_focus_reply(x.get(), xcb_get_input_focus(x.get()), nullptr), std::free);
    return focus ? focus->focus : XCB_NONE;
}

std::unique_ptr<WindowManager> WindowManagerIf(bool wanted) {
    return wanted ? std::make_unique<WindowManager>() : nullptr;
}

std::string ScreenKind(const ::testing::TestParamInfo<bool>& param) {
    return param.param ? "UnderAWindowManager" : "OnABareScreen";
}
