/*
 * Turns the platform clock's tick count into a LocalClock time point.
 */
#include "data/progresssystem/DateTime.h"

#include "platform/Clock.h"

namespace kel::progresssystem {

LocalClock::time_point LocalClock::now() {
    return FromTicks(platform::NowTicks());
}

}  // namespace kel::progresssystem
