// Dialogs and data exchange; this header is what every dialog is laid out by: lengths given
// for the design's 8-point font, in the font the desktop gives instead. Framework sources
// only.
//
// What the room holds. A modal dialog is a QDialog built from its template in the resource
// tables (dialog): each control a widget at the template's place, converted by the units
// below, an edit box's label as a reader's name for it, its group box as its parent, each
// radio group one stop of the keyboard's focus chain (radiogroupkeys). Data exchange moves the
// values between the dialog's members and its controls, and validation refuses a value
// with the design's message (ddx); message boxes are captioned with the application's
// title and belong to the dialog that raised them (msgbox).
//
// What it stands on: Qt's Widgets, the resource tables and the routing (core/), a window's
// Qt side (platform/), and plain C++ for reading and writing numbers (framework/text/).
//
// What it promises the rest. A value that fails its exchange or its check leaves the
// dialog open with the focus on the control that holds it (an edit box's text selected),
// after its message has been shown. The tab order is the template's.
#pragma once

#include "framework/qt/private.h"

#include <QFont>

namespace fw {

// Dialog units: a quarter of the font's average character width across, an eighth of its
// height down.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);
    int X(int units) const { return Scale(units, m_baseX, 4); }
    int Y(int units) const { return Scale(units, m_baseY, 8); }

private:
    static int Scale(int units, int base, int divisor);
    int m_baseX = 0;
    int m_baseY = 0;
};

}  // namespace fw
