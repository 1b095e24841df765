// Slot ids and the ids of equipment per slot.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unordered_set>

#include "battlefield/game/crafting/MultipleSlotId.h"
#include "battlefield/game/crafting/SlotId.h"
#include "battlefield/game/crafting/UniqueEquipmentSlotId.h"

namespace {

using kel::basic::IncrementalId;
using kel::game::crafting::MakeSlotId;
using kel::game::crafting::MultipleSlotId;
using kel::game::crafting::UniqueEquipmentSlotId;
using kel::structure::Key;

// Id puts the slot's key in front as the namespace but keeps the hash of the bare equipment key.
// Keys that compare equal need equal hashes to be found in hashed containers, and the ids below do
// equal the bare key.
TEST(UniqueEquipmentSlotId, NamesTheEquipmentInItsSlot) {
    const Key equipment("Council.Rifle");
    const Key inLeftArm = UniqueEquipmentSlotId::Id(equipment, MakeSlotId(Key("LeftArm")));
    const Key inRightArm = UniqueEquipmentSlotId::Id(equipment, MakeSlotId(Key("RightArm")));
    EXPECT_EQ(inLeftArm.FullPath(), "LeftArm.Council.Rifle");
    EXPECT_EQ(inLeftArm.Hash(), equipment.Hash());
    EXPECT_EQ(inLeftArm.Namespace(), Key("LeftArm"));
    // A plain key with the very same path hashes differently, so an id must be made through Id and
    // cannot be rebuilt from its text.
    EXPECT_NE(inLeftArm.Hash(), Key("LeftArm.Council.Rifle").Hash());
    // Not transitive: each equals the bare key, not each other.
    EXPECT_EQ(inLeftArm, equipment);
    EXPECT_EQ(inRightArm, equipment);
    EXPECT_NE(inLeftArm, inRightArm);
    EXPECT_EQ(inLeftArm, UniqueEquipmentSlotId::Id(equipment, MakeSlotId(Key("LeftArm"))));
    EXPECT_NE(inLeftArm,
              UniqueEquipmentSlotId::Id(Key("Council.Cannon"), MakeSlotId(Key("LeftArm"))));
    // Without a slot there is no namespace to add, and the path is that of the equipment alone.
    EXPECT_EQ(UniqueEquipmentSlotId::Id(equipment, nullptr).FullPath(), "Council.Rifle");
}

TEST(SlotId, EqualsAndHashesByItsKey) {
    const auto a = MakeSlotId(Key("Slot1"));
    EXPECT_TRUE(IncrementalId::AreEqual(a.get(), MakeSlotId(Key("Slot1")).get()));
    EXPECT_FALSE(IncrementalId::AreEqual(a.get(), MakeSlotId(Key("Slot2")).get()));
    EXPECT_EQ(a->GetHashCode(), Key("Slot1").Hash());
    EXPECT_EQ(a->ToString(), "Slot1");
    // The set holds pointers, but its hash and equality functors look at the ids behind them. A
    // newly made id for "Slot1" is therefore found although it is another object.
    std::unordered_set<kel::game::crafting::SlotIdPtr, kel::game::crafting::SlotIdHash,
                       kel::game::crafting::SlotIdEqual>
        slots{a};
    EXPECT_TRUE(slots.contains(MakeSlotId(Key("Slot1"))));
}

// Supplies the text that ends up behind the key in "Slot1 Ref". It defines no comparison of its
// own.
struct Reference {
    std::string ToString() const { return "Ref"; }
};

TEST(MultipleSlotId, EqualsByKeyAndReferenceAndAPlainSlotIdByKey) {
    const auto reference = std::make_shared<Reference>();
    const MultipleSlotId<Reference> withReference(Key("Slot1"), reference);
    const MultipleSlotId<Reference> same(Key("Slot1"), reference);
    // Same key and same kind of reference, but another object, which is enough to make the ids
    // differ: references are matched by identity.
    const MultipleSlotId<Reference> other(Key("Slot1"), std::make_shared<Reference>());
    const MultipleSlotId<Reference> without(Key("Slot1"), nullptr);
    const kel::game::crafting::SlotId plain(Key("Slot1"));
    EXPECT_TRUE(withReference.Equals(&same));
    EXPECT_FALSE(withReference.Equals(&other));
    EXPECT_FALSE(withReference.Equals(&without));
    EXPECT_TRUE(without.Equals(&without));
    // A plain SlotId carries no reference to compare, so the key decides alone. A MultipleSlotId
    // with a null reference is different: it shares the key too, yet was unequal above.
    EXPECT_TRUE(withReference.Equals(&plain));
    EXPECT_FALSE(withReference.Equals(MakeSlotId(Key("Slot2")).get()));
    EXPECT_EQ(without.GetHashCode(), Key("Slot1").Hash());
    // The low five bits of the pointer's hash give a shift from 0 to 31, which stays inside the
    // width of a 32-bit value. With a null reference the key's hash is used unshifted.
    const auto shift = std::hash<Reference*>()(reference.get()) & 31U;
    EXPECT_EQ(withReference.GetHashCode(),
              static_cast<std::uint32_t>(Key("Slot1").Hash() << shift));
    EXPECT_EQ(withReference.ToString(), "Slot1 Ref");
}

}  // namespace
