// AT-SPI has no notification event for a desktop program's widgets: a notification reaches a
// reader as an object of the notification role, whose name is the text, shown as it is
// raised. A reader speaks it once, as it comes, after what it is saying; Orca says the role's
// name first ("notification ...") unless the object lies in a status bar, so a window's
// notifications are shown in its frame's status bar where it has one.
#include "framework/qt/accessibility/notification.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QMainWindow>
#include <QStatusBar>
#include <QVariant>
#include <QWidget>

#include "framework/qt/accessibility/accessiblefactory.h"
#include "framework/qt/platform/native.h"
#include "framework/qt/core/runtime.h"
#include "framework/qt/platform/viewwindow.h"
#include "framework/winevent.h"

namespace {

constexpr char kNotice[] = "fwNotice";

class NoticeReading : public QAccessibleObject {
public:
    explicit NoticeReading(QObject* notice) : QAccessibleObject(notice) {}
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(object()->parent()); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? object()->property(kNotice).toString() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
};

QAccessibleInterface* NoticeFactory(const QString&, QObject* object) {
    return object && object->property(kNotice).isValid() ? new NoticeReading(object) : nullptr;
}

// The host's notice, made with the first notification and gone with the host.
QObject* NoticeOf(QWidget* host) {
    fw::InstallAccessibleFactoryOnce<NoticeFactory>();
    for (QObject* child : host->children())
        if (child->property(kNotice).isValid()) return child;
    auto* notice = new QObject(host);
    notice->setProperty(kNotice, QString());
    return notice;
}

// The widget a reader knows the window by: the view's native window reads as its holder.
QWidget* ReadAs(HWND hwnd) {
    if (!hwnd) return nullptr;
    if (QWidget* widget = hwnd->Native().AsWidget()) return widget;
    const auto* view = dynamic_cast<const fw::ViewWindow*>(hwnd->Native().AsWindow());
    return view ? view->Holder() : nullptr;
}

QWidget* NoticeHost(QWidget* widget) {
    if (auto* frame = qobject_cast<QMainWindow*>(widget->window()))
        if (auto* bar = frame->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly)) return bar;
    return widget;
}

}  // namespace

void UiaRaiseNotificationEvent(HWND hwnd, const char* displayString) {
    QWidget* window = ReadAs(hwnd);
    if (!window || !displayString || !*displayString) return;
    fw::Runtime& runtime = fw::GetRuntime();
    runtime.notifier = NoticeHost(window);
    runtime.notification = QString::fromUtf8(displayString);
}

namespace fw {

void TellNotification() {
    Runtime& runtime = GetRuntime();
    QWidget* host = runtime.notifier;
    runtime.notifier = nullptr;
    if (!host) return;
    QObject* notice = NoticeOf(host);
    notice->setProperty(kNotice, runtime.notification);
    if (auto* hooks = TestHooks()) hooks->toldReader.push_back(runtime.notification.toStdString());
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

}  // namespace fw
