/*
 * Decodes what OpenGL writes in feedback mode into primitives that a test can compare.
 * RecordFeedback puts the view's context into feedback mode, lets the caller draw, switches back
 * and hands the filled floats to Parse, which walks them token by token. LineStrips joins the
 * decoded segments again, and Project tells where a point should appear among them.
 */
#include "support/gl_feedback.h"

#include <GL/glu.h>

#include <stdexcept>

#include "harness/korva_session.h"

namespace {

// In RGBA mode: position and colour, then the texture coordinates if asked for.
int VertexFloats(GLenum type) { return type == GL_3D_COLOR_TEXTURE ? 11 : 7; }

// data must reach over 7 floats, or 11 with texture; without it the texture coordinates stay zero.
FeedbackVertex ReadVertex(const float* data, bool withTexture) {
    FeedbackVertex vertex{data[0], data[1], data[2], {data[3], data[4], data[5], data[6]}, {0, 0, 0, 0}};
    if (withTexture)
        for (int k = 0; k < 4; ++k) vertex.texture[k] = data[7 + k];
    return vertex;
}

std::vector<FeedbackPrimitive> Parse(const std::vector<float>& buffer, int count, GLenum type) {
    const int vertexFloats = VertexFloats(type);
    std::vector<FeedbackPrimitive> primitives;
    int i = 0;
    auto take = [&](FeedbackPrimitive& primitive, int vertices) {
        // Checked before anything is read: at 7 floats a vertex, a line whose vertices start at i
        // = 1 needs a count of at least 15.
        if (i + vertices * vertexFloats > count) throw std::runtime_error("truncated feedback");
        for (int v = 0; v < vertices; ++v, i += vertexFloats)
            primitive.vertices.push_back(
                ReadVertex(&buffer[static_cast<std::size_t>(i)], type == GL_3D_COLOR_TEXTURE));
    };
    while (i < count) {
        FeedbackPrimitive primitive{static_cast<GLenum>(buffer[static_cast<std::size_t>(i++)]), {}};
        switch (primitive.token) {
        case GL_POINT_TOKEN:
        case GL_BITMAP_TOKEN:
        case GL_DRAW_PIXEL_TOKEN:
        case GL_COPY_PIXEL_TOKEN:
            take(primitive, 1);
            break;
        case GL_LINE_TOKEN:
        case GL_LINE_RESET_TOKEN:
            take(primitive, 2);
            break;
        case GL_POLYGON_TOKEN:
            // The vertex count follows the token as a float, and i steps past it before take runs.
            // A triangle in GL_3D_COLOR fills 1 + 1 + 3 * 7 = 23 floats.
            take(primitive, static_cast<int>(buffer[static_cast<std::size_t>(i++)]));
            break;
        case GL_PASS_THROUGH_TOKEN:
            // The marker's single value is skipped, so this primitive carries no vertices.
            ++i;
            break;
        default:
            // The length of an unknown entry is unknown too, so the next token could not be found.
            throw std::runtime_error("unknown feedback token");
        }
        primitives.push_back(std::move(primitive));
    }
    return primitives;
}

bool SamePosition(const FeedbackVertex& a, const FeedbackVertex& b) {
    // Exact, and blind to colour: a strip whose colour changes at a shared vertex stays in one
    // piece.
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

}  // namespace

std::vector<FeedbackPrimitive> RecordFeedback(const KorvaSession& korva, const std::function<void()>& draw,
                                              GLenum type) {
    std::vector<float> buffer(1 << 20);
    korva.WithContext([&] {
        // OpenGL refuses feedback mode until it has a buffer, and writes into this one until the
        // mode is left, so the vector must not be resized meanwhile.
        glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), type, buffer.data());
        glRenderMode(GL_FEEDBACK);
    });
    draw();
    int count = 0;
    // Leaving feedback mode returns the number of floats written, or a negative number when they
    // did not fit.
    korva.WithContext([&] { count = glRenderMode(GL_RENDER); });
    if (count < 0) throw std::runtime_error("feedback buffer overflow");
    return Parse(buffer, count, type);
}

std::vector<std::vector<FeedbackVertex>> LineStrips(const std::vector<FeedbackPrimitive>& primitives) {
    std::vector<std::vector<FeedbackVertex>> strips;
    for (const FeedbackPrimitive& primitive : primitives) {
        if (!primitive.IsLine()) continue;
        // Segments A-B, B-C, D-E give the strips A, B, C and D, E. A reset token opens a new strip
        // even where the positions meet.
        const bool continues = primitive.token == GL_LINE_TOKEN && !strips.empty() &&
                               SamePosition(strips.back().back(), primitive.vertices[0]);
        if (continues) {
            strips.back().push_back(primitive.vertices[1]);
        } else {
            strips.push_back(primitive.vertices);
        }
    }
    return strips;
}

FeedbackVertex Project(const KorvaSession& korva, double x, double y, double z) {
    double modelview[16], projection[16], window[3];
    GLint viewport[4];
    korva.WithContext([&] {
        glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        glGetIntegerv(GL_VIEWPORT, viewport);
    });
    gluProject(x, y, z, modelview, projection, viewport, &window[0], &window[1], &window[2]);
    return FeedbackVertex{static_cast<float>(window[0]), static_cast<float>(window[1]),
                          static_cast<float>(window[2]), {0, 0, 0, 0}, {0, 0, 0, 0}};
}
