// What the view tells a reader in words of its own, beside the status texts it shows: the
// short phrase for what a key or a command did, what changed first, and the keys the view
// answers in its mode and tool. Plain values in and out, with neither OpenGL nor a window.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "framework/afxtypes.h"
#include "view/viewkeys.h"
#include "view/viewrules.h"

using ScenePosition = std::array<double, 3>;

// What the view holds after a key, and what it held before: enough to tell what the key did.
struct KeyOutcome {
    Gesture gesture;
    UINT nChar;
    bool bFine;                 // Shift was down: a small step or turn
    bool bWasCarrying;          // a control point was carried before the key
    bool bCarrying;             // and is after it
    std::size_t nPointsBefore;  // the points added so far, before the key
    std::size_t nPoints;        // and after it
    ScenePosition cursor;       // where the keyboard's cross adds a point
    NetIndex selected;          // the control point the keys hold
    ScenePosition selectedAt;   // where it lies in the net
    ScenePosition carriedTo;    // where it would be put down
};

// "turned 15 degrees right", "row 2, column 3: -0.100, 0.300, 0", "picked up", the carried
// point's new position alone, "put down at ...", "put back", "point 3 at ..."; empty for a
// key that did nothing.
std::string KeyPhrase(const KeyOutcome& outcome);

// Enlarge and Shrink: "enlarged", "shrunk", or that the scene cannot go further, when the
// matrix refused the scale.
std::string ScalePhrase(double factor, bool bScaled);

// Restore in a mode: the points it deleted, or the orientation it restored; empty where it
// does nothing.
std::string RestorePhrase(ViewMode nMode, std::size_t nPointsDeleted);

// The keys the view answers in its gesture, as a button's prompt says what the button does:
// short enough for the message pane, with the guide keeping the full table; empty where the
// view has none.
std::string KeysPrompt(Gesture gesture, bool bCarrying);
