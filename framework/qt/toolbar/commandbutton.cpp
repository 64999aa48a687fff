#include "framework/qt/toolbar/commandbutton.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QTimer>

#include "framework/qt/accessibility/accessiblefactory.h"
#include "framework/qt/accessibility/activedescendant.h"
#include "framework/qt/frame/actioncmdui.h"
#include "framework/qt/core/idle.h"
#include "framework/qt/accessibility/screenpixels.h"

namespace {

constexpr char kCommandBar[] = "fwCommandBar";

class CommandButtonReading : public QAccessibleWidget {
public:
    explicit CommandButtonReading(QToolButton* button) : QAccessibleWidget(button, QAccessible::PushButton) {}

    QAccessible::Role role() const override {
        const QAction* action = Button()->defaultAction();
        if (action && action->property(fw::kRadioProperty).toBool()) return QAccessible::RadioButton;
        return Button()->isCheckable() ? QAccessible::CheckBox : QAccessible::PushButton;
    }
    QRect rect() const override { return fw::InScreenPixels(QAccessibleWidget::rect(), widget()); }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = Button()->isCheckable();
        state.checked = Button()->isChecked();
        state.pressed = Button()->isDown();
        return state;
    }
    QStringList actionNames() const override {
        if (!Button()->isEnabled()) return {};
        return {Button()->isCheckable() ? toggleAction() : pressAction()};
    }
    // The click waits for the reader to have its answer: a command that opens a modal dialog
    // would otherwise keep the reader waiting, deaf, until the dialog closed. No input came,
    // so the pass that brings the buttons and the view's words up to date is asked for here.
    void doAction(const QString& name) override {
        if (!Button()->isEnabled() || (name != pressAction() && name != toggleAction())) return;
        QTimer::singleShot(0, Button(), [button = Button()] {
            button->click();
            fw::RequestIdle();
        });
    }

private:
    QToolButton* Button() const { return static_cast<QToolButton*>(widget()); }
};

// The bar leaves out what it hides (the button for buttons that do not fit, while they do).
class CommandBarReading : public QAccessibleWidget {
public:
    explicit CommandBarReading(QWidget* bar) : QAccessibleWidget(bar, QAccessible::ToolBar) {}

    int childCount() const override { return static_cast<int>(Shown().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> shown = Shown();
        return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? static_cast<int>(Shown().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }
    QRect rect() const override { return fw::InScreenPixels(QAccessibleWidget::rect(), widget()); }
    // The floating window holds the frame's keys while they walk its buttons.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = state.focused || fw::HoldsKeys(widget());
        state.focusable = state.focusable || state.focused;
        return state;
    }

private:
    QList<QWidget*> Shown() const {
        QList<QWidget*> shown;
        for (QObject* child : widget()->children())
            if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow() && !w->isHidden()) shown.append(w);
        return shown;
    }
};

QAccessibleInterface* CommandButtonFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (widget->property(kCommandBar).toBool()) return new CommandBarReading(widget);
    auto* button = qobject_cast<QToolButton*>(object);
    const bool onCommandBar =
        button && button->parentWidget() && button->parentWidget()->property(kCommandBar).toBool();
    return onCommandBar ? new CommandButtonReading(button) : nullptr;
}

}  // namespace

namespace fw {

void CommandButton::SetMarked(bool marked) {
    if (marked == m_marked) return;
    m_marked = marked;
    update();
}

void CommandButton::SetRingColor(QColor color) {
    m_ring = color;
    update();
}

// The styles mark a focused tool button faintly, if at all: the ring stands in for their mark,
// two pixels wide, clear of the pixel a checked button's frame takes at its edge.
void CommandButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.state &= ~QStyle::State_HasFocus;
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    if (!(m_marked || hasFocus()) || !m_ring.isValid()) return;
    const QRect outer = rect().adjusted(1, 1, -1, -1);
    painter.setClipRegion(QRegion(outer).subtracted(QRegion(outer.adjusted(2, 2, -2, -2))));
    painter.fillRect(outer, m_ring);
}

void ReadButtonsAsCommands(QWidget* bar) {
    InstallAccessibleFactoryOnce<CommandButtonFactory>();
    bar->setProperty(kCommandBar, true);
}

}  // namespace fw
