#pragma once
// Date-times and time spans of the progress system: ticks of 100 nanoseconds, the unit in
// which they are stored. A DateTime counts from midnight of 1 January of the year 1, local
// time, with no time-zone mark; it is read from the platform's injectable clock.

#include <chrono>
#include <cstdint>
#include <ratio>

namespace kel::progresssystem {

using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// The local wall clock as a std::chrono clock over the platform clock.
struct LocalClock {
    using rep = TimeSpan::rep;
    using period = TimeSpan::period;
    using duration = TimeSpan;
    using time_point = std::chrono::time_point<LocalClock, TimeSpan>;
    static constexpr bool is_steady = false;

    // The current local time.
    [[nodiscard]] static time_point now();
};

using DateTime = LocalClock::time_point;

// The date-time of a stored tick count.
[[nodiscard]] constexpr DateTime FromTicks(std::int64_t a_ticks) noexcept {
    return DateTime(TimeSpan(a_ticks));
}
// The tick count of a date-time, as stored.
[[nodiscard]] constexpr std::int64_t ToTicks(DateTime a_time) noexcept {
    return a_time.time_since_epoch().count();
}

}  // namespace kel::progresssystem
