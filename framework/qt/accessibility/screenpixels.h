// Where a screen reader's magnifier or mouse review must look: the screen's own pixels.
// Framework sources only.
#pragma once

#include "framework/qt/private.h"

#include <QRect>
#include <QScreen>
#include <QWidget>

namespace fw {

// Qt gives accessible positions in logical pixels; on a scaled screen (QT_SCALE_FACTOR) the
// screen's pixels are that many times more, counted from the screen's own corner.
inline QRect InScreenPixels(const QRect& logical, const QWidget* widget) {
    const QScreen* screen = widget ? widget->screen() : nullptr;
    if (!screen || logical.isNull()) return logical;
    const qreal ratio = screen->devicePixelRatio();
    const QPoint origin = screen->geometry().topLeft();
    const QPointF topLeft = QPointF(logical.topLeft() - origin) * ratio + QPointF(origin);
    return QRect(topLeft.toPoint(), (QSizeF(logical.size()) * ratio).toSize());
}

}  // namespace fw
