// The design's sizes in pixels are logical pixels: on a screen at scale s each one is s
// device pixels, the unit the context draws and picks in. So the net is the same size at
// every scale, only sharper.
#pragma once

#include "framework/dc.h"
#include "framework/wgl.h"

// Device pixels to one logical pixel on the window a device context draws on; 1 without one.
inline double PixelScaleOf(HDC hdc) {
    const int dpi = GetDeviceCaps(hdc, LOGPIXELSX);
    return dpi > 0 ? static_cast<double>(dpi) / USER_DEFAULT_SCREEN_DPI : 1.0;
}

// The same on the window the current context draws on.
inline double CurrentPixelScale() { return PixelScaleOf(wglGetCurrentDC()); }
