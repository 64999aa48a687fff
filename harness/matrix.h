// 4 by 4 matrices as OpenGL keeps them: 16 doubles, column after column.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

using Matrix = std::array<double, 16>;

inline constexpr Matrix kIdentity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

inline Matrix ToMatrix(const double* m) {
    Matrix result{};
    std::copy(m, m + 16, result.begin());
    return result;
}

// Rotation by angle degrees about a unit axis.
inline Matrix RotationMatrix(double angle, double x, double y, double z) {
    const double radians = angle * M_PI / 180.0;
    const double c = std::cos(radians), s = std::sin(radians);
    const double a[3] = {x, y, z};
    const double cross[3][3] = {{0, -z, y}, {z, 0, -x}, {-y, x, 0}};
    Matrix m{};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            m[col * 4 + row] = (row == col ? c : 0.0) + (1 - c) * a[row] * a[col] + s * cross[row][col];
    m[15] = 1.0;
    return m;
}
