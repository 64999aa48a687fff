// The view on a screen with two device pixels to every logical one (the test's environment
// sets QT_SCALE_FACTOR=2 on X; on Wayland the compositor's output has scale 2): it draws at the screen's full resolution and picks exactly
// under the cursor.
#include <gtest/gtest.h>

#include <QTest>
#include <array>

#include "framework/input.h"
#include "harness/korva_session.h"
#include "harness/screen.h"
#include "harness/view_geometry.h"
#include "resources/resource.h"
#include "scene/bezierpatch.h"
#include "support/status_pane.h"

namespace {

class HighDensity : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(korva.ViewWindow()->devicePixelRatio(), 2.0) << "needs a screen at scale 2";
        for (UINT id : {ID_PLANE_PATCH, ID_SHOW_CONTROL_POINTS, ID_DRAG_CONTROL_POINTS}) korva.Command(id);
        korva.Settle();
    }

    CBezierPatch& Patch() const { return *korva.State().Patch(); }
    static QPointF Device(QPoint logical) { return QPointF(logical) * 2.0; }

    KorvaSession korva;
};

}  // namespace

TEST_F(HighDensity, SceneFillsTheViewInDevicePixels) {
    QWindow* window = korva.ViewWindow();
    const int width = 2 * window->width(), height = 2 * window->height();
    EXPECT_EQ(korva.Viewport(), (std::array<int, 4>{0, 0, width, height}));

    const QImage picture = korva.Grab();
    ASSERT_EQ(picture.size(), QSize(width, height));
    // The net's corners sit where the whole device area puts them, not in a quarter of it.
    for (auto [row, col] : {std::pair{0, 0}, std::pair{3, 3}}) {
        const QPoint corner = ClientPositionOf(korva, Patch().m_ctrl[row][col]).toPoint();
        EXPECT_NEAR(corner.x(), (Patch().m_ctrl[row][col][0] + 1.0) / 2.0 * width, 1.0);
        EXPECT_TRUE(NearColor(picture.pixel(corner), 0, 191, 0)) << row << "," << col;
    }
}

TEST_F(HighDensity, ControlPointIsPickedAndDraggedUnderTheCursor) {
    // The corner moved so that it lies exactly under one logical mouse position.
    const QPoint cursor(120, 90);
    const auto under = ObjectAt(korva, Device(cursor), 0.5);
    std::copy(under.begin(), under.end(), Patch().m_ctrl[0][0]);

    korva.Move(cursor + QPoint(0, 2));
    EXPECT_EQ(fw::CursorIdOf(GetCursor()), IDC_CROSS.value) << "beyond its reach of 1.4 logical pixels";
    korva.Move(cursor);
    EXPECT_EQ(fw::CursorIdOf(GetCursor()), IDC_SIZEALL.value);
    EXPECT_EQ(Patch().m_nPickRow, 0);
    EXPECT_EQ(Patch().m_nPickCol, 0);

    const QPoint to = cursor + QPoint(30, 20);
    korva.Press(cursor);
    korva.Move(cursor + QPoint(15, 10));
    korva.Move(to);
    korva.Release(to);
    const auto expected = ObjectAt(korva, Device(to), 0.5);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(Patch().m_ctrl[0][0][k], expected[k], 1e-6) << k;
    EXPECT_EQ(fw::CursorIdOf(GetCursor()), IDC_SIZEALL.value);
}

TEST_F(HighDensity, StatusPaneHoldsTheLongestText) {
    QLabel* pane = ShowInStatusPane(korva, kLongestDragText);
    EXPECT_TRUE(ShowsWhole(*pane)) << pane->width() << " logical pixels";
    EXPECT_EQ(TooltipShownBy(pane), "");
}
