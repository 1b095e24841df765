#pragma once
// WeaponDamageAction: a unit's damage action of a weapon attack ("Action.Damage" on its
// controller). The controller tells it the unit as the attacker (SetPerformingActor), which
// makes the DamageAction it plays ("Action.Damage", this action's damage property, the
// attacker as owner); the combat sequence gives it the weapon view and the target before it
// plays. On Play the damage becomes the weapon's damage at the attacker's level
// (Weapon::Damage) and the damage action hits the target; this action completes when that one
// does.
//
// Without an attacker it logs "No actor set in action {0}", without a weapon view whose model
// is a weapon "No weapon set in action {0}" (tag and {0} the action's id), and then it does not
// complete. The attacker and the target are watched.

#include <cstdint>
#include <memory>

#include "battlefield/game/crafting/engine/IWeaponReceiver.h"
#include "battlefield/game/crafting/engine/WeaponKBehavior.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/engine/ActorActionSeams.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/Property.h"
#include "core/basic/TypeName.h"
#include "mechanics/actions/DamageAction.h"
#include "mechanics/actions/WatchedActorTargetReceiver.h"
#include "mechanics/actions/engine/TargetReceiverAction.h"
#include "platform/engine/Ref.h"

namespace kel::game::actionsystem::engine {

class WeaponDamageAction : public TargetReceiverAction,
                           public virtual crafting::engine::IWeaponReceiver,
                           public virtual unit::engine::IWeaponDamageAction {
public:
    WeaponDamageAction();

    // Keeps the attacker and makes the damage action (see the class comment); none clears both.
    void SetPerformingActor(const unit::ActorPtr& a_actor) override;
    void SetWeapon(crafting::engine::WeaponKBehavior* a_weapon) override;
    // Deals the weapon's damage to the target (see the class comment).
    void Play() override;

    // The target unit; none before or once it is gone.
    [[nodiscard]] unit::ActorPtr TargetActor() const { return m_actorTargetReceiver.TargetActor(); }
    [[nodiscard]] const std::shared_ptr<actionsystem::DamageAction>& Damage() const noexcept {
        return m_damageAction;
    }

protected:
    [[nodiscard]] target::ITargetReceiver* m_targetReceiver() override {
        return &m_actorTargetReceiver;
    }

private:
    void onDamageCompleted(const basic::BasicSignalParameterPtr& a_parameter);

    WatchedActorTargetReceiver m_actorTargetReceiver;
    std::shared_ptr<actionsystem::DamageAction> m_damageAction;
    std::weak_ptr<unit::Actor> m_actor;
    std::shared_ptr<basic::Property<std::int32_t>> m_damage;
    platform::Ref<crafting::engine::WeaponKBehavior> m_weapon;
};

}  // namespace kel::game::actionsystem::engine

KEL_TYPE_NAME(kel::game::actionsystem::engine::WeaponDamageAction,
              "KEL.Lib.Game.ActionSystem.Engine.WeaponDamageAction")
