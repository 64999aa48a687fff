#include "framework/clipboard.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPointer>

#include "framework/qt/core/runtime.h"

namespace {

constexpr char kPngType[] = "image/png";

fw::OpenClipboardState& State() { return fw::GetRuntime().clipboard; }

// Outside the runtime: the data last handed to the application's clipboard, which is one per
// process and outlives any one runtime. Qt takes the data as its own, but Qt 6.4's Wayland
// clipboard lets go of it without freeing it once a newer copy, or another program's, takes
// its place. What Qt has not freed by the time it holds a newer copy, nothing refers to.
QPointer<QMimeData> g_handed;

// The rows as the desktop has them, top row first.
QByteArray EncodePng(const CLIPBOARDPICTURE& picture) {
    const QImage bottomUp(picture.rgb.data(), picture.width, picture.height, picture.width * 3, QImage::Format_RGB888);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    bottomUp.mirrored(false, true).save(&buffer, "PNG");
    return png;
}

}  // namespace

BOOL OpenClipboard(HWND) {
    if (State().open || !qApp) return FALSE;
    State().open = true;
    return TRUE;
}

BOOL EmptyClipboard() {
    if (!State().open) return FALSE;
    State().pending = std::make_unique<QMimeData>();
    return TRUE;
}

BOOL SetClipboardData(UINT uFormat, const std::string& text) {
    if (!State().open || !State().pending || uFormat != CF_TEXT) return FALSE;
    State().pending->setText(QString::fromStdString(text));
    return TRUE;
}

BOOL SetClipboardData(UINT uFormat, const CLIPBOARDPICTURE& picture) {
    const bool whole = picture.width > 0 && picture.height > 0 &&
                       picture.rgb.size() == static_cast<std::size_t>(picture.width) * picture.height * 3;
    if (!State().open || !State().pending || uFormat != CF_DIB || !whole) return FALSE;
    State().pending->setData(kPngType, EncodePng(picture));
    return TRUE;
}

BOOL GetClipboardData(UINT uFormat, std::string& text) {
    if (!State().open || uFormat != CF_TEXT) return FALSE;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText()) return FALSE;
    text = data->text().toStdString();
    return TRUE;
}

// The clipboard takes the data as its own; Qt serves it to other programs from then on.
BOOL CloseClipboard() {
    if (!State().open) return FALSE;
    State().open = false;
    if (!State().pending) return TRUE;
    const QPointer<QMimeData> before = g_handed;
    g_handed = State().pending.get();
    QGuiApplication::clipboard()->setMimeData(State().pending.release());
    delete before.data();
    return TRUE;
}
