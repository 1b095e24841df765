#pragma once
// AbstractStatModifyingAbilityModule: lays a timed stat modifier on units. The modifier has
// the module's id, lasts the module's "Round" value in rounds and holds the module's own stat
// objects, so its "Damage.Modify", "Armor.Modify" ... reach the unit and its weapons at once,
// while the module executes, not when the sequence plays. The effect action
// ("Ability.Action.ApplyEffect") is pushed onto the ability's sequence after what was queued,
// non-waiting, and shows until the modifier completes.
//
// A unit that already carries a modifier of the module's id takes no second one. The units
// under the module's modifier are listed (CastedModifier) until their modifier completes; the
// module's ModifierFilter, put in front of the ability's filter chain by Init, refuses them.
// The list watches its units: a unit may be under its own ability's modifier.

#include <memory>
#include <vector>

#include "battlefield/game/target/ActorTargetFilter.h"
#include "battlefield/game/target/ITarget.h"
#include "battlefield/game/unit/Actor.h"
#include "core/basic/TypeName.h"
#include "mechanics/abilities/modules/TargetReceiverAbilityModule.h"

namespace kel::game::capability::modules {

class AbstractStatModifyingAbilityModule : public TargetReceiverAbilityModule {
public:
    // The units under the module's modifier, in the order it was laid on them.
    using CastedList = std::vector<std::weak_ptr<unit::Actor>>;

    // Allows a unit the decorated filter allows and that is not under the module's modifier.
    class ModifierFilter : public target::ActorTargetFilter {
    public:
        // A filter over the module's own list (the same list, not a copy).
        explicit ModifierFilter(std::shared_ptr<const CastedList> a_castedModifier)
            : m_castedModifier(std::move(a_castedModifier)) {}

        // False when the decorated filter refuses, for none and for a target that is no unit;
        // else whether the unit is not listed.
        [[nodiscard]] bool Allow(const target::ITarget* a_target) const override;

    private:
        std::shared_ptr<const CastedList> m_castedModifier;
    };

    // The units under the module's modifier (those still alive).
    [[nodiscard]] std::vector<unit::ActorPtr> CastedModifier() const;

    // Stores the command and sequence, then puts a ModifierFilter in front of the ability's
    // filter chain.
    void Init(const std::shared_ptr<behavior::ModularAbilityBehavior>& a_parent,
              const std::shared_ptr<actionsystem::ActionSequence>& a_actionSequence) override;

protected:
    using TargetReceiverAbilityModule::TargetReceiverAbilityModule;

    // Lays the modifier on the unit (see the class comment); nothing when it carries one of
    // the module's id already.
    void applyModifierAndAction(const unit::ActorPtr& a_target);

private:
    void onModifierCompleted(const unit::Actor* a_target);

    std::shared_ptr<CastedList> m_castedModifier = std::make_shared<CastedList>();
};

}  // namespace kel::game::capability::modules

KEL_TYPE_NAME(kel::game::capability::modules::AbstractStatModifyingAbilityModule,
              "KEL.Lib.Game.Capability.Modules.AbstractStatModifyingAbilityModule")
KEL_TYPE_NAME(kel::game::capability::modules::AbstractStatModifyingAbilityModule::ModifierFilter,
              "KEL.Lib.Game.Capability.Modules.AbstractStatModifyingAbilityModule.ModifierFilter")
