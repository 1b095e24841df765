/*
 * Converts calendar fields to tick counts and back, and resolves which clock a time request goes
 * to. ToTicks and FromTicks are plain arithmetic on the Gregorian calendar; the operating system's
 * clock fills the fields from local time and hands them to ToTicks. The shared state is one atomic
 * pointer, in which null stands for the system clock. The pointer does not own its clock, so an
 * installed clock must outlive its time in the slot.
 */
#include "platform/Clock.h"

#include <time.h>

#include <atomic>
#include <chrono>

namespace platform {
namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;

bool IsLeap(int a_year) {
    return (a_year % 4 == 0 && a_year % 100 != 0) || a_year % 400 == 0;
}

int DaysInMonth(int a_year, int a_month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return a_month == 2 && IsLeap(a_year) ? 29 : kDays[a_month - 1];
}

// Days since 0001-01-01 of a proleptic Gregorian date: the civil-days algorithm counts from
// 0000-03-01, which lies 306 days before 0001-01-01.
std::int64_t DaysFromCivil(int a_year, int a_month, int a_day) {
    // January and February count as the end of the year before, which puts the leap day last in
    // the counted year.
    const std::int64_t y = a_year - (a_month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    // With March as month 0, (153 * m + 2) / 5 gives the days before month m: 31 for April, 61 for
    // May.
    const std::int64_t dayOfYear = (153 * (a_month + (a_month > 2 ? -3 : 9)) + 2) / 5 + a_day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // For 0001-01-01, y and era are 0 and dayOfYear is 306, so the result is 0.
    return era * 146097 + dayOfEra - 306;
}

class OperatingSystemClock final : public IClock {
public:
    [[nodiscard]] std::int64_t NowTicks() const override {
        const auto now = std::chrono::system_clock::now();
        const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
        std::tm local{};
        localtime_r(&seconds, &local);
        const auto sinceEpoch = now.time_since_epoch();
        const auto fraction =
            std::chrono::duration_cast<std::chrono::nanoseconds>(
                sinceEpoch - std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch))
                .count() /
            100;
        // A leap second can arrive as 60, which ToTicks would refuse, so the remainder turns it
        // into 0. The fraction is negative for times before the epoch and is then raised to 0.
        LocalDateTime time{local.tm_year + 1900,
                           local.tm_mon + 1,
                           local.tm_mday,
                           local.tm_hour,
                           local.tm_min,
                           local.tm_sec % 60,
                           fraction < 0 ? 0 : fraction};
        return ToTicks(time);
    }
};

std::atomic<IClock*>& Slot() {
    static std::atomic<IClock*> s_clock{nullptr};
    return s_clock;
}

}  // namespace

std::int64_t ToTicks(const LocalDateTime& a_time) {
    // The month is checked before DaysInMonth runs, because it indexes that function's table.
    if (a_time.year < 1 || a_time.year > 9999 || a_time.month < 1 || a_time.month > 12 ||
        a_time.day < 1 || a_time.day > DaysInMonth(a_time.year, a_time.month) || a_time.hour < 0 ||
        a_time.hour > 23 || a_time.minute < 0 || a_time.minute > 59 || a_time.second < 0 ||
        a_time.second > 59 || a_time.ticks < 0 || a_time.ticks >= kTicksPerSecond) {
        return -1;
    }
    const std::int64_t days = DaysFromCivil(a_time.year, a_time.month, a_time.day);
    const std::int64_t seconds =
        days * kSecondsPerDay + a_time.hour * 3600 + a_time.minute * 60 + a_time.second;
    return seconds * kTicksPerSecond + a_time.ticks;
}

LocalDateTime FromTicks(std::int64_t a_ticks) {
    static const std::int64_t s_maximum = ToTicks({9999, 12, 31, 23, 59, 59, kTicksPerSecond - 1});
    const std::int64_t ticks = a_ticks < 0 ? 0 : (a_ticks > s_maximum ? s_maximum : a_ticks);
    LocalDateTime time;
    time.ticks = ticks % kTicksPerSecond;
    const std::int64_t seconds = ticks / kTicksPerSecond;
    std::int64_t days = seconds / kSecondsPerDay;
    const std::int64_t secondOfDay = seconds % kSecondsPerDay;
    time.hour = static_cast<int>(secondOfDay / 3600);
    time.minute = static_cast<int>(secondOfDay / 60 % 60);
    time.second = static_cast<int>(secondOfDay % 60);
    // Whole 400-year cycles of 146097 days go first, so the loop below passes over fewer than 400
    // years. Day 146097 gives year 401 with 0 days left, which is 1 January 401.
    int year = 1 + static_cast<int>(days / 146097) * 400;
    days %= 146097;
    while (days >= (IsLeap(year) ? 366 : 365)) {
        days -= IsLeap(year) ? 366 : 365;
        ++year;
    }
    int month = 1;
    while (days >= DaysInMonth(year, month)) {
        days -= DaysInMonth(year, month);
        ++month;
    }
    time.year = year;
    time.month = month;
    time.day = static_cast<int>(days) + 1;
    return time;
}

IClock& SystemClock() {
    static OperatingSystemClock* s_system = new OperatingSystemClock();  // lives for the process
    return *s_system;
}

IClock& CurrentClock() {
    // One load serves both the test and the use, so a SetClock in between cannot turn the tested
    // pointer into null.
    IClock* clock = Slot().load();
    return clock != nullptr ? *clock : SystemClock();
}

IClock* SetClock(IClock* a_clock) {
    IClock* previous = &CurrentClock();
    Slot().store(a_clock);
    return previous;
}

std::int64_t NowTicks() {
    return CurrentClock().NowTicks();
}

}  // namespace platform
