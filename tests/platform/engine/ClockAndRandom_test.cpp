// The injectable local clock with its ticks, and the seedable random source.

#include <gtest/gtest.h>

#include <set>

#include "platform/Clock.h"
#include "platform/engine/RandomSource.h"
#include "support/EngineTest.h"

namespace {

using platform::LocalDateTime;

struct TicksCase {
    LocalDateTime time;
    // Counts units of 100 nanoseconds from midnight on 1 January of year 1, so a second is
    // 10,000,000 of them. The last field of the time holds the same units within its second, up to
    // 9999999.
    std::int64_t ticks;
};

class Ticks : public ::testing::TestWithParam<TicksCase> {};

// The leap day row lies 59 days and 45015 seconds (12:30:15) after the row for 2000, which is
// 5142615 seconds; with its 5 extra ticks that adds 51426150000005.
TEST_P(Ticks, CountHundredNanosecondsSinceTheYearOne) {
    const TicksCase c = GetParam();
    EXPECT_EQ(platform::ToTicks(c.time), c.ticks);
    EXPECT_EQ(platform::FromTicks(c.ticks), c.time);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, Ticks,  // values as the .NET DateTime ticks of the same dates
    ::testing::Values(TicksCase{{1, 1, 1, 0, 0, 0, 0}, 0},
                      TicksCase{{2000, 1, 1, 0, 0, 0, 0}, 630822816000000000},
                      TicksCase{{2000, 2, 29, 12, 30, 15, 5}, 630874242150000005},
                      TicksCase{{1970, 1, 1, 0, 0, 0, 0}, 621355968000000000},
                      TicksCase{{9999, 12, 31, 23, 59, 59, 9999999}, 3155378975999999999}));

// Valid times start at 0 ticks, so -1 cannot be mistaken for a date. 2001 has no 29 February,
// whereas 2000, divisible by 400, does.
TEST(Ticks, OutOfRangeFieldsGiveMinusOne) {
    EXPECT_EQ(platform::ToTicks({2001, 2, 29, 0, 0, 0, 0}), -1);
    EXPECT_EQ(platform::ToTicks({0, 1, 1, 0, 0, 0, 0}), -1);
    EXPECT_EQ(platform::ToTicks({2000, 13, 1, 0, 0, 0, 0}), -1);
    EXPECT_EQ(platform::ToTicks({2000, 1, 1, 24, 0, 0, 0}), -1);
}

class LocalClock : public testsupport::EngineTest {};

TEST_F(LocalClock, TheSystemReadsTheInstalledClock) {
    EXPECT_EQ(platform::NowTicks(), platform::ToTicks({2026, 1, 1, 0, 0, 0, 0}));
    Clock().AdvanceSeconds(90.0);
    // The outer parentheses keep the commas within the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(platform::FromTicks(platform::NowTicks()), (LocalDateTime{2026, 1, 1, 0, 1, 30, 0}));
}

TEST(SystemClock, ReadsAPlausibleLocalTime) {
    const LocalDateTime now = platform::FromTicks(platform::SystemClock().NowTicks());
    EXPECT_GE(now.year, 2024);
    EXPECT_LE(now.year, 2200);
}

TEST(Random, FloatRangeIncludesBothEndsAndIntegerRangeExcludesTheMaximum) {
    platform::RandomSource random;
    std::set<int> integers;
    for (int i = 0; i < 20000; ++i) {
        const int integer = random.Range(0, 3);
        integers.insert(integer);
        const float value = random.Range(0.0F, 1.0F);
        ASSERT_GE(value, 0.0F);
        ASSERT_LE(value, 1.0F);
    }
    EXPECT_EQ(integers, (std::set<int>{0, 1, 2}));
    // An empty integer range gives back its minimum, although the maximum is otherwise excluded.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_FLOAT_EQ(random.Range(2.0F, 2.0F), 2.0F);
}

TEST(Random, SameSeedGivesTheSameSequence) {
    platform::RandomSource first;
    platform::RandomSource second;
    first.Seed(42);
    second.Seed(42);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(first.Range(-1000, 1000), second.Range(-1000, 1000));
    }
    second.Seed(43);
    bool differs = false;
    for (int i = 0; i < 10; ++i) {
        // Once a difference is found, || stops further draws. Ten equal pairs out of 2^30 values
        // would be practically impossible by chance.
        differs = differs || first.Range(0, 1 << 30) != second.Range(0, 1 << 30);
    }
    EXPECT_TRUE(differs);
}

}  // namespace
