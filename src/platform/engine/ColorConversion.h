#pragma once
// Conversion between the engine's RGB colours and hue, saturation and value. Every component
// lies in 0..1; the hue is a fraction of the full turn (0 red, 1/3 green, 2/3 blue).

#include "platform/engine/Color.h"

namespace platform {

struct ColorHsv {
    float h = 0.0F;
    float s = 0.0F;
    float v = 0.0F;
};

// The hue, saturation and value of the colour's red, green and blue (alpha is not read). A
// grey has hue 0 and saturation 0; black has value 0 as well. Components outside 0..1 are
// clamped first.
[[nodiscard]] ColorHsv RGBToHSV(const Color& a_color);

// The colour of the hue (taken modulo 1, a negative hue turning backwards), saturation and
// value (both clamped to 0..1), with alpha 1.
[[nodiscard]] Color HSVToRGB(float a_h, float a_s, float a_v);

}  // namespace platform
