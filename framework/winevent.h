// What a window tells a screen reader beyond what it shows of itself.
#pragma once

#include "framework/afxtypes.h"
#include "framework/input.h"

inline constexpr DWORD EVENT_OBJECT_LIVEREGIONCHANGED = 0x8019;
inline constexpr LONG OBJID_CLIENT = -4;
inline constexpr LONG CHILDID_SELF = 0;

// The live region of hwnd changed: a reader hears its text once the idle pass that follows
// the input has shown it, without cutting off what it is saying. No other event is offered.
void NotifyWinEvent(DWORD event, HWND hwnd, LONG idObject, LONG idChild);
