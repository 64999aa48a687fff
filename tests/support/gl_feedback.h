// What OpenGL would have drawn, recorded in feedback mode instead of rasterised.
#pragma once

#include <GL/gl.h>

#include <functional>
#include <vector>

class KorvaSession;

struct FeedbackVertex {
    float x, y, z;  // window coordinates, z as depth from 0 to 1
    float rgba[4];
    float texture[4];  // s, t, r, q: recorded only with GL_3D_COLOR_TEXTURE
};

struct FeedbackPrimitive {
    GLenum token;  // GL_POINT_TOKEN, GL_LINE_TOKEN, GL_LINE_RESET_TOKEN, GL_POLYGON_TOKEN, ...
    std::vector<FeedbackVertex> vertices;

    bool IsPoint() const { return token == GL_POINT_TOKEN; }
    bool IsLine() const { return token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN; }
};

// Turns feedback on in the view's context, runs draw (which makes the context current
// itself, by painting or through WithContext), and returns what it drew. type is
// GL_3D_COLOR or GL_3D_COLOR_TEXTURE.
std::vector<FeedbackPrimitive> RecordFeedback(const KorvaSession& korva, const std::function<void()>& draw,
                                              GLenum type = GL_3D_COLOR);

// Line strips rebuilt from their segments: a strip ends where the next segment does
// not start at the last vertex or restarts its stipple.
std::vector<std::vector<FeedbackVertex>> LineStrips(const std::vector<FeedbackPrimitive>& primitives);

// Window position of an object-space point under the context's current matrices.
FeedbackVertex Project(const KorvaSession& korva, double x, double y, double z);
