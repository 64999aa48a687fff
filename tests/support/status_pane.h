// What status pane 1 shows of a text: whole inside its border, or cut with the whole text
// in its tooltip.
#pragma once

#include <QLabel>
#include <string>

class KorvaSession;

// Writes the view's status text, which pane 1 shows in the modes that show it, and returns
// the pane.
QLabel* ShowInStatusPane(const KorvaSession& korva, const std::string& text);

// Whether the pane's text lies whole inside its border.
bool ShowsWhole(const QLabel& pane);

// What the widget shows when the pointer rests on it; empty when it shows nothing.
std::string TooltipShownBy(QWidget* widget);

// The longest status text the program writes: a drag with every coordinate negative.
inline constexpr char kLongestDragText[] = "old:(-0.300,-0.300,-0.300) new:(-0.300,-0.300,-0.300)";
