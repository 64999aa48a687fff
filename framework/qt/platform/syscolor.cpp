#include "framework/syscolor.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

// The palette follows the desktop's theme, a dark one included.
COLORREF GetSysColor(int nIndex) {
    if (nIndex != COLOR_HIGHLIGHT) return 0;
    const QColor colour = QGuiApplication::palette().color(QPalette::Highlight);
    return static_cast<COLORREF>(colour.red()) | static_cast<COLORREF>(colour.green()) << 8 |
           static_cast<COLORREF>(colour.blue()) << 16;
}
