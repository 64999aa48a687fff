// Where the view shows a point of the scene, and back: client pixels (y downward) as the
// view's mouse messages count them, through the context's own matrices and viewport.
#pragma once

#include <QPointF>
#include <array>

class KorvaSession;

QPointF ClientPositionOf(const KorvaSession& korva, const double* object);
std::array<double, 3> ObjectAt(const KorvaSession& korva, QPointF client, double depth);
