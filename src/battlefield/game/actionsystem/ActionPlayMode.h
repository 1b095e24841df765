#pragma once
// ActionPlayMode: how a collection treats one of its entries. Wait: awaited, never
// interrupted by a stop. NonWaiting: started and passed, never awaited; it cannot be
// preempted. Optional: awaited; a stop stops it. OptionalSkip: awaited; a stop skips it.
// OptionalRevert: awaited; a stop stops it, then resets it. The values are the model's.

#include <cstdint>
#include <string>

namespace kel::game::actionsystem {

enum class ActionPlayMode : std::int32_t {
    Wait = 0,
    NonWaiting = 1,
    Optional = 2,
    OptionalSkip = 3,
    OptionalRevert = 4,
};

// The mode's name ("Wait", "NonWaiting", ...); the number for a value outside the five.
[[nodiscard]] std::string ToString(ActionPlayMode a_mode);

}  // namespace kel::game::actionsystem
