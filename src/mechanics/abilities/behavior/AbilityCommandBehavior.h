#pragma once
// AbilityCommandBehavior: the command an ability executes. It owns the action sequence
// "AbilityCommandBehaviorActionSequence" in which the ability's actions are played, carries the
// ability's id as its command id and is the ability's Behavior from its making on, with
// "CanExecute" true. Init tells it the performing unit (Ability::Own calls it).
//
// The entries that change units (damage, repair) are queued as settled actions
// (SettledAction, made through Settled): each plays once, when the sequence reaches it or
// earlier through SettleEffects, so a caller can make them land at a fixed point whatever the
// animations before them take (the input system settles them before it spends the points).
//
// Ownership: the ability owns its command; the command watches the ability and the unit.
//
// Make commands with KObject::Make<T>(ability, ...): making one sets it as the ability's
// Behavior.

#include <memory>
#include <vector>

#include "battlefield/game/actionsystem/ActionSequence.h"
#include "battlefield/game/actionsystem/IAction.h"
#include "battlefield/game/unit/Actor.h"
#include "core/basic/AbstractCommand.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "mechanics/actions/SettledAction.h"

namespace kel::game::capability {
class Ability;
}

namespace kel::game::capability::behavior {

class AbilityCommandBehavior : public basic::AbstractCommand {
public:
    // The sequence id "AbilityCommandBehaviorActionSequence".
    static const structure::Key& k_sequenceId();

    // Keeps the performing unit.
    virtual void Init(const unit::ActorPtr& a_actor);

    // The ability performed; none once it is gone.
    [[nodiscard]] std::shared_ptr<capability::Ability> Ability() const { return m_ability.lock(); }
    // The performing unit; none before Init or once it is gone.
    [[nodiscard]] unit::ActorPtr Actor() const { return m_owner.lock(); }
    // The sequence the ability's actions are played in.
    [[nodiscard]] const std::shared_ptr<actionsystem::ActionSequence>& ActionSequence()
        const noexcept {
        return m_actionSequencer;
    }
    // The action wrapped so that SettleEffects can play it ahead of the sequence (none stays
    // none); queue the wrapper in its place.
    [[nodiscard]] actionsystem::ActionRef Settled(const actionsystem::ActionRef& a_action);
    // Plays now, in the order queued, every settled entry the sequence has not reached yet;
    // the sequence then passes over them. False when there was none.
    bool SettleEffects();

protected:
    // The command of the ability (none allowed: a command of no ability), under its id.
    explicit AbilityCommandBehavior(const std::shared_ptr<capability::Ability>& a_parent);

    // Becomes the ability's Behavior.
    void PostConstruct() override;

    // The command's id becomes the key.
    void setCommandId(structure::Key a_id) { setId(std::move(a_id)); }
    // Settles what is left of the last execution, then empties the sequence: nothing an
    // execution paid for is dropped by the next one.
    void clearSequence();

private:
    // The settled entries queued since the sequence was last emptied.
    std::vector<std::weak_ptr<actionsystem::SettledAction>> m_settled;
    std::shared_ptr<actionsystem::ActionSequence> m_actionSequencer;
    std::weak_ptr<capability::Ability> m_ability;
    std::weak_ptr<unit::Actor> m_owner;
};

using AbilityCommandBehaviorPtr = std::shared_ptr<AbilityCommandBehavior>;

}  // namespace kel::game::capability::behavior

KEL_TYPE_NAME(kel::game::capability::behavior::AbilityCommandBehavior,
              "KEL.Lib.Game.Capability.Behavior.AbilityCommandBehavior")
