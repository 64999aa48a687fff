// Which control point lies under a window position: the hit disc, the order of the
// search, and what a pick leaves behind.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <utility>
#include <vector>

#include "harness/korva_session.h"
#include "scene/bezierpatch.h"

namespace {

constexpr int kSize = 400;

// Window depth of an object z under the identity modelview and the view's orthographic
// box, which looks down -z.
double DepthOf(double z) { return (1.0 - z) / 2.0; }

// A patch whose 16 points lie apart on the screen, each at its own depth, so that the
// depth a pick leaves names the last point it projected.
class Picking : public ::testing::Test {
protected:
    Picking() { SpreadNet(); }

    void SpreadNet() {
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col) Place(row, col, 0.1 + 0.2 * col, -0.8 + 0.2 * row);
    }

    static double ZOf(int row, int col) { return -0.5 + 0.05 * (row * 4 + col); }

    void Place(int row, int col, double x, double y) {
        patch.m_ctrl[row][col][0] = x;
        patch.m_ctrl[row][col][1] = y;
        patch.m_ctrl[row][col][2] = ZOf(row, col);
    }

    // Marks the pick state so that a pick that leaves it alone shows.
    void MarkPickState() {
        patch.m_nPickRow = -7;
        patch.m_nPickCol = -9;
        patch.m_pickWorld[0] = patch.m_pickWorld[1] = patch.m_pickWorld[2] = 42.0;
        patch.m_bPicked = true;
    }

    void ExpectPickStateUntouched() const {
        EXPECT_FALSE(patch.m_bPicked);
        EXPECT_EQ(patch.m_nPickRow, -7);
        EXPECT_EQ(patch.m_nPickCol, -9);
        for (double w : patch.m_pickWorld) EXPECT_EQ(w, 42.0);
    }

    // Picks in a square 400-pixel viewport under the view's projection and the given
    // modelview scale.
    bool Pick(int x, int y, double scale = 1.0) {
        bool hit = false;
        korva.WithContext([&] {
            glViewport(0, 0, kSize, kSize);
            glMatrixMode(GL_PROJECTION);
            glLoadIdentity();
            glOrtho(-1.0, 1.0, -1.0, 1.0, -1.0, 1.0);
            glMatrixMode(GL_MODELVIEW);
            glLoadIdentity();
            glScaled(scale, scale, scale);
            hit = patch.PickControlPoint(x, y);
        });
        return hit;
    }

    KorvaSession korva;
    CBezierPatch patch;
};

}  // namespace

TEST_F(Picking, HitsWithinRootTwoPixelsOfTheProjectedCentre) {
    // Window position (100.0, 200.0); client y 199 is window y 400 - 199 - 1 = 200.
    Place(2, 1, -0.5, 0.0);
    struct Case {
        int x, y;
        bool hit;
    };
    const Case cases[] = {{100, 199, true}, {101, 199, true}, {101, 198, false}, {102, 199, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        MarkPickState();
        ASSERT_EQ(Pick(c.x, c.y), c.hit);
        if (c.hit) {
            EXPECT_TRUE(patch.m_bPicked);
            EXPECT_EQ(patch.m_nPickRow, 2);
            EXPECT_EQ(patch.m_nPickCol, 1);
            EXPECT_NEAR(patch.m_pickWorld[0], -0.5, 1e-6);
            EXPECT_NEAR(patch.m_pickWorld[1], 0.0, 1e-6);
            EXPECT_NEAR(patch.m_pickWorld[2], ZOf(2, 1), 1e-6);
            EXPECT_NEAR(patch.m_pickDepth, DepthOf(ZOf(2, 1)), 1e-6);
        } else {
            ExpectPickStateUntouched();
            EXPECT_NEAR(patch.m_pickDepth, DepthOf(ZOf(3, 3)), 1e-6) << "every point was tried, the last one last";
        }
    }
}

TEST_F(Picking, FirstPointInRowOrderWinsAndTheSearchStopsThere) {
    struct Case {
        std::vector<std::pair<int, int>> stacked;  // points moved onto one window position
        int row, col;                              // the one the pick must report
    };
    const Case cases[] = {
        {{{3, 3}, {2, 0}, {1, 2}}, 1, 2},  // lower row first
        {{{1, 2}, {1, 1}}, 1, 1},          // then lower column
        {{{0, 0}, {3, 3}}, 0, 0},          // the first point stops the search at once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "winner (" << c.row << ", " << c.col << ")");
        SpreadNet();
        for (auto [row, col] : c.stacked) Place(row, col, -0.5, 0.5);  // window (100, 300)
        ASSERT_TRUE(Pick(100, kSize - 300 - 1));
        EXPECT_EQ(patch.m_nPickRow, c.row);
        EXPECT_EQ(patch.m_nPickCol, c.col);
        // The depth left behind is the winner's own: no later point was projected.
        EXPECT_NEAR(patch.m_pickDepth, DepthOf(ZOf(c.row, c.col)), 1e-6);
        EXPECT_NEAR(patch.m_pickWorld[2], ZOf(c.row, c.col), 1e-6);
    }
}

TEST_F(Picking, BottomClientRowIsTheViewportsFirstRow) {
    Place(1, 3, -0.5, -1.0);  // window (100.0, 0.0)
    EXPECT_TRUE(Pick(101, kSize - 1)) << "one pixel to the side of the centre";
    EXPECT_EQ(patch.m_nPickCol, 3);
    EXPECT_FALSE(Pick(101, kSize - 2)) << "and one row up as well";
}

TEST_F(Picking, PointThatCannotBeCarriedBackIsNotPicked) {
    // Enough shrinking leaves a modelview matrix of zeros: every point projects onto the
    // centre, and no window position unprojects any more.
    MarkPickState();
    EXPECT_FALSE(Pick(kSize / 2, kSize / 2 - 1, 0.0));
    ExpectPickStateUntouched();
}
