/*
 * Reduces a pointer movement to one of four direction keys by its larger axis.
 */
#include "ui/ui/ButtonState.h"

#include <cmath>

namespace kel::ui {

const structure::Key& ButtonState::Direction() const {
    const platform::Vector2 delta = DeltaPosition();
    // (3, -2) gives Right; (2, -2) is a tie, so it falls through to Backward.
    if (std::abs(delta.x) > std::abs(delta.y)) {
        return delta.x > 0.0F ? k_Right() : k_Left();
    }
    return delta.y > 0.0F ? k_Forward() : k_Backward();
}

}  // namespace kel::ui
