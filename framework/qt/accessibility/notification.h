// Notifications for a screen reader. Framework sources only.
#pragma once

#include "framework/qt/private.h"

namespace fw {

// Tells a reader the notification raised since the last call, if one was. The idle pass
// calls it once it has shown what the input changed.
void TellNotification();

}  // namespace fw
