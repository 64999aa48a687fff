// The patch drawing itself: the state each form leaves, and what it hands to OpenGL.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <set>
#include <utility>

#include "harness/korva_session.h"
#include "scene/bezierpatch.h"
#include "support/gl_feedback.h"

namespace {

// Everything the patch may change, set to values it never uses, so that "left as it was"
// and "set by the patch" can be told apart.
void SetStrangerState() {
    // Needs a current context. The capabilities start in the state opposite to what the forms are
    // expected to leave: the ones a form turns on start off, and GL_TEXTURE_2D starts on because
    // the textured and net forms leave it off. A form that skips a switch then shows up in the
    // test.
    glDisable(GL_LIGHTING);
    glDisable(GL_LIGHT0);
    glDisable(GL_COLOR_MATERIAL);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_NORMALIZE);
    glDisable(GL_MAP2_VERTEX_3);
    glDisable(GL_MAP2_TEXTURE_COORD_2);
    glDisable(GL_AUTO_NORMAL);
    glDisable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    glBlendFunc(GL_ONE, GL_ZERO);
    glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    const GLubyte image[2][2][3] = {};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 2, 2, 0, GL_RGB, GL_UNSIGNED_BYTE, image);
    // Size 3, this colour and the sideways normal below differ from the 8, the patch or white
    // colour and the (0, 0, 1) checked after the call, so a leftover value cannot pass for one the
    // patch set.
    glPointSize(3.0f);
    glColor3d(0.1, 0.2, 0.3);
    glNormal3d(1.0, 0.0, 0.0);
    // 7 and 5 differ from each other and from the 20 and 32 segments of the meshes, and the domain
    // starts at 0.25 instead of 0, so a grid left alone is recognisable.
    glMapGrid2f(7, 0.25f, 0.75f, 5, 0.5f, 1.0f);
    const GLdouble line[2][2][3] = {{{0, 0, 0}, {1, 0, 0}}, {{0, 1, 0}, {1, 1, 0}}};
    // A bilinear map of order 2 by 2: u steps between neighbouring points, 3 doubles apart, and v
    // between rows, 6 doubles apart. The patch's own map has order 4 by 4, so the order alone
    // tells whose map is loaded.
    glMap2d(GL_MAP2_VERTEX_3, 0.0, 1.0, 3, 2, 0.0, 1.0, 6, 2, &line[0][0][0]);
}

bool Enabled(GLenum capability) { return glIsEnabled(capability) == GL_TRUE; }

// Three different components, none of them equal to the stranger's 0.1, 0.2, 0.3 or to white, so
// swapped channels show as well as a missing colour.
const double kPatchColor[3] = {0.25, 0.5, 0.75};
const double kWhite[3] = {1.0, 1.0, 1.0};

// One call of RenderPatch and the context state expected after it. The colour is a pointer to one
// of the constant arrays above, which outlive the table.
struct RenderCase {
    const char* name;
    bool shade, overlay, texture;
    int texMode;
    // What the call leaves:
    bool lit;                // lighting and colour material
    bool depthTest;
    const double* color;
    int gridSegments;        // 0: the stranger grid left as it was
    bool texCoordMap;
    bool autoNormal;
    bool texture2D;
    GLint envMode;
    bool blend;
};

// The net rows show what lies beneath: the grid stays at 32 after a shaded mesh, at 20 after a
// textured one and at the stranger's after a wireframe, while the net itself turns lighting, depth
// test and texturing off and blending on. Mode 1 ends in GL_MODULATE; 0, 2 and -1 all end in
// GL_DECAL. Without shading the texture flag changes nothing.
const RenderCase kRenderCases[] = {
    // name               shade  overlay texture mode lit   depth  colour     grid tcMap autoN  tex2D  env        blend
    {"Wireframe",         false, false, false, 1,  true,  false, kWhite,      0, false, false, true,  GL_REPLACE,  false},
    {"WireIgnoresTexture", false, false, true, 1,  true,  false, kWhite,      0, false, false, true,  GL_REPLACE,  false},
    {"Shaded",            true,  false, false, 1,  true,  true,  kPatchColor, 32, false, false, true, GL_REPLACE,  false},
    {"Modulate",          true,  false, true,  1,  true,  true,  kWhite,      20, true,  true,  false, GL_MODULATE, false},
    {"DecalFrom0",        true,  false, true,  0,  true,  true,  kWhite,      20, true,  true,  false, GL_DECAL,    false},
    {"DecalFrom2",        true,  false, true,  2,  true,  true,  kWhite,      20, true,  true,  false, GL_DECAL,    false},
    {"DecalFromMinus1",   true,  false, true,  -1, true,  true,  kWhite,      20, true,  true,  false, GL_DECAL,    false},
    {"WireframeNet",      false, true,  false, 1,  false, false, kWhite,      0, false, false, false, GL_REPLACE,  true},
    {"ShadedNet",         true,  true,  false, 1,  false, false, kWhite,      32, false, false, false, GL_REPLACE, true},
    {"TexturedNet",       true,  true,  true,  1,  false, false, kWhite,      20, true,  true,  false, GL_MODULATE, true},
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of RenderCase; otherwise a failure would show the struct as raw bytes.
void PrintTo(const RenderCase& c, std::ostream* os) { *os << c.name; }

// Holds nothing itself: the test body makes its own session, so each form starts from a fresh
// patch.
class RenderPatchState : public ::testing::TestWithParam<RenderCase> {};

TEST_P(RenderPatchState, LeavesItsStateInTheContext) {
    const RenderCase& c = GetParam();
    KorvaSession korva;
    CBezierPatch* patch = korva.State().Patch();
    patch->SetColor(kPatchColor[0], kPatchColor[1], kPatchColor[2]);
    // Setting, drawing and querying share one WithContext call, so that the values read back
    // belong to the context just drawn into.
    korva.WithContext([&] {
        SetStrangerState();
        patch->RenderPatch(c.shade, c.overlay, c.texture, c.texMode);

        EXPECT_EQ(Enabled(GL_LIGHTING), c.lit);
        EXPECT_EQ(Enabled(GL_COLOR_MATERIAL), c.lit);
        // Expected in the net forms too: there GL_LIGHTING goes off but the light itself stays
        // enabled.
        EXPECT_TRUE(Enabled(GL_LIGHT0));
        EXPECT_EQ(Enabled(GL_DEPTH_TEST), c.depthTest);
        EXPECT_TRUE(Enabled(GL_MAP2_VERTEX_3));
        EXPECT_TRUE(Enabled(GL_NORMALIZE));
        EXPECT_EQ(Enabled(GL_MAP2_TEXTURE_COORD_2), c.texCoordMap);
        EXPECT_EQ(Enabled(GL_AUTO_NORMAL), c.autoNormal);
        EXPECT_EQ(Enabled(GL_TEXTURE_2D), c.texture2D);
        EXPECT_EQ(Enabled(GL_BLEND), c.blend);

        // GL_CURRENT_COLOR writes four values and GL_MAP2_GRID_DOMAIN writes u1, u2, v1, v2, so
        // both arrays need four places even though alpha is not compared.
        GLdouble color[4], pointSize, domain[4];
        GLint segments[2], order[2], envMode;
        glGetDoublev(GL_CURRENT_COLOR, color);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(color[k], c.color[k], 1e-6) << "colour " << k;
        glGetDoublev(GL_POINT_SIZE, &pointSize);
        // Holds for the forms without a net as well. 8 has an exact float value, so an exact
        // comparison works.
        EXPECT_EQ(pointSize, 8.0);
        // GL_ORDER of a two-dimensional map returns two numbers, the u order and then the v order:
        // 4 and 4 for a bicubic patch, against the stranger's 2 and 2.
        glGetMapiv(GL_MAP2_VERTEX_3, GL_ORDER, order);
        EXPECT_EQ(order[0], 4);
        EXPECT_EQ(order[1], 4);
        glGetIntegerv(GL_MAP2_GRID_SEGMENTS, segments);
        glGetDoublev(GL_MAP2_GRID_DOMAIN, domain);
        if (c.gridSegments == 0) {
            EXPECT_EQ(segments[0], 7);
            EXPECT_EQ(segments[1], 5);
            EXPECT_EQ(domain[0], 0.25);
        } else {
            EXPECT_EQ(segments[0], c.gridSegments);
            EXPECT_EQ(segments[1], c.gridSegments);
            EXPECT_EQ(domain[0], 0.0);
            EXPECT_EQ(domain[1], 1.0);
            EXPECT_EQ(domain[2], 0.0);
            EXPECT_EQ(domain[3], 1.0);
        }
        glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &envMode);
        EXPECT_EQ(envMode, c.envMode);

        // Only the textured mesh sets the texture; the other forms leave the stranger's.
        const bool textured = c.shade && c.texture;
        GLint wrapS, wrapT, magFilter, minFilter, width, height;
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrapS);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &wrapT);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
        EXPECT_EQ(wrapS, textured ? GL_REPEAT : GL_CLAMP);
        EXPECT_EQ(wrapT, textured ? GL_REPEAT : GL_CLAMP);
        EXPECT_EQ(magFilter, textured ? GL_NEAREST : GL_LINEAR);
        EXPECT_EQ(minFilter, textured ? GL_NEAREST : GL_LINEAR);
        // 2 is the stranger's texture still in place; 64 means the textured mesh loaded its own
        // image over it.
        EXPECT_EQ(width, textured ? 64 : 2);
        EXPECT_EQ(height, textured ? 64 : 2);

        if (c.overlay) {
            GLint source, destination;
            GLdouble normal[3];
            glGetIntegerv(GL_BLEND_SRC, &source);
            glGetIntegerv(GL_BLEND_DST, &destination);
            EXPECT_EQ(source, GL_SRC_ALPHA);
            EXPECT_EQ(destination, GL_ONE_MINUS_SRC_ALPHA);
            glGetDoublev(GL_CURRENT_NORMAL, normal);
            EXPECT_EQ(normal[0], 0.0);
            EXPECT_EQ(normal[1], 0.0);
            EXPECT_EQ(normal[2], 1.0);
        }
    });
}

// The case name becomes the end of the test's name, as in
// Forms/RenderPatchState.LeavesItsStateInTheContext/Shaded. Names in the table must therefore be
// unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Forms, RenderPatchState, ::testing::ValuesIn(kRenderCases),
                         [](const auto& instance) { return std::string(instance.param.name); });

// The evaluated default net is affine in (u, v): x = -0.3 + 0.6 v, y = 0.3 - 0.6 u, z = 0.
TEST(RenderPatchPrimitives, WireframeIsNineLinesEachWayAcrossTheFlatSquare) {
    KorvaSession korva;
    const auto primitives = RecordFeedback(korva, [&] {
        korva.WithContext([&] { korva.State().Patch()->RenderPatch(false, false, true, 1); });
    });
    const auto strips = LineStrips(primitives);
    // Nine lines in each of two directions make 18 strips; 30 segments in each make the 540
    // primitives of the next check, which leaves no room for stray points or polygons.
    ASSERT_EQ(strips.size(), 18u);
    ASSERT_EQ(primitives.size(), 18u * 30u) << "nothing but the strips' segments";
    for (int i = 0; i <= 8; ++i) {
        for (int direction = 0; direction < 2; ++direction) {
            // Strips come in pairs, one pair for each i. Strip 5 is i = 2, direction 1: u stays at
            // 2/8 = 0.25, so y is 0.3 - 0.15 = 0.15, while v runs from 0 to 1 and x from -0.3 to
            // 0.3.
            const auto& strip = strips[static_cast<std::size_t>(2 * i + direction)];
            ASSERT_EQ(strip.size(), 31u);
            for (int j = 0; j <= 30; ++j) {
                // The constant-v line of each pair first.
                const double u = direction == 0 ? j / 30.0 : i / 8.0;
                const double v = direction == 0 ? i / 8.0 : j / 30.0;
                const FeedbackVertex expected = Project(korva, -0.3 + 0.6 * v, 0.3 - 0.6 * u, 0.0);
                const FeedbackVertex& actual = strip[static_cast<std::size_t>(j)];
                EXPECT_NEAR(actual.x, expected.x, 0.01) << "strip " << 2 * i + direction << " point " << j;
                EXPECT_NEAR(actual.y, expected.y, 0.01) << "strip " << 2 * i + direction << " point " << j;
                EXPECT_NEAR(actual.z, expected.z, 1e-6);
            }
        }
    }
}

// Grid position of a control point from its window position.
std::pair<int, int> ControlPointAt(const KorvaSession& korva, const CBezierPatch& patch,
                                   const FeedbackVertex& at) {
    // Returns the first match in row order, so the net's points must project to different window
    // positions for the answer to be unambiguous.
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const double* point = patch.m_ctrl[row][column];
            const FeedbackVertex p = Project(korva, point[0], point[1], point[2]);
            if (std::abs(p.x - at.x) < 0.01 && std::abs(p.y - at.y) < 0.01) return {row, column};
        }
    }
    // No grid position is one step from (-1, -1), the nearest being (0, 0) at two steps, so an
    // unmatched line end also fails the neighbour check in the net test.
    return {-1, -1};
}

TEST(RenderPatchPrimitives, ControlNetIsSixteenGreenPointsAndTwentyFourSegmentsOverEveryForm) {
    KorvaSession korva;
    CBezierPatch* patch = korva.State().Patch();
    const struct {
        const char* form;
        bool shade, texture;
    } forms[] = {{"wireframe", false, false}, {"shaded", true, false}, {"textured", true, true}};
    for (const auto& form : forms) {
        SCOPED_TRACE(form.form);
        const auto primitives = RecordFeedback(korva, [&] {
            korva.WithContext([&] { patch->RenderPatch(form.shade, true, form.texture, 1); });
        });
        // The net comes after the surface: its points are the first points drawn.
        auto first = primitives.begin();
        while (first != primitives.end() && !first->IsPoint()) ++first;
        const std::vector<FeedbackPrimitive> net(first, primitives.end());
        // 16 points, then 4 rows of 3 segments and 4 columns of 3 segments: 16 + 12 + 12 = 40.
        ASSERT_EQ(net.size(), 40u);

        for (int i = 0; i < 16; ++i) {
            ASSERT_TRUE(net[static_cast<std::size_t>(i)].IsPoint());
            EXPECT_EQ(ControlPointAt(korva, *patch, net[static_cast<std::size_t>(i)].vertices[0]),
                      std::make_pair(i / 4, i % 4))
                << "row by row";
        }
        // Since the ends are also checked to be in falling order, a segment drawn twice in
        // opposite directions cannot count as two. 24 different neighbouring pairs are all that a
        // 4 by 4 net has.
        std::set<std::pair<std::pair<int, int>, std::pair<int, int>>> segments;
        for (std::size_t i = 16; i < net.size(); ++i) {
            ASSERT_TRUE(net[i].IsLine());
            const auto from = ControlPointAt(korva, *patch, net[i].vertices[0]);
            const auto to = ControlPointAt(korva, *patch, net[i].vertices[1]);
            EXPECT_EQ(std::abs(from.first - to.first) + std::abs(from.second - to.second), 1) << "neighbours";
            // Pairs compare by row first and then by column: (2, 1) comes after both (1, 1) and
            // (2, 0).
            EXPECT_GT(from, to) << "the higher index first";
            segments.insert({from, to});
        }
        EXPECT_EQ(segments.size(), 24u) << "each pair once";
        for (const FeedbackPrimitive& primitive : net) {
            for (const FeedbackVertex& vertex : primitive.vertices) {
                EXPECT_FLOAT_EQ(vertex.rgba[0], 0.0f);
                EXPECT_FLOAT_EQ(vertex.rgba[1], 0.75f);
                EXPECT_FLOAT_EQ(vertex.rgba[2], 0.0f);
            }
        }
    }
}

// At the flat net's corner (u, v) the texture coordinates are (s, t) = (v, u): the image
// once over the patch, s along the rows of the net.
TEST(RenderPatchPrimitives, TexturedMeshSpreadsTheImageOnceWithSAlongTheRows) {
    KorvaSession korva;
    // The default vertex format is not enough here: GL_3D_COLOR_TEXTURE makes OpenGL add texture
    // coordinates to the feedback.
    const auto primitives = RecordFeedback(
        korva, [&] { korva.WithContext([&] { korva.State().Patch()->RenderPatch(true, false, true, 1); }); },
        GL_3D_COLOR_TEXTURE);
    for (int u = 0; u <= 1; ++u) {
        for (int v = 0; v <= 1; ++v) {
            SCOPED_TRACE(testing::Message() << "u " << u << ", v " << v);
            const FeedbackVertex corner = Project(korva, -0.3 + 0.6 * v, 0.3 - 0.6 * u, 0.0);
            // Neighbouring mesh pieces may repeat a vertex, so the number found is left open, but
            // it must not be zero: the comparisons in the loop would otherwise pass without having
            // run.
            int found = 0;
            for (const FeedbackPrimitive& primitive : primitives) {
                for (const FeedbackVertex& vertex : primitive.vertices) {
                    if (std::abs(vertex.x - corner.x) > 0.01 || std::abs(vertex.y - corner.y) > 0.01) continue;
                    ++found;
                    EXPECT_FLOAT_EQ(vertex.texture[0], static_cast<float>(v));
                    EXPECT_FLOAT_EQ(vertex.texture[1], static_cast<float>(u));
                }
            }
            EXPECT_GT(found, 0);
        }
    }
}

// Lit colours of every vertex of one filled paint of the patch.
std::set<std::vector<float>> MeshColors(const KorvaSession& korva, CBezierPatch* patch, bool texture) {
    const auto primitives = RecordFeedback(korva, [&] {
        korva.WithContext([&] { patch->RenderPatch(true, false, texture, 1); });
    });
    // The set keeps distinct colours, compared exactly, so its size tells how the mesh was lit: 1
    // means that one normal served all vertices. Each call paints once and leaves its state in the
    // context for the next call.
    std::set<std::vector<float>> colors;
    for (const FeedbackPrimitive& primitive : primitives)
        for (const FeedbackVertex& vertex : primitive.vertices)
            colors.insert({vertex.rgba[0], vertex.rgba[1], vertex.rgba[2]});
    return colors;
}

TEST(RenderPatchPrimitives, MeshesGetEvaluatedNormalsOnlyAfterTheFirstTexturedMesh) {
    KorvaSession korva;
    CBezierPatch* patch = korva.State().Patch();
    // Two inner points pulled to opposite sides bend the flat net, so that evaluated normals vary
    // over it; on a flat patch they would all agree and prove nothing.
    patch->m_ctrl[1][1][2] = 0.4;
    patch->m_ctrl[2][2][2] = -0.4;
    // Lit colours are clamped at 1, where different normals could end up with the same colour;
    // half the default diffuse light leaves more room below that.
    const float dim[4] = {0.5f, 0.5f, 0.5f, 1.0f};
    korva.WithContext([&] { glLightfv(GL_LIGHT0, GL_DIFFUSE, dim); });

    // Until then every vertex is lit with the one current normal.
    EXPECT_EQ(MeshColors(korva, patch, false).size(), 1u) << "shaded";
    EXPECT_EQ(MeshColors(korva, patch, false).size(), 1u) << "a shaded paint switches nothing on";
    // The order of these paints is the test. A textured mesh leaves GL_AUTO_NORMAL on, yet the
    // first one still has a single colour, so the switch takes effect only after its own vertices.
    // The shaded paint that follows does not turn it off and inherits the evaluated normals.
    EXPECT_EQ(MeshColors(korva, patch, true).size(), 1u) << "the first textured mesh";
    EXPECT_GT(MeshColors(korva, patch, false).size(), 10u) << "evaluated normals follow the bend";
    EXPECT_GT(MeshColors(korva, patch, true).size(), 10u);
}

}  // namespace
