// What each display mode draws in the real window, and what one scene leaves for the next.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include "app/korvadoc.h"
#include "scene/bezierpatch.h"
#include "scene/shape.h"
#include "support/gl_feedback.h"
#include "support/korva_session.h"
#include "support/trace_capture.h"
#include "view/korvaview.h"

namespace {

QImage Show(const KorvaSession& korva, int mode) {
    korva.View()->m_nMode = mode;
    return korva.Grab();
}

// The pixel at a scene position, with the identity modelview of a fresh context.
QRgb At(const QImage& image, double x, double y) {
    const int column = static_cast<int>((x + 1.0) / 2.0 * image.width());
    const int row = static_cast<int>((1.0 - y) / 2.0 * image.height());
    return image.pixel(column, row);
}

bool Enabled(const KorvaSession& korva, GLenum capability) {
    bool enabled = false;
    korva.WithContext([&] { enabled = glIsEnabled(capability) == GL_TRUE; });
    return enabled;
}

void SetLightDiffuse(const KorvaSession& korva, float intensity) {
    const float diffuse[4] = {intensity, intensity, intensity, 1.0f};
    korva.WithContext([&] { glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse); });
}

// Pixels of a scene square sampled every few pixels, row by row.
std::vector<QRgb> Sample(const QImage& image, double from, double to) {
    std::vector<QRgb> pixels;
    for (double y = from; y <= to; y += 0.01)
        for (double x = from; x <= to; x += 0.01) pixels.push_back(At(image, x, y));
    return pixels;
}

}  // namespace

TEST(Scenes, AFreshContextsFirstCylinderIsWhiteLitAndDepthTested) {
    KorvaSession korva;
    const QImage image = Show(korva, ModeCylinder);
    // The tube spans x from -0.2 to 0.2 and y from 0 to 0.3; light comes from the viewer.
    EXPECT_TRUE(NearColor(At(image, -0.05, 0.15), 255, 255, 255));
    int shaded = 0;
    for (double x = -0.19; x < 0.2; x += 0.005) {
        const QRgb pixel = At(image, x, 0.15);
        EXPECT_TRUE(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel)) << "grey at x " << x;
        shaded += qRed(pixel) > 20 && qRed(pixel) < 200;
    }
    EXPECT_GT(shaded, 2) << "lit: the side turned away from the light is darker";
    EXPECT_TRUE(NearColor(At(image, 0.0, 0.4), 0, 0, 0));
    EXPECT_TRUE(Enabled(korva, GL_DEPTH_TEST));
    EXPECT_TRUE(Enabled(korva, GL_LIGHTING));
}

TEST(Scenes, TheCylinderTakesTheColourOfTheShadedSurfaceBeforeIt) {
    KorvaSession korva;
    korva.View()->m_pSurface->SetColor(1.0, 0.0, 0.0);
    korva.View()->m_bShade = true;
    Show(korva, ModeSurface);
    EXPECT_TRUE(NearColor(At(Show(korva, ModeCylinder), -0.05, 0.15), 255, 0, 0));
}

TEST(Scenes, BicubicWireframeIsEighteenStripsFromItsCornersWithoutDepthTest) {
    KorvaSession korva;
    // A box that holds the whole surface, whose z runs from -2 to 4.
    korva.WithContext([] {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-2, 2, -2, 2, -5, 5);
        glMatrixMode(GL_MODELVIEW);
    });
    korva.View()->m_nMode = ModeSurface;
    const auto primitives = RecordFeedback(korva, [&] { korva.View()->OnPaint(false); });
    const auto strips = LineStrips(primitives);
    ASSERT_EQ(primitives.size(), 18u * 30u);
    ASSERT_EQ(strips.size(), 18u);
    for (const auto& strip : strips) EXPECT_EQ(strip.size(), 31u);

    const auto expectAt = [&](const FeedbackVertex& actual, double x, double y, double z) {
        const FeedbackVertex expected = Project(korva, x, y, z);
        EXPECT_NEAR(actual.x, expected.x, 0.01);
        EXPECT_NEAR(actual.y, expected.y, 0.01);
        EXPECT_NEAR(actual.z, expected.z, 1e-5);
    };
    expectAt(strips[0].front(), -1.5, -1.5, 4.0);  // along u at v = 0
    expectAt(strips[0].back(), 1.5, -1.5, 2.0);
    expectAt(strips[1].front(), -1.5, -1.5, 4.0);  // along v at u = 0
    expectAt(strips[1].back(), -1.5, 1.5, -2.0);
    expectAt(strips[17].back(), 1.5, 1.5, -1.0);
    EXPECT_FALSE(Enabled(korva, GL_DEPTH_TEST));

    korva.View()->m_bShade = true;
    korva.View()->OnPaint(false);
    EXPECT_TRUE(Enabled(korva, GL_DEPTH_TEST)) << "shading turns it back on";
}

TEST(Scenes, APendingErrorIsTracedAfterTheLightingSwitch) {
    for (int mode : {ModeCylinder, ModeSurface}) {
        SCOPED_TRACE(mode);
        KorvaSession korva;
        korva.WithContext([] { glMatrixMode(0x1234); });
        TraceCapture trace;
        Show(korva, mode);
        const std::vector<std::string> expected = {
            "OnDraw\r\n", "glEnable (GL_LIGHTING) ; had error: #(1280) invalid enumerant\r\n"};
        EXPECT_EQ(trace.MessagesFrom("korvaview"), expected);
    }
}

TEST(Scenes, TheTexturedPatchIsAPinkAndWhiteCheckerboardThatOnlyModulateDims) {
    KorvaSession korva;
    CKorvaView* view = korva.View();
    view->m_bShade = true;
    view->m_bTexture = true;
    const auto bright = Sample(Show(korva, ModePatch), -0.28, 0.28);
    int pink = 0, white = 0;
    for (QRgb pixel : bright) {
        pink += NearColor(pixel, 249, 155, 204);
        white += NearColor(pixel, 255, 255, 255);
    }
    EXPECT_EQ(pink + white, static_cast<int>(bright.size())) << "nothing but the two colours";
    EXPECT_GT(pink, static_cast<int>(bright.size()) / 3);
    EXPECT_GT(white, static_cast<int>(bright.size()) / 3);

    // Under a dim light: 0.2 of the light model's ambient plus 0.3 diffuse lights the white
    // material at half.
    SetLightDiffuse(korva, 0.3f);
    view->m_nTexMode = 0;
    const auto decal = Sample(korva.Grab(), -0.28, 0.28);
    view->m_nTexMode = 1;
    const auto modulate = Sample(korva.Grab(), -0.28, 0.28);
    ASSERT_EQ(decal.size(), bright.size());
    for (std::size_t i = 0; i < bright.size(); ++i) {
        const int r = qRed(bright[i]), g = qGreen(bright[i]), b = qBlue(bright[i]);
        EXPECT_TRUE(NearColor(decal[i], r, g, b)) << "decal ignores the light, sample " << i;
        EXPECT_TRUE(NearColor(modulate[i], r / 2, g / 2, b / 2)) << "modulate halves it, sample " << i;
    }
}

TEST(Scenes, IdleAndUnknownModesAndAnEmptyPointListShowOnlyBlack) {
    for (int mode : {static_cast<int>(ModeIdle), static_cast<int>(ModeAddPoints), 7, -1}) {
        SCOPED_TRACE(mode);
        KorvaSession korva;
        Show(korva, ModeCylinder);
        const QImage image = Show(korva, mode);
        bool black = true;
        for (int y = 0; y < image.height() && black; ++y)
            for (int x = 0; x < image.width() && black; ++x) black = (image.pixel(x, y) & 0xFFFFFF) == 0;
        EXPECT_TRUE(black);
    }
}

TEST(Scenes, PointsAreLitAfterTheCylinderAndUnlitAfterThePatchWithItsNet) {
    KorvaSession korva;
    korva.Doc()->AddShape(new CPoint3D(0.5, 0.5, 0.0));
    SetLightDiffuse(korva, 0.3f);

    Show(korva, ModeCylinder);
    const QRgb lit = At(Show(korva, ModeAddPoints), 0.5, 0.5);
    EXPECT_GT(qRed(lit), 20);
    EXPECT_LT(qRed(lit), 200) << "lit by the dim light";

    korva.View()->m_bShowControlPoints = true;
    Show(korva, ModePatch);
    EXPECT_TRUE(NearColor(At(Show(korva, ModeAddPoints), 0.5, 0.5), 255, 255, 255)) << "unlit, in white";
}

TEST(Scenes, AfterATexturedPaintAShadedPaintIsUntextured) {
    KorvaSession korva;
    CKorvaView* view = korva.View();
    view->m_bShade = true;
    view->m_bTexture = true;
    Show(korva, ModePatch);
    view->m_bTexture = false;
    for (QRgb pixel : Sample(korva.Grab(), -0.28, 0.28)) ASSERT_TRUE(NearColor(pixel, 255, 255, 255));
    EXPECT_FALSE(Enabled(korva, GL_TEXTURE_2D));
    EXPECT_TRUE(Enabled(korva, GL_MAP2_TEXTURE_COORD_2)) << "the map stays, without effect";
}
