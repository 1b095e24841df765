// Crafting models on screen: slot holders (their slot ids, mounting keeping the local
// placement), and carriers that mount children at slot ids, searching the holders of mounted
// children first, moving contents into a mounted child and back, and logging what they
// cannot find.

#include "battlefield/game/crafting/engine/CraftingKBehavior.h"

#include <gtest/gtest.h>

#include <string>

#include "battlefield/game/crafting/Equipment.h"
#include "battlefield/game/crafting/EquipmentStatSet.h"
#include "battlefield/game/crafting/Requirement.h"
#include "battlefield/game/crafting/engine/SlotHolder.h"
#include "battlefield/support/CraftingFixture.h"
#include "core/basic/KObject.h"
#include "core/structure/Key.h"
#include "core/structure/KeyHolderWriter.h"
#include "platform/engine/SceneObject.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"

namespace {

using battlefieldtest::Slot;
using kel::basic::KObject;
using kel::game::crafting::engine::CraftingKBehavior;
using kel::game::crafting::engine::SlotHolder;
using kel::structure::Key;
using kel::structure::KeyHolderWriter;

class CraftingKBehaviorTest : public testsupport::EngineTest {
protected:
    // A model with the id and one slot holder child per slot key, bound to a part of its id.
    CraftingKBehavior* Model(const char* a_id, std::initializer_list<const char*> a_slots,
                             platform::SceneObject* a_parent = nullptr) {
        platform::SceneObject* object = Engine().CreateObject(a_id, a_parent);
        object->AddBehavior<KeyHolderWriter>(Key(a_id));
        auto* model = object->AddBehavior<CraftingKBehavior>();
        for (const char* slot : a_slots) {
            Holder(std::string(a_id) + "." + slot, slot, object);
        }
        model->SetComponent(battlefieldtest::MakePart(a_id, {}));
        return model;
    }
    SlotHolder* Holder(const std::string& a_name, const char* a_slot,
                       platform::SceneObject* a_parent) {
        platform::SceneObject* object = Engine().CreateObject(a_name, a_parent);
        object->AddBehavior<KeyHolderWriter>(Key(a_slot));
        return object->AddBehavior<SlotHolder>();
    }
    static SlotHolder* HolderOf(const CraftingKBehavior& a_model, const char* a_slot) {
        for (SlotHolder* holder : a_model.SlotHolder()) {
            if (holder->SlotId()->Id() == Key(a_slot)) {
                return holder;
            }
        }
        return nullptr;
    }
};

}  // namespace

TEST_F(CraftingKBehaviorTest, ASlotHolderTakesItsKeyAndMountsKeepingTheLocalPlacement) {
    platform::SceneObject* root = Engine().CreateObject("Root");
    root->SetPosition({10.0F, 0.0F, 0.0F});
    SlotHolder* holder = Holder("Holder", "Arm", root);
    holder->Object().SetLocalPosition({1.0F, 2.0F, 3.0F});
    ASSERT_NE(holder->SlotId(), nullptr);
    EXPECT_EQ(holder->SlotId()->Id(), Key("Arm"));

    platform::SceneObject* shelf = Engine().CreateObject("Shelf");
    platform::SceneObject* model = Engine().CreateObject("Model", shelf);
    model->SetLocalPosition({0.5F, 0.0F, 0.0F});
    holder->Mount(model);
    EXPECT_EQ(holder->Mounted(), model);
    EXPECT_EQ(model->Parent(), &holder->Object());
    EXPECT_FLOAT_EQ(model->LocalPosition().x, 0.5F);
    EXPECT_FLOAT_EQ(model->Position().x, 11.5F);
    holder->Unmount();
    EXPECT_EQ(holder->Mounted(), nullptr);
    EXPECT_EQ(model->Parent(), shelf);
    EXPECT_FLOAT_EQ(model->LocalPosition().x, 0.5F);

    testsupport::ClearEngineLog();
    auto* keyless = Engine().CreateObject("Keyless")->AddBehavior<SlotHolder>();
    EXPECT_EQ(keyless->SlotId(), nullptr);
    EXPECT_EQ(testsupport::EngineLogCount("cant create SlotId with Keyless"), 1u);
}

TEST_F(CraftingKBehaviorTest, AMountedChildsHoldersAreSearchedFirstAndTakeOverTheContents) {
    CraftingKBehavior* body = Model("Body", {"Arm", "Scope"});
    CraftingKBehavior* rifle = Model("Rifle", {"Scope"});
    CraftingKBehavior* scope = Model("Scope", {});
    CraftingKBehavior* spare = Model("Spare", {});

    body->Mount(Slot("Scope"), scope);
    EXPECT_EQ(scope->Object().Parent(), &HolderOf(*body, "Scope")->Object());
    EXPECT_EQ(scope->MountedSlot(), HolderOf(*body, "Scope"));
    EXPECT_TRUE(scope->Object().ActiveSelf());

    body->Mount(Slot("Arm"), rifle);
    EXPECT_EQ(rifle->Object().Parent(), &HolderOf(*body, "Arm")->Object());
    // The body's scope moved into the rifle's holder of that slot.
    EXPECT_EQ(scope->Object().Parent(), &HolderOf(*rifle, "Scope")->Object());
    EXPECT_EQ(HolderOf(*body, "Scope")->Mounted(), nullptr);
    ASSERT_EQ(body->SlotHolderOverrride().size(), 1u);
    EXPECT_EQ(body->SlotHolderOverrride()[0], HolderOf(*rifle, "Scope"));

    // A later mount at that slot id lands in the rifle (the override list comes first) and
    // replaces the recorded child; the first stays parented under the holder.
    body->Mount(Slot("Scope"), spare);
    EXPECT_EQ(spare->Object().Parent(), &HolderOf(*rifle, "Scope")->Object());
    EXPECT_EQ(scope->Object().Parent(), &HolderOf(*rifle, "Scope")->Object());
    EXPECT_EQ(body->FindEquipmentKBehavior(spare->KComponent().get()), spare);
    EXPECT_EQ(body->FindEquipmentKBehavior(scope->KComponent().get()), nullptr);

    // Unmounting the rifle deactivates it and moves the content of its holder back.
    EXPECT_EQ(body->Unmount(Slot("Arm")), rifle);
    EXPECT_FALSE(rifle->Object().ActiveSelf());
    EXPECT_EQ(rifle->MountedSlot(), nullptr);
    EXPECT_EQ(rifle->Object().Parent(), nullptr);  // back where it was: a root
    EXPECT_TRUE(body->SlotHolderOverrride().empty());
    EXPECT_EQ(spare->Object().Parent(), &HolderOf(*body, "Scope")->Object());
    EXPECT_EQ(HolderOf(*body, "Scope")->Mounted(), &spare->Object());
}

TEST_F(CraftingKBehaviorTest, MissingHoldersAndChildrenAreLoggedAndChangeNothing) {
    CraftingKBehavior* body = Model("Body", {"Arm"});
    CraftingKBehavior* rifle = Model("Rifle", {});
    testsupport::ClearEngineLog();
    body->Mount(Slot("Leg"), rifle);
    EXPECT_TRUE(testsupport::EngineLogContains(
        "CraftingKBehavior cant find SlotHolder Leg of CraftingKBehavior Rifle id"));
    EXPECT_EQ(rifle->Object().Parent(), nullptr);
    EXPECT_EQ(rifle->MountedSlot(), nullptr);

    EXPECT_EQ(body->Unmount(Slot("Arm")), nullptr);
    EXPECT_TRUE(
        testsupport::EngineLogContains("CraftingKBehavior cant find mounted of SlotId Arm"));
    EXPECT_EQ(body->FindEquipmentKBehavior(nullptr), nullptr);
}
