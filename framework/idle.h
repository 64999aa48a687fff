// The idle-time update pass: runs once when the event loop has nothing left after input.
#pragma once

namespace fw {
void RequestIdle();
// Runs a pending pass at once (tests, and before reading button states).
void RunIdleNow();
int IdlePassCount();
}  // namespace fw
