#pragma once
// Ability: what a unit can do on its turn besides its weapon attacks. A stat component (the
// battlefield's ability seam) with a name, an action-point cost ("Action"), a Rad cost
// ("RadCost") and a range ("Range", a plain property, not a stat), a command behaviour that
// performs it and the head of its chain of target filters.
//
// The constructor registers "Name" (empty text), the stats "Action" and "RadCost" (0) and the
// plain property "Range" (0), in that order. The modules of the command are added to the
// ability as stat sets: "Action" and "RadCost" become the sums over the modules, "Range" takes
// the value of the last module that has one (ModularAbilityBehavior::AddAbilityModule).
//
// Ownership: the ability owns its command behaviour and its filter chain; the command watches
// the ability. The unit owns its abilities; the ability watches its owner.
//
// Make abilities with KObject::Make<Ability>(id, resource links).

#include <cstdint>
#include <memory>
#include <string>

#include "battlefield/game/target/ActorTargetFilter.h"
#include "battlefield/game/unit/Ability.h"
#include "core/basic/Property.h"
#include "core/basic/TypeName.h"
#include "core/stats/StatInt.h"
#include "core/structure/Key.h"
#include "data/resource/ResourceLinks.h"

namespace kel::game::capability::behavior {
class AbilityCommandBehavior;
}

namespace kel::game::capability {

class Ability : public unit::Ability {
public:
    // An ability with the id and the links (none allowed); see the class comment for what it
    // registers.
    Ability(structure::Key a_id, resource::ResourceLinksPtr a_resources);

    // The display name ("Name").
    [[nodiscard]] std::string Name() const { return m_name->Value(); }
    // The action-point cost: "Action" with the modules' "Action" stats.
    [[nodiscard]] std::int32_t ActionCost() const { return m_actionCost->Value(); }
    // The Rad cost: "RadCost" with the modules' "RadCost" stats.
    [[nodiscard]] std::int32_t RadCost() const { return m_radCost->Value(); }
    // The range in connected-node distance ("Range").
    [[nodiscard]] std::int32_t Range() const { return m_range->Value(); }

    // The command that performs the ability; none until one is made for it.
    [[nodiscard]] const std::shared_ptr<behavior::AbilityCommandBehavior>& Behavior()
        const noexcept {
        return m_behavior;
    }
    // The head of the target filter chain; none without filters.
    [[nodiscard]] const std::shared_ptr<target::ActorTargetFilter>& TargetFilter() const noexcept {
        return m_targetFilter;
    }
    // Stores the command (the command's own making calls this).
    void SetBehavior(std::shared_ptr<behavior::AbilityCommandBehavior> a_behavior);
    // Stores the head of the filter chain.
    void SetTargetFilter(std::shared_ptr<target::ActorTargetFilter> a_filter);

    // Sets the owner, initialises the command with it, then gives the whole filter chain the
    // owner: the command's Init may put filters in front of the chain, and they get the owner
    // too. Without a command only the owner and the filters are set.
    void Own(const std::shared_ptr<unit::Actor>& a_owner) override;

    // False without a command; else the command's "CanExecute".
    [[nodiscard]] bool CanExecute() const;
    // The command's Execute() when there is a command whose "CanExecute" is true; else false.
    bool Execute();

private:
    std::shared_ptr<basic::Property<std::string>> m_name;
    std::shared_ptr<stats::StatInt> m_actionCost;
    std::shared_ptr<stats::StatInt> m_radCost;
    std::shared_ptr<basic::Property<std::int32_t>> m_range;
    std::shared_ptr<behavior::AbilityCommandBehavior> m_behavior;
    std::shared_ptr<target::ActorTargetFilter> m_targetFilter;
};

using AbilityPtr = std::shared_ptr<Ability>;

}  // namespace kel::game::capability

KEL_TYPE_NAME(kel::game::capability::Ability, "KEL.Lib.Game.Capability.Ability")
