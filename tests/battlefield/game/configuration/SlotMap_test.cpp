/*
 * Checks that a slot map iterates in first-insertion order, that setting a held slot replaces its
 * value without moving it, and that looking up an absent or null slot gives null.
 */
#include "battlefield/game/configuration/SlotMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kel::game::configuration::SlotMap;
using kel::game::crafting::MakeSlotId;
using kel::structure::Key;

namespace {

// Renders entries as "path=value" texts, so that one comparison covers order, slots and values
// together.
std::vector<std::string> Order(const SlotMap<int>& a_map) {
    std::vector<std::string> order;
    for (const auto& [slot, value] : a_map) {
        order.push_back(slot->Id().FullPath() + "=" + std::to_string(value));
    }
    return order;
}

}  // namespace

TEST(SlotMap, KeepsTheOrderSlotsWereFirstAddedIn) {
    SlotMap<int> map;
    map.Set(MakeSlotId(Key("Weapon")), 1);
    map.Set(MakeSlotId(Key("Armor")), 2);
    EXPECT_TRUE(map.TryAdd(MakeSlotId(Key("Head")), 3));
    // Another id of a held slot is that slot: replaced in place, never added twice.
    map.Set(MakeSlotId(Key("Weapon")), 4);
    EXPECT_FALSE(map.TryAdd(MakeSlotId(Key("Armor")), 5));
    EXPECT_FALSE(map.TryAdd(nullptr, 6));
    // Weapon took the 4 but stays first, the refused TryAdd left Armor at 2, and the null id added
    // no entry.
    EXPECT_EQ(Order(map), (std::vector<std::string>{"Weapon=4", "Armor=2", "Head=3"}));
    EXPECT_EQ(*map.Find(MakeSlotId(Key("", Key("Armor").Hash()))), 2);  // a hash-only key
    EXPECT_EQ(map.Find(MakeSlotId(Key("Legs"))), nullptr);
    EXPECT_EQ(map.Find(nullptr), nullptr);
}
