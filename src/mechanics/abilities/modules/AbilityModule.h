#pragma once
// AbilityModule: one effect of an ability, a stat set whose stats come from the content
// database. Its command (ModularAbilityBehavior) adds it to the ability as a stat set, gives it
// the command and the command's action sequence at Init, and executes it when the ability is
// performed. It finds its actions by id in its action access, which its engine-side behaviour
// gives it.
//
// Ownership: the command owns its modules; a module watches its command.
//
// Make modules with KObject::Make<T>(id, ...).

#include <memory>

#include "battlefield/game/actionsystem/ActionSequence.h"
#include "battlefield/game/actionsystem/IActionAccess.h"
#include "battlefield/game/unit/Actor.h"
#include "core/basic/TypeName.h"
#include "core/stats/StatSet.h"
#include "core/structure/Key.h"

namespace kel::game::capability {
class Ability;
}
namespace kel::game::capability::behavior {
class ModularAbilityBehavior;
}

namespace kel::game::capability::modules {

class AbilityModule : public stats::StatSet {
public:
    // Stores the command and its sequence.
    virtual void Init(const std::shared_ptr<behavior::ModularAbilityBehavior>& a_parent,
                      const std::shared_ptr<actionsystem::ActionSequence>& a_actionSequence);
    // Performs the module's effect (queues its actions); false when it cannot.
    virtual bool Execute() = 0;

    // Stores where the module finds its actions (none allowed).
    void SetActionAccess(std::shared_ptr<const actionsystem::IActionAccess> a_access) {
        m_actionAccess = std::move(a_access);
    }
    // True when the module has the property "Ability.Main" and its bool value is true.
    [[nodiscard]] bool IsMainModule() const;

protected:
    explicit AbilityModule(structure::Key a_id);

    // The command; none before Init or once it is gone.
    [[nodiscard]] std::shared_ptr<behavior::ModularAbilityBehavior> parentAbilityBehavior() const {
        return m_parentAbilityBehavior.lock();
    }
    // The command's sequence; none before Init.
    [[nodiscard]] const std::shared_ptr<actionsystem::ActionSequence>& actionSequence()
        const noexcept {
        return m_actionSequence;
    }
    // The action access; none until set.
    [[nodiscard]] const actionsystem::IActionAccess* actionAccess() const noexcept {
        return m_actionAccess.get();
    }
    // The command's ability; none before Init or once it is gone.
    [[nodiscard]] std::shared_ptr<capability::Ability> ability() const;
    // The unit performing the ability (the command's owner); none before it is owned.
    [[nodiscard]] unit::ActorPtr sourceActor() const;

private:
    std::weak_ptr<behavior::ModularAbilityBehavior> m_parentAbilityBehavior;
    std::shared_ptr<actionsystem::ActionSequence> m_actionSequence;
    std::shared_ptr<const actionsystem::IActionAccess> m_actionAccess;
};

using AbilityModulePtr = std::shared_ptr<AbilityModule>;

}  // namespace kel::game::capability::modules

KEL_TYPE_NAME(kel::game::capability::modules::AbilityModule,
              "KEL.Lib.Game.Capability.Modules.AbilityModule")
