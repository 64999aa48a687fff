// AT-SPI has no live regions for a desktop program's widgets: a region's change reaches a
// reader as a notification inside the region, whose name is the region's text, shown as the
// change is made. A reader speaks a status bar's notification once, as it comes.
#include "framework/qt/liveregion.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QLabel>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include "framework/qt/accessiblefactory.h"
#include "framework/qt/native.h"
#include "framework/qt/runtime.h"
#include "framework/winevent.h"

namespace {

constexpr char kNotice[] = "fwLiveRegionNotice";
constexpr char kBefore[] = "fwLiveRegionBefore";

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

// The region's notice, made with the region and gone with it.
QObject* NoticeOf(QWidget* region) {
    fw::InstallAccessibleFactoryOnce<NoticeFactory>();
    for (QObject* child : region->children())
        if (child->property(kNotice).isValid()) return child;
    auto* notice = new QObject(region);
    notice->setProperty(kNotice, QString());
    return notice;
}

// What the region's labels show, in order.
QStringList LabelTexts(const QWidget* region) {
    QStringList texts;
    for (const QLabel* label : region->findChildren<QLabel*>()) texts << label->text();
    return texts;
}

}  // namespace

// The region still shows what it showed before the input: what the idle pass changes in it
// is what the reader is told.
void NotifyWinEvent(DWORD event, HWND hwnd, LONG, LONG) {
    QWidget* region = event == EVENT_OBJECT_LIVEREGIONCHANGED && hwnd ? hwnd->Native().AsWidget() : nullptr;
    if (!region) return;
    NoticeOf(region)->setProperty(kBefore, LabelTexts(region));
    fw::GetRuntime().changedLiveRegion = region;
}

namespace fw {

void TellLiveRegion() {
    QWidget* region = GetRuntime().changedLiveRegion;
    GetRuntime().changedLiveRegion = nullptr;
    if (!region) return;
    QObject* notice = NoticeOf(region);
    const QStringList before = notice->property(kBefore).toStringList();
    const QStringList now = LabelTexts(region);
    QStringList changed;
    for (qsizetype i = 0; i < now.size(); ++i)
        if (!now[i].isEmpty() && (i >= before.size() || now[i] != before[i])) changed << now[i];
    if (changed.isEmpty()) return;
    const QString text = changed.join(QStringLiteral(" "));
    notice->setProperty(kNotice, text);
    if (auto* hooks = TestHooks()) hooks->toldLiveRegions.push_back(text.toStdString());
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

}  // namespace fw
