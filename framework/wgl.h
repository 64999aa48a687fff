// Pixel formats and OpenGL rendering contexts on a window's device context.
#pragma once

#include "framework/afxtypes.h"
#include "framework/dc.h"

struct PIXELFORMATDESCRIPTOR {
    WORD nSize;
    WORD nVersion;
    DWORD dwFlags;
    BYTE iPixelType;
    BYTE cColorBits;
    BYTE cRedBits;
    BYTE cRedShift;
    BYTE cGreenBits;
    BYTE cGreenShift;
    BYTE cBlueBits;
    BYTE cBlueShift;
    BYTE cAlphaBits;
    BYTE cAlphaShift;
    BYTE cAccumBits;
    BYTE cAccumRedBits;
    BYTE cAccumGreenBits;
    BYTE cAccumBlueBits;
    BYTE cAccumAlphaBits;
    BYTE cDepthBits;
    BYTE cStencilBits;
    BYTE cAuxBuffers;
    BYTE iLayerType;
    BYTE bReserved;
    DWORD dwLayerMask;
    DWORD dwVisibleMask;
    DWORD dwDamageMask;
};
// Two WORDs and a DWORD take 8 bytes, the twenty BYTEs end at 28, and three DWORDs reach 40
// without padding; an added or resized field stops the build here.
static_assert(sizeof(PIXELFORMATDESCRIPTOR) == 40);

// Flags are separate bits joined with OR: all three give 0x25.
inline constexpr DWORD PFD_DOUBLEBUFFER = 0x00000001;
inline constexpr DWORD PFD_DRAW_TO_WINDOW = 0x00000004;
inline constexpr DWORD PFD_SUPPORT_OPENGL = 0x00000020;
// Both are zero, so a zero-filled descriptor already has this pixel type and layer.
inline constexpr BYTE PFD_TYPE_RGBA = 0;
inline constexpr BYTE PFD_MAIN_PLANE = 0;

inline constexpr DWORD ERROR_INVALID_PARAMETER = 87;
inline constexpr DWORD ERROR_INVALID_PIXEL_FORMAT = 2000;
inline constexpr DWORD ERROR_INVALID_HANDLE = 6;
inline constexpr DWORD ERROR_INVALID_OPERATION = 4317;

// Never defined here, so the handle is a pointer type of its own that the compiler won't mix with
// other handles.
struct HGLRC__;
using HGLRC = HGLRC__*;

// The Win32 order holds: choose a format, set it, create the context, then make it current before
// OpenGL calls.
int ChoosePixelFormat(HDC hdc, const PIXELFORMATDESCRIPTOR* ppfd);
BOOL SetPixelFormat(HDC hdc, int iPixelFormat, const PIXELFORMATDESCRIPTOR* ppfd);
HGLRC wglCreateContext(HDC hdc);
BOOL wglMakeCurrent(HDC hdc, HGLRC hglrc);
// The device context the calling thread's current rendering context draws on; null when none is current.
HDC wglGetCurrentDC();
BOOL wglDeleteContext(HGLRC hglrc);
BOOL SwapBuffers(HDC hdc);

DWORD GetLastError();
void SetLastError(DWORD dwErrCode);
