// What the user has done to the scene's content, so that it can be taken back and done
// again: a control point moved, the whole net replaced, a point added, the points cleared,
// the lighting changed. Each step holds the exact values on both sides of it; how the
// scene is looked at (orientation, scale, mode, tool, toggles) is no edit. Plain values,
// with neither OpenGL nor a window.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "view/viewkeys.h"
#include "view/viewrules.h"

using Position = std::array<double, 3>;

// The patch's 4 by 4 control net, as its m_ctrl holds it.
struct ControlNet {
    double ctrl[4][4][3];
    bool operator==(const ControlNet&) const = default;
};

struct PointMoved {
    NetIndex index;
    Position before;
    Position after;
};

struct NetReplaced {
    ControlNet before;
    ControlNet after;
};

// The point is the last of the document's list once added.
struct PointAdded {
    Position position;
};

struct PointsCleared {
    std::vector<Position> positions;  // in the list's order
};

// What an accepted lighting dialog sets: light 0, the texture mode, the colour the dialog
// shows, and the colour of the surface it applied to (none outside the surface modes).
struct Lighting {
    float fAmbient;
    float fDiffuse;
    int nTexMode;
    std::array<float, 3> dialogColour;
    std::array<double, 3> surfaceColour;
    bool operator==(const Lighting&) const = default;
};

struct LightingChanged {
    ViewMode nColourMode;  // the surface whose colour changed: ModeSurface, ModePatch, or ModeIdle for none
    Lighting before;
    Lighting after;
};

using Edit = std::variant<PointMoved, NetReplaced, PointAdded, PointsCleared, LightingChanged>;

// The steps done and undone. A new step drops what could have been redone; past
// kMaxSteps the oldest step goes.
class EditHistory {
public:
    static constexpr std::size_t kMaxSteps = 1000;

    // An edit that leaves everything as it was (a point moved to where it stood, a dialog
    // accepted unchanged, no points to clear) is no step, and keeps what can be redone.
    void Record(Edit edit);
    bool CanUndo() const { return m_nDone > 0; }
    bool CanRedo() const { return m_nDone < m_steps.size(); }
    // The step an undo would take back, or a redo do again; null when there is none. Once
    // it is taken back or done, Undone or Redone moves past it.
    const Edit* NextUndo() const { return CanUndo() ? &m_steps[m_nDone - 1] : nullptr; }
    const Edit* NextRedo() const { return CanRedo() ? &m_steps[m_nDone] : nullptr; }
    void Undone();
    void Redone();

private:
    std::deque<Edit> m_steps;
    std::size_t m_nDone = 0;  // the steps before this one are done, the others undone
};

// "Undo: control point row 2, column 3 moved", "Redo: 3 points deleted" and the like; rows
// and columns counted from 1, as a listener counts them.
std::string DescribeUndo(const Edit& edit);
std::string DescribeRedo(const Edit& edit);
