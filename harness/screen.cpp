#include "harness/screen.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace {

// xdotool is the user's hand here: the X server moves the pointer and presses its buttons
// and the keys as a user would, and on Wayland the compositor hears that as its own input.
void Hand(const QStringList& arguments) {
    QProcess xdotool;
    xdotool.start("xdotool", arguments);
    if (!xdotool.waitForFinished(10000) || xdotool.exitCode() != 0)
        throw std::runtime_error("xdotool " + arguments.join(' ').toStdString() + " failed");
}

}  // namespace

bool OnWayland() { return QGuiApplication::platformName().startsWith("wayland"); }

QPoint ScreenPixelOf(const QWindow* window, QPoint logical) {
    // Qt places a Wayland main window at its own origin, which the kiosk shell makes the
    // output's; the output's pixels are the screen's.
    return (QPointF(window->mapToGlobal(logical)) * window->devicePixelRatio()).toPoint();
}

QPoint ScreenPixelOf(const QWidget* widget, QPoint logical) {
    return ScreenPixelOf(widget->window()->windowHandle(), widget->mapTo(widget->window(), logical));
}

QRect ScreenRectOf(const QWindow* window) {
    const qreal ratio = window->devicePixelRatio();
    return {ScreenPixelOf(window, QPoint(0, 0)), (QSizeF(window->size()) * ratio).toSize()};
}

QImage ScreenPicture(QRect pixels) {
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> x(xcb_connect(nullptr, nullptr),
                                                                           xcb_disconnect);
    if (xcb_connection_has_error(x.get())) return {};
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x.get())).data;
    const xcb_get_image_cookie_t cookie =
        xcb_get_image(x.get(), XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, static_cast<int16_t>(pixels.x()),
                      static_cast<int16_t>(pixels.y()), static_cast<uint16_t>(pixels.width()),
                      static_cast<uint16_t>(pixels.height()), ~0u);
    const std::unique_ptr<xcb_get_image_reply_t, void (*)(void*)> reply(
        xcb_get_image_reply(x.get(), cookie, nullptr), std::free);
    // The tests' screens are 24 bits deep, four bytes to a pixel, as Qt's RGB32.
    if (!reply || reply->depth != 24 ||
        xcb_get_image_data_length(reply.get()) != pixels.width() * pixels.height() * 4)
        return {};
    return QImage(xcb_get_image_data(reply.get()), pixels.width(), pixels.height(), QImage::Format_RGB32).copy();
}

QImage SettledScreenPicture(QRect pixels, const QImage& before) {
    QImage last = ScreenPicture(pixels);
    int still = 0;  // reads in a row that showed the same
    for (QDeadlineTimer deadline(5000); !deadline.hasExpired();) {
        QTest::qWait(20);
        const QImage now = ScreenPicture(pixels);
        still = now == last ? still + 1 : 0;
        last = now;
        if ((still >= 1 && now != before) || still >= 20) break;
    }
    return last;
}

QPoint ScreenCorner() {
    const QSize size = (QSizeF(QGuiApplication::primaryScreen()->size()) *
                        QGuiApplication::primaryScreen()->devicePixelRatio()).toSize();
    return {size.width() - 1, size.height() - 1};
}

void MovePointerTo(QPoint screenPixel) {
    Hand({"mousemove", QString::number(screenPixel.x()), QString::number(screenPixel.y())});
}

// Whichever way the two disagree, one of the two opposite corners stops the compositor's
// pointer at the output's edge as X's reaches it.
void ParkPointerInCorner() {
    MovePointerTo(QPoint(0, 0));
    MovePointerTo(ScreenCorner());
}

void PressLeftButton() { Hand({"mousedown", "1"}); }
void ReleaseLeftButton() { Hand({"mouseup", "1"}); }
void PressKey(const char* name) { Hand({"keydown", name}); }
void ReleaseKey(const char* name) { Hand({"keyup", name}); }
bool DragWithLeftButton(QPoint from, QPoint to) {
    MovePointerTo(from);
    PressLeftButton();
    const bool heard = QTest::qWaitFor([] { return QGuiApplication::mouseButtons() != Qt::NoButton; }, 10000);
    for (int i = 1; i <= 5; ++i) {
        MovePointerTo(from + (to - from) * i / 5);
        QTest::qWait(100);
    }
    ReleaseLeftButton();
    return heard;
}

void DoubleClickLeftButton() { Hand({"click", "--repeat", "2", "--delay", "60", "1"}); }
