/*
 * Answers docking and keyboard questions from the arguments alone, keeping no state between calls.
 * A drop position goes through SideAt to become a side, which is the form LandingOf takes as over.
 * A key goes through StepFor, which leaves the search for a usable button to NextButton.
 */
#include "framework/qt/toolbar/toolbarrules.h"

namespace fw {

Qt::ToolBarAreas AreasForStyle(DWORD style) {
    Qt::ToolBarAreas areas;
    if (style & CBRS_ALIGN_TOP) areas |= Qt::TopToolBarArea;
    if (style & CBRS_ALIGN_BOTTOM) areas |= Qt::BottomToolBarArea;
    if (style & CBRS_ALIGN_LEFT) areas |= Qt::LeftToolBarArea;
    if (style & CBRS_ALIGN_RIGHT) areas |= Qt::RightToolBarArea;
    return areas;
}

Qt::ToolBarArea FirstAreaForStyle(DWORD style) {
    const Qt::ToolBarAreas areas = AreasForStyle(style);
    // A style with all four bits gives the bottom, and one with no side bit still gives the top.
    for (const Qt::ToolBarArea area : {Qt::BottomToolBarArea, Qt::LeftToolBarArea, Qt::RightToolBarArea})
        if (areas.testFlag(area)) return area;
    return Qt::TopToolBarArea;
}

Qt::ToolBarArea SideAt(const DockSides& sides, QPoint pos) {
    if (pos.x() < 0 || pos.y() < 0 || pos.x() >= sides.frame.width() || pos.y() >= sides.frame.height())
        return Qt::NoToolBarArea;
    Qt::ToolBarArea area = Qt::NoToolBarArea;
    // Tested before left and right, so the corners belong to the top and bottom. With top 20 and
    // depth 30, y from 0 to 49 is the top.
    if (pos.y() < sides.top + sides.depth)
        area = Qt::TopToolBarArea;
    else if (pos.y() >= sides.bottom - sides.depth)
        area = Qt::BottomToolBarArea;
    else if (pos.x() < sides.depth)
        area = Qt::LeftToolBarArea;
    else if (pos.x() >= sides.frame.width() - sides.depth)
        area = Qt::RightToolBarArea;
    // A side that is not allowed gives none, even in a corner where the neighbouring side is
    // allowed.
    return sides.allowed.testFlag(area) ? area : Qt::NoToolBarArea;
}

Landing LandingOf(bool floating, Qt::ToolBarArea dockedOn, Qt::ToolBarArea over) {
    if (over == Qt::NoToolBarArea) return floating ? Landing::Stays : Landing::Floats;
    return floating || over != dockedOn ? Landing::Docks : Landing::Stays;
}

int NextButton(const std::vector<bool>& stops, int from, int step) {
    const int count = static_cast<int>(stops.size());
    for (int n = 0; n < count; ++n) {
        // The remainder of a negative number is negative in C++, hence the second one: from -1
        // with 5 buttons gives -1, then 4. With no buttons the loop never divides.
        const int index = ((from + n * step) % count + count) % count;
        if (stops[static_cast<std::size_t>(index)]) return index;
    }
    return -1;
}

BarStep StepFor(int key, int at, const std::vector<bool>& stops, bool along, bool across) {
    const auto moveTo = [](int index) { return index < 0 ? BarStep{BarStep::Stay} : BarStep{BarStep::MoveTo, index}; };
    const int last = static_cast<int>(stops.size()) - 1;
    switch (key) {
    case Qt::Key_Left:
        // Starting beside the current button makes it the last one tried, so a lone stop moves to
        // itself.
        return along ? moveTo(NextButton(stops, at - 1, -1)) : BarStep{BarStep::Stay};
    case Qt::Key_Right:
        return along ? moveTo(NextButton(stops, at + 1, 1)) : BarStep{BarStep::Stay};
    case Qt::Key_Up:
        return across ? moveTo(NextButton(stops, at - 1, -1)) : BarStep{BarStep::Stay};
    case Qt::Key_Down:
        return across ? moveTo(NextButton(stops, at + 1, 1)) : BarStep{BarStep::Stay};
    case Qt::Key_Home:
        return moveTo(NextButton(stops, 0, 1));
    case Qt::Key_End:
        return moveTo(NextButton(stops, last, -1));
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return {BarStep::Press};
    case Qt::Key_Escape:
        return {BarStep::Leave};
    default:
        return {BarStep::NotOurs};
    }
}

}  // namespace fw
