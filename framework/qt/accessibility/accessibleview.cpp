/*
 * Makes the widget that holds the view's window read as a graphic named and described by the view
 * itself. ReadAsView stores the view as a property of the holder, by which the factory recognises
 * it and the reading finds its words. TellViewDescription keeps the last description told in a
 * second property and sends an event only when the words differ.
 */
#include "framework/qt/accessibility/accessibleview.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QVariant>
#include <string>

#include "framework/qt/accessibility/accessiblefactory.h"
#include "framework/qt/platform/native.h"
#include "framework/qt/accessibility/screenpixels.h"
#include "framework/qt/platform/viewwindow.h"
#include "framework/view.h"

namespace {

constexpr char kView[] = "fwView";
constexpr char kToldDescription[] = "fwToldDescription";

CView* ViewOf(const QObject* holder) {
    // A widget without the property yields an invalid QVariant, whose value is a null pointer.
    return holder ? static_cast<CView*>(holder->property(kView).value<void*>()) : nullptr;
}

class ViewReading : public QAccessibleWidget {
public:
    explicit ViewReading(QWidget* holder) : QAccessibleWidget(holder, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override {
        const CView* view = ViewOf(widget());
        if (!view) return QAccessibleWidget::text(t);
        if (t == QAccessible::Name) return QString::fromStdString(view->GetAccessibleName());
        if (t == QAccessible::Description) return QString::fromStdString(view->GetAccessibleDescription());
        return QAccessibleWidget::text(t);
    }
    QRect rect() const override { return fw::InScreenPixels(QAccessibleWidget::rect(), widget()); }
    // The view's own window is drawn by OpenGL: nothing inside it to read.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
};

QAccessibleInterface* ViewFactory(const QString&, QObject* object) {
    auto* holder = qobject_cast<QWidget*>(object);
    // Null leaves the object to Qt's other factories, so ordinary widgets keep their usual
    // reading.
    return holder && ViewOf(holder) ? new ViewReading(holder) : nullptr;
}

}  // namespace

namespace fw {

void ReadAsView(QWidget* holder, CView* view) {
    InstallAccessibleFactoryOnce<ViewFactory>();
    // A bare pointer, not owned: the view must live as long as the holder can be read.
    holder->setProperty(kView, QVariant::fromValue(static_cast<void*>(view)));
}

void TellViewDescription(CView* view) {
    const auto* window = static_cast<ViewWindow*>(view->Native().AsWindow());
    QWidget* holder = window ? window->Holder() : nullptr;
    if (!holder) return;
    const QString description = QString::fromStdString(view->GetAccessibleDescription());
    // The unset property reads as an empty string, so a description that is empty from the start
    // sends no event.
    if (holder->property(kToldDescription).toString() == description) return;
    holder->setProperty(kToldDescription, description);
    QAccessibleEvent changed(holder, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

}  // namespace fw
