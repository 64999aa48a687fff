// What each display mode draws in the real window, and what one scene leaves for the next.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <QLineEdit>
#include <QTest>

#include "app/korvadoc.h"
#include "dialogs/configdlg.h"
#include "framework/testing/testing.h"
#include "harness/korva_session.h"
#include "resources/resource.h"
#include "scene/bezierpatch.h"
#include "scene/shape.h"
#include "support/dialog_driver.h"
#include "support/gl_feedback.h"
#include "support/trace_capture.h"
#include "support/view_names.h"
#include "view/korvaview.h"

namespace {

// The grab paints the mode, so besides returning the image it leaves that scene's GL state in the
// context. Several tests discard the image and call this for that state alone.
QImage Show(const KorvaSession& korva, ViewMode mode) {
    korva.State().EnterMode(mode);
    return korva.Grab();
}

// Accepts the lighting dialog with the diffuse light typed and the texture mode's button
// (IDC_REPLACE or IDC_MODULATE) pressed.
void AcceptLighting(const KorvaSession& korva, const char* diffuse, int nTexModeButton) {
    CConfigDlg* dialog = korva.State().ConfigDialog();
    RunCommandDialog(korva, ID_CONFIGURATION, [&](QDialog&) {
        DialogItem<QLineEdit>(dialog, IDC_DIFFUSE)->setText(diffuse);
        QTest::mouseClick(DialogItemWidget(dialog, nTexModeButton), Qt::LeftButton);
        // OK goes last, after the text and the mode button, so that the dialog is accepted with
        // both already set.
        QTest::mouseClick(DialogItemWidget(dialog, IDOK), Qt::LeftButton);
    });
}

// The pixel at a scene position, with the identity modelview of a fresh context.
QRgb At(const QImage& image, double x, double y) {
    // Maps -1..1 to pixel columns, and y downwards because image rows count from the top. In an
    // image 400 wide and 400 high, (0.5, 0.5) gives column 300, row 100. Keep x below 1 and y
    // above -1: at those edges the result equals the width or height, one past the last pixel.
    const int column = static_cast<int>((x + 1.0) / 2.0 * image.width());
    const int row = static_cast<int>((1.0 - y) / 2.0 * image.height());
    return image.pixel(column, row);
}

bool Enabled(const KorvaSession& korva, GLenum capability) {
    bool enabled = false;
    korva.WithContext([&] { enabled = glIsEnabled(capability) == GL_TRUE; });
    return enabled;
}

// Writes the light straight into the context, without the lighting dialog, so the view's own
// settings are not told of it.
void SetLightDiffuse(const KorvaSession& korva, float intensity) {
    const float diffuse[4] = {intensity, intensity, intensity, 1.0f};
    korva.WithContext([&] { glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse); });
}

// Pixels of a scene square sampled every few pixels, row by row.
std::vector<QRgb> Sample(const QImage& image, double from, double to) {
    std::vector<QRgb> pixels;
    // Equal bounds step through equal values, so sample i of two images of the same size is the
    // same spot. The texture test compares images index by index on that basis. Rows run from the
    // bottom of the scene upwards.
    for (double y = from; y <= to; y += 0.01)
        for (double x = from; x <= to; x += 0.01) pixels.push_back(At(image, x, y));
    return pixels;
}

// The built-in nets, one v-row after another, each row holding its u points: written out
// here again rather than taken from scene/, so that a net changed there shows.
const float kCylinderNet[5][3][3] = {
    {{-0.2f, 0.3f, 0.0f}, {-0.2f, 0.2f, 0.0f}, {-0.2f, 0.0f, 0.0f}},
    {{0.0f, 0.3f, 0.2f}, {0.0f, 0.2f, 0.2f}, {0.0f, 0.0f, 0.2f}},
    {{0.2f, 0.3f, 0.0f}, {0.2f, 0.2f, 0.0f}, {0.2f, 0.0f, 0.0f}},
    {{0.0f, 0.3f, -0.2f}, {0.0f, 0.2f, -0.2f}, {0.0f, 0.0f, -0.2f}},
    {{-0.2f, 0.3f, 0.0f}, {-0.2f, 0.2f, 0.0f}, {-0.2f, 0.0f, 0.0f}},
};
// Indexed [v][u][xyz]. The x and y values form an even grid from -1.5 to 1.5, so z alone shapes
// the surface. The four corner points lie on the surface itself, which is why the strip ends can
// be checked against them directly.
const float kSurfaceNet[4][4][3] = {
    {{-1.5f, -1.5f, 4.0f}, {-0.5f, -1.5f, 2.0f}, {0.5f, -1.5f, -1.0f}, {1.5f, -1.5f, 2.0f}},
    {{-1.5f, -0.5f, 1.0f}, {-0.5f, -0.5f, 3.0f}, {0.5f, -0.5f, 0.0f}, {1.5f, -0.5f, -1.0f}},
    {{-1.5f, 0.5f, 4.0f}, {-0.5f, 0.5f, 0.0f}, {0.5f, 0.5f, 3.0f}, {1.5f, 0.5f, 4.0f}},
    {{-1.5f, 1.5f, -2.0f}, {-0.5f, 1.5f, -2.0f}, {0.5f, 1.5f, 0.0f}, {1.5f, 1.5f, -1.0f}},
};

// Builds the binomial factor by factor: degree 4, i 2 goes 1, 4, 6. The division stays exact
// because each partial product is itself a binomial. At t = 0 pow(0, 0) is 1, so the first weight
// is 1 and the rest are 0; t = 1 does the same for the last.
double Bernstein(int degree, int i, double t) {
    double binomial = 1.0;
    for (int k = 1; k <= i; ++k) binomial = binomial * (degree - k + 1) / k;
    return binomial * std::pow(t, i) * std::pow(1.0 - t, degree - i);
}

// Both sizes are deduced from the net, and the degree is one less than the number of points:
// kCylinderNet gives V = 5 and U = 3, so degree 4 along v and 2 along u.
template <int V, int U>
std::array<double, 3> BezierPoint(const float (&net)[V][U][3], double u, double v) {
    std::array<double, 3> point{};
    for (int j = 0; j < V; ++j)
        for (int i = 0; i < U; ++i)
            for (int k = 0; k < 3; ++k)
                point[static_cast<std::size_t>(k)] +=
                    Bernstein(U - 1, i, u) * Bernstein(V - 1, j, v) * net[j][i][k];
    return point;
}

// Feedback vertices have already been through the transforms, so the scene point goes through
// Project before the two are compared. Depth covers a much smaller range than x and y and gets the
// tighter tolerance.
void ExpectAt(const KorvaSession& korva, const FeedbackVertex& actual, const std::array<double, 3>& point) {
    const FeedbackVertex expected = Project(korva, point[0], point[1], point[2]);
    EXPECT_NEAR(actual.x, expected.x, 0.01);
    EXPECT_NEAR(actual.y, expected.y, 0.01);
    EXPECT_NEAR(actual.z, expected.z, 1e-5);
}

}  // namespace

TEST(Scenes, AFreshContextsFirstCylinderIsWhiteLitAndDepthTested) {
    KorvaSession korva;
    const QImage image = Show(korva, ModeCylinder);
    // The tube spans x from -0.2 to 0.2 and y from 0 to 0.3; light comes from the viewer.
    EXPECT_TRUE(NearColor(At(image, -0.05, 0.15), 255, 255, 255));
    int shaded = 0;
    // Samples that land on the black background also pass the grey check; the lower bound of 20
    // keeps them out of the shaded count, and the upper bound of 240 keeps out the fully lit
    // front.
    for (double x = -0.19; x < 0.2; x += 0.005) {
        const QRgb pixel = At(image, x, 0.15);
        EXPECT_TRUE(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel)) << "grey at x " << x;
        shaded += qRed(pixel) > 20 && qRed(pixel) < 240;  // the rim, whatever the view's size
    }
    EXPECT_GT(shaded, 2) << "lit: the side turned away from the light is darker";
    EXPECT_TRUE(NearColor(At(image, 0.0, 0.4), 0, 0, 0));
    EXPECT_TRUE(Enabled(korva, GL_DEPTH_TEST));
    EXPECT_TRUE(Enabled(korva, GL_LIGHTING));
}

// The current colour belongs to the GL context and outlives a change of mode. The cylinder is
// white in a fresh context, so red here can only have come from the surface.
TEST(Scenes, TheCylinderTakesTheColourOfTheShadedSurfaceBeforeIt) {
    KorvaSession korva;
    korva.State().Surface()->SetColor(1.0, 0.0, 0.0);
    korva.State().EnterMode(ModeSurface);
    korva.Turn(ID_SHADE, true);
    // This paint is what puts the red into the context; setting the colour on the surface and
    // switching mode straight on to the cylinder would not show the carry-over.
    korva.Grab();
    EXPECT_TRUE(NearColor(At(Show(korva, ModeCylinder), -0.05, 0.15), 255, 0, 0));
}

TEST(Scenes, BicubicWireframeIsEighteenStripsFromItsCornersWithoutDepthTest) {
    KorvaSession korva;
    // A box that holds the whole surface, whose z runs from -2 to 4.
    korva.WithContext([] {
        // GL clips before it records feedback, so a surface reaching outside the default -1..1 box
        // would lose or split segments and upset the counts below. The matrix mode goes back to
        // modelview because the later glLoadIdentity relies on it.
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-2, 2, -2, 2, -5, 5);
        glMatrixMode(GL_MODELVIEW);
    });
    korva.State().EnterMode(ModeSurface);
    korva.WithContext([] { glLoadIdentity(); });  // the net as it stands, unturned
    const auto primitives = RecordFeedback(korva, [&] { korva.View()->OnPaint(false); });
    const auto strips = LineStrips(primitives);
    // A strip of 31 points arrives as 30 separate line segments, hence 18 times 30. The strips
    // come in pairs, along u and then along v: strips 0 and 1 are the pair at parameter 0, 8 and 9
    // the one at 1/2, 16 and 17 the one at 1. These are ASSERTs because the indexing below depends
    // on them.
    ASSERT_EQ(primitives.size(), 18u * 30u);
    ASSERT_EQ(strips.size(), 18u);
    for (const auto& strip : strips) EXPECT_EQ(strip.size(), 31u);

    ExpectAt(korva, strips[0].front(), {-1.5, -1.5, 4.0});  // along u at v = 0
    ExpectAt(korva, strips[0].back(), {1.5, -1.5, 2.0});
    ExpectAt(korva, strips[1].front(), {-1.5, -1.5, 4.0});  // along v at u = 0
    ExpectAt(korva, strips[1].back(), {-1.5, 1.5, -2.0});
    ExpectAt(korva, strips[17].back(), {1.5, 1.5, -1.0});
    // The middle pair, v = 1/2 and then u = 1/2, point by point through the interior of the net.
    for (std::size_t j = 0; j <= 30; ++j) {
        SCOPED_TRACE(j);
        const float along = static_cast<float>(static_cast<double>(j) / 30.0);
        // The two middle strips cross at j = 15, where the weights 1, 3, 3, 1 over 8 in both
        // directions give (0, 0, 78/64), about 1.22 in z.
        ExpectAt(korva, strips[8][j], BezierPoint(kSurfaceNet, along, 0.5));
        ExpectAt(korva, strips[9][j], BezierPoint(kSurfaceNet, 0.5, along));
    }
    EXPECT_FALSE(Enabled(korva, GL_DEPTH_TEST));

    korva.Turn(ID_SHADE, true);
    korva.View()->OnPaint(false);
    EXPECT_TRUE(Enabled(korva, GL_DEPTH_TEST)) << "shading turns it back on";
}

TEST(Scenes, TheCylinderIsTheTubeOfItsNetAtEveryGridPoint) {
    KorvaSession korva;
    korva.State().EnterMode(ModeCylinder);
    std::vector<FeedbackVertex> drawn;
    // Vertices are pooled whatever primitive they came from, so the test holds for any drawing
    // order. It proves that the grid points are present, not that nothing else is drawn.
    for (const FeedbackPrimitive& primitive : RecordFeedback(korva, [&] { korva.View()->OnPaint(false); }))
        drawn.insert(drawn.end(), primitive.vertices.begin(), primitive.vertices.end());
    for (int i = 0; i <= 16; ++i) {
        for (int j = 0; j <= 16; ++j) {
            // For i = 0, j = 8 the v weights are 1, 4, 6, 4, 1 over 16, so x is (-0.2 + 1.2 - 0.2)
            // / 16 = 0.05, y is 0.3 and z is 0. Rows j = 0 and j = 16 coincide, since the net's
            // first and last rows are equal and close the tube.
            const std::array<double, 3> point = BezierPoint(kCylinderNet, i / 16.0, j / 16.0);
            const FeedbackVertex expected = Project(korva, point[0], point[1], point[2]);
            EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [&](const FeedbackVertex& vertex) {
                return std::abs(vertex.x - expected.x) < 0.01 && std::abs(vertex.y - expected.y) < 0.01 &&
                       std::abs(vertex.z - expected.z) < 1e-5;
            })) << "u " << i << "/16, v " << j << "/16";
        }
    }
}

namespace {

// The state a paint sequence of a fresh context leaves behind.
struct ScenePaint {
    ViewMode mode;
    bool shade;
};
const ScenePaint kCylinder{ModeCylinder, false};
const ScenePaint kShadedSurface{ModeSurface, true};
const ScenePaint kWireframe{ModeSurface, false};

struct SceneStateCase {
    const char* name;
    std::vector<ScenePaint> paints;
    bool normalize, autoNormal, depthTest;
    // GL's order is the degree plus one, that is the number of net points in that direction.
    GLint uOrder, vOrder;
    GLint gridSegments;  // 1: the fresh context's grid
};

// Rows that differ only in a cylinder painted first show what carries over: normalizing, automatic
// normals and the 16-segment grid survive into the surface's paint. The depth test does not carry
// over; it follows the last paint, off for the wireframe and on otherwise.
const SceneStateCase kSceneStateCases[] = {
    // name                       paints                          norm   autoN  depth  orders grid
    {"Cylinder",                  {kCylinder},                    true,  true,  true,  3, 5,  16},
    {"ShadedSurfaceFirst",        {kShadedSurface},               false, true,  true,  4, 4,  16},
    {"ShadedSurfaceAfterCylinder", {kCylinder, kShadedSurface},   true,  true,  true,  4, 4,  16},
    {"Wireframe",                 {kWireframe},                   false, false, false, 4, 4,  1},
    {"WireframeAfterCylinder",    {kCylinder, kWireframe},        true,  true,  false, 4, 4,  16},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SceneStateCase. Without it a failing case is printed as raw bytes.
void PrintTo(const SceneStateCase& c, std::ostream* os) { *os << c.name; }

}  // namespace

class SceneState : public ::testing::TestWithParam<SceneStateCase> {};

TEST_P(SceneState, IsLeftInTheContext) {
    const SceneStateCase& c = GetParam();
    KorvaSession korva;
    // The session is new for each case, but its paints share one context. Grabbing inside the loop
    // matters: a mode that is entered and not painted would leave no state to inspect.
    for (const ScenePaint& paint : c.paints) {
        korva.State().EnterMode(paint.mode);
        korva.Turn(ID_SHADE, paint.shade);
        korva.Grab();
    }
    EXPECT_EQ(Enabled(korva, GL_NORMALIZE), c.normalize);
    EXPECT_EQ(Enabled(korva, GL_AUTO_NORMAL), c.autoNormal);
    EXPECT_EQ(Enabled(korva, GL_DEPTH_TEST), c.depthTest);
    for (GLenum capability : {GL_LIGHTING, GL_LIGHT0, GL_COLOR_MATERIAL, GL_MAP2_VERTEX_3})
        EXPECT_TRUE(Enabled(korva, capability)) << capability;
    korva.WithContext([&] {
        GLint order[2], segments[2];
        GLfloat pointSize;
        glGetMapiv(GL_MAP2_VERTEX_3, GL_ORDER, order);
        EXPECT_EQ(order[0], c.uOrder);
        EXPECT_EQ(order[1], c.vOrder);
        glGetIntegerv(GL_MAP2_GRID_SEGMENTS, segments);
        EXPECT_EQ(segments[0], c.gridSegments);
        EXPECT_EQ(segments[1], c.gridSegments);
        glGetFloatv(GL_POINT_SIZE, &pointSize);
        EXPECT_EQ(pointSize, 8.0f);
    });
}

// The case name becomes the end of the test's name, as in
// Paints/SceneState.IsLeftInTheContext/Wireframe, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Paints, SceneState, ::testing::ValuesIn(kSceneStateCases),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST(Scenes, APendingErrorIsTracedAfterTheLightingSwitch) {
    for (ViewMode mode : {ModeCylinder, ModeSurface}) {
        SCOPED_TRACE(mode);
        KorvaSession korva;
        korva.State().EnterMode(mode);
        korva.Settle();
        // An invalid matrix mode changes nothing except GL's error flag, which stays set until
        // something reads it. It is raised after Settle so that the grab's paint is the one to
        // find it. Reading clears the flag, so later checks in that paint trace nothing.
        korva.WithContext([] { glMatrixMode(0x1234); });
        TraceCapture trace;
        korva.Grab();
        const std::vector<std::string> expected = {
            "OnDraw\r\n", "glEnable (GL_LIGHTING) ; had error: #(1280) invalid enumerant\r\n"};
        EXPECT_EQ(trace.MessagesFrom("korvaview"), expected);
    }
}

TEST(Scenes, TheTexturedPatchIsAPinkAndWhiteCheckerboardThatOnlyModulateDims) {
    KorvaSession korva;
    korva.State().EnterMode(ModePatch);
    korva.Turn(ID_SHADE, true);
    korva.Turn(ID_TEXTURE, true);
    const QImage image = korva.Grab();
    const auto bright = Sample(image, -0.28, 0.28);
    int pink = 0, white = 0;
    for (QRgb pixel : bright) {
        pink += NearColor(pixel, 249, 155, 204);
        white += NearColor(pixel, 255, 255, 255);
    }
    EXPECT_EQ(pink + white, static_cast<int>(bright.size())) << "nothing but the two colours";
    EXPECT_GT(pink, static_cast<int>(bright.size()) / 3);
    EXPECT_GT(white, static_cast<int>(bright.size()) / 3);
    // The image spreads once over the patch, s along x: eight squares across a row, pink
    // where s and t are 0.
    EXPECT_TRUE(NearColor(At(image, -0.29, 0.29), 249, 155, 204));
    // Eight squares in a row have seven borders between them. The step of 0.002 is far narrower
    // than a square, so no border is stepped over.
    int changes = 0;
    for (double x = -0.29; x < 0.29; x += 0.002)
        changes += NearColor(At(image, x, 0.25), 255, 255, 255) !=
                   NearColor(At(image, x + 0.002, 0.25), 255, 255, 255);
    EXPECT_EQ(changes, 7);

    // Under a dim light: 0.2 of the light model's ambient plus 0.3 diffuse lights the white
    // material at half.
    AcceptLighting(korva, "0.3", IDC_REPLACE);
    const auto decal = Sample(korva.Grab(), -0.28, 0.28);
    // The same diffuse value is typed again, so the texture mode is the one difference between the
    // two grabs. Pink 249, 155, 204 should come out near 124, 77, 102.
    AcceptLighting(korva, "0.3", IDC_MODULATE);
    const auto modulate = Sample(korva.Grab(), -0.28, 0.28);
    ASSERT_EQ(decal.size(), bright.size());
    for (std::size_t i = 0; i < bright.size(); ++i) {
        const int r = qRed(bright[i]), g = qGreen(bright[i]), b = qBlue(bright[i]);
        EXPECT_TRUE(NearColor(decal[i], r, g, b)) << "decal ignores the light, sample " << i;
        EXPECT_TRUE(NearColor(modulate[i], r / 2, g / 2, b / 2)) << "modulate halves it, sample " << i;
    }
}

TEST(Scenes, TheIdleModeAndAnEmptyPointListShowOnlyBlack) {
    for (ViewMode mode : {ModeIdle, ModeAddPoints}) {
        SCOPED_TRACE(mode);
        KorvaSession korva;
        // Gives the window something that is not black, so that a mode which failed to clear it
        // would be caught.
        Show(korva, ModeCylinder);
        const QImage image = Show(korva, mode);
        bool black = true;
        // The mask drops the alpha byte of the QRgb, and both loops stop at the first pixel that
        // is not black.
        for (int y = 0; y < image.height() && black; ++y)
            for (int x = 0; x < image.width() && black; ++x) black = (image.pixel(x, y) & 0xFFFFFF) == 0;
        EXPECT_TRUE(black);
    }
}

TEST(Scenes, PointsAreLitAfterTheCylinderAndUnlitAfterThePatchWithItsNet) {
    KorvaSession korva;
    korva.Doc()->AddShape(new CPoint3D(0.5, 0.5, 0.0));
    // Dim enough to tell the cases apart: 0.2 ambient plus at most 0.3 diffuse keeps a lit white
    // point near half brightness, well below 200, while an unlit one stays at 255.
    SetLightDiffuse(korva, 0.3f);

    Show(korva, ModeCylinder);
    // The cylinder's image is dropped; it was painted for the lighting it leaves on. Points are
    // several pixels wide, so rounding to one pixel in At still hits the point.
    const QRgb lit = At(Show(korva, ModeAddPoints), 0.5, 0.5);
    EXPECT_GT(qRed(lit), 20);
    EXPECT_LT(qRed(lit), 200) << "lit by the dim light";

    korva.State().EnterMode(ModePatch);
    korva.Turn(ID_SHOW_CONTROL_POINTS, true);
    korva.Grab();
    EXPECT_TRUE(NearColor(At(Show(korva, ModeAddPoints), 0.5, 0.5), 255, 255, 255)) << "unlit, in white";
}

TEST(Scenes, AfterATexturedPaintAShadedPaintIsUntextured) {
    KorvaSession korva;
    korva.State().EnterMode(ModePatch);
    korva.Turn(ID_SHADE, true);
    korva.Turn(ID_TEXTURE, true);
    // Texturing has to be painted once, or the context would never have had it on and the checks
    // below would pass without proving anything.
    korva.Grab();
    korva.Turn(ID_TEXTURE, false);
    for (QRgb pixel : Sample(korva.Grab(), -0.28, 0.28)) ASSERT_TRUE(NearColor(pixel, 255, 255, 255));
    EXPECT_FALSE(Enabled(korva, GL_TEXTURE_2D));
    EXPECT_TRUE(Enabled(korva, GL_MAP2_TEXTURE_COORD_2)) << "the map stays, without effect";
}

// A texture image the driver finds no memory for: the patch is drawn all the same, plain
// white, the view's next error check traces the error, and the next upload brings the
// checkerboard back.
TEST(Scenes, ATextureWithoutMemoryLeavesThePatchPlainUntilTheNextUpload) {
    KorvaSession korva;
    for (UINT id : {ID_PLANE_PATCH, ID_SHADE, ID_TEXTURE}) korva.Command(id);
    korva.Settle();
    TraceCapture trace;
    // Set after Settle, so that the fault meets the grab's paint and not one still waiting from
    // the commands.
    fw::testing::InjectFault(fw::testing::Fault::TextureUpload);
    const auto plain = Sample(korva.Grab(), -0.28, 0.28);
    fw::testing::ClearFaults();
    for (QRgb pixel : plain) ASSERT_TRUE(NearColor(pixel, 255, 255, 255));

    korva.Command(ID_RESTORE);
    // GL keeps the error from the failed upload until it is next read, so it is reported under
    // MatrixMode, the step that happened to check. Reading clears it, hence exactly one message.
    EXPECT_EQ(trace.Count("MatrixMode had error: #(1285) out of memory\r\n"), 1);
    const auto textured = Sample(korva.Grab(), -0.28, 0.28);
    // Pink is what gets counted because the plain patch has none, whereas white appears with and
    // without the texture.
    EXPECT_GT(std::count_if(textured.begin(), textured.end(), [](QRgb p) { return NearColor(p, 249, 155, 204); }),
              static_cast<long>(textured.size() / 3));
}
