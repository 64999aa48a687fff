// The control net at every scale the tests' environment sets (QT_SCALE_FACTOR 1, 1.25, 1.5
// and 2, each in a process of its own; 2 again from a Wayland compositor): a control point
// is drawn and picked over the same logical area as at scale 1, only in more device pixels.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QTest>
#include <QWindow>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "framework/input.h"
#include "harness/korva_session.h"
#include "harness/screen.h"
#include "harness/view_geometry.h"
#include "resources/resource.h"
#include "scene/bezierpatch.h"

namespace {

// The arrow shows within root two logical pixels of a point's centre: a disc of this many
// square logical pixels, which whole device pixels cover to within a quarter at these scales.
constexpr double kReachArea = 2.0 * std::numbers::pi;

class NetAtScale : public ::testing::Test {
protected:
    void SetUp() override {
        scale = korva.ViewWindow()->devicePixelRatio();
        const QByteArray asked = qgetenv("QT_SCALE_FACTOR");
        if (!OnWayland() && !asked.isEmpty()) {
            ASSERT_DOUBLE_EQ(scale, asked.toDouble()) << "the scale asked for did not reach the view";
        }
        for (UINT id : {ID_PLANE_PATCH, ID_SHOW_CONTROL_POINTS, ID_DRAG_CONTROL_POINTS}) korva.Command(id);
        korva.Settle();
        // The corner point alone, near the view's top left and away from the other points,
        // and off the pixel grid, so that no pixel lies just at the edge of its reach, where
        // rounding would decide.
        centre = QPoint(qRound(40 * scale), qRound(40 * scale));
        const auto object = ObjectAt(korva, QPointF(centre) + kOffGrid, 0.5);
        std::copy(object.begin(), object.end(), korva.State().Patch()->m_ctrl[0][0]);
    }

    // The green run through a device pixel along one direction, that pixel included.
    int GreenRun(const QImage& picture, QPoint from, QPoint step) const {
        auto green = [&](QPoint p) { return picture.rect().contains(p) && NearColor(picture.pixel(p), 0, 191, 0); };
        int run = green(from) ? 1 : 0;
        for (QPoint p = from + step; green(p); p += step) ++run;
        for (QPoint p = from - step; green(p); p -= step) ++run;
        return run;
    }

    // A key to the view, then the idle pass that follows every input.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1) const {
        for (int n = 0; n < times; ++n) {
            QTest::keyClick(korva.Window()->centralWidget(), key, modifiers);
            korva.Idle();
        }
    }

    // The device pixels the keyboard's marks cover, in the palette's highlight.
    QRect MarkedArea() const {
        const QImage picture = korva.Grab();
        const QColor highlight = QGuiApplication::palette().color(QPalette::Highlight);
        QRect area;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (NearColor(picture.pixel(x, y), highlight.red(), highlight.green(), highlight.blue(), 8))
                    area |= QRect(x, y, 1, 1);
        return area;
    }

    static constexpr QPointF kOffGrid{0.3, 0.2};
    KorvaSession korva;
    double scale = 1.0;
    QPoint centre;
};

}  // namespace

TEST_F(NetAtScale, AControlPointIsEightLogicalPixelsWide) {
    const QImage picture = korva.Grab();
    // Off the point's centre by a quarter of its width, up and left, where no line of the
    // net runs: the lines leave the corner point towards the view's middle.
    const int aside = qRound(2 * scale);
    const int expected = qRound(8 * scale);
    EXPECT_NEAR(GreenRun(picture, centre - QPoint(0, aside), QPoint(1, 0)), expected, 1) << "wide at scale " << scale;
    EXPECT_NEAR(GreenRun(picture, centre - QPoint(aside, 0), QPoint(0, 1)), expected, 1) << "high at scale " << scale;
}

TEST_F(NetAtScale, TheArrowShowsOverTheSameLogicalAreaAroundThePoint) {
    // Every device pixel a pointer can report around the point, out to beyond its reach.
    const int reach = qCeil(3 * scale);
    int hits = 0;
    QPointF sum;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            korva.MoveOverDevicePixel(centre + QPoint(dx, dy));
            if (fw::CursorIdOf(GetCursor()) != IDC_SIZEALL.value) continue;
            ++hits;
            sum += QPointF(dx, dy);
        }
    }
    ASSERT_GT(hits, 0) << "the arrow never showed at scale " << scale;
    const double logicalArea = hits / (scale * scale);
    EXPECT_NEAR(logicalArea, kReachArea, kReachArea / 4) << hits << " device pixels at scale " << scale;
    const QPointF offset = (sum / hits - kOffGrid) / scale;
    EXPECT_LE(std::abs(offset.x()), 0.5) << "logical pixels across, at scale " << scale;
    EXPECT_LE(std::abs(offset.y()), 0.5) << "logical pixels down, at scale " << scale;
}

// A press of an arrow moves a carried point or the cursor that adds points 10 logical pixels,
// or 1 with Shift, and the marks around them are as many logical pixels wide as at scale 1.
TEST_F(NetAtScale, TheKeysStepAndMarkInLogicalPixels) {
    Press(Qt::Key_Left);
    ASSERT_TRUE(korva.State().Patch()->m_bPicked) << "the corner point selected";
    // The ring's lines, 2 logical pixels wide, run 8 from the point's centre.
    const QRect ring = MarkedArea();
    EXPECT_NEAR(ring.width(), 18 * scale, 2) << "the ring at scale " << scale;
    EXPECT_NEAR(ring.height(), 18 * scale, 2) << "the ring at scale " << scale;

    double* corner = korva.State().Patch()->m_ctrl[0][0];
    const QPointF before = ClientPositionOf(korva, corner);
    Press(Qt::Key_Return);
    Press(Qt::Key_Right, Qt::NoModifier, 2);
    Press(Qt::Key_Down, Qt::ShiftModifier, 3);
    Press(Qt::Key_Return);
    const QPointF moved = ClientPositionOf(korva, corner) - before;
    EXPECT_NEAR(moved.x(), 20 * scale, 0.01) << "device pixels across, at scale " << scale;
    EXPECT_NEAR(moved.y(), 3 * scale, 0.01) << "device pixels down, at scale " << scale;

    korva.Command(ID_ADD_POINT);
    Press(Qt::Key_Right);
    // The cross's arms reach 10 logical pixels from its centre.
    const QRect cross = MarkedArea();
    EXPECT_NEAR(cross.width(), 20 * scale, 2) << "the cross at scale " << scale;
    Press(Qt::Key_Right, Qt::NoModifier, 2);
    Press(Qt::Key_Up, Qt::ShiftModifier, 5);
    const QPointF stepped = QRectF(MarkedArea()).center() - QRectF(cross).center();
    EXPECT_NEAR(stepped.x(), 20 * scale, 1) << "device pixels across, at scale " << scale;
    EXPECT_NEAR(stepped.y(), -5 * scale, 1) << "device pixels down, at scale " << scale;
}
