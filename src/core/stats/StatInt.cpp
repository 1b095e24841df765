/*
 * Folds the sub-stats' values into a local that the callback captures by reference, afresh on
 * every read.
 */
#include "core/stats/StatInt.h"

#include <limits>

namespace kel::stats {

using structure::Key;

std::int32_t StatInt::Value() const {
    if (!hasSubStatTable()) {
        return RawValue();
    }
    // Unsigned arithmetic wraps around without undefined behaviour.
    auto sum = static_cast<std::uint32_t>(RawValue());
    // With an own value of 2147483647 and one sub-stat of 1, the sum is 2147483648 unsigned and
    // reads as -2147483648.
    forEachSubStatValue(
        [&sum](std::int32_t a_value) { sum += static_cast<std::uint32_t>(a_value); });
    return static_cast<std::int32_t>(sum);
}

std::int32_t StatIntMax::Value() const {
    if (!hasSubStatTable()) {
        return RawValue();
    }
    // Starting at 0 sets the floor: sub-stats -5 and -2 read as 0.
    std::int32_t result = 0;
    forEachSubStatValue([&result](std::int32_t a_value) {
        if (a_value > result) {
            result = a_value;
        }
    });
    return result;
}

std::int32_t StatIntMin::Value() const {
    if (!hasSubStatTable()) {
        return RawValue();
    }
    std::int32_t result = std::numeric_limits<std::int32_t>::max();
    forEachSubStatValue([&result](std::int32_t a_value) {
        // Sub-stats 0, -3, 7 and 4 give 4.
        if (a_value < result && a_value >= 1) {
            result = a_value;
        }
    });
    return result;
}

}  // namespace kel::stats
