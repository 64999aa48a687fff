/*
 * Puts a mark on a bar as a dynamic property, which a factory, installed with Qt once per process,
 * looks for on a button's parent. A button found that way gets a reading that asks the live button
 * for its role, state and action at each call.
 */
#include "framework/qt/accessiblebutton.h"

#include <QAccessibleWidget>
#include <QToolButton>

namespace {

constexpr char kCommandBar[] = "fwCommandBar";

class CommandButtonReading : public QAccessibleWidget {
public:
    explicit CommandButtonReading(QToolButton* button) : QAccessibleWidget(button, QAccessible::PushButton) {}

    QAccessible::Role role() const override {
        return Button()->isCheckable() ? QAccessible::CheckBox : QAccessible::PushButton;
    }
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
    // Either name clicks, so a name fetched before the button's check state changed still works; a
    // disabled button ignores both.
    void doAction(const QString& name) override {
        if (Button()->isEnabled() && (name == pressAction() || name == toggleAction())) Button()->click();
    }

private:
    QToolButton* Button() const { return static_cast<QToolButton*>(widget()); }
};

// Null leaves the object to Qt's other factories. Qt caches the interface it gets, so a button
// read before its bar is marked keeps its earlier reading.
QAccessibleInterface* CommandButtonFactory(const QString&, QObject* object) {
    auto* button = qobject_cast<QToolButton*>(object);
    const bool onCommandBar = button && button->parentWidget() && button->parentWidget()->property(kCommandBar).toBool();
    return onCommandBar ? new CommandButtonReading(button) : nullptr;
}

}  // namespace

namespace fw {

void ReadButtonsAsCommands(QWidget* bar) {
    static const bool installed = (QAccessible::installFactory(CommandButtonFactory), true);
    (void)installed;
    bar->setProperty(kCommandBar, true);
}

}  // namespace fw
