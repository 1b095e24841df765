#pragma once
// The engine's colour: four floats red, green, blue and alpha. Equality is exact.

namespace platform {

struct Color {
    float r = 0.0F;
    float g = 0.0F;
    float b = 0.0F;
    float a = 0.0F;

    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace platform
