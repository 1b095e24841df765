#pragma once
// The views of a unit scene as a headless match lays them out: builders of the view templates
// of one-model units and squads and of weapon and armour equipment, the unit and ability
// factories over them, and InstantActionKBehavior, an action that completes inside its Play.
//
// A view's actions come from an ActionMaker (by default MakeInstantAction), which adds the
// action behaviour to a holder object that already carries the action id's key holder: the
// simulator plays with instant actions, tests give their stubs of a timing.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battlefield/game/actionsystem/engine/ActionKBehavior.h"
#include "battlefield/game/crafting/engine/CraftingKBehavior.h"
#include "battlefield/game/crafting/engine/MergedWeaponKBehavior.h"
#include "battlefield/game/crafting/engine/WeaponKBehavior.h"
#include "battlefield/game/target/ITarget.h"
#include "battlefield/game/target/ITargetReceiver.h"
#include "battlefield/game/unit/engine/AbstractUnitFactory.h"
#include "battlefield/game/unit/engine/MultiActorController.h"
#include "battlefield/game/unit/engine/SingleActorController.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "data/resource/PropertyResource.h"
#include "data/resource/ResourceLinks.h"
#include "data/resource/engine/AbstractResourceLinkHolderFactory.h"
#include "platform/engine/Color.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace kel::game::unit::engine {

// An action behaviour that completes inside its Play.
class InstantActionKBehavior : public actionsystem::engine::ActionKBehavior {
public:
    void Play() override { complete(); }
};

// An instant action that takes any target it is given (a weapon's attack aims at one).
class InstantTargetActionKBehavior : public InstantActionKBehavior,
                                     public virtual target::ITargetReceiver {
public:
    bool SetTarget(target::ITarget* a_target) override { return a_target != nullptr; }
};

// Adds an action behaviour to the holder and returns it.
using ActionMaker =
    std::function<actionsystem::engine::ActionKBehavior*(platform::SceneObject& a_holder)>;

// Adds an InstantActionKBehavior.
actionsystem::engine::ActionKBehavior* MakeInstantAction(platform::SceneObject& a_holder);
// Adds an InstantTargetActionKBehavior.
actionsystem::engine::ActionKBehavior* MakeInstantTargetAction(platform::SceneObject& a_holder);

// The actions of a unit view: its death ("Action.Die"), damage ("Action.Damage") and level-up
// ("Action.LevelUp"; none: the view has none) actions.
struct UnitViewActions {
    ActionMaker death = MakeInstantAction;
    ActionMaker damage = MakeInstantAction;
    ActionMaker levelUp = MakeInstantAction;
};

// Adds below the parent an object named by the id with the id's key holder and the maker's
// action (none: an instant one); returns the action.
actionsystem::engine::ActionKBehavior* AddAction(platform::SceneObject& a_parent,
                                                 const structure::Key& a_id,
                                                 const ActionMaker& a_maker);

// A one-model unit's view on the root: a path agent, its crafting view, its actor view, a
// SingleActorController with the death and damage actions, and a slot holder per slot.
SingleActorController* BuildModelUnitView(platform::SceneObject& a_root,
                                          const std::vector<structure::Key>& a_slots,
                                          const UnitViewActions& a_actions);
// A squad's view on the root: the members ("Members" > "Member<i>", each with a destination
// follower), then the body of a one-model view with a MultiActorController, no path agent,
// and the squad's merged weapon view ("MergedWeapon"), whose attack is its members' weapons',
// each after a random delay of up to the given seconds.
MultiActorController* BuildSquadUnitView(
    platform::SceneObject& a_root, int a_members, const std::vector<structure::Key>& a_slots,
    const UnitViewActions& a_actions,
    float a_longestAttackDelay = crafting::engine::MergedWeaponKBehavior::kLongestAttackDelay);
// The world width of a unit's shape: it nearly fills a slot of the level's battlefield (whose
// slots stand 1.4 apart), so a person sees the unit in its colour; the frame lays its label
// out by it, clear of its neighbours'.
inline constexpr float kUnitShapeSize = 1.3F;
// The unit's world shape, a filled square a_size world units wide with the label, where the unit
// stands: on the root of a one-model view, on each member of a squad's view (its root stands at
// the node's centre, its members on the slot's sub-slots).
void AddUnitShape(platform::SceneObject& a_root, const std::string& a_label,
                  platform::Color a_color, float a_size = kUnitShapeSize);
// A turret weapon's view with its start, attack and end actions (none: instant ones that take
// their target).
crafting::engine::WeaponKBehavior* BuildTurretView(platform::SceneObject& a_root,
                                                   const ActionMaker& a_actions);
// An armour's view: a crafting view only.
crafting::engine::CraftingKBehavior* BuildArmourView(platform::SceneObject& a_root);

// The unit factory of a unit scene: the squad types are given; the level cap is
// crafting::Constants::MaxLevel().
class SceneUnitFactory : public AbstractUnitFactory {
public:
    void SetSquadTypes(std::vector<structure::Key> a_types) { m_squadTypes = std::move(a_types); }

protected:
    [[nodiscard]] bool isSquadType(const structure::Key& a_unitType) const override;
    [[nodiscard]] std::int32_t maxLevel() const override;

private:
    std::vector<structure::Key> m_squadTypes;
};

// The ability factory of a unit scene: abilities as the battlefield sees them, with links.
class SceneAbilityFactory : public resource::engine::AbstractResourceLinkHolderFactory {
protected:
    [[nodiscard]] mvc::KComponentPtr createNewComponent(
        const structure::Key& a_id, const resource::PropertyResourcePtr& a_parameters,
        const resource::ResourceLinksPtr& a_resources) override;
};

// A factory of the kind on a new scene object of the name, reading the templates under the
// resource key, initialised.
template <class F>
F* MakeSceneFactory(platform::Engine& a_engine, const char* a_name,
                    const structure::Key& a_resourceKey) {
    auto* factory = a_engine.CreateObject(a_name)->AddBehavior<F>();
    factory->SetResourceKey(a_resourceKey);
    factory->Init();
    return factory;
}

}  // namespace kel::game::unit::engine
