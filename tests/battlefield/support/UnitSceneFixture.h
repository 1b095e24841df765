#pragma once
// Live units in a scene for the unit loader, the controllers, the unit configurator and the
// combat sequence, with the library's view builders (battlefield/game/unit/engine/UnitViews.h)
// and stub actions: the three resource-link-holder factories (units, equipment, abilities) with
// their view templates, the list models of their entries, the unit configurator and the unit
// loader over them, on the map of MapTest.
//
// Entries (the category of each entry's links is its key):
// - units "Vuzu.Bestia" (one model, template "BestiaView") and "Council.Legion" (a squad of four
//   members, template "LegionView"), both with the slots "Arm" and "Back", armour 2, Rad cost 3
//   and two ability places ("Ability.Count");
// - equipment "Gun" (a weapon for "Arm", a turret view with start, attack and end actions) and
//   "Plate" (an armour for "Back" or "Arm"), template "GunView" and "PlateView";
// - abilities "Heal", "Boost" and "Shield" (views "AbilityView").
// A one-model unit's view carries a crafting view with the slot holders "Arm" and "Back", its
// actor view, a SingleActorController with a path agent and the death action "Action.Die" (a
// StubActionKBehavior of the fixture's death timing, to be set before the first load) and the
// damage action "Action.Damage" (a DamageStubKBehavior, or what SetDamageActionMaker makes); a
// squad's carries a MultiActorController and four members with destination followers.
// InstallHitStubs makes every controller's hit action a HitStubAction.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/configuration/UnitConfiguration.h"
#include "battlefield/game/crafting/engine/IHoloMaterialSwitch.h"
#include "battlefield/game/crafting/engine/IWeaponReceiver.h"
#include "battlefield/game/crafting/engine/MockEquipmentFactory.h"
#include "battlefield/game/crafting/engine/WeaponKBehavior.h"
#include "battlefield/game/target/ITargetReceiver.h"
#include "battlefield/game/unit/Ability.h"
#include "battlefield/game/unit/UnitConfigurator.h"
#include "battlefield/game/unit/UnitLoader.h"
#include "battlefield/game/unit/engine/AbstractAbilityKBehavior.h"
#include "battlefield/game/unit/engine/AbstractUnitFactory.h"
#include "battlefield/game/unit/engine/ActorActionSeams.h"
#include "battlefield/game/unit/engine/UnitViews.h"
#include "battlefield/support/ActionStubs.h"
#include "battlefield/support/MapFixture.h"
#include "core/mvc/TableId.h"
#include "core/structure/Key.h"
#include "data/resource/ResourceLinksListModel.h"

namespace battlefieldtest {

class TestUnitFactory : public kel::game::unit::engine::AbstractUnitFactory {
protected:
    [[nodiscard]] bool isSquadType(const kel::structure::Key& a_unitType) const override;
    [[nodiscard]] std::int32_t maxLevel() const override { return 3; }
};

// Abilities as the battlefield sees them, with their links.
class TestAbilityFactory : public kel::resource::engine::AbstractResourceLinkHolderFactory {
protected:
    [[nodiscard]] kel::mvc::KComponentPtr createNewComponent(
        const kel::structure::Key& a_id, const kel::resource::PropertyResourcePtr& a_parameters,
        const kel::resource::ResourceLinksPtr& a_resources) override;
};

// An ability view that counts the equipment views it is told.
class TestAbilityKBehavior : public kel::game::unit::engine::AbstractAbilityKBehavior {
public:
    void SetEquipmentKBehavior(
        kel::game::crafting::engine::CraftingKBehavior* a_equipment) override {
        AbstractAbilityKBehavior::SetEquipmentKBehavior(a_equipment);
        ++m_equipmentCalls;
    }
    [[nodiscard]] int EquipmentCalls() const noexcept { return m_equipmentCalls; }

private:
    int m_equipmentCalls = 0;
};

// The damage action of the tests: an instant engine stub that records the weapon view it is
// given ("SetWeapon" in its trace) and the attacker.
class DamageStubKBehavior : public StubActionKBehavior,
                            public kel::game::crafting::engine::IWeaponReceiver,
                            public kel::game::unit::engine::IWeaponDamageAction {
public:
    using StubActionKBehavior::StubActionKBehavior;
    void SetWeapon(kel::game::crafting::engine::WeaponKBehavior* a_weapon) override {
        m_weapon = a_weapon;
        Core().Record("SetWeapon");
    }
    void SetPerformingActor(const kel::game::unit::ActorPtr& a_actor) override {
        m_attacker = a_actor;
    }
    [[nodiscard]] kel::game::crafting::engine::WeaponKBehavior* Weapon() const {
        return m_weapon.Get();
    }
    [[nodiscard]] kel::game::unit::ActorPtr Attacker() const { return m_attacker.lock(); }

private:
    platform::Ref<kel::game::crafting::engine::WeaponKBehavior> m_weapon;
    std::weak_ptr<kel::game::unit::Actor> m_attacker;
};

// The hit action of the tests: a model stub of the timing given at install, aimed at a unit.
class HitStubAction : public StubAction, public kel::game::target::IActorTargetReceiver {
public:
    using StubAction::StubAction;
    bool SetTarget(kel::game::target::ITarget* a_target) override { return a_target != nullptr; }
    bool SetTarget(const kel::game::unit::ActorPtr& a_actor) override {
        m_target = a_actor;
        return true;
    }
    [[nodiscard]] kel::game::unit::ActorPtr TargetActor() const override { return m_target.lock(); }

private:
    std::weak_ptr<kel::game::unit::Actor> m_target;
};

// Makes the hit actions of controllers initialised from now on HitStubActions of the timing;
// UninstallHitStubs removes the maker.
void InstallHitStubs(StubTiming a_timing);
void UninstallHitStubs();

// The game's part view as far as the crafting views use it: it records its material switches
// ("Holo", "Solid"). The views of "Plate" carry one.
class TestHoloSwitch : public platform::Behavior,
                       public kel::game::crafting::engine::IHoloMaterialSwitch {
public:
    void ActivateHoloMaterial() override { m_switches.emplace_back("Holo"); }
    void ActivateSolidMaterial() override { m_switches.emplace_back("Solid"); }
    [[nodiscard]] const std::vector<std::string>& Switches() const noexcept { return m_switches; }

private:
    std::vector<std::string> m_switches;
};

// Adds the damage action of a unit view to the holder object "Action.Damage" and returns it.
using DamageActionMaker = kel::game::unit::engine::ActionMaker;

class UnitSceneTest : public MapTest {
protected:
    UnitSceneTest();
    ~UnitSceneTest() override;

    // The timing of the death action of units loaded from now on.
    void SetDeathTiming(StubTiming a_timing) { *m_deathTiming = a_timing; }
    // The timing of the weapon actions and the damage action of views made from now on.
    void SetActionTiming(StubTiming a_timing) { *m_actionTiming = a_timing; }
    // The damage action of units loaded from now on (none: the DamageStubKBehavior).
    void SetDamageActionMaker(DamageActionMaker a_maker) { *m_damageMaker = std::move(a_maker); }

    // A design of the unit entry with equipment per slot ({slot, equipment entry}) and
    // abilities (entries), under the id, whose cells are those of the list models (an unknown
    // entry has no cell).
    [[nodiscard]] kel::game::configuration::UnitConfigurationPtr Design(
        const char* a_id, const char* a_unit,
        const std::vector<std::pair<const char*, const char*>>& a_equipment,
        const std::vector<const char*>& a_abilities, const char* a_name = nullptr) const;

    // The cell of the model's entry of the category; none without one.
    [[nodiscard]] static kel::mvc::TableIdPtr CellOf(
        const kel::resource::ResourceLinksListModelPtr& a_model, const char* a_category);

    [[nodiscard]] const std::shared_ptr<kel::game::unit::UnitLoader>& Loader() const {
        return m_loader;
    }
    [[nodiscard]] const kel::game::unit::UnitConfiguratorPtr& Configurator() const {
        return m_configurator;
    }

    TestUnitFactory* m_unitFactory = nullptr;
    kel::game::crafting::engine::MockEquipmentFactory* m_equipmentFactory = nullptr;
    TestAbilityFactory* m_abilityFactory = nullptr;
    kel::resource::ResourceLinksListModelPtr m_unitModel;
    kel::resource::ResourceLinksListModelPtr m_equipmentModel;
    kel::resource::ResourceLinksListModelPtr m_abilityModel;

private:
    std::shared_ptr<StubTiming> m_deathTiming = std::make_shared<StubTiming>(StubTiming::Instant());
    std::shared_ptr<StubTiming> m_actionTiming =
        std::make_shared<StubTiming>(StubTiming::Instant());
    std::shared_ptr<DamageActionMaker> m_damageMaker = std::make_shared<DamageActionMaker>();
    kel::game::unit::UnitConfiguratorPtr m_configurator;
    std::shared_ptr<kel::game::unit::UnitLoader> m_loader;
};

// The stub action of the id on the view's object or below it; null without one.
StubActionKBehavior* StubOf(const platform::SceneObject& a_object, const kel::structure::Key& a_id);

}  // namespace battlefieldtest
