/*
 * Builds the scene objects of units, turrets and armour in code, and supplies small pieces of the
 * unit and ability factories. The model and squad builders add what their kind needs and leave the
 * common part to UnitBody, which adds the views, the controller, the slot holders and the actions.
 * Actions are made through AddAction, each on a child object of its own carrying its key. Nothing
 * is bound here: the builders only lay out behaviours for the views and controllers to find later.
 * AddUnitShape comes after a builder, because it inspects what was built.
 */
#include "battlefield/game/unit/engine/UnitViews.h"

#include <algorithm>
#include <string>

#include "battlefield/game/crafting/Constants.h"
#include "battlefield/game/crafting/engine/MergedWeaponKBehavior.h"
#include "battlefield/game/crafting/engine/SlotHolder.h"
#include "battlefield/game/unit/Ability.h"
#include "battlefield/game/unit/engine/ActorKBehavior.h"
#include "core/basic/KObject.h"
#include "core/structure/KeyHolderWriter.h"
#include "platform/engine/DestinationFollower.h"
#include "platform/engine/PathAgent.h"
#include "platform/engine/WorldShape.h"

namespace kel::game::unit::engine {

using actionsystem::engine::ActionKBehavior;
using structure::Key;
using structure::KeyHolderWriter;

namespace {

// The child is created in the parent's own engine and placed directly below it.
platform::SceneObject* Child(platform::SceneObject& a_parent, const std::string& a_name) {
    return a_parent.GetEngine().CreateObject(a_name, &a_parent);
}

// The crafting view, the actor view, the controller, the slot holders and the two actions.
template <class Controller>
Controller* UnitBody(platform::SceneObject& a_root, const std::vector<Key>& a_slots,
                     const UnitViewActions& a_actions) {
    // The crafting view and the actor view share the root with the controller because the actor
    // view looks for both on its own object when it is bound.
    a_root.AddBehavior<crafting::engine::CraftingKBehavior>();
    a_root.AddBehavior<ActorKBehavior>();
    auto* controller = a_root.AddBehavior<Controller>();
    for (const Key& slot : a_slots) {
        platform::SceneObject* holder = Child(a_root, slot.FullPath());
        // The key goes on first, so it is already there when the slot holder is added to the same
        // object.
        holder->AddBehavior<KeyHolderWriter>(slot);
        holder->AddBehavior<crafting::engine::SlotHolder>();
    }
    ActionKBehavior* death = AddAction(a_root, Key("Action.Die"), a_actions.death);
    ActionKBehavior* damage = AddAction(a_root, Key("Action.Damage"), a_actions.damage);
    std::vector<ActionKBehavior*> actions = {death, damage};
    // Death and damage are always created, falling back to an instant action when their maker is
    // empty. An empty level-up maker means no such action at all, so the controller gets two or
    // three actions.
    if (a_actions.levelUp) {
        actions.push_back(AddAction(a_root, Key("Action.LevelUp"), a_actions.levelUp));
    }
    controller->SetActions(actions);
    return controller;
}

}  // namespace

ActionKBehavior* MakeInstantAction(platform::SceneObject& a_holder) {
    return a_holder.AddBehavior<InstantActionKBehavior>();
}

ActionKBehavior* MakeInstantTargetAction(platform::SceneObject& a_holder) {
    return a_holder.AddBehavior<InstantTargetActionKBehavior>();
}

ActionKBehavior* AddAction(platform::SceneObject& a_parent, const Key& a_id,
                           const ActionMaker& a_maker) {
    platform::SceneObject* holder = Child(a_parent, a_id.FullPath());
    holder->AddBehavior<KeyHolderWriter>(a_id);
    // The maker receives an object that already carries the action's key, and the behaviour it
    // returns goes into the caller's action list.
    return a_maker ? a_maker(*holder) : MakeInstantAction(*holder);
}

SingleActorController* BuildModelUnitView(platform::SceneObject& a_root,
                                          const std::vector<Key>& a_slots,
                                          const UnitViewActions& a_actions) {
    // SingleActorController::Init looks for the agent on the controller's own object, so it has to
    // sit on the root; without it the unit would not walk.
    a_root.AddBehavior<platform::PathAgent>();
    return UnitBody<SingleActorController>(a_root, a_slots, a_actions);
}

MultiActorController* BuildSquadUnitView(platform::SceneObject& a_root, int a_members,
                                         const std::vector<Key>& a_slots,
                                         const UnitViewActions& a_actions,
                                         float a_longestAttackDelay) {
    // All members hang below one object because MultiActorController::onMove attaches every member
    // to the first one's parent again.
    platform::SceneObject* members = Child(a_root, "Members");
    // Three members are named Member0, Member1 and Member2; a count of zero or less creates none.
    for (int i = 0; i < a_members; ++i) {
        Child(*members, "Member" + std::to_string(i))->AddBehavior<platform::DestinationFollower>();
    }
    MultiActorController* controller = UnitBody<MultiActorController>(a_root, a_slots, a_actions);
    auto* merged =
        Child(a_root, "MergedWeapon")->AddBehavior<crafting::engine::MergedWeaponKBehavior>();
    merged->SetLongestAttackDelay(a_longestAttackDelay);
    // The controller does not search for its merged view, so without this call it would have no
    // start action and would never combine the members' weapons.
    controller->SetMergedWeapon(merged);
    return controller;
}

crafting::engine::WeaponKBehavior* BuildTurretView(platform::SceneObject& a_root,
                                                   const ActionMaker& a_actions) {
    auto* weapon = a_root.AddBehavior<crafting::engine::WeaponKBehavior>();
    weapon->SetIsTurret(true);
    std::vector<ActionKBehavior*> actions;
    // The same maker runs once per id, each time on a new child object, and the weapon receives
    // the actions in this order.
    for (const char* id :
         {"Action.StartWeaponAttack", "Action.WeaponAttack", "Action.EndWeaponAttack"}) {
        // The default is chosen here because AddAction would replace an empty maker with the plain
        // instant action instead of the one with a target.
        actions.push_back(AddAction(a_root, Key(id),
                                    a_actions ? a_actions : ActionMaker(MakeInstantTargetAction)));
    }
    weapon->SetActions(actions);
    return weapon;
}

crafting::engine::CraftingKBehavior* BuildArmourView(platform::SceneObject& a_root) {
    return a_root.AddBehavior<crafting::engine::CraftingKBehavior>();
}

bool SceneUnitFactory::isSquadType(const Key& a_unitType) const {
    // Keys have to match exactly, and with no squad types set every unit counts as a single model.
    return std::find(m_squadTypes.begin(), m_squadTypes.end(), a_unitType) != m_squadTypes.end();
}

std::int32_t SceneUnitFactory::maxLevel() const {
    return crafting::Constants::MaxLevel();
}

mvc::KComponentPtr SceneAbilityFactory::createNewComponent(
    const Key& a_id, const resource::PropertyResourcePtr&,
    const resource::ResourceLinksPtr& a_resources) {
    // The property resource is not used: an ability is made from its id and resource links alone.
    return basic::KObject::Make<Ability>(a_id, a_resources);
}

void AddUnitShape(platform::SceneObject& a_root, const std::string& a_label,
                  platform::Color a_color, float a_size) {
    // A single model carries the shape on its root. For a squad the root is dropped and each
    // member gets one, so a squad built with four members shows four shapes and one without
    // members shows none.
    std::vector<platform::SceneObject*> holders{&a_root};
    if (a_root.GetBehavior<MultiActorController>() != nullptr) {
        // The members as built (the controller gathers them only when it wakes).
        holders.clear();
        for (platform::DestinationFollower* member :
             a_root.GetBehaviorsInChildren<platform::DestinationFollower>(true)) {
            holders.push_back(&member->Object());
        }
    }
    for (platform::SceneObject* holder : holders) {
        // A shape is added on every call without looking for an existing one, so this is meant to
        // run once per built view.
        auto* shape = holder->AddBehavior<platform::WorldShape>();
        shape->SetKind(platform::WorldShapeKind::Unit);
        shape->SetColor(a_color);
        shape->SetSize(a_size);
        shape->SetLabel(a_label);
    }
}

}  // namespace kel::game::unit::engine
