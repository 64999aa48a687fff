// A toolbar button and what a screen reader gets of it. Framework sources only.
#pragma once

#include "framework/qt/private.h"

#include <QToolButton>

namespace fw {

// The one button of a command, docked or floating. Its action lends it to the docked bar's
// layout as the action's default widget; when the layout lets the button go (to the floating
// window), it stays whole, and the action lends it again as the bar takes it back.
class CommandButton : public QToolButton {
public:
    using QToolButton::QToolButton;

    // Rings the button as the one the keyboard is on while its window has no keyboard of
    // its own, as a button that has the focus is ringed.
    void SetMarked(bool marked);
    bool Marked() const { return m_marked; }
    // The colour of the ring the keyboard's button wears, inside the frame of a checked one.
    void SetRingColor(QColor color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_marked = false;
    QColor m_ring;
};

// Qt's own reading of a checkable tool button offers "toggle", which flips the button but
// never reaches its action, so the command would not run. The buttons of a bar marked here,
// before it has any buttons or a name (naming it has Qt read it its own way at once), read the
// same (a push button, or a check box while they hold a check state) and their one action,
// press or toggle, clicks them as the mouse does, once the reader has its answer.
// A button set as one of a choice (SetRadio) reads as a radio button. The bar itself lists
// only the buttons it shows. Positions are in the screen's pixels.
void ReadButtonsAsCommands(QWidget* bar);

}  // namespace fw
