/*
 * Converts colours between red, green, blue and hue, saturation, value by splitting the hue circle
 * into six sectors. Both directions clamp their inputs through one helper and bring a hue of 1
 * back to 0. No state is kept between calls.
 */
#include "platform/engine/ColorConversion.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

float clamp01(float a_value) {
    // NaN compares false both ways and becomes 0.
    return a_value > 0.0F ? std::min(a_value, 1.0F) : 0.0F;
}

}  // namespace

ColorHsv RGBToHSV(const Color& a_color) {
    const float r = clamp01(a_color.r);
    const float g = clamp01(a_color.g);
    const float b = clamp01(a_color.b);
    const float max = std::max({r, g, b});
    const float min = std::min({r, g, b});
    const float chroma = max - min;
    ColorHsv hsv{0.0F, 0.0F, max};
    // Returning here for greys also keeps black, whose max is 0, out of the divisions below.
    if (chroma <= 0.0F) {
        return hsv;
    }
    hsv.s = chroma / max;
    float sixths = 0.0F;
    if (max == r) {
        sixths = (g - b) / chroma;
        // Reds leaning to blue give a negative quotient: (1, 0, 0.5) gives -0.5, which becomes 5.5
        // sixths.
        if (sixths < 0.0F) {
            sixths += 6.0F;
        }
    } else if (max == g) {
        sixths = (b - r) / chroma + 2.0F;
    } else {
        sixths = (r - g) / chroma + 4.0F;
    }
    hsv.h = sixths / 6.0F;
    if (hsv.h >= 1.0F) {
        hsv.h = 0.0F;
    }
    return hsv;
}

Color HSVToRGB(float a_h, float a_s, float a_v) {
    const float s = clamp01(a_s);
    const float v = clamp01(a_v);
    float h = std::isfinite(a_h) ? a_h - std::floor(a_h) : 0.0F;
    // A tiny negative hue such as -1e-9 rounds to exactly 1 after the subtraction.
    if (h >= 1.0F) {
        h = 0.0F;
    }
    const float sixths = h * 6.0F;
    const int sector = std::min(static_cast<int>(sixths), 5);
    const float fraction = sixths - static_cast<float>(sector);
    // For h 0.25, s 1 and v 1, sixths is 1.5, so sector 1 with fraction 0.5 gives q 0.5 and the
    // colour (0.5, 1, 0).
    const float p = v * (1.0F - s);
    const float q = v * (1.0F - s * fraction);
    const float t = v * (1.0F - s * (1.0F - fraction));
    switch (sector) {
        case 0:
            return {v, t, p, 1.0F};
        case 1:
            return {q, v, p, 1.0F};
        case 2:
            return {p, v, t, 1.0F};
        case 3:
            return {p, q, v, 1.0F};
        case 4:
            return {t, p, v, 1.0F};
        default:
            return {v, p, q, 1.0F};
    }
}

}  // namespace platform
