// Weapon views: the action table built from the scene's actions, the weapon handed to weapon
// actions when it is mounted, and the merged weapon of a squad, whose start plays every
// member's start at once and whose attack plays every member's attack after its own random
// delay of 0 to 0.75 s, with instant and with frame-delayed member actions.

#include "battlefield/game/crafting/engine/WeaponKBehavior.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/actionsystem/ActionSequenceSystem.h"
#include "battlefield/game/actionsystem/Keys.h"
#include "battlefield/game/crafting/Weapon.h"
#include "battlefield/game/crafting/engine/IWeaponReceiver.h"
#include "battlefield/game/crafting/engine/MergedWeaponKBehavior.h"
#include "battlefield/game/crafting/engine/SlotHolder.h"
#include "battlefield/support/ActionStubs.h"
#include "battlefield/support/CraftingFixture.h"
#include "core/basic/KObject.h"
#include "core/structure/Key.h"
#include "core/structure/KeyHolderWriter.h"
#include "platform/engine/SceneObject.h"
#include "support/EngineTest.h"

namespace {

using battlefieldtest::BothTimings;
using battlefieldtest::CompletionCounter;
using battlefieldtest::StubActionKBehavior;
using battlefieldtest::StubTiming;
using kel::game::actionsystem::ActionSequenceSystem;
using kel::game::crafting::engine::IWeaponReceiver;
using kel::game::crafting::engine::MergedWeaponKBehavior;
using kel::game::crafting::engine::SlotHolder;
using kel::game::crafting::engine::WeaponKBehavior;
using kel::structure::Key;
using kel::structure::KeyHolderWriter;

const kel::game::actionsystem::Keys::ActionsKeys& Actions() {
    return kel::game::actionsystem::Keys::Actions();
}

// A weapon action stand-in that records the weapon it is given.
class ReceivingStub : public StubActionKBehavior, public IWeaponReceiver {
public:
    void SetWeapon(WeaponKBehavior* a_weapon) override { weapon = a_weapon; }
    WeaponKBehavior* weapon = nullptr;
};

class WeaponKBehaviorTest : public testsupport::EngineTest {
protected:
    template <class A = StubActionKBehavior>
    A* ActionOn(platform::SceneObject* a_weapon, const Key& a_id, StubTiming a_timing) {
        platform::SceneObject* object =
            Engine().CreateObject(a_weapon->Name() + "." + a_id.FullPath(), a_weapon);
        object->AddBehavior<KeyHolderWriter>(a_id);
        A* action = object->AddBehavior<A>();
        action->Core().SetTiming(a_timing);
        return action;
    }
    // A weapon view with the actions of the scene data, bound to a weapon of its name.
    template <class W = WeaponKBehavior>
    W* WeaponView(const char* a_name,
                  const std::vector<kel::game::actionsystem::engine::ActionKBehavior*>& a_actions,
                  platform::SceneObject* a_object) {
        auto* view = a_object->AddBehavior<W>();
        view->SetActions(a_actions);
        view->SetComponent(
            battlefieldtest::MakeEquipment<kel::game::crafting::Weapon>(a_name, {}, nullptr));
        return view;
    }
    platform::SceneObject* Object(const char* a_name) {
        platform::SceneObject* object = Engine().CreateObject(a_name);
        object->AddBehavior<KeyHolderWriter>(Key(a_name));
        return object;
    }
};

}  // namespace

TEST_F(WeaponKBehaviorTest, AMountedWeaponHandsItselfToItsWeaponActions) {
    platform::SceneObject* object = Object("Rifle");
    auto* fire = ActionOn<ReceivingStub>(object, Actions().WeaponAttack, StubTiming::Instant());
    auto* start = ActionOn(object, Actions().StartWeaponAttack, StubTiming::Instant());
    WeaponKBehavior* rifle = WeaponView("Rifle", {fire, start}, object);
    EXPECT_EQ(ActionSequenceSystem::FindAction(rifle, Actions().WeaponAttack).Get(), fire);
    EXPECT_EQ(start->Count("Init"), 1);  // initialised as the table took it

    auto* extra = ActionOn<ReceivingStub>(object, Key("Action.Reload"), StubTiming::Instant());
    rifle->ExtendActions({extra});
    EXPECT_EQ(ActionSequenceSystem::FindAction(rifle, Key("Action.Reload")).Get(), extra);

    platform::SceneObject* holderObject = Object("Arm");
    auto* holder = holderObject->AddBehavior<SlotHolder>();
    rifle->MountTo(holder);
    EXPECT_EQ(rifle->MountedSlot(), holder);
    EXPECT_EQ(fire->weapon, rifle);
    EXPECT_EQ(extra->weapon, rifle);
}

class MergedWeapon : public WeaponKBehaviorTest,
                     public ::testing::WithParamInterface<StubTiming> {};

TEST_P(MergedWeapon, StartsEveryMemberAtOnceAndAttacksWithEachAfterItsOwnDelay) {
    std::vector<StubActionKBehavior*> starts;
    std::vector<StubActionKBehavior*> attacks;
    std::vector<WeaponKBehavior*> members;
    for (const char* name : {"Rifle1", "Rifle2", "Rifle3"}) {
        platform::SceneObject* object = Object(name);
        starts.push_back(ActionOn(object, Actions().StartWeaponAttack, GetParam()));
        attacks.push_back(ActionOn(object, Actions().WeaponAttack, GetParam()));
        members.push_back(WeaponView(name, {starts.back(), attacks.back()}, object));
    }
    platform::SceneObject* squadObject = Object("Squad");
    auto* merged = WeaponView<MergedWeaponKBehavior>("Squad", {}, squadObject);
    // A member without attack actions adds nothing; the merged weapon itself is passed over.
    platform::SceneObject* bareObject = Object("Bare");
    members.push_back(WeaponView("Bare", {}, bareObject));
    members.push_back(merged);
    merged->Init(members);

    const auto start = ActionSequenceSystem::FindAction(merged, Actions().StartWeaponAttack);
    const auto attack = ActionSequenceSystem::FindAction(merged, Actions().WeaponAttack);
    ASSERT_NE(start.Get(), nullptr);
    ASSERT_NE(attack.Get(), nullptr);
    EXPECT_EQ(merged->WeaponStartCollection()->Actions().size(), 3u);
    EXPECT_EQ(merged->WeaponAttackCollection()->Actions().size(), 3u);

    const CompletionCounter started(*start.Get());
    start.Get()->Play();
    for (const StubActionKBehavior* member : starts) {
        EXPECT_EQ(member->Count("Play"), 1);  // all at once, inside the play
    }
    ASSERT_TRUE(StepUntil([&] { return started.Count() == 1; }, 30));

    const CompletionCounter attacked(*attack.Get());
    const std::int64_t playedAt = Engine().Time().FrameCount();
    attack.Get()->Play();
    for (const StubActionKBehavior* member : attacks) {
        EXPECT_EQ(member->Count("Play"), 0);  // each waits for its delay
    }
    // 0.75 s at 60 frames per second, the member's own frames and a frame of slack.
    ASSERT_TRUE(StepUntil([&] { return attacked.Count() == 1; }, 45 + GetParam().frames + 3));
    EXPECT_LE(Engine().Time().FrameCount() - playedAt, 45 + GetParam().frames + 3);
    for (const StubActionKBehavior* member : attacks) {
        EXPECT_EQ(member->Count("Play"), 1);
        EXPECT_EQ(member->Count("Completed"), 1);
    }
    EXPECT_EQ(attacked.Count(), 1);

    // Set up again (a pooled squad): the parallels are refilled, not doubled.
    merged->Init(members);
    EXPECT_EQ(merged->WeaponAttackCollection()->Actions().size(), 3u);
    EXPECT_EQ(merged->Actions().Find(Actions().WeaponAttack)->size(), 1u);
}

// A scene whose turns run without frames sets no delay: every member attacks inside the play,
// so instant members complete the merged attack before it returns.
TEST_P(MergedWeapon, WithoutADelayEveryMemberAttacksInsideThePlay) {
    std::vector<StubActionKBehavior*> attacks;
    std::vector<WeaponKBehavior*> members;
    for (const char* name : {"Rifle1", "Rifle2"}) {
        platform::SceneObject* object = Object(name);
        attacks.push_back(ActionOn(object, Actions().WeaponAttack, GetParam()));
        members.push_back(WeaponView(name, {attacks.back()}, object));
    }
    auto* merged = WeaponView<MergedWeaponKBehavior>("Squad", {}, Object("Squad"));
    merged->SetLongestAttackDelay(0.0F);
    merged->Init(members);
    const auto attack = ActionSequenceSystem::FindAction(merged, Actions().WeaponAttack);
    ASSERT_NE(attack.Get(), nullptr);
    const CompletionCounter attacked(*attack.Get());
    attack.Get()->Play();
    for (const StubActionKBehavior* member : attacks) {
        EXPECT_EQ(member->Count("Play"), 1);
    }
    EXPECT_EQ(attacked.Count(), GetParam().frames == 0 ? 1 : 0);
    ASSERT_TRUE(StepUntil([&] { return attacked.Count() == 1; }, GetParam().frames + 3));
}

INSTANTIATE_TEST_SUITE_P(Timings, MergedWeapon, ::testing::ValuesIn(BothTimings()),
                         [](const auto& a_info) { return a_info.param.Name(); });
