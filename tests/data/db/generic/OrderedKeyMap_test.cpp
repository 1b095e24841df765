/*
 * Checks that a map with lookup by key iterates in the order its keys were added, also after
 * replacing and removing.
 */
#include "data/db/generic/OrderedKeyMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kel::db::generic::OrderedKeyMap;
using kel::structure::Key;

TEST(OrderedKeyMap, ReplacingKeepsThePlaceAndRemovingKeepsTheOrderOfTheOthers) {
    OrderedKeyMap<int> map;
    for (const char* name : {"a", "b", "c", "d"}) {
        // The value is the character code of the name, so c gives 99 and d gives 100.
        EXPECT_TRUE(map.TryAdd(Key(name), int(name[0])));
    }
    EXPECT_FALSE(map.TryAdd(Key("b"), 0));
    map.Set(Key("b"), 2);
    EXPECT_TRUE(map.Remove(Key("a")));
    EXPECT_FALSE(map.Remove(Key("a")));
    map.Set(Key("e"), 5);
    std::vector<std::string> order;
    for (const auto& [key, value] : map) {
        order.push_back(key.FullPath() + "=" + std::to_string(value));
    }
    // b keeps its place with a new value, and e goes to the end.
    EXPECT_EQ(order, (std::vector<std::string>{"b=2", "c=99", "d=100", "e=5"}));
    ASSERT_NE(map.Find(Key("d")), nullptr);  // lookups after a removal find the moved entries
    EXPECT_EQ(*map.Find(Key("d")), 100);
    EXPECT_EQ(map.Find(Key("a")), nullptr);
}
