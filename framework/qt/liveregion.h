// Live regions for a screen reader. Framework sources only.
#pragma once

#include "framework/qt/private.h"

namespace fw {

// Tells a reader the text of the live region that changed since the last call, if one did.
// The idle pass calls it once it has shown what the input changed.
void TellLiveRegion();

}  // namespace fw
