/*
 * Turns key presses into the values the view acts on: a drag, a step, a neighbouring control
 * point. ArrowOf sorts out the virtual key first, and its ArrowKey then selects the case in
 * KeyTurnDrag, KeyStep or WalkNet. A KeyStep result goes on to MovedWithin, whose spot PixelOf
 * reduces to a whole pixel. Nothing is remembered here between presses, so the caller passes in
 * the current spot or index each time.
 */
#include "view/viewkeys.h"

#include <algorithm>
#include <cmath>

#include "framework/input.h"
#include "framework/text/contrast.h"
#include "view/viewrules.h"

namespace {

constexpr double kTurnDegrees = 15.0;  // a keypad press in the common 3-D programs
constexpr double kFineTurnDegrees = 1.0;
constexpr int kStep = 10;
constexpr int kFineStep = 1;
constexpr double kMarksContrast = 3.0;

}  // namespace

std::optional<ArrowKey> ArrowOf(UINT nChar) {
    switch (nChar) {
    case VK_LEFT:
        return ArrowKey::Left;
    case VK_RIGHT:
        return ArrowKey::Right;
    case VK_UP:
        return ArrowKey::Up;
    case VK_DOWN:
        return ArrowKey::Down;
    default:
        return std::nullopt;
    }
}

bool IsClickKey(UINT nChar) { return nChar == VK_RETURN || nChar == VK_SPACE; }

double KeyTurnAngle(bool bFine) { return bFine ? kFineTurnDegrees : kTurnDegrees; }

DragVector KeyTurnDrag(ArrowKey key, bool bFine) {
    // DragLengthFor inverts DragAngle, so the drag turns by exactly the key's angle: 15 degrees
    // give 15 / 12 * 50 = 62.5 pixels.
    const double length = DragLengthFor(KeyTurnAngle(bFine));
    switch (key) {
    case ArrowKey::Left:
        return {-length, 0.0};
    case ArrowKey::Right:
        return {length, 0.0};
    case ArrowKey::Up:
        return {0.0, length};
    case ArrowKey::Down:
        return {0.0, -length};
    }
    return {0.0, 0.0};
}

CPoint KeyStep(ArrowKey key, bool bFine) {
    const int step = bFine ? kFineStep : kStep;
    switch (key) {
    case ArrowKey::Left:
        return {-step, 0};
    case ArrowKey::Right:
        return {step, 0};
    case ArrowKey::Up:
        // Up is negative here but positive in KeyTurnDrag, because client y runs downward and drag
        // y upward.
        return {0, -step};
    case ArrowKey::Down:
        return {0, step};
    }
    return {0, 0};
}

ClientSpot MovedWithin(ClientSpot spot, CPoint step, double scale, int width, int height) {
    const auto within = [](double at, int extent) {
        // The last valid position is extent - 1; the max keeps the upper bound at 0 for an empty
        // area, since std::clamp needs its bounds in order. With width 800 and scale 1.5, x = 795
        // plus a step of 10 reaches 810 and is held at 799.
        return std::clamp(at, 0.0, static_cast<double>(std::max(extent - 1, 0)));
    };
    return {within(spot.x + step.x * scale, width), within(spot.y + step.y * scale, height)};
}

// Floor rounds downward on both sides of zero: -0.5 gives -1, where a bare cast would give 0.
CPoint PixelOf(ClientSpot spot) { return {static_cast<int>(std::floor(spot.x)), static_cast<int>(std::floor(spot.y))}; }

NetIndex WalkNet(NetIndex from, ArrowKey key) {
    // At an edge the index stays put instead of wrapping: 3 + 1 gives 3.
    const auto walk = [](int index, int by) { return std::clamp(index + by, 0, 3); };
    switch (key) {
    case ArrowKey::Left:
        return {walk(from.nRow, -1), from.nCol};
    case ArrowKey::Right:
        return {walk(from.nRow, 1), from.nCol};
    case ArrowKey::Up:
        return {from.nRow, walk(from.nCol, -1)};
    case ArrowKey::Down:
        return {from.nRow, walk(from.nCol, 1)};
    }
    return from;
}

double ContrastOnBlack(MarkColour c) { return ContrastRatio(RelativeLuminance(c.r, c.g, c.b), 0.0); }

MarkColour MarksColour(DWORD highlight) {
    // Red is the lowest byte: 0x00D77800 gives red 0, green 120 / 255 and blue 215 / 255.
    const Rgb palette = {static_cast<float>(highlight & 0xFF) / 255.0f,
                         static_cast<float>((highlight >> 8) & 0xFF) / 255.0f,
                         static_cast<float>((highlight >> 16) & 0xFF) / 255.0f};
    const Rgb shown = LiftedToContrast(palette, {Rgb{0.0, 0.0, 0.0}}, kMarksContrast);
    return {static_cast<float>(shown.red), static_cast<float>(shown.green), static_cast<float>(shown.blue)};
}
