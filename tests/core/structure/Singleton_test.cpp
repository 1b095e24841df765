/*
 * Checks that a type gets one instance, made on first use even when threads race for it, and that
 * clearing leads to a new object while the old one stays readable. The count of constructions is
 * shared by both tests, so it is one only while no clear has come before.
 */
#include "core/structure/Singleton.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using kel::structure::Singleton;

namespace {

struct Counted {
    Counted() { ++constructed; }
    static inline std::atomic<int> constructed{0};
    int value = 0;
};

}  // namespace

TEST(Singleton, MakesOneInstanceOnFirstUseEvenUnderConcurrentCalls) {
    std::vector<std::thread> threads;
    std::vector<Counted*> seen(8, nullptr);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // Each thread writes its own slot of a vector that no longer grows, so no lock is needed.
        threads.emplace_back([&seen, i] { seen[i] = &Singleton<Counted>::Instance(); });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(Counted::constructed.load(), 1);
    for (Counted* instance : seen) {
        EXPECT_EQ(instance, seen[0]);
    }
}

TEST(Singleton, ClearingMakesANewInstanceAndKeepsTheOldOneAlive) {
    Counted& first = Singleton<Counted>::Instance();
    first.value = 7;
    Singleton<Counted>::ClearInstance();
    Counted& second = Singleton<Counted>::Instance();
    EXPECT_NE(&first, &second);
    EXPECT_EQ(first.value, 7);  // still readable
    EXPECT_EQ(second.value, 0);
}
