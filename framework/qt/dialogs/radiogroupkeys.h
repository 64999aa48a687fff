// A dialog's radio group as one stop of the keyboard's focus chain. Framework sources only.
#pragma once

#include "framework/qt/private.h"

class QButtonGroup;

namespace fw {

// Tab reaches the group on its checked button (or its first enabled one while none is
// checked), and the arrow keys check the next or previous enabled button of the group, as
// radio groups behave on every desktop.
void MakeOneTabStop(QButtonGroup* group);

}  // namespace fw
