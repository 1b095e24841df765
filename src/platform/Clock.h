#pragma once
// The local wall clock. The system reads the time of day only through here, so tests
// can put a clock of their own in place (SetClock). Times are local (no time-zone
// mark) and counted in ticks: units of 100 nanoseconds since midnight of
// 1 January of the year 1.

#include <cstdint>

namespace platform {

inline constexpr std::int64_t kTicksPerSecond = 10'000'000;

// A local calendar date and time of day; `ticks` is the fraction of the second.
struct LocalDateTime {
    int year = 1;
    int month = 1;           // 1 to 12
    int day = 1;             // 1 to the month's length
    int hour = 0;            // 0 to 23
    int minute = 0;          // 0 to 59
    int second = 0;          // 0 to 59
    std::int64_t ticks = 0;  // 0 to kTicksPerSecond - 1

    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

// The ticks of a date and time; -1 when a field is out of range (years 1 to 9999).
[[nodiscard]] std::int64_t ToTicks(const LocalDateTime& a_time);
// The date and time of a tick count (0 to the end of the year 9999; others are clamped).
[[nodiscard]] LocalDateTime FromTicks(std::int64_t a_ticks);

class IClock {
public:
    virtual ~IClock() = default;
    // The current local time in ticks.
    [[nodiscard]] virtual std::int64_t NowTicks() const = 0;
};

// The clock of the operating system (local time).
IClock& SystemClock();
// The clock the system reads (never null).
IClock& CurrentClock();
// Installs a clock (null restores the system clock); returns the previous one.
IClock* SetClock(IClock* a_clock);
// The current local time in ticks, from the current clock.
[[nodiscard]] std::int64_t NowTicks();

// A clock that stands still until set or advanced (for tests).
class ManualClock final : public IClock {
public:
    explicit ManualClock(std::int64_t a_ticks = 0) : m_ticks(a_ticks) {}
    [[nodiscard]] std::int64_t NowTicks() const override { return m_ticks; }
    void Set(std::int64_t a_ticks) noexcept { m_ticks = a_ticks; }
    void Advance(std::int64_t a_ticks) noexcept { m_ticks += a_ticks; }
    void AdvanceSeconds(double a_seconds) noexcept {
        m_ticks += static_cast<std::int64_t>(a_seconds * static_cast<double>(kTicksPerSecond));
    }

private:
    std::int64_t m_ticks;
};

}  // namespace platform
