#pragma once
// ActorController: the engine side of a battlefield unit, beside its ActorKBehavior. It gives
// the unit its actions (the scene's action behaviours in a table with the scene's timeline
// tracks: death, level-up, damage, and a hit action aimed at the unit), turns the unit's moves
// into motion (onMove, when the unit's "NodeSlot" changes to a slot) and plays the death: on
// the unit's "Died" it plays the first "Action.Die" action, whose completion gives the unit
// back to its pool. The weapon views below it share the turret's start and end actions.
//
// Init runs every time the actor is bound (a pooled unit is bound again on every return); it
// first ends the connections the previous Init made, so the unit's death plays its action
// once. Scene data (tracks, actions) are engine references; the tables keep what was live at
// Init.

#include <memory>
#include <vector>

#include "battlefield/game/BehaviorLink.h"
#include "battlefield/game/actionsystem/ActionAccess.h"
#include "battlefield/game/actionsystem/IAction.h"
#include "battlefield/game/actionsystem/IActionAccess.h"
#include "battlefield/game/actionsystem/IActionTargetAccess.h"
#include "battlefield/game/actionsystem/engine/ActionKBehavior.h"
#include "battlefield/game/actionsystem/engine/ActionTargetAccess.h"
#include "battlefield/game/actionsystem/engine/TimelineActionTargetHolder.h"
#include "battlefield/game/crafting/Weapon.h"
#include "battlefield/game/crafting/engine/WeaponKBehavior.h"
#include "battlefield/game/target/ITarget.h"
#include "battlefield/game/unit/Ability.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/engine/AbstractAbilityKBehavior.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "core/structure/Key.h"
#include "platform/engine/Ref.h"

namespace kel::game::unit::engine {

class ActorKBehavior;

class ActorController : public mvc::engine::KComponentKBehavior,
                        public actionsystem::IActionTargetAccess,
                        public actionsystem::IActionAccess,
                        public virtual target::ITarget {
public:
    // The controlled actor; none before Init.
    [[nodiscard]] const ActorPtr& Actor() const noexcept { return m_actor; }
    // The action table (id -> actions in insertion order).
    [[nodiscard]] const actionsystem::ActionTable& Actions() const override {
        return m_actionAccess.Actions();
    }
    // The track table.
    [[nodiscard]] const actionsystem::ActionTracks& Tracks() const override {
        return m_actionTargetAccess.Tracks();
    }
    // The view's id, as the target's id.
    [[nodiscard]] structure::Key Id() const override { return basic::IdKObjectBehavior::Id(); }

    // The first action under "Action.LevelUp"; none without one.
    [[nodiscard]] const actionsystem::ActionRef& LevelUpAction() const noexcept {
        return m_levelUpAction;
    }
    // The hit action aimed at the actor; none without a maker of hit actions.
    [[nodiscard]] const actionsystem::ActionRef& HitAction() const noexcept { return m_hitAction; }
    // The first action under "Action.Damage"; none without one.
    [[nodiscard]] const actionsystem::ActionRef& DamageAction() const noexcept {
        return m_damageAction;
    }
    // The first action under "Action.Die"; none without one.
    [[nodiscard]] const actionsystem::ActionRef& DeadAction() const noexcept {
        return m_deadAction;
    }

    // Keeps the actor and its view, builds the tables, follows the actor's slot and death and
    // sets up the default and weapon actions (see the class comment).
    virtual void Init(const ActorPtr& a_actor, ActorKBehavior* a_behavior);
    // Lists the ability view, parents it under the controller and tells it the view of the
    // first mounted equipment of the ability's configuration id, when there is one. Nothing for
    // none.
    void AddAbility(AbstractAbilityKBehavior* a_ability);
    // The first "Action.StartWeaponAttack" of the first turret weapon view; none without one.
    [[nodiscard]] virtual actionsystem::ActionRef StartAction() const;
    // The first "Action.EndWeaponAttack" of the first turret weapon view; none without one.
    [[nodiscard]] actionsystem::ActionRef EndAction() const;
    // The weapon view showing that very weapon; none when there is none.
    [[nodiscard]] crafting::engine::WeaponKBehavior* Weapon(const crafting::Weapon* a_weapon) const;
    // The listed ability view showing that very ability; none when there is none.
    [[nodiscard]] AbstractAbilityKBehavior* Ability(const unit::Ability* a_ability) const;
    // The weapon views below the controller collected at Init (those still existing).
    [[nodiscard]] std::vector<crafting::engine::WeaponKBehavior*> Weapons() const;
    // The listed ability views (those still existing), in the order added.
    [[nodiscard]] std::vector<AbstractAbilityKBehavior*> Abilities() const;

    // Scene values.
    void SetTracks(const std::vector<actionsystem::engine::TimelineActionTargetHolder*>& a_tracks);
    void SetActions(const std::vector<actionsystem::engine::ActionKBehavior*>& a_actions);

protected:
    ActorController() = default;

    // The unit's slot changed to a slot: animate the move.
    virtual void onMove() = 0;
    // Every weapon view gets the turret's start and end actions (those it has not yet).
    virtual void initWeaponActions();

    // The view that initialised the controller; none before Init or once it is gone.
    [[nodiscard]] ActorKBehavior* parent() const noexcept;
    // The first weapon view marked as turret; none without one.
    [[nodiscard]] crafting::engine::WeaponKBehavior* turret() const;
    // The first live action of the id in the table, without a message; none without one.
    [[nodiscard]] static actionsystem::ActionRef firstAction(
        const actionsystem::IActionAccess* a_access, const structure::Key& a_id);

private:
    // Ends the connections of the previous Init.
    void endConnections();
    void onNodeSlotChanged(const basic::BasicSignalParameterPtr& a_parameter);
    void onDied(const basic::BasicSignalParameterPtr& a_parameter);
    void onDeadActionCompleted(const basic::BasicSignalParameterPtr& a_parameter);

    ActorPtr m_actor;
    BehaviorLink<ActorKBehavior> m_parent;
    actionsystem::ActionAccess m_actionAccess;
    actionsystem::engine::ActionTargetAccess m_actionTargetAccess;
    std::vector<platform::Ref<actionsystem::engine::TimelineActionTargetHolder>> m_tracksSerialized;
    std::vector<platform::Ref<actionsystem::engine::ActionKBehavior>> m_actionsSerialized;
    std::vector<platform::Ref<crafting::engine::WeaponKBehavior>> m_weapons;
    std::vector<platform::Ref<AbstractAbilityKBehavior>> m_abilities;
    actionsystem::ActionRef m_levelUpAction;
    actionsystem::ActionRef m_hitAction;
    actionsystem::ActionRef m_damageAction;
    actionsystem::ActionRef m_deadAction;
    // What the last Init connected to, so that the next one can end it.
    std::weak_ptr<unit::Actor> m_connectedActor;
    actionsystem::ActionRef m_connectedDeadAction;
};

}  // namespace kel::game::unit::engine

KEL_TYPE_NAME(kel::game::unit::engine::ActorController, "KEL.Lib.Game.Unit.Engine.ActorController")
