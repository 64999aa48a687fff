// Lengths given for the design's 8-point font, in the font the desktop gives instead.
#pragma once

#include "framework/qt/private.h"

#include <QFont>

namespace fw {

// Dialog units: a quarter of the font's average character width across, an eighth of its
// height down.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);
    int X(int units) const { return Scale(units, m_baseX, 4); }
    int Y(int units) const { return Scale(units, m_baseY, 8); }

private:
    static int Scale(int units, int base, int divisor);
    int m_baseX = 0;
    int m_baseY = 0;
};

}  // namespace fw
