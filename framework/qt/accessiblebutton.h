// What a screen reader gets of a toolbar button. Framework sources only.
#pragma once

#include "framework/qt/private.h"

class QWidget;

namespace fw {

// Qt's own reading of a checkable tool button offers "toggle", which flips the button but
// never reaches its action, so the command would not run. The buttons of a bar marked here,
// before it has any, read the same (a push button, or a check box while they hold a check
// state) and their one action, press or toggle, clicks them as the mouse does.
void ReadButtonsAsCommands(QWidget* bar);

}  // namespace fw
