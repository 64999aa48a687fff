/*
 * Gives a patch its starting state and its reset. Construction sets the colour and fills the
 * checkerboard, then calls ResetControlPoints, which restores the flat default net and makes both
 * orientations the identity. A reset leaves colour, texture and the last pick as they were. The
 * setters copy their input, so a caller's array need not outlive the call, but a matrix must hold
 * 16 doubles.
 */
#include "scene/bezierpatch.h"

namespace {

// Literal constants, not -0.3 + 0.2 * r: the computed values differ in their last bits.
const double kDefaultNet[4][4][3] = {
    {{-0.3, 0.3, 0.0}, {-0.3, 0.1, 0.0}, {-0.3, -0.1, 0.0}, {-0.3, -0.3, 0.0}},
    {{-0.1, 0.3, 0.0}, {-0.1, 0.1, 0.0}, {-0.1, -0.1, 0.0}, {-0.1, -0.3, 0.0}},
    {{0.1, 0.3, 0.0}, {0.1, 0.1, 0.0}, {0.1, -0.1, 0.0}, {0.1, -0.3, 0.0}},
    {{0.3, 0.3, 0.0}, {0.3, 0.1, 0.0}, {0.3, -0.1, 0.0}, {0.3, -0.3, 0.0}},
};

const unsigned char kPink[3] = {249, 155, 204};
const unsigned char kWhite[3] = {255, 255, 255};

}  // namespace

CBezierPatch::CBezierPatch() {
    m_bPicked = false;
    SetColor(1.0, 1.0, 1.0);
    for (int i = 0; i < 64; ++i) {
        for (int j = 0; j < 64; ++j) {
            // Bit 3 of an index flips every 8 texels: (0, 0) is pink, (0, 8) white and (8, 8) pink
            // again.
            const unsigned char* texel = ((i & 8) == (j & 8)) ? kPink : kWhite;
            for (int c = 0; c < 3; ++c) m_texture[i][j][c] = texel[c];
        }
    }
    ResetControlPoints();
}

CBezierPatch::~CBezierPatch() = default;

void CBezierPatch::SetColor(double red, double green, double blue) {
    m_color[0] = red;
    m_color[1] = green;
    m_color[2] = blue;
}

void CBezierPatch::SetHomeMatrix(const double* matrix) {
    for (int i = 0; i < 16; ++i) m_homeMatrix[i] = matrix[i];
}

void CBezierPatch::SetSavedMatrix(const double* matrix) {
    for (int i = 0; i < 16; ++i) m_savedMatrix[i] = matrix[i];
}

void CBezierPatch::ResetControlPoints() {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            for (int k = 0; k < 3; ++k) m_ctrl[r][c][k] = kDefaultNet[r][c][k];
    for (double& element : m_homeMatrix) element = 0.0;
    m_homeMatrix[0] = m_homeMatrix[5] = m_homeMatrix[10] = m_homeMatrix[15] = 1.0;
    // Copies the identity just built, so it must come after the home matrix is filled.
    SetSavedMatrix(m_homeMatrix);
}
