// Contrast between colours as the web's accessibility guidelines (WCAG 2.1) measure it, for
// the framework's glyphs and the view's marks alike. Plain C++, no Qt.
#pragma once

#include <initializer_list>

// An sRGB colour, each channel from 0 to 1.
struct Rgb {
    double red, green, blue;
};

// Relative luminance of an sRGB colour, each channel from 0 to 1.
double RelativeLuminance(double red, double green, double blue);
double RelativeLuminance(Rgb colour);
// (lighter + 0.05) / (darker + 0.05), from 1 for equal luminances to 21 for white on black.
double ContrastRatio(double luminanceA, double luminanceB);
// The least of a colour's contrasts against each of the backgrounds.
double LeastContrast(Rgb colour, std::initializer_list<Rgb> backgrounds);

// The colour, if it stands out from every background by at least least; otherwise blended
// toward white or black, whichever gets there the shorter way, just far enough that it
// does. The blend keeps the hue. Where neither way gets there, the one of white and black
// that stands out most.
Rgb LiftedToContrast(Rgb colour, std::initializer_list<Rgb> backgrounds, double least);
