// Message boxes, captioned with the application's title.
#pragma once

#include "framework/afxtypes.h"

int AfxMessageBox(const char* lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
