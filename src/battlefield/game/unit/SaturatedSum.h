#pragma once
// The sums of the units' counters (armour, action points, Rad), held to the 32-bit integer
// range instead of overflowing.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace kel::game::unit::detail {

// a + b held to the 32-bit integer range.
[[nodiscard]] constexpr std::int32_t SaturatedSum(std::int64_t a_left,
                                                  std::int64_t a_right) noexcept {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(a_left + a_right, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()));
}

}  // namespace kel::game::unit::detail
