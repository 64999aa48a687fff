// Drawable objects that the document keeps in its list.
#pragma once

#include "framework/object.h"

class CShape : public CObject {
public:
    virtual void Draw() = 0;
};

// A point in world coordinates that draws itself with whatever state the context holds.
class CPoint3D : public CShape {
public:
    CPoint3D(double x, double y, double z);
    ~CPoint3D() override = default;

    void Draw() override;

    double m_x;
    double m_y;
    double m_z;
};
