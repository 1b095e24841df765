/*
 * Checks the conversion between RGB and HSV colours in both directions. A table of known pairs is
 * converted to HSV, compared, and the computed result is converted back to the starting colour.
 * Further tests feed hues outside one turn, components outside 0 to 1 and NaN, and finally turn a
 * hue by half a circle. Comparisons of colour components allow a small tolerance, since the
 * arithmetic is in floats.
 */
#include "platform/engine/ColorConversion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using platform::Color;
using platform::ColorHsv;

struct HsvCase {
    const char* name;
    Color rgb;
    // Hue is a fraction of a full turn from red, not degrees. For pale violet the largest
    // component is 0.8 and the smallest 0.4, so saturation is 0.4 / 0.8 = 0.5 and hue is (4 + 0.2
    // / 0.4) / 6 = 0.75.
    ColorHsv hsv;
};

// The primaries, the secondaries, greys and a few colours of the game's own palette.
const HsvCase kCases[] = {
    {"red", {1, 0, 0, 1}, {0.0F, 1, 1}},
    {"yellow", {1, 1, 0, 1}, {1.0F / 6, 1, 1}},
    {"green", {0, 1, 0, 1}, {1.0F / 3, 1, 1}},
    {"cyan", {0, 1, 1, 1}, {0.5F, 1, 1}},
    {"blue", {0, 0, 1, 1}, {2.0F / 3, 1, 1}},
    {"magenta", {1, 0, 1, 1}, {5.0F / 6, 1, 1}},
    {"black", {0, 0, 0, 1}, {0, 0, 0}},
    {"white", {1, 1, 1, 1}, {0, 0, 1}},
    {"grey", {0.5F, 0.5F, 0.5F, 1}, {0, 0, 0.5F}},
    {"dark orange", {0.5F, 0.25F, 0, 1}, {1.0F / 12, 1, 0.5F}},
    {"pale violet", {0.6F, 0.4F, 0.8F, 1}, {0.75F, 0.5F, 0.8F}},
    {"rose below red", {1, 0, 0.5F, 1}, {11.0F / 12, 1, 1}},
    {"player yellow", {1, 235.0F / 255, 4.0F / 255, 1}, {0.15339F, 0.98431F, 1}},
};

TEST(ColorConversion, RgbToHsvAndBackGiveTheTableAndTheColour) {
    for (const HsvCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const ColorHsv hsv = platform::RGBToHSV(c.rgb);
        EXPECT_NEAR(hsv.h, c.hsv.h, 1e-4F);
        EXPECT_NEAR(hsv.s, c.hsv.s, 1e-4F);
        EXPECT_NEAR(hsv.v, c.hsv.v, 1e-4F);
        const Color back = platform::HSVToRGB(hsv.h, hsv.s, hsv.v);
        EXPECT_NEAR(back.r, c.rgb.r, 1e-4F);
        EXPECT_NEAR(back.g, c.rgb.g, 1e-4F);
        EXPECT_NEAR(back.b, c.rgb.b, 1e-4F);
        // HSV carries no alpha, so the way back gives an opaque colour.
        EXPECT_EQ(back.a, 1.0F);
    }
}

TEST(ColorConversion, HueWrapsAroundAndOutOfRangeInputIsClamped) {
    struct Case {
        const char* name;
        float h, s, v;
        Color rgb;
    };
    const Case cases[] = {
        {"a full turn is red", 1.0F, 1, 1, {1, 0, 0, 1}},
        {"one and a half turns is cyan", 1.5F, 1, 1, {0, 1, 1, 1}},
        {"a negative hue turns backwards", -1.0F / 3, 1, 1, {0, 0, 1, 1}},
        {"saturation and value above 1", 0.0F, 2, 3, {1, 0, 0, 1}},
        {"negative value is black", 0.3F, 1, -1, {0, 0, 0, 1}},
        {"a NaN hue is red", std::nanf(""), 1, 1, {1, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Color rgb = platform::HSVToRGB(c.h, c.s, c.v);
        EXPECT_NEAR(rgb.r, c.rgb.r, 1e-4F);
        EXPECT_NEAR(rgb.g, c.rgb.g, 1e-4F);
        EXPECT_NEAR(rgb.b, c.rgb.b, 1e-4F);
    }
    // The components count as 1, 0 and 0, which is pure red. Had NaN become 1, the hue would be
    // magenta's 5/6 instead.
    const ColorHsv clamped = platform::RGBToHSV({2, -1, std::nanf(""), 0.2F});
    EXPECT_NEAR(clamped.h, 0.0F, 1e-6F);
    EXPECT_NEAR(clamped.s, 1.0F, 1e-6F);
    EXPECT_NEAR(clamped.v, 1.0F, 1e-6F);
}

TEST(ColorConversion, TurningTheHueByAHalfGivesTheComplement) {
    const ColorHsv yellow = platform::RGBToHSV({1, 1, 0, 1});
    // Yellow's 1/6 plus a half is 2/3, blue. The fmod keeps hues that pass 1 within one turn.
    const Color blue = platform::HSVToRGB(std::fmod(yellow.h + 0.5F, 1.0F), yellow.s, yellow.v);
    EXPECT_NEAR(blue.r, 0.0F, 1e-4F);
    EXPECT_NEAR(blue.g, 0.0F, 1e-4F);
    EXPECT_NEAR(blue.b, 1.0F, 1e-4F);
}

}  // namespace
