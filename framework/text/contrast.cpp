#include "framework/text/contrast.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

Rgb Blend(Rgb from, Rgb to, double t) {
    return {from.red + (to.red - from.red) * t, from.green + (to.green - from.green) * t,
            from.blue + (to.blue - from.blue) * t};
}

// How far along the way to the end the colour must go to stand out, or none if it never
// does. Where the backgrounds lie on both sides of the colour the way may pass through
// a stretch that stands out before reaching one that does not: steps find the first such
// stretch, halving finds where it begins.
std::optional<double> WayToward(Rgb colour, Rgb end, std::initializer_list<Rgb> backgrounds, double least) {
    const auto standsOut = [&](double t) { return LeastContrast(Blend(colour, end, t), backgrounds) >= least; };
    constexpr int kSteps = 64;
    for (int step = 1; step <= kSteps; ++step) {
        double tooShort = static_cast<double>(step - 1) / kSteps, farEnough = static_cast<double>(step) / kSteps;
        if (!standsOut(farEnough)) continue;
        for (int halving = 0; halving < 16; ++halving) {
            const double middle = (tooShort + farEnough) / 2;
            (standsOut(middle) ? farEnough : tooShort) = middle;
        }
        return farEnough;
    }
    return std::nullopt;
}

}  // namespace

double RelativeLuminance(double red, double green, double blue) {
    return 0.2126 * Linear(red) + 0.7152 * Linear(green) + 0.0722 * Linear(blue);
}

double RelativeLuminance(Rgb colour) { return RelativeLuminance(colour.red, colour.green, colour.blue); }

double ContrastRatio(double luminanceA, double luminanceB) {
    return (std::max(luminanceA, luminanceB) + 0.05) / (std::min(luminanceA, luminanceB) + 0.05);
}

double LeastContrast(Rgb colour, std::initializer_list<Rgb> backgrounds) {
    double least = 21.0;
    for (const Rgb& background : backgrounds)
        least = std::min(least, ContrastRatio(RelativeLuminance(colour), RelativeLuminance(background)));
    return least;
}

Rgb LiftedToContrast(Rgb colour, std::initializer_list<Rgb> backgrounds, double least) {
    if (LeastContrast(colour, backgrounds) >= least) return colour;
    constexpr Rgb white{1.0, 1.0, 1.0}, black{0.0, 0.0, 0.0};
    const std::optional<double> up = WayToward(colour, white, backgrounds, least);
    const std::optional<double> down = WayToward(colour, black, backgrounds, least);
    if (up && (!down || *up <= *down)) return Blend(colour, white, *up);
    if (down) return Blend(colour, black, *down);
    return LeastContrast(white, backgrounds) >= LeastContrast(black, backgrounds) ? white : black;
}
