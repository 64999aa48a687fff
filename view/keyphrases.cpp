#include "view/keyphrases.h"

#include <cmath>

#include "framework/input.h"
#include "framework/text/format.h"

namespace {

// Three decimals as the status texts have them, but a nought said as one: "minus zero point
// zero zero zero" tells a listener nothing.
std::string Coordinate(double value) {
    if (std::fabs(value) < 0.0005) return "0";
    std::string text;
    Format(text, "%0.3f", value);
    return text;
}

std::string PositionPhrase(const ScenePosition& at) {
    return Coordinate(at[0]) + ", " + Coordinate(at[1]) + ", " + Coordinate(at[2]);
}

// Rows and columns are counted from 1, as a listener counts them.
std::string ControlPointPhrase(NetIndex index, const ScenePosition& at) {
    std::string text;
    Format(text, "row %d, column %d: ", index.nRow + 1, index.nCol + 1);
    return text + PositionPhrase(at);
}

const char* DirectionOf(ArrowKey key) {
    switch (key) {
    case ArrowKey::Left:
        return "left";
    case ArrowKey::Right:
        return "right";
    case ArrowKey::Up:
        return "up";
    case ArrowKey::Down:
        return "down";
    }
    return "";
}

std::string Degrees(bool bFine) {
    const double degrees = KeyTurnAngle(bFine);
    std::string text;
    Format(text, "%g %s", degrees, degrees == 1.0 ? "degree" : "degrees");
    return text;
}

// A key on the control net: the walk selects, the first click picks up (or selects, with
// nothing selected yet), and while a point is carried the arrows carry it, a click puts it
// down and Escape puts it back.
std::string ControlNetPhrase(const KeyOutcome& o) {
    const bool arrow = ArrowOf(o.nChar).has_value();
    if (o.bWasCarrying) {
        if (o.nChar == VK_ESCAPE) return "put back";
        if (arrow) return PositionPhrase(o.carriedTo);
        if (IsClickKey(o.nChar)) return "put down at " + PositionPhrase(o.selectedAt);
        return {};
    }
    if (IsClickKey(o.nChar) && o.bCarrying) return "picked up";
    if (arrow || IsClickKey(o.nChar)) return ControlPointPhrase(o.selected, o.selectedAt);
    return {};
}

}  // namespace

std::string KeyPhrase(const KeyOutcome& o) {
    const std::optional<ArrowKey> arrow = ArrowOf(o.nChar);
    switch (o.gesture) {
    case Gesture::Rotate:
        return arrow ? "turned " + Degrees(o.bFine) + " " + DirectionOf(*arrow) : std::string();
    case Gesture::AddPoint:
        if (arrow) return PositionPhrase(o.cursor);
        if (IsClickKey(o.nChar) && o.nPoints > o.nPointsBefore)
            return "point " + std::to_string(o.nPoints) + " at " + PositionPhrase(o.cursor);
        return {};
    case Gesture::MoveControlPoint:
        return ControlNetPhrase(o);
    case Gesture::None:
        break;
    }
    return {};
}

std::string ScalePhrase(double factor, bool bScaled) {
    if (factor > 1.0) return bScaled ? "enlarged" : "cannot enlarge further";
    return bScaled ? "shrunk" : "cannot shrink further";
}

std::string RestorePhrase(ViewMode nMode, std::size_t nPointsDeleted) {
    if (nMode == ModeAddPoints)
        return std::to_string(nPointsDeleted) + (nPointsDeleted == 1 ? " point" : " points") + " deleted";
    if (InSurfaceMode(nMode)) return "orientation and size restored";
    return {};
}

std::string KeysPrompt(Gesture gesture, bool bCarrying) {
    switch (gesture) {
    case Gesture::Rotate:
        return "Arrow keys turn the scene " + Degrees(false) + ", " + Degrees(true) + " with Shift";
    case Gesture::AddPoint:
        return "Arrow keys move the cross, Enter adds a point there";
    case Gesture::MoveControlPoint:
        return bCarrying ? "Arrow keys carry it, Enter puts it down, Escape puts it back"
                         : "Arrow keys choose a control point, Enter picks it up";
    case Gesture::None:
        break;
    }
    return {};
}
