// A toolbar button and the action it belongs to. Framework sources only.
#pragma once

#include "framework/qt/private.h"

#include <QPointer>
#include <QToolButton>
#include <QWidgetAction>

class QToolBar;

namespace fw {

// The one button of a command, docked or floating.
class CommandButton : public QToolButton {
public:
    using QToolButton::QToolButton;

    // Rings the button as the one the keyboard is on while its window has no keyboard of
    // its own: the ring the style draws on a button that has the focus.
    void SetMarked(bool marked);
    bool Marked() const { return m_marked; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_marked = false;
};

// A command of the toolbar. The docked bar's layout asks it for the widget that shows it and
// gets its one button; when the layout lets the button go (to the floating window), the
// button stays whole, and the action lends it again as the bar takes it back.
class CommandAction : public QWidgetAction {
public:
    explicit CommandAction(QToolBar* bar);
    CommandButton* Button() const { return m_button; }

protected:
    QWidget* createWidget(QWidget* parent) override;
    void deleteWidget(QWidget* widget) override;

private:
    QToolBar* m_bar;
    QPointer<CommandButton> m_button;
};

}  // namespace fw
