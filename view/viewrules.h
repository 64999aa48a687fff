// The view's rules on their own: what its commands show in each mode, what entering a mode
// resets, what the left button does, how far a drag turns the scene, and which changes its
// matrix may keep. Plain values in and out, with neither OpenGL nor a window, so that each
// can be tried alone.
#pragma once

#include "framework/afxtypes.h"

enum class ViewMode { ModeIdle = 0, ModeAddPoints = 1, ModeCylinder = 2, ModeSurface = 3, ModePatch = 4 };
using enum ViewMode;
enum class MouseTool { ToolNone = 0, ToolRotate = 1, ToolMovePoints = 2 };
using enum MouseTool;

// The view's record of what its commands set: the display mode, the mouse tool and the
// three display toggles. The view holds one; the rules and the description read it.
struct ViewSettings {
    ViewMode m_nMode = ModeIdle;
    MouseTool m_nTool = ToolNone;
    bool m_bShade = false;
    bool m_bShowControlPoints = false;
    bool m_bTexture = false;
    bool operator==(const ViewSettings&) const = default;
};

// What the idle update shows for a command: whether it can be used, and whether its button
// is down (the check of a tool or a toggle, the radio mark of a display mode). A command the
// view has no rule for can always be used and is never down.
struct CommandState {
    bool bEnabled;
    bool bChecked;
};
CommandState CommandStateOf(UINT nID, const ViewSettings& settings);

// The command that enters a display mode.
UINT ModeCommand(ViewMode nMode);

// The status pane shows the view's text only while a gesture can write it.
bool StatusShows(const ViewSettings& settings);

// The cylinder, the surface or the patch: a mode with a surface to turn and scale.
bool InSurfaceMode(ViewMode nMode);

// The settings once nMode is entered through its command.
ViewSettings Entered(const ViewSettings& settings, ViewMode nMode);

// What the left button does in the view: turn the scene, move a control point of the
// patch, add a point, or nothing.
enum class Gesture { None, Rotate, MoveControlPoint, AddPoint };
Gesture GestureOf(const ViewSettings& settings);

// A control point's coordinates can be typed while the mouse or the keys can move the
// point that is selected.
bool ControlPointCanBeSet(const ViewSettings& settings, bool bPicked);

// The dialog's colour applies to the two surfaces, its texture mode to the patch alone.
bool ColourApplies(ViewMode nMode);
bool TexModeApplies(ViewMode nMode);

// The length of a drag in pixels, and the degrees it turns the scene.
double DragLength(double dx, double dy);
double DragAngle(double length);
// The length of the drag that turns the scene by the given degrees.
double DragLengthFor(double angle);

// Whether an element of the modelview matrix may go from before to after: a rotation
// must leave it finite, a scale must also keep its digits.
bool StaysFinite(double before, double after);
bool KeepsItsDigits(double before, double after);
