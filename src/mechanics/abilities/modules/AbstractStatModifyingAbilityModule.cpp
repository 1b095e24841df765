/*
 * Ties three things together: a modifier that lasts some rounds, the unit carrying it, and a list
 * of weak references to such units. The list object is created with the module, and Init hands the
 * same object to the filter, so every change to it shows in targeting at once.
 * applyModifierAndAction adds a unit, and the modifier's Completed signal leads to
 * onModifierCompleted, which takes it out again. The list never keeps a unit alive, so every
 * reader has to cope with expired entries.
 */
#include "mechanics/abilities/modules/AbstractStatModifyingAbilityModule.h"

#include <algorithm>
#include <cstdint>

#include "battlefield/game/actionsystem/ActionPlayMode.h"
#include "battlefield/game/actionsystem/ActionSequence.h"
#include "battlefield/game/actionsystem/ActionSequenceSystem.h"
#include "battlefield/game/actionsystem/Keys.h"
#include "battlefield/game/crafting/Keys.h"
#include "battlefield/game/crafting/Modifier.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "mechanics/abilities/Ability.h"

namespace kel::game::capability::modules {

bool AbstractStatModifyingAbilityModule::ModifierFilter::Allow(
    const target::ITarget* a_target) const {
    if (!decoratedAllows(a_target)) {
        return false;
    }
    // The cast gives null for a null target as well, so the one test below refuses both cases.
    const auto* actor = dynamic_cast<const unit::Actor*>(a_target);
    if (actor == nullptr) {
        return false;
    }
    // An expired entry locks to null and cannot equal the non-null actor, so leftovers of units
    // that are gone refuse nobody.
    return std::none_of(m_castedModifier->begin(), m_castedModifier->end(),
                        [actor](const std::weak_ptr<unit::Actor>& a_casted) {
                            return a_casted.lock().get() == actor;
                        });
}

std::vector<unit::ActorPtr> AbstractStatModifyingAbilityModule::CastedModifier() const {
    std::vector<unit::ActorPtr> units;
    // Expired entries are only skipped here; onModifierCompleted is what removes them.
    for (const std::weak_ptr<unit::Actor>& casted : *m_castedModifier) {
        if (unit::ActorPtr actor = casted.lock()) {
            units.push_back(std::move(actor));
        }
    }
    return units;
}

void AbstractStatModifyingAbilityModule::Init(
    const std::shared_ptr<behavior::ModularAbilityBehavior>& a_parent,
    const std::shared_ptr<actionsystem::ActionSequence>& a_actionSequence) {
    TargetReceiverAbilityModule::Init(a_parent, a_actionSequence);
    const std::shared_ptr<capability::Ability> owningAbility = ability();
    if (owningAbility == nullptr) {
        return;
    }
    auto filter = std::make_shared<ModifierFilter>(m_castedModifier);
    // The existing chain must be taken up before SetTargetFilter replaces it, or the earlier
    // filters would be lost.
    filter->Decorate(owningAbility->TargetFilter());
    owningAbility->SetTargetFilter(std::move(filter));
}

void AbstractStatModifyingAbilityModule::applyModifierAndAction(const unit::ActorPtr& a_target) {
    // This asks the unit itself rather than the list, so the unit's own modifiers decide whether
    // another is laid.
    if (a_target == nullptr || a_target->HasModifier(Id())) {
        return;
    }
    const actionsystem::ActionRef effect =
        findAction(actionsystem::Keys::AbilityActions().ApplyEffect);

    // Without an int "Round" stat the lookup logs an error and the modifier is made with 0 rounds.
    const auto rounds = requiredIntStat(crafting::Keys::Stat().Round);
    auto modifier = basic::KObject::Make<crafting::Modifier>(
        Id(), rounds != nullptr ? rounds->Value() : std::int32_t{0});
    for (const stats::IStatPtr& stat : Stats()) {
        (void)modifier->AddStat(stat);
    }

    // Only the visible effect depends on these two; without them the modifier is still laid below.
    if (effect.Get() != nullptr && actionSequence() != nullptr) {
        using actionsystem::ActionSequenceSystem;
        const auto aimed = ActionSequenceSystem::SetActionTarget(effect, watched(a_target));
        // The modifier acts as publisher for the action's Completed state, which is why it has to
        // exist before the effect is pushed.
        const auto shown =
            ActionSequenceSystem::SetSignalPublisher(aimed, actionsystem::PublisherRef(modifier),
                                                     actionsystem::Keys::ActionStates().Completed);
        actionSequence()->Push(shown, actionsystem::ActionPlayMode::NonWaiting);
    }

    a_target->AddModifier(modifier);

    // The handler uses this raw pointer only to compare addresses and never dereferences it.
    // Capturing the shared pointer instead would let the modifier's connection keep the unit
    // alive.
    const unit::Actor* target = a_target.get();
    (void)modifier->Connect(
        this, basic::Keys::Signal().Completed,
        basic::SlotDelegate(basic::SlotGuard(this),
                            [this, target](const basic::BasicSignalParameterPtr&) {
                                onModifierCompleted(target);
                            }));
    m_castedModifier->push_back(a_target);
}

// With units A and B listed and a third one gone, completion for A leaves only B.
void AbstractStatModifyingAbilityModule::onModifierCompleted(const unit::Actor* a_target) {
    // Expired entries go as well: their units are gone.
    std::erase_if(*m_castedModifier, [a_target](const std::weak_ptr<unit::Actor>& a_casted) {
        const unit::ActorPtr actor = a_casted.lock();
        return actor == nullptr || actor.get() == a_target;
    });
}

}  // namespace kel::game::capability::modules
