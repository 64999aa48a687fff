#include "framework/qt/platform/surfaceinput.h"

#include <wayland-client.h>

#include <QGuiApplication>
#include <QWindow>
// Qt's platform interface is private API (qt6-base-private-dev, Qt6::GuiPrivate): the package
// depends on the very Qt it was built with.
#include <qpa/qplatformnativeinterface.h>

namespace fw {

// Qt offers no input region apart from a window's mask, which also becomes the surface's
// opaque region: a view drawn with a clear alpha of zero would show the frame through it.
// An empty region of its own leaves what the surface shows alone.
bool RefuseSurfaceInput(QWindow* window) {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (!native || !QGuiApplication::platformName().startsWith("wayland")) return false;
    auto* compositor = static_cast<wl_compositor*>(native->nativeResourceForIntegration("compositor"));
    auto* surface = static_cast<wl_surface*>(native->nativeResourceForWindow("surface", window));
    if (!compositor || !surface) return false;
    wl_region* none = wl_compositor_create_region(compositor);
    wl_surface_set_input_region(surface, none);
    wl_region_destroy(none);
    wl_surface_commit(surface);
    return true;
}

}  // namespace fw
