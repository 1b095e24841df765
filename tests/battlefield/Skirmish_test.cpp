// A short skirmish played headless through the battlefield's systems, with actions, deaths and
// path answers that complete at once and in later frames: a unit is built at the hero's node and
// walks in from the lane's entry, the cursor follows it two nodes forward along the movement
// offer, its weapon is selected and shows the enemy in range, and two attacks through the combat
// sequence damage and then kill that enemy. After every step the board (who stands in which
// slot, with what armour) is checked whole.
//
// The battle mechanics are not built here: the test plays their part (it builds, enters and
// moves units through the transition system, spends nothing) and stands in for their damage
// action, which lowers the target's armour by the weapon's damage at the attacker's level when
// the controller's damage action completes.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "battlefield/game/actionsystem/Keys.h"
#include "battlefield/game/actionsystem/combat/CombatActionSequenceSystem.h"
#include "battlefield/game/crafting/Constants.h"
#include "battlefield/game/crafting/Keys.h"
#include "battlefield/game/map/Keys.h"
#include "battlefield/game/map/NodeSelectionSystem.h"
#include "battlefield/game/map/NodeTransitionSystem.h"
#include "battlefield/game/map/Path.h"
#include "battlefield/game/map/engine/CameraModeSystem.h"
#include "battlefield/game/target/TargetSelectionSystem.h"
#include "battlefield/game/unit/Faction.h"
#include "battlefield/game/unit/FactionConfiguration.h"
#include "battlefield/game/unit/IInputSystem.h"
#include "battlefield/game/unit/Keys.h"
#include "battlefield/game/unit/WeaponSelectionSystem.h"
#include "battlefield/game/unit/engine/ActorController.h"
#include "battlefield/game/unit/engine/ActorKBehavior.h"
#include "battlefield/game/unit/engine/SingleActorController.h"
#include "battlefield/support/ActionStubs.h"
#include "battlefield/support/SkirmishFixture.h"
#include "battlefield/support/TargetFixture.h"
#include "battlefield/support/UnitFixture.h"
#include "battlefield/support/UnitSceneFixture.h"
#include "core/basic/KObject.h"
#include "core/basic/Property.h"
#include "core/basic/SlotDelegate.h"
#include "core/structure/Key.h"
#include "data/resource/Keys.h"
#include "data/resource/PropertyResource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/VirtualCamera.h"

namespace {

using battlefieldtest::StubTiming;
using kel::basic::KObject;
using kel::game::map::Keys;
using kel::game::map::engine::CameraModeSystem;
using kel::game::target::TargetViewPtr;
using kel::game::unit::ActorPtr;
using kel::game::unit::FactionPtr;
using kel::game::unit::engine::ActorController;
using kel::structure::Key;

// Who stands where: {lane, node, slot} -> unit id; armour per unit id.
using Slot = std::tuple<int, int, int>;
using Board = std::map<Slot, std::string>;
using Armour = std::map<std::string, int>;

class SkirmishTest : public battlefieldtest::UnitSceneTest,
                     public ::testing::WithParamInterface<StubTiming> {
protected:
    SkirmishTest() {
        kel::game::crafting::Constants::Init(3, 4);  // as a match sets them up
        SetActionTiming(GetParam());
        SetDeathTiming(GetParam());
        battlefieldtest::InstallHitStubs(GetParam());
        Engine().Paths().SetAnswerLatency(GetParam().kind == StubTiming::Kind::Instant ? 0 : 1);
        battlefieldtest::LayOutLane1(Map());
        // The gun reaches one node and deals 1 at level 1.
        EXPECT_TRUE(battlefieldtest::AddEntryStats(
            m_equipmentModel, "Gun", {{"Range", 1}, {"Damage.Level1", 1}, {"Damage.Level2", 2}}));

        // The close camera of the slot the gunner walks to.
        m_slotCamera = Engine().CreateObject("SlotCamera", &Map().SlotAt(1, 2, 0)->Object());
        m_slotCamera->AddBehavior<platform::VirtualCamera>();
        m_slotCamera->SetActive(false);
        m_camera = battlefieldtest::MakeCameras(Map().Level());
    }

    // A side of the player facing the direction from the start, whose deck holds a hero of the
    // unit type "Vuzu.Bestia" with a plate and a gunner of the same type with the gun.
    FactionPtr Side(const Key& a_player, kel::game::map::Position a_start, const Key& a_forward) {
        std::vector<kel::game::configuration::UnitConfigurationPtr> designs = {
            Design("Hero", "Vuzu.Bestia", {{"Back", "Plate"}}, {}),
            Design("Gunner", "Vuzu.Bestia", {{"Arm", "Gun"}}, {})};
        auto deck = std::make_shared<kel::game::configuration::DeckConfiguration>(
            Key("Deck"), "Deck", Key("Hero"), std::move(designs));
        auto configuration = std::make_shared<kel::game::unit::FactionConfiguration>(
            a_player, kel::game::unit::Keys::Player().HumanPlayerType, Key("Vuzu"),
            Key("Vuzu.Bestia"), Key("Red"), a_start, a_forward, std::move(deck));
        return KObject::Make<kel::game::unit::Faction>(std::move(configuration), 100, Loader());
    }
    ActorController* ControllerOf(const ActorPtr& a_unit) {
        return Loader()->RetrieveActorBehavior(a_unit)->Controller();
    }
    // Steps until the unit's view stands where its model does.
    [[nodiscard]] bool Arrived(const ActorPtr& a_unit) {
        auto* controller =
            dynamic_cast<kel::game::unit::engine::SingleActorController*>(ControllerOf(a_unit));
        return controller != nullptr && StepUntil([&] { return controller->TargetReached(); });
    }

    // Every slot of the map and of its entry nodes holds the unit the board names, or none; each
    // unit named in the armour table has that armour.
    void ExpectBoard(const Board& a_board, const Armour& a_armour, const std::string& a_step) {
        for (int lane = 0; lane < 3; ++lane) {
            for (int node = -1; node <= 5; ++node) {
                const kel::game::map::Node* at = node < 0    ? Map().BeginEntry(lane)
                                                 : node == 5 ? Map().EndEntry(lane)
                                                             : Map().NodeAt(lane, node);
                const auto slots = at->NodeSlots();
                for (int slot = 0; slot < static_cast<int>(slots.size()); ++slot) {
                    const auto found = a_board.find({lane, node, slot});
                    const ActorPtr& actor = slots[static_cast<std::size_t>(slot)]->Actor();
                    EXPECT_EQ(actor != nullptr ? actor->Id().FullPath() : "",
                              found != a_board.end() ? found->second : "")
                        << a_step << ": lane " << lane << ", node " << node << ", slot " << slot;
                }
            }
        }
        for (const auto& [id, armour] : a_armour) {
            const ActorPtr unit = m_units.at(id);
            EXPECT_EQ(unit->Armor(), armour) << a_step << ": " << id;
        }
    }
    // The view of the active offer whose target is the object.
    TargetViewPtr ViewOf(const kel::game::target::ITarget* a_target) const {
        const auto& active = m_targets->ActiveTargetSystem();
        if (active == nullptr) {
            return nullptr;
        }
        for (const TargetViewPtr& view : active->TargetViews()) {
            if (view->Target() == a_target) {
                return view;
            }
        }
        return nullptr;
    }
    // Plays the attack of the weapon on the target through the combat sequence and waits for it.
    void Attack(const ActorPtr& a_attacker, const kel::game::crafting::WeaponPtr& a_weapon,
                const ActorPtr& a_target) {
        m_attackTarget = a_target;
        m_attackWeapon = a_weapon;
        auto combat = KObject::Make<kel::game::actionsystem::CombatActionSequenceSystem>(Loader());
        ASSERT_TRUE(combat->EnqueueAttackSequence(a_attacker, a_weapon, a_target));
        battlefieldtest::CompletionCounter done(*combat->Sequence());
        combat->Play();
        ASSERT_TRUE(StepUntil([&] { return done.Count() > 0; }, 120));
    }
    // The mechanics' damage: when the attacker's damage action completes, the target takes the
    // weapon's damage at the attacker's level.
    void DealDamageOn(ActorController* a_attacker) {
        auto* action = a_attacker->DamageAction().Get();
        ASSERT_NE(action, nullptr);
        const ActorPtr attacker = a_attacker->Actor();
        (void)action->Connect(m_listener.get(),
                              kel::game::actionsystem::Keys::ActionStates().Completed,
                              kel::basic::SlotDelegate(m_listener, [this, attacker](const auto&) {
                                  if (const ActorPtr target = m_attackTarget.lock()) {
                                      m_armourBeforeHit.push_back(target->Armor());
                                      target->AddDamage(m_attackWeapon->Damage(attacker->Level()));
                                  }
                              }));
    }

    CameraModeSystem* m_camera = nullptr;
    platform::SceneObject* m_slotCamera = nullptr;
    std::shared_ptr<kel::game::target::TargetSelectionSystem> m_targets =
        KObject::Make<kel::game::target::TargetSelectionSystem>(nullptr);
    std::map<std::string, ActorPtr> m_units;
    // The target's armour before each hit of the damage stand-in.
    std::vector<int> m_armourBeforeHit;

private:
    std::shared_ptr<battlefieldtest::StubListener> m_listener =
        KObject::Make<battlefieldtest::StubListener>();
    std::weak_ptr<kel::game::unit::Actor> m_attackTarget;
    kel::game::crafting::WeaponPtr m_attackWeapon;
};

}  // namespace

TEST_P(SkirmishTest, BuildMoveSelectAWeaponAndAttackUntilTheEnemyDies) {
    const auto& dir = Keys::Direction();
    const FactionPtr own = Side(battlefieldtest::Player0(), {1, 0, 0}, dir.Forward);
    const FactionPtr enemy = Side(battlefieldtest::Player1(), {1, 4, 0}, dir.Backward);
    const auto ownMoves = KObject::Make<kel::game::map::NodeTransitionSystem>(&Map().Level());
    const auto enemyMoves = KObject::Make<kel::game::map::NodeTransitionSystem>(&Map().Level());
    const auto cursor =
        KObject::Make<kel::game::map::NodeSelectionSystem>(&Map().Level(), Map().NodeAt(1, 0));
    const auto input = std::make_shared<battlefieldtest::TestInput>(
        [cursor] { return cursor->CurrentActor(); }, own);

    // The heroes stand on their start nodes; the enemy's gunner has walked in at its hero's node
    // from the lane's end.
    const ActorPtr ownHero = own->BuildHero();
    const ActorPtr enemyHero = enemy->BuildHero();
    ASSERT_NE(ownHero, nullptr);
    ASSERT_NE(enemyHero, nullptr);
    ASSERT_TRUE(ownHero->Move(Map().SlotAt(1, 0, 0)));
    ASSERT_TRUE(enemyHero->Move(Map().SlotAt(1, 4, 0)));
    const ActorPtr foe = enemy->BuildUnit(Key("Gunner"));
    ASSERT_NE(foe, nullptr);
    ASSERT_TRUE(enemyMoves->EnterLane(ControllerOf(foe), enemyHero->CurrentNode()));
    const std::optional<kel::game::map::Path> forward =
        kel::game::map::Path::Make(foe->CurrentSlot(), Map().NodeAt(1, 3));
    ASSERT_TRUE(forward.has_value());
    ASSERT_TRUE(enemyMoves->Move(ControllerOf(foe), *forward));
    ASSERT_TRUE(Arrived(foe));
    m_units = {{"OwnHero", ownHero}, {"EnemyHero", enemyHero}, {"Foe", foe}};
    const std::string ownHeroId = ownHero->Id().FullPath();
    const std::string enemyHeroId = enemyHero->Id().FullPath();
    const std::string foeId = foe->Id().FullPath();
    ExpectBoard({{{1, 0, 0}, ownHeroId}, {{1, 4, 0}, enemyHeroId}, {{1, 3, 0}, foeId}},
                {{"OwnHero", 2}, {"EnemyHero", 2}, {"Foe", 2}}, "set-up");

    // 1. Build a gunner at the hero's node: it walks in from the begin entry into the next free
    // slot.
    const ActorPtr gunner = own->BuildUnit(Key("Gunner"));
    ASSERT_NE(gunner, nullptr);
    m_units["Gunner"] = gunner;
    const std::string gunnerId = gunner->Id().FullPath();
    EXPECT_EQ(own->RAD(), 100 - 3 - 3) << "the hero and the gunner are paid";
    ActorController* controller = ControllerOf(gunner);
    ASSERT_TRUE(ownMoves->EnterLane(controller, ownHero->CurrentNode()));
    const Armour full = {{"OwnHero", 2}, {"EnemyHero", 2}, {"Foe", 2}, {"Gunner", 2}};
    ExpectBoard({{{1, 0, 0}, ownHeroId},
                 {{1, 0, 1}, gunnerId},
                 {{1, 4, 0}, enemyHeroId},
                 {{1, 3, 0}, foeId}},
                full, "built");
    ASSERT_TRUE(Arrived(gunner));
    cursor->JumpToNode(gunner->CurrentSlot());
    EXPECT_EQ(input->CurrentActor(), gunner);

    // 2. Move it two nodes: the movement offer, the tap on node 2, the path, the cursor after it.
    m_targets->LoadEmptyForwardNodeBranch(gunner, 2);
    const TargetViewPtr nodeView = ViewOf(Map().NodeAt(1, 2));
    ASSERT_NE(nodeView, nullptr);
    battlefieldtest::Press(nodeView);
    const std::optional<kel::game::map::Path>& path =
        m_targets->NodeMovementTargetSystem().SelectedPath();
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(path->MoveDistance(), 2);
    ASSERT_TRUE(ownMoves->Move(controller, *path));
    m_targets->Hide();
    ExpectBoard({{{1, 0, 0}, ownHeroId},
                 {{1, 2, 0}, gunnerId},
                 {{1, 4, 0}, enemyHeroId},
                 {{1, 3, 0}, foeId}},
                full, "moved");
    ASSERT_TRUE(Arrived(gunner));
    cursor->MoveToNextNode(dir.Forward, dir.Right);
    cursor->MoveToNextNode(dir.Forward, dir.Right);
    EXPECT_EQ(input->CurrentActor(), gunner);

    // 3. Select the weapon: the foe one node ahead is offered, the enemy hero two ahead is not.
    kel::game::unit::WeaponSelectionSystem weapons(m_camera, m_targets);
    m_camera->ShowNodeSlot(cursor->CurrentNodeSlot());
    weapons.Load(controller);
    ASSERT_TRUE(weapons.Show(input));
    EXPECT_EQ(m_camera->CameraMode(), CameraModeSystem::Mode::Overview);
    ASSERT_EQ(weapons.SelectedWeapon(), gunner->Weapons().front());
    const auto& proxy = *weapons.SelectedWeaponPropertyProxy();
    EXPECT_EQ(battlefieldtest::IntValue(proxy, "Damage"), 1);
    EXPECT_EQ(battlefieldtest::IntValue(proxy, "Range"), 1);
    ASSERT_NE(m_targets->ActiveTargetSystem(), nullptr);
    ASSERT_EQ(m_targets->ActiveTargetSystem()->TargetViews().size(), 1u);
    EXPECT_EQ(ViewOf(enemyHero.get()), nullptr);
    ExpectBoard({{{1, 0, 0}, ownHeroId},
                 {{1, 2, 0}, gunnerId},
                 {{1, 4, 0}, enemyHeroId},
                 {{1, 3, 0}, foeId}},
                full, "weapon selected");

    // 4. Attack the foe: the sequence plays, the foe takes the damage and is still on offer.
    battlefieldtest::Press(ViewOf(foe.get()));
    ASSERT_EQ(m_targets->Selected(), foe.get());
    DealDamageOn(controller);
    Attack(gunner, weapons.SelectedWeapon(), foe);
    ExpectBoard({{{1, 0, 0}, ownHeroId},
                 {{1, 2, 0}, gunnerId},
                 {{1, 4, 0}, enemyHeroId},
                 {{1, 3, 0}, foeId}},
                {{"OwnHero", 2}, {"EnemyHero", 2}, {"Foe", 1}, {"Gunner", 2}}, "first attack");
    EXPECT_FALSE(foe->IsDead());
    EXPECT_NE(ViewOf(foe.get()), nullptr);

    // 5. Attack again: the last point of armour goes, "Died" frees the foe's slot, its side
    // forgets it and its view goes. (Its death action then gives the unit back to its pool,
    // which resets it: with an instant death that happens inside "Died".)
    int died = 0;
    auto listener = KObject::Make<battlefieldtest::StubListener>();
    (void)foe->Connect(listener.get(), kel::game::unit::Keys::States().Died,
                       kel::basic::SlotDelegate(listener, [&died](const auto&) { ++died; }));
    Attack(gunner, weapons.SelectedWeapon(), foe);
    EXPECT_EQ(m_armourBeforeHit, (std::vector<int>{2, 1}));
    EXPECT_EQ(died, 1);
    EXPECT_FALSE(enemy->OwnsUnit(foe.get()));
    EXPECT_EQ(ViewOf(foe.get()), nullptr);
    EXPECT_EQ(m_targets->Selected(), nullptr);
    ExpectBoard({{{1, 0, 0}, ownHeroId}, {{1, 2, 0}, gunnerId}, {{1, 4, 0}, enemyHeroId}},
                {{"OwnHero", 2}, {"EnemyHero", 2}, {"Gunner", 2}}, "second attack");

    // Leaving the attack mode: nothing on offer, the camera back at the node.
    weapons.Hide();
    EXPECT_EQ(m_targets->ActiveTargetSystem(), nullptr);
    EXPECT_EQ(m_camera->CameraMode(), CameraModeSystem::Mode::Node);
    EXPECT_TRUE(m_slotCamera->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Timings, SkirmishTest,
                         ::testing::ValuesIn(battlefieldtest::BothTimings(2)),
                         [](const auto& a_info) { return a_info.param.Name(); });
