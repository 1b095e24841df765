// The weapon selection: what Show offers (enemies in the weapon's range only) and what it does
// with the camera and the proxy, with and without targets; the proxy's damage at the unit's
// level; the wrap over the weapons; and refusals before a Load.

#include "battlefield/game/unit/WeaponSelectionSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/crafting/Constants.h"
#include "battlefield/game/map/Level.h"
#include "battlefield/game/map/engine/CameraModeSystem.h"
#include "battlefield/game/target/TargetSelectionSystem.h"
#include "battlefield/game/unit/engine/ActorKBehavior.h"
#include "battlefield/support/SkirmishFixture.h"
#include "battlefield/support/UnitFixture.h"
#include "battlefield/support/UnitSceneFixture.h"
#include "core/basic/KObject.h"
#include "core/structure/Key.h"
#include "support/TestEnvironment.h"

namespace {

using battlefieldtest::IntValue;
using kel::basic::KObject;
using kel::game::map::engine::CameraModeSystem;
using kel::game::unit::ActorPtr;
using kel::game::unit::WeaponSelectionSystem;
using kel::structure::Key;

// The value of the object's property.
template <class T>
T ValueOf(const kel::basic::KObject& a_object, const char* a_key) {
    // The looked-up property is dereferenced straight away, so callers must ask for a key that the
    // object has.
    return a_object.Property(Key(a_key))->ValueObject().Get<T>();
}

// Gives each test the cameras, an empty target selection, two factions and the stats of one
// weapon, the gun. The positions in the tests are picked against the gun's range, and the damage
// values they expect are the ones stored here.
class WeaponSelectionTest : public battlefieldtest::UnitSceneTest {
protected:
    WeaponSelectionTest() {
        kel::game::crafting::Constants::Init(3, 4);
        // A range of 1 lets the gun reach one node ahead but not two. The damage differs between
        // the levels, 4 and then 6, so a test can tell from the proxy which level was read.
        EXPECT_TRUE(battlefieldtest::AddEntryStats(
            m_equipmentModel, "Gun", {{"Range", 1}, {"Damage.Level1", 4}, {"Damage.Level2", 6}}));
        m_cameras = battlefieldtest::MakeCameras(Map().Level());
        // Starting on a node slot puts the cameras in Mode::Node, the mode the tests look for when
        // a Show is refused and after Hide.
        m_cameras->ShowNodeSlot(Map().SlotAt(1, 1, 0));
    }

    // A gunner of the side standing in the slot of node n of lane 1.
    ActorPtr Gunner(const char* a_id, const std::shared_ptr<battlefieldtest::TestFaction>& a_side,
                    int a_node, int a_slot = 0) {
        // The loader only gets the id of the side; the faction object is attached afterwards with
        // Own and Enter, before the unit takes its slot. A failed step is reported, but the unit
        // is still returned.
        ActorPtr unit = Loader()->CreateOrRetrieve(
            Key(a_id), Design("Gunner", "Vuzu.Bestia", {{"Arm", "Gun"}}, {}), a_side->Id());
        unit->Own(a_side);
        EXPECT_TRUE(a_side->Enter(unit));
        EXPECT_TRUE(unit->Move(Map().SlotAt(1, a_node, a_slot)));
        return unit;
    }
    // Load takes this controller, not the unit itself.
    kel::game::unit::engine::ActorController* ControllerOf(const ActorPtr& a_unit) {
        return Loader()->RetrieveActorBehavior(a_unit)->Controller();
    }
    std::shared_ptr<battlefieldtest::TestInput> InputOf(const ActorPtr& a_unit) {
        // The lambda holds its own copy of the unit pointer, so it does not depend on the caller's
        // variable. The player is the own faction, which makes units of the other one the enemies.
        return std::make_shared<battlefieldtest::TestInput>([a_unit] { return a_unit; }, own);
    }
    [[nodiscard]] std::size_t Offered() const {
        // No active target system counts as zero offers. Where a test has to tell a hidden
        // selection from an empty one, it compares ActiveTargetSystem with nullptr.
        const auto& active = targets->ActiveTargetSystem();
        return active != nullptr ? active->TargetViews().size() : 0;
    }

    const std::shared_ptr<battlefieldtest::TestFaction> own =
        battlefieldtest::MakeFaction(battlefieldtest::Player0());
    const std::shared_ptr<battlefieldtest::TestFaction> other =
        battlefieldtest::MakeFaction(battlefieldtest::Player1());
    // Null only until the constructor body fills it, because member initializers run before that
    // body.
    CameraModeSystem* m_cameras = nullptr;
    // Shared with the selection under test, so the tests can read from it what Show offered and
    // what Hide took away.
    std::shared_ptr<kel::game::target::TargetSelectionSystem> targets =
        KObject::Make<kel::game::target::TargetSelectionSystem>(nullptr);
};

}  // namespace

TEST_F(WeaponSelectionTest, ShowOffersTheEnemiesInRangeAndTurnsTheCameraOnlyWhenThereAreAny) {
    const ActorPtr gunner = Gunner("Gunner", own, 1);
    const ActorPtr mate = Gunner("Mate", own, 2);
    const ActorPtr far = Gunner("Far", other, 3);
    WeaponSelectionSystem weapons(m_cameras, targets);
    weapons.Load(ControllerOf(gunner));

    // A friend one node ahead, the enemy two: nothing to attack. Earlier offers are hidden.
    targets->LoadLaneTargets(gunner->CurrentSlot());
    // This leftover offer has to exist first, or the zero after the refused Show would not prove
    // that Show hides earlier offers.
    ASSERT_EQ(Offered(), 1u);
    EXPECT_FALSE(weapons.Show(InputOf(gunner)));
    EXPECT_EQ(Offered(), 0u);
    EXPECT_EQ(m_cameras->CameraMode(), CameraModeSystem::Mode::Node);
    // The gun's range is 1, so a 0 cannot have come from the gun.
    EXPECT_EQ(IntValue(*weapons.SelectedWeaponPropertyProxy(), "Range"), 0)
        << "the proxy is not filled";

    // The enemy comes one node closer than the friend's: offered alone, overview along Forward.
    ASSERT_TRUE(mate->Move(Map().SlotAt(1, 1, 1)));
    // The mate leaves slot 0 of node 2 before the enemy takes it. The enemy is now 2 - 1 = 1 node
    // away, which equals the gun's range, so the limit itself still counts as in range.
    ASSERT_TRUE(far->Move(Map().SlotAt(1, 2, 0)));
    ASSERT_TRUE(weapons.Show(InputOf(gunner)));
    // The mate on the gunner's own node is even closer than the enemy, so a count of one also
    // shows that friends are left out.
    EXPECT_EQ(Offered(), 1u);
    EXPECT_EQ(m_cameras->CameraMode(), CameraModeSystem::Mode::Overview);
    const auto& proxy = *weapons.SelectedWeaponPropertyProxy();
    EXPECT_EQ(IntValue(proxy, "Damage"), 4);
    EXPECT_EQ(IntValue(proxy, "Range"), 1);
    EXPECT_EQ(ValueOf<std::int32_t>(proxy, "Level"), 1);
    EXPECT_EQ(ValueOf<Key>(proxy, "UnitType"), Key("Weapon"));
    EXPECT_EQ(ValueOf<Key>(proxy, "Name"), weapons.SelectedWeapon()->Name());

    // Hide has to undo both effects of Show: the active target system goes, and the camera returns
    // from the overview to the node.
    weapons.Hide();
    EXPECT_EQ(targets->ActiveTargetSystem(), nullptr);
    EXPECT_EQ(m_cameras->CameraMode(), CameraModeSystem::Mode::Node);
}

TEST_F(WeaponSelectionTest, TheProxyShowsTheDamageAtTheLevelOfTheUnitLastLoaded) {
    // Both units stand on node 1, in slots 0 and 1, with the enemy one node ahead. They carry the
    // same gun, so only the level can make the proxy differ.
    const ActorPtr veteran = Gunner("Veteran", own, 1);
    const ActorPtr recruit = Gunner("Recruit", own, 1, 1);
    (void)Gunner("Enemy", other, 2);
    veteran->LevelUp();
    ASSERT_EQ(veteran->Level(), 2);
    WeaponSelectionSystem weapons(m_cameras, targets);
    // The reference is taken before the first Load and read after both, so the selection must
    // refill this one proxy object and not replace it.
    const auto& proxy = *weapons.SelectedWeaponPropertyProxy();

    weapons.Load(ControllerOf(veteran));
    ASSERT_TRUE(weapons.Show(InputOf(veteran)));
    EXPECT_EQ(IntValue(proxy, "Damage"), 6);
    EXPECT_EQ(ValueOf<std::int32_t>(proxy, "Level"), 2);

    // There is no Hide between the two loads. The damage has to fall from 6 back to 4, so nothing
    // of the veteran's level may stay behind in the proxy.
    weapons.Load(ControllerOf(recruit));
    ASSERT_TRUE(weapons.Show(InputOf(recruit)));
    EXPECT_EQ(IntValue(proxy, "Damage"), 4);
    EXPECT_EQ(weapons.SelectedWeapon(), recruit->Weapons().front());
}

TEST_F(WeaponSelectionTest, ShowNextWeaponWrapsOverTheWeapons) {
    const ActorPtr gunner = Gunner("Gunner", own, 1);
    (void)Gunner("Enemy", other, 3);
    const auto cannon = battlefieldtest::MakeGear("Cannon", {battlefieldtest::Slot("Back")},
                                                  {{"Range", 2}, {"Damage.Level1", 9}});
    // The later checks rely on the order of the weapons: the gun stays at the front and the cannon
    // comes second. The enemy is 3 - 1 = 2 nodes away, so only the cannon reaches it and the
    // result of each Show tells which weapon was tried.
    ASSERT_TRUE(gunner->Mount(cannon, battlefieldtest::Slot("Back")));
    ASSERT_EQ(gunner->Weapons().size(), 2u);
    WeaponSelectionSystem weapons(m_cameras, targets);
    const auto& proxy = *weapons.SelectedWeaponPropertyProxy();
    // Held in a variable because ShowNextWeapon needs the player again after Show has returned; a
    // temporary would be gone by then.
    const auto input = InputOf(gunner);  // the selection only watches the input system
    weapons.Load(ControllerOf(gunner));

    EXPECT_FALSE(weapons.Show(input)) << "the gun does not reach node 3";
    // The selection moves on from the gun to the cannon even though the call returns false. A Show
    // that found no targets does not count as having shown the player.
    EXPECT_FALSE(weapons.ShowNextWeapon()) << "nothing was shown yet, so no player is known";
    EXPECT_EQ(weapons.SelectedWeapon(), cannon);
    ASSERT_TRUE(weapons.Show(input));
    EXPECT_EQ(IntValue(proxy, "Damage"), 9);
    EXPECT_EQ(IntValue(proxy, "Range"), 2);
    // The step from the second weapon wraps to the first. Its failure does not forget the player,
    // which is why the next call can succeed without another Show.
    EXPECT_FALSE(weapons.ShowNextWeapon()) << "back to the gun, which reaches nothing";
    EXPECT_EQ(weapons.SelectedWeapon(), gunner->Weapons().front());
    EXPECT_TRUE(weapons.ShowNextWeapon()) << "the cannon again, for the remembered player";
    EXPECT_EQ(weapons.SelectedWeapon(), cannon);

    // A unit with one weapon shows that weapon again.
    const ActorPtr single = Gunner("Single", own, 2);
    const auto singleInput = InputOf(single);
    // This unit stands on node 2, one node from the enemy, so its gun reaches. With a single
    // weapon the wrap leads from the front back to the front.
    weapons.Load(ControllerOf(single));
    ASSERT_TRUE(weapons.Show(singleInput));
    EXPECT_TRUE(weapons.ShowNextWeapon());
    EXPECT_EQ(weapons.SelectedWeapon(), single->Weapons().front());
}

TEST_F(WeaponSelectionTest, BeforeALoadNothingIsShownAndAUnitWithoutWeaponsIsRefused) {
    const ActorPtr gunner = Gunner("Gunner", own, 1);
    (void)Gunner("Enemy", other, 2);
    WeaponSelectionSystem weapons(m_cameras, targets);
    EXPECT_EQ(weapons.SelectedWeapon(), nullptr);
    // An enemy is in range and the gunner is armed, so the only reason left for the refusal is
    // that no Load came before.
    EXPECT_FALSE(weapons.Show(InputOf(gunner)));
    EXPECT_FALSE(weapons.ShowNextWeapon());
    EXPECT_EQ(targets->ActiveTargetSystem(), nullptr);
    EXPECT_EQ(m_cameras->CameraMode(), CameraModeSystem::Mode::Node);

    const ActorPtr unarmed = Loader()->CreateOrRetrieve(
        Key("Unarmed"), Design("Plated", "Vuzu.Bestia", {{"Back", "Plate"}}, {}), own->Id());
    // A plate is equipment but no weapon. Neither this controller nor the null one may throw: each
    // refusal only leaves a log line, and a missing controller is named Null there.
    weapons.Load(ControllerOf(unarmed));
    weapons.Load(nullptr);
    EXPECT_TRUE(testsupport::EngineLogContains(
        "WeaponSelectionSystem cannot find weapons on actor Unarmed"));
    EXPECT_TRUE(
        testsupport::EngineLogContains("WeaponSelectionSystem cannot find weapons on actor Null"));
    EXPECT_EQ(weapons.SelectedWeapon(), nullptr);
    EXPECT_FALSE(weapons.Show(InputOf(gunner)));

    // The order matters: the refused Load comes second, so that there is a selection it could have
    // destroyed.
    weapons.Load(ControllerOf(gunner));
    weapons.Load(ControllerOf(unarmed));
    EXPECT_EQ(weapons.SelectedWeapon(), gunner->Weapons().front())
        << "a refused Load keeps the selection";
    // A null input is refused even with a weapon loaded, and the refusal leaves the selection
    // usable for the Show that follows.
    EXPECT_FALSE(weapons.Show(nullptr));
    EXPECT_TRUE(weapons.Show(InputOf(gunner)));
}
