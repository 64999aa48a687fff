// The one lift of a colour to a contrast, which the toolbar's glyphs and focus ring and the
// view's marks all use.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "framework/text/contrast.h"

namespace {

Rgb Hex(unsigned rgb) { return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0}; }

// The hue as the channels' differences give it, which a blend toward white or black keeps.
double Hue(Rgb c) { return std::atan2(std::sqrt(3.0) * (c.green - c.blue), 2 * c.red - c.green - c.blue); }

double Luminance(Rgb c) { return RelativeLuminance(c); }

}  // namespace

TEST(Contrast, ALiftGoesJustFarEnoughTheShorterWayAndKeepsTheHue) {
    const Rgb black = Hex(0x000000), white = Hex(0xFFFFFF), lightFace = Hex(0xEFEFEF), darkFace = Hex(0x353535);
    const Rgb highlight = Hex(0x308CC6), navy = Hex(0x000080), darkRed = Hex(0x800000);
    struct Case {
        const char* name;
        Rgb colour;
        std::initializer_list<Rgb> backgrounds;
        enum { Kept, Lighter, Darker } way;
    };
    const Case cases[] = {
        {"a highlight on a light face", highlight, {lightFace}, Case::Kept},
        {"navy on black", navy, {black}, Case::Lighter},
        {"dark red on a dark face", darkRed, {darkFace, Hex(0x202020)}, Case::Lighter},
        {"a highlight on a light face and on itself", highlight, {lightFace, highlight}, Case::Darker},
        {"a highlight on a dark face and on itself", highlight, {darkFace, highlight}, Case::Lighter},
        {"pale yellow on white", Hex(0xFFFF99), {white}, Case::Darker},
        // black at one end, the colour itself at the other: only the middle will do
        {"yellow on black and on itself", Hex(0xFFFF00), {black, Hex(0xFFFF00)}, Case::Darker}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Rgb lifted = LiftedToContrast(c.colour, c.backgrounds, 3.0);
        EXPECT_GE(LeastContrast(lifted, c.backgrounds), 3.0);
        if (c.way == Case::Kept) {
            EXPECT_EQ(lifted.red, c.colour.red);
            EXPECT_EQ(lifted.green, c.colour.green);
            EXPECT_EQ(lifted.blue, c.colour.blue);
            continue;
        }
        EXPECT_LT(LeastContrast(lifted, c.backgrounds), 3.01) << "no further than needed";
        if (c.way == Case::Lighter)
            EXPECT_GT(Luminance(lifted), Luminance(c.colour));
        else
            EXPECT_LT(Luminance(lifted), Luminance(c.colour));
        EXPECT_NEAR(Hue(lifted), Hue(c.colour), 1e-6) << "the hue kept";
    }
}
