#pragma once
// TargetReceiverAbilityModule: the base of every module the system makes: a module that takes
// its target from the ability's command (a unit or a node, never a lane) and hands it to its
// receiver. ActorTargetModule<Base> and NodeTargetModule<Base> give a module kind its receiver
// and the typed target calls; the concrete modules are those kinds over this class or over one
// of its abstract descendants.
//
// Ready() says whether Execute would find what it needs (its target, and the controllers it
// plays on). The modules that change units while they execute (stat modifiers, instant
// destruction) apply their effect only when every module of their command is ready, so a
// failing ability never leaves a half-applied effect behind.
//
// The modules watch their targets, in their receivers and in the entries they queue (a unit by
// its liveness, a node as a behaviour): a module belongs to a unit through its ability, the
// sequence keeps its entries until the next execution, and units aiming at each other (or a
// unit at itself) must not keep each other alive.

#include <cstdint>
#include <memory>

#include "battlefield/game/actionsystem/ActionSequenceSystem.h"
#include "battlefield/game/actionsystem/IAction.h"
#include "battlefield/game/actionsystem/TargetActionParameter.h"
#include "battlefield/game/map/Node.h"
#include "battlefield/game/target/ITarget.h"
#include "battlefield/game/target/ITargetReceiver.h"
#include "battlefield/game/target/NodeTargetReceiver.h"
#include "battlefield/game/unit/Actor.h"
#include "core/basic/Property.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "mechanics/abilities/modules/AbilityModule.h"
#include "mechanics/actions/WatchedActorTargetReceiver.h"

namespace kel::game::capability::modules {

class TargetReceiverAbilityModule : public AbilityModule, public virtual target::ITargetReceiver {
public:
    // The class-wide type key "TargetReceiverAbilityModule".
    static const structure::Key& k_type() {
        return structure::StaticKey<"TargetReceiverAbilityModule">();
    }

    // Hands the target to the receiver; its answer (false for none and for another kind).
    bool SetTarget(target::ITarget* a_target) override {
        return TargetReceiver().SetTarget(a_target);
    }
    // The module's receiver (a watched unit receiver or a NodeTargetReceiver).
    [[nodiscard]] virtual target::ITargetReceiver& TargetReceiver() = 0;
    // True when Execute would succeed with the target set now (see the class comment).
    [[nodiscard]] virtual bool Ready() const = 0;

protected:
    using AbilityModule::AbilityModule;

    // True when every module of the command that can tell is Ready (true without a command).
    [[nodiscard]] bool allModulesReady() const;
    // The module's int property under the key; none, with an error naming the module, when it
    // has none.
    [[nodiscard]] std::shared_ptr<basic::Property<std::int32_t>> requiredIntStat(
        const structure::Key& a_key) const;

    // Enqueues the action (none: nothing) on the system, aimed at the target, in play mode Wait.
    // Pass the target watched: a unit as watched(unit), a node as its pointer.
    static void enqueueAimed(actionsystem::ActionSequenceSystem& a_system,
                             const actionsystem::ActionRef& a_action,
                             const actionsystem::TargetRef& a_target);
    // Enqueues an action that changes units (damage, repair) like enqueueAimed, wrapped by the
    // command as a settled entry (AbilityCommandBehavior::Settled), so that it can be made to
    // land before the animations ahead of it end; plain without a command.
    void enqueueEffect(actionsystem::ActionSequenceSystem& a_system,
                       const actionsystem::ActionRef& a_action,
                       const actionsystem::TargetRef& a_target) const;
    // The unit as a watched target.
    [[nodiscard]] static actionsystem::TargetRef watched(const unit::ActorPtr& a_actor) {
        return actionsystem::TargetRef(a_actor.get());
    }
    // Enqueues the start action ("Action.StartWeaponAttack") and the attack action of the id
    // found in the action access, both aimed at the target (a missing one is logged by the
    // lookup and left out).
    void enqueueStartAndAttack(actionsystem::ActionSequenceSystem& a_system,
                               const structure::Key& a_attack,
                               const actionsystem::TargetRef& a_target) const;
    // True when the unit has a live controller (actionsystem::ControllerOf).
    [[nodiscard]] static bool hasController(const unit::ActorPtr& a_actor);
    // Enqueues the hit action of the unit's controller (aimed at its unit already), in play
    // mode Wait; nothing without controller or hit action.
    static void enqueueHit(actionsystem::ActionSequenceSystem& a_system,
                           const unit::ActorPtr& a_actor);
    // The first action of the id in the module's action access; none, with the lookup's error,
    // without one.
    [[nodiscard]] actionsystem::ActionRef findAction(const structure::Key& a_id) const;
};

// A module kind that takes one unit as its target.
template <class Base>
class ActorTargetModule : public Base, public virtual target::IActorTargetReceiver {
public:
    [[nodiscard]] unit::ActorPtr TargetActor() const override { return m_receiver.TargetActor(); }
    // Stores the unit (none allowed); true.
    bool SetTarget(const unit::ActorPtr& a_actor) override { return m_receiver.SetTarget(a_actor); }
    bool SetTarget(target::ITarget* a_target) override { return Base::SetTarget(a_target); }
    [[nodiscard]] target::ITargetReceiver& TargetReceiver() override { return m_receiver; }

protected:
    using Base::Base;

private:
    actionsystem::WatchedActorTargetReceiver m_receiver;
};

// A module kind that takes one node as its target; a node whose object is gone reads none.
template <class Base>
class NodeTargetModule : public Base, public virtual target::INodeTargetReceiver {
public:
    [[nodiscard]] map::Node* TargetNode() const override { return m_receiver.TargetNode(); }
    // Stores the node (none allowed); true.
    bool SetTarget(map::Node* a_node) override { return m_receiver.SetTarget(a_node); }
    bool SetTarget(target::ITarget* a_target) override { return Base::SetTarget(a_target); }
    [[nodiscard]] target::ITargetReceiver& TargetReceiver() override { return m_receiver; }

protected:
    using Base::Base;

private:
    target::NodeTargetReceiver m_receiver;
};

}  // namespace kel::game::capability::modules

KEL_TYPE_NAME(kel::game::capability::modules::TargetReceiverAbilityModule,
              "KEL.Lib.Game.Capability.Modules.TargetReceiverAbilityModule")
