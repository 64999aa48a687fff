// The idle-time update pass: runs once when the event loop has nothing left after input.
// The application's loop asks for it, on input and as it starts, and so does a screen
// reader's press, which comes without input; nothing else does.
#pragma once

#include "framework/qt/private.h"

namespace fw {
void RequestIdle();
// Runs a pending pass at once (tests, and before reading button states).
void RunIdleNow();
int IdlePassCount();
}  // namespace fw
