// The control nets of the two built-in surfaces, as the evaluator map takes them: rows of
// control points, each point x, y, z.
#pragma once

// A closed tube along y: the first and last rows coincide. 5 rows of 3 points.
extern const float kCylinderNet[5][3][3];

// The bicubic surface: 4 rows of 4 points.
extern const float kSurfaceNet[4][4][3];
