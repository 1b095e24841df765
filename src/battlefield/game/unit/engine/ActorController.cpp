/*
 * Binds a unit to its scene actions and lets the unit's signals drive them. Init is the hub: it
 * rebuilds the track and action tables and the weapon list from the scene, looks up the default
 * actions in those tables and connects the signals. From then on a slot change leads to onMove,
 * and a death leads through the death action's completion to the parent view's ReturnToPool. The
 * tables must be filled before the lookups, and the weapons gathered before their actions are
 * shared.
 */
#include "battlefield/game/unit/engine/ActorController.h"

#include <algorithm>

#include "battlefield/game/actionsystem/ActionSequenceSystem.h"
#include "battlefield/game/actionsystem/Keys.h"
#include "battlefield/game/crafting/EquipmentConfiguration.h"
#include "battlefield/game/map/Keys.h"
#include "battlefield/game/target/ITargetReceiver.h"
#include "battlefield/game/unit/Keys.h"
#include "battlefield/game/unit/engine/ActorActionSeams.h"
#include "battlefield/game/unit/engine/ActorKBehavior.h"
#include "core/basic/SlotDelegate.h"
#include "platform/engine/SceneObject.h"

namespace kel::game::unit::engine {
namespace {

using actionsystem::ActionList;
using actionsystem::ActionRef;
using actionsystem::ActionSequenceSystem;
using crafting::engine::WeaponKBehavior;

// Gives the action the target when it takes targets.
void AimAt(const ActionRef& a_action, target::ITarget* a_target) {
    // The cast picks out the actions that take targets; others are left as they are.
    if (auto* receiver = a_action.As<target::ITargetReceiver>()) {
        (void)receiver->SetTarget(a_target);
    }
}

}  // namespace

ActionRef ActorController::firstAction(const actionsystem::IActionAccess* a_access,
                                       const structure::Key& a_id) {
    const ActionList* list = a_access != nullptr ? a_access->Actions().Find(a_id) : nullptr;
    if (list == nullptr) {
        return nullptr;
    }
    // Skips references whose object is gone, so a destroyed first entry does not hide a later one:
    // a list of a gone action followed by B gives B.
    const auto live = std::find_if(list->begin(), list->end(), [](const ActionRef& a_action) {
        return a_action.Get() != nullptr;
    });
    return live != list->end() ? *live : nullptr;
}

void ActorController::SetTracks(
    const std::vector<actionsystem::engine::TimelineActionTargetHolder*>& a_tracks) {
    // Only stored here; the track table is built from these in Init, so a change made afterwards
    // shows at the next Init.
    m_tracksSerialized.assign(a_tracks.begin(), a_tracks.end());
}

void ActorController::SetActions(
    const std::vector<actionsystem::engine::ActionKBehavior*>& a_actions) {
    m_actionsSerialized.assign(a_actions.begin(), a_actions.end());
}

ActorKBehavior* ActorController::parent() const noexcept {
    return m_parent.Get();
}

void ActorController::endConnections() {
    // The actor is held weakly and may be gone, which leaves nothing to disconnect. Each
    // Disconnect names the same signal and member function as its Connect in Init, so a signal
    // added there needs its counterpart here.
    if (const ActorPtr actor = m_connectedActor.lock()) {
        (void)actor->Disconnect(
            this, map::Keys::Type().NodeSlot,
            basic::SlotDelegate::Member<&ActorController::onNodeSlotChanged>(this));
        (void)actor->Disconnect(this, Keys::States().Died,
                                basic::SlotDelegate::Member<&ActorController::onDied>(this));
    }
    if (actionsystem::IAction* dead = m_connectedDeadAction.Get()) {
        (void)dead->Disconnect(
            this, actionsystem::Keys::ActionStates().Completed,
            basic::SlotDelegate::Member<&ActorController::onDeadActionCompleted>(this));
    }
    // Forgetting both makes a second call do nothing.
    m_connectedActor.reset();
    m_connectedDeadAction = nullptr;
}

void ActorController::Init(const ActorPtr& a_actor, ActorKBehavior* a_behavior) {
    // Must run before the two connected fields are set anew below, as they are the record of what
    // to disconnect.
    endConnections();
    m_actor = a_actor;
    m_parent = a_behavior;

    std::vector<const actionsystem::engine::TimelineActionTargetHolder*> holders;
    for (const auto* holder : LiveBehaviors(m_tracksSerialized)) {
        holders.push_back(holder);
    }
    m_actionTargetAccess = actionsystem::engine::ActionTargetAccess(holders);
    std::vector<ActionRef> actions;
    for (auto* action : LiveBehaviors(m_actionsSerialized)) {
        actions.emplace_back(action);
    }
    m_actionAccess = actionsystem::ActionAccess(actions, *this);

    // Without the clear, a unit bound again would list its weapon views twice.
    m_weapons.clear();
    for (WeaponKBehavior* weapon : Object().GetBehaviorsInChildren<WeaponKBehavior>(true)) {
        m_weapons.emplace_back(weapon);
    }

    // Cleared ahead of the null test, so a controller bound to no actor does not keep the actions
    // of the previous one. The tables and weapon views are rebuilt even then.
    m_levelUpAction = nullptr;
    m_hitAction = nullptr;
    m_damageAction = nullptr;
    m_deadAction = nullptr;
    if (m_actor == nullptr) {
        return;
    }
    (void)m_actor->Connect(this, map::Keys::Type().NodeSlot,
                           basic::SlotDelegate::Member<&ActorController::onNodeSlotChanged>(this));
    (void)m_actor->Connect(this, Keys::States().Died,
                           basic::SlotDelegate::Member<&ActorController::onDied>(this));
    m_connectedActor = m_actor;

    const auto& ids = actionsystem::Keys::Actions();
    // Searches this controller's own action table, which is why the table is filled above.
    m_deadAction = ActionSequenceSystem::FindAction(this, ids.Die);
    if (actionsystem::IAction* dead = m_deadAction.Get()) {
        AimAt(m_deadAction, this);
        (void)dead->Connect(
            this, actionsystem::Keys::ActionStates().Completed,
            basic::SlotDelegate::Member<&ActorController::onDeadActionCompleted>(this));
        // Set only where a connection was made, so endConnections has something to end just in
        // that case.
        m_connectedDeadAction = m_deadAction;
    }
    if (const std::shared_ptr<actionsystem::IAction> hit = MakeHitAction(m_actor->Id())) {
        // This action is aimed at the actor itself, while the death and level-up actions are aimed
        // at the controller. A made action that takes no actor target is still kept.
        if (auto* receiver = dynamic_cast<target::IActorTargetReceiver*>(hit.get())) {
            (void)receiver->SetTarget(m_actor);
        }
        m_hitAction = hit;
    }
    m_levelUpAction = ActionSequenceSystem::FindAction(this, ids.LevelUp);
    AimAt(m_levelUpAction, this);
    m_damageAction = ActionSequenceSystem::FindAction(this, ids.Damage);
    // A damage action of another kind is kept too, but is told no attacker.
    if (auto* damage = m_damageAction.As<IWeaponDamageAction>()) {
        damage->SetPerformingActor(m_actor);
    }
    // Comes last because it works on the weapon views gathered above.
    initWeaponActions();
}

void ActorController::onNodeSlotChanged(const basic::BasicSignalParameterPtr&) {
    // Guarantees onMove an actor with a current slot; leaving a slot for none starts no motion.
    if (m_actor != nullptr && m_actor->CurrentSlot() != nullptr) {
        onMove();
    }
}

void ActorController::onDied(const basic::BasicSignalParameterPtr&) {
    if (actionsystem::IAction* dead = m_deadAction.Get()) {
        // Playing is all that happens here; the view goes back to the pool only when Completed
        // arrives, so the death can be seen to its end.
        dead->Play();
    }
}

void ActorController::onDeadActionCompleted(const basic::BasicSignalParameterPtr&) {
    // The parent view may be gone by the time the action completes.
    if (ActorKBehavior* behavior = parent()) {
        behavior->ReturnToPool();
    }
}

WeaponKBehavior* ActorController::turret() const {
    for (WeaponKBehavior* weapon : Weapons()) {
        if (weapon->IsTurret()) {
            return weapon;
        }
    }
    return nullptr;
}

void ActorController::initWeaponActions() {
    WeaponKBehavior* shared = turret();
    // The first turret is the source of the shared actions; a further turret is treated like any
    // other weapon.
    if (shared == nullptr) {
        return;
    }
    const auto& ids = actionsystem::Keys::Actions();
    std::vector<ActionRef> actions;
    // Takes all actions under both ids, not just the first live one as StartAction and EndAction
    // do: two start actions and one end action give a list of three.
    for (const structure::Key& id : {ids.StartWeaponAttack, ids.EndWeaponAttack}) {
        if (const ActionList* list = shared->Actions().Find(id)) {
            actions.insert(actions.end(), list->begin(), list->end());
        }
    }
    if (actions.empty()) {
        return;
    }
    for (WeaponKBehavior* weapon : Weapons()) {
        if (weapon == shared) {
            continue;
        }
        // A unit bound again keeps its weapon views: extend each with what it lacks only.
        std::vector<ActionRef> missing;
        for (const ActionRef& action : actions) {
            // A gone action has no id to look up.
            if (action.Get() == nullptr) {
                continue;
            }
            const ActionList* held = weapon->Actions().Find(action->Id());
            // Compares the action itself, not just its id. With turret actions S and E, a weapon
            // already holding S gets only E; at the next Init it holds both and is extended by
            // nothing.
            if (held == nullptr || std::find(held->begin(), held->end(), action) == held->end()) {
                missing.push_back(action);
            }
        }
        weapon->ExtendActions(missing);
    }
}

ActionRef ActorController::StartAction() const {
    return firstAction(turret(), actionsystem::Keys::Actions().StartWeaponAttack);
}

ActionRef ActorController::EndAction() const {
    return firstAction(turret(), actionsystem::Keys::Actions().EndWeaponAttack);
}

std::vector<WeaponKBehavior*> ActorController::Weapons() const {
    return LiveBehaviors(m_weapons);
}

std::vector<AbstractAbilityKBehavior*> ActorController::Abilities() const {
    return LiveBehaviors(m_abilities);
}

WeaponKBehavior* ActorController::Weapon(const crafting::Weapon* a_weapon) const {
    // Without this test, a view with no component would match a null weapon and be returned.
    if (a_weapon == nullptr) {
        return nullptr;
    }
    for (WeaponKBehavior* weapon : Weapons()) {
        // Compares by address, so another weapon with an equal id does not match.
        if (weapon->KComponent().get() == a_weapon) {
            return weapon;
        }
    }
    return nullptr;
}

AbstractAbilityKBehavior* ActorController::Ability(const unit::Ability* a_ability) const {
    // Null is refused for the same reason as in Weapon, and the match is again by address.
    if (a_ability == nullptr) {
        return nullptr;
    }
    for (AbstractAbilityKBehavior* ability : Abilities()) {
        if (ability->KComponent().get() == a_ability) {
            return ability;
        }
    }
    return nullptr;
}

void ActorController::AddAbility(AbstractAbilityKBehavior* a_ability) {
    if (a_ability == nullptr) {
        return;
    }
    // Listing and parenting come before the checks, so a view with no ability, or one added while
    // no actor or parent is bound, is still listed but is told no equipment.
    m_abilities.emplace_back(a_ability);
    (void)a_ability->Object().SetParent(&Object());
    const AbilityPtr ability = a_ability->Ability();
    const ActorKBehavior* behavior = parent();
    if (ability == nullptr || m_actor == nullptr || behavior == nullptr) {
        return;
    }
    const crafting::engine::CraftingKBehavior* main = behavior->MainCraftingBehavior();
    for (const crafting::EquipmentPtr& equipment : m_actor->Equipments()) {
        const auto& configuration = equipment->Configuration();
        if (configuration == nullptr || configuration->ConfigId() != ability->ConfigId()) {
            continue;
        }
        if (auto* shown =
                main != nullptr ? main->FindEquipmentKBehavior(equipment.get()) : nullptr) {
            a_ability->SetEquipmentKBehavior(shown);
        }
        // The first equipment with the matching configuration id decides. If two share that id and
        // the first has no view, the second is not tried.
        return;
    }
}

}  // namespace kel::game::unit::engine
