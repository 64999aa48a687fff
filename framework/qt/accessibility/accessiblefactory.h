// Accessibility: what a screen reader, a magnifier or mouse review gets of the program
// beyond what Qt's own widgets already tell them. Framework sources only.
//
// What the room holds. The view, drawn by OpenGL with nothing inside to read, reads as a
// named graphic whose description says what it shows (accessibleview). A change that a
// reader must hear without moving the focus, the status bar's message among them, is told
// as a notification once the idle pass has shown it. The floating toolbar, whose buttons
// never take the focus, tells a reader which of them the keyboard is on. Positions go out
// in the screen's own pixels (screenpixels). How a status pane or a toolbar button reads
// stays with its bar, in its room; what they share is here.
//
// What it stands on: Qt's accessibility interfaces, which reach AT-SPI on the desktop, the
// view's window (platform/) and the runtime (core/), which keeps what is yet to be told.
//
// What it promises the rest: a widget that needs more than Qt tells is read so from the
// moment it is made, its factory installed once, below; and a reader hears of a change
// only after the screen shows it.
//
// Qt keeps the accessibility factories it is given for the life of the process and cannot
// drop one, so each of ours is installed once, when the first widget it reads is made.
#pragma once

#include "framework/qt/private.h"

#include <QAccessible>

namespace fw {

template <QAccessible::InterfaceFactory factory>
void InstallAccessibleFactoryOnce() {
    // Outside the runtime: a process-wide registration, which no new runtime could undo.
    static const bool installed = (QAccessible::installFactory(factory), true);
    (void)installed;
}

}  // namespace fw
