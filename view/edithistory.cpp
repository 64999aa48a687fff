/*
 * Keeps edits in one list with a count of those done, which splits it into steps to undo and steps
 * to redo. Recording cuts off the redo part and appends, while Undone and Redone only move the
 * count: the caller applies the step's values itself. Each description is a prefix before wording
 * shared by undo and redo.
 */
#include "view/edithistory.h"

#include <utility>

#include "framework/text/format.h"

namespace {

bool ChangesNothing(const Edit& edit) {
    if (const auto* moved = std::get_if<PointMoved>(&edit)) return moved->before == moved->after;
    if (const auto* replaced = std::get_if<NetReplaced>(&edit)) return replaced->before == replaced->after;
    if (const auto* cleared = std::get_if<PointsCleared>(&edit)) return cleared->positions.empty();
    if (const auto* lighting = std::get_if<LightingChanged>(&edit)) return lighting->before == lighting->after;
    // An added point always changes the list, so PointAdded is always a step.
    return false;
}

}  // namespace

void EditHistory::Record(Edit edit) {
    if (ChangesNothing(edit)) return;
    // With five steps and m_nDone at 3, the last two go, since they followed from a state the new
    // edit replaces.
    m_steps.erase(m_steps.begin() + static_cast<std::ptrdiff_t>(m_nDone), m_steps.end());
    m_steps.push_back(std::move(edit));
    if (m_steps.size() > kMaxSteps) m_steps.pop_front();
    // Taken after the oldest step may have gone, so the count never exceeds the list.
    m_nDone = m_steps.size();
}

void EditHistory::Undone() {
    if (CanUndo()) --m_nDone;
}

void EditHistory::Redone() {
    if (CanRedo()) ++m_nDone;
}

namespace {

std::string WhatWasDone(const Edit& edit) {
    std::string text;
    if (const auto* moved = std::get_if<PointMoved>(&edit)) {
        Format(text, "control point row %d, column %d moved", moved->index.nRow + 1, moved->index.nCol + 1);
    } else if (std::holds_alternative<NetReplaced>(edit)) {
        text = "control net pasted";
    } else if (std::holds_alternative<PointAdded>(edit)) {
        text = "point added";
    } else if (const auto* cleared = std::get_if<PointsCleared>(&edit)) {
        const std::size_t n = cleared->positions.size();
        text = std::to_string(n) + (n == 1 ? " point deleted" : " points deleted");
    } else {
        text = "lighting changed";
    }
    return text;
}

}  // namespace

std::string DescribeUndo(const Edit& edit) { return "Undo: " + WhatWasDone(edit); }
std::string DescribeRedo(const Edit& edit) { return "Redo: " + WhatWasDone(edit); }
