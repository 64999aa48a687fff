#include "framework/qt/accessibility/activedescendant.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QVariant>
#include <QWidget>

namespace {

constexpr char kHoldsKeys[] = "fwHoldsKeys";

// The names the bridge gives: its connection's, an object's path and the event interface.
constexpr char kA11yConnection[] = "a11y";
constexpr char kEventObject[] = "org.a11y.atspi.Event.Object";

QString PathOf(QWidget* widget) {
    QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(widget);
    return reading ? QStringLiteral("/org/a11y/atspi/accessible/%1").arg(QAccessible::uniqueId(reading)) : QString();
}

// An AT-SPI event as the bridge sends one: a detail, two numbers, a value and no properties.
void Send(const QString& path, const char* member, const QString& detail, int number, const QVariant& value) {
    QDBusConnection bus(QString::fromLatin1(kA11yConnection));
    if (!bus.isConnected() || path.isEmpty()) return;
    QDBusMessage event =
        QDBusMessage::createSignal(path, QString::fromLatin1(kEventObject), QString::fromLatin1(member));
    event.setArguments(
        {detail, number, 0, QVariant::fromValue(QDBusVariant(value)), QVariant::fromValue(QVariantMap())});
    bus.send(event);
}

// A reference to one of this program's objects, as AT-SPI passes them: its bus name and path.
QVariant Reference(const QString& path) {
    QDBusArgument reference;
    reference.beginStructure();
    reference << QDBusConnection(QString::fromLatin1(kA11yConnection)).baseService() << QDBusObjectPath(path);
    reference.endStructure();
    return QVariant::fromValue(reference);
}

}  // namespace

namespace fw {

bool HoldsKeys(const QWidget* container) { return container->property(kHoldsKeys).toBool(); }

void TellKeysHeld(QWidget* container, bool held) {
    if (HoldsKeys(container) == held) return;
    container->setProperty(kHoldsKeys, held);
    const QString path = PathOf(container);
    Send(path, "StateChanged", QStringLiteral("focused"), held ? 1 : 0, Reference(path));
}

void TellActiveDescendant(QWidget* container, QWidget* child) {
    QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(container);
    QAccessibleInterface* childReading = QAccessible::queryAccessibleInterface(child);
    if (!reading || !childReading) return;
    Send(PathOf(container), "ActiveDescendantChanged", QString(), reading->indexOfChild(childReading),
         Reference(PathOf(child)));
}

}  // namespace fw
