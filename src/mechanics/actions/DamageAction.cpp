#include "mechanics/actions/DamageAction.h"

#include <utility>

#include "battlefield/game/unit/Faction.h"
#include "battlefield/game/unit/Keys.h"
#include "core/basic/Format.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"

namespace kel::game::actionsystem {

DamageAction::DamageAction(structure::Key a_id,
                           std::shared_ptr<basic::Property<std::int32_t>> a_damage,
                           const unit::ActorPtr& a_owner)
    : Action(std::move(a_id)), m_damage(std::move(a_damage)), m_owner(a_owner) {}

void DamageAction::Play() {
    const auto self = Self();
    if (const unit::ActorPtr target = TargetActor()) {
        const bool wasDead = target->IsDead();
        // Read before the blow: a death may hand the unit back to its pool, which resets it.
        const std::int32_t bounty = target->RadCost();
        const structure::Key& died = unit::Keys::States().Died;
        const basic::SlotDelegate slot(this, &DamageAction::onTargetDiedSlot);
        m_targetDied = false;
        (void)target->Connect(this, died, slot);
        target->AddDamage(m_damage != nullptr ? m_damage->Value() : 0);
        (void)target->Disconnect(this, died, slot);
        // Only the change from alive to dead pays: a unit hit again after its death emits
        // "Died" again, but was paid for already.
        if (!wasDead && m_targetDied) {
            const unit::ActorPtr owner = Owner();
            if (const unit::FactionPtr side = owner != nullptr ? owner->Faction() : nullptr) {
                side->GenerateRad(bounty);
            }
        }
        m_targetDied = false;
    } else {
        debug::Logger::Error(Id(), Format("No target set in action {0}", Id()));
    }
    complete();
}

void DamageAction::onTargetDiedSlot(const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    m_targetDied = true;
}

}  // namespace kel::game::actionsystem
