#pragma once
// DamageAction: the model action that applies damage to its target unit. On Play the target
// takes the value of the damage property (Actor::AddDamage); when that blow kills it (the unit
// was alive and "Died" was emitted), the attacker's side gains the target's "RadCost" at the
// target's level. A unit that was dead already pays no second bounty. Without a target it logs
// "No target set in action {0}". It completes at once in every case.
//
// The damage property is shared with its maker (a module's "Damage" stat, a weapon damage
// action's value); none counts as 0. The attacker and the target are watched.
//
// Make it with KObject::Make<DamageAction>(id, damage property, attacker).

#include <cstdint>
#include <memory>

#include "battlefield/game/actionsystem/Action.h"
#include "battlefield/game/unit/Actor.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/MetaType.h"
#include "core/basic/Property.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "mechanics/actions/WatchedActorTargetReceiver.h"

namespace kel::game::actionsystem {

class DamageAction : public Action, public WatchedActorTargetReceiver {
public:
    DamageAction(structure::Key a_id, std::shared_ptr<basic::Property<std::int32_t>> a_damage,
                 const unit::ActorPtr& a_owner);

    // The class-wide type key "DamageAction".
    static const structure::Key& k_type() { return structure::StaticKey<"DamageAction">(); }
    [[nodiscard]] basic::MetaType Type() const override { return basic::MetaType(k_type()); }
    [[nodiscard]] structure::Key Id() const override { return Action::Id(); }

    // Does nothing.
    void Init() override {}
    // Applies the damage (see the class comment) and completes.
    void Play() override;

    [[nodiscard]] const std::shared_ptr<basic::Property<std::int32_t>>& Damage() const noexcept {
        return m_damage;
    }
    // The attacker; none once it is gone.
    [[nodiscard]] unit::ActorPtr Owner() const { return m_owner.lock(); }

private:
    void onTargetDiedSlot(const basic::BasicSignalParameterPtr& a_parameter);

    std::shared_ptr<basic::Property<std::int32_t>> m_damage;
    std::weak_ptr<unit::Actor> m_owner;
    bool m_targetDied = false;  // "Died" came during the blow under way
};

}  // namespace kel::game::actionsystem

KEL_TYPE_NAME(kel::game::actionsystem::DamageAction, "KEL.Lib.Game.ActionSystem.DamageAction")
