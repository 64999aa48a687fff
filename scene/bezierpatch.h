// One bicubic Bezier patch with everything the view keeps per surface: control net,
// colour, checkerboard texture, home and saved orientations, and the last pick.
#pragma once

class CBezierPatch {
public:
    CBezierPatch();
    virtual ~CBezierPatch();

    void SetColor(double red, double green, double blue);
    void SetHomeMatrix(const double* matrix);
    void SetSavedMatrix(const double* matrix);
    void ResetControlPoints();
    // The control point under a window position (client pixels, y downward), with the
    // view's context current.
    bool PickControlPoint(int x, int y);
    // Wireframe, shaded or textured, with the control net on top when asked; needs the
    // view's context current and leaves its state there.
    void RenderPatch(bool shade, bool showControlPoints, bool texture, int texMode);

    int m_nPickRow = 0;
    int m_nPickCol = 0;
    bool m_bPicked;
    double m_color[3];
    double m_ctrl[4][4][3];               // [row][column][x, y, z]
    unsigned char m_texture[64][64][3];   // [row][column][r, g, b]; row 0 is the bottom
    double m_homeMatrix[16];              // column-major, as OpenGL keeps it
    double m_savedMatrix[16];
    double m_pickWorld[3] = {0.0, 0.0, 0.0};
    double m_pickDepth = 0.0;
};
