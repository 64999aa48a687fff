// The desktop's colours, as its palette gives them.
#pragma once

#include "framework/afxtypes.h"

using COLORREF = DWORD;  // 0x00BBGGRR

inline constexpr int COLOR_HIGHLIGHT = 13;

// The colour of a desktop element; only the selection's highlight is offered.
COLORREF GetSysColor(int nIndex);
