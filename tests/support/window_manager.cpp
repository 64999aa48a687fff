#include "support/window_manager.h"

#include <xcb/xcb.h>

#include <QDeadlineTimer>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace {

// A window manager announces itself with a window named on the root window.
bool ScreenIsManaged() {
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> x(xcb_connect(nullptr, nullptr),
                                                                           xcb_disconnect);
    if (xcb_connection_has_error(x.get())) return false;
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    const std::unique_ptr<xcb_intern_atom_reply_t, void (*)(void*)> atom(
        xcb_intern_atom_reply(x.get(), xcb_intern_atom(x.get(), 1, sizeof name - 1, name), nullptr), std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE) return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x.get())).data->root;
    const std::unique_ptr<xcb_get_property_reply_t, void (*)(void*)> check(
        xcb_get_property_reply(x.get(), xcb_get_property(x.get(), 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr),
        std::free);
    return check && xcb_get_property_value_length(check.get()) == 4;
}

}  // namespace

WindowManager::WindowManager() {
    m_openbox.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_openbox.start("openbox", {"--sm-disable"});
    if (!m_openbox.waitForStarted(10000)) throw std::runtime_error("openbox did not start");
    // Generous: a busy machine may take seconds to start it.
    for (QDeadlineTimer deadline(20000); !ScreenIsManaged();) {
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

std::unique_ptr<WindowManager> WindowManagerIf(bool wanted) {
    return wanted ? std::make_unique<WindowManager>() : nullptr;
}

std::string ScreenKind(const ::testing::TestParamInfo<bool>& param) {
    return param.param ? "UnderAWindowManager" : "OnABareScreen";
}
