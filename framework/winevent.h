// What a window tells a screen reader beyond what it shows of itself.
#pragma once

#include "framework/afxtypes.h"
#include "framework/input.h"

// A reader is told displayString on behalf of hwnd: what the input did, in words of its own
// rather than in the text a window shows. It hears them once the idle pass that follows the
// input is done, without being cut off in what it is saying; of several raised for one input,
// the last ("most recent", the only processing offered).
void UiaRaiseNotificationEvent(HWND hwnd, const char* displayString);
