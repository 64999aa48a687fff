// Contrast between colours as the web's accessibility guidelines (WCAG 2.1) measure it, for
// the framework's glyphs and the view's marks alike. Plain C++, no Qt.
#pragma once

// Relative luminance of an sRGB colour, each channel from 0 to 1.
double RelativeLuminance(double red, double green, double blue);
// (lighter + 0.05) / (darker + 0.05), from 1 for equal luminances to 21 for white on black.
double ContrastRatio(double luminanceA, double luminanceB);
