/*
 * Checks the state a new CBezierPatch has and what ResetControlPoints puts back. The expected net
 * and identity matrix are written out here as literals, apart from the class, and compared byte by
 * byte with memcmp. The first test fixes the starting values and the second samples the texture of
 * a new patch. The third changes net, colour, matrices and pick, and then asks which of them went
 * back to the start.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "scene/bezierpatch.h"

namespace {

const double kNet[4][4][3] = {
    {{-0.3, 0.3, 0.0}, {-0.3, 0.1, 0.0}, {-0.3, -0.1, 0.0}, {-0.3, -0.3, 0.0}},
    {{-0.1, 0.3, 0.0}, {-0.1, 0.1, 0.0}, {-0.1, -0.1, 0.0}, {-0.1, -0.3, 0.0}},
    {{0.1, 0.3, 0.0}, {0.1, 0.1, 0.0}, {0.1, -0.1, 0.0}, {0.1, -0.3, 0.0}},
    {{0.3, 0.3, 0.0}, {0.3, 0.1, 0.0}, {0.3, -0.1, 0.0}, {0.3, -0.3, 0.0}},
};
const double kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

}  // namespace

TEST(BezierPatch, StartsWithTheLiteralNetWhiteAndIdentityMatrices) {
    CBezierPatch patch;
    EXPECT_FALSE(patch.m_bPicked);
    EXPECT_EQ(std::memcmp(patch.m_ctrl, kNet, sizeof kNet), 0) << "the net must equal the literals bit for bit";
    EXPECT_EQ(patch.m_color[0], 1.0);
    EXPECT_EQ(patch.m_color[1], 1.0);
    EXPECT_EQ(patch.m_color[2], 1.0);
    EXPECT_EQ(std::memcmp(patch.m_homeMatrix, kIdentity, sizeof kIdentity), 0);
    EXPECT_EQ(std::memcmp(patch.m_savedMatrix, kIdentity, sizeof kIdentity), 0);
}

TEST(BezierPatch, CheckerboardIsPinkAtTheOriginInSquaresOfEight) {
    CBezierPatch patch;
    struct Texel {
        int row, col;
        bool pink;
    };
    // Pink where row / 8 + col / 8 is even: 56,63 gives 7 + 7 = 14, pink; 24,0 gives 3 + 0 = 3,
    // white. The pairs 7,7 with 7,8 and 15,0 with 16,0 stand on both sides of a square's edge.
    const Texel texels[] = {{0, 0, true},  {7, 7, true},  {8, 8, true},  {16, 0, true}, {56, 63, true},
                            {63, 63, true}, {0, 8, false}, {8, 0, false}, {7, 8, false}, {15, 0, false},
                            {24, 0, false}, {63, 0, false}};
    for (const Texel& t : texels) {
        const unsigned char* rgb = patch.m_texture[t.row][t.col];
        const unsigned char expected[3] = {static_cast<unsigned char>(t.pink ? 249 : 255),
                                           static_cast<unsigned char>(t.pink ? 155 : 255),
                                           static_cast<unsigned char>(t.pink ? 204 : 255)};
        EXPECT_EQ(std::memcmp(rgb, expected, 3), 0) << "texel " << t.row << "," << t.col;
    }
}

TEST(BezierPatch, ResetRestoresNetAndMatricesButKeepsColourAndPick) {
    CBezierPatch patch;
    patch.m_ctrl[1][2][2] = 0.75;
    patch.SetColor(0.1, 0.2, 0.3);
    // Only the first element is 2 and the rest are zero, far from identity, so a matrix left
    // unreset shows.
    double m[16] = {2};
    patch.SetHomeMatrix(m);
    patch.SetSavedMatrix(m);
    patch.m_bPicked = true;
    patch.m_nPickRow = 3;
    patch.m_pickDepth = 0.25;

    patch.ResetControlPoints();

    EXPECT_EQ(std::memcmp(patch.m_ctrl, kNet, sizeof kNet), 0);
    EXPECT_EQ(std::memcmp(patch.m_homeMatrix, kIdentity, sizeof kIdentity), 0);
    EXPECT_EQ(std::memcmp(patch.m_savedMatrix, kIdentity, sizeof kIdentity), 0);
    EXPECT_EQ(patch.m_color[1], 0.2);
    EXPECT_TRUE(patch.m_bPicked);
    EXPECT_EQ(patch.m_nPickRow, 3);
    EXPECT_EQ(patch.m_pickDepth, 0.25);
}
