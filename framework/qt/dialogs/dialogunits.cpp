/*
 * Measures a font once, then scales dialog units by that measure to the nearest pixel.
 */
#include "framework/qt/dialogs/dialogunits.h"

#include <QFontMetrics>

namespace fw {

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const int alphabetWidth =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    m_baseX = (alphabetWidth / 26 + 1) / 2;  // the average over 52 letters, rounded
    m_baseY = metrics.height();
}

int DialogUnits::Scale(int units, int base, int divisor) {
    const long long product = static_cast<long long>(units) * base;
    // Halves round away from zero: 5 units at base 7 over 4 make (35 + 2) / 4 = 9.
    return static_cast<int>((product + (product >= 0 ? divisor / 2 : -divisor / 2)) / divisor);
}

}  // namespace fw
