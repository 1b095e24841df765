#pragma once
// ModularAbilityBehavior: the command of every ability, made of ability modules. Each module
// added is merged into the ability as a stat set (its costs add up, its range is clamped to
// the ability's), Init initialises the modules in order, and Execute runs every module, also
// after one has failed, and plays the shared action sequence only when all of them succeeded.
// The concrete kinds (one unit, a node, a lane, the owner itself) say what target the modules
// get.
//
// Make it through one of its kinds: KObject::Make<T>(ability).

#include <memory>
#include <vector>

#include "battlefield/game/unit/Actor.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "mechanics/abilities/behavior/AbilityCommandBehavior.h"
#include "mechanics/abilities/modules/AbilityModule.h"

namespace kel::game::capability::behavior {

class ModularAbilityBehavior : public AbilityCommandBehavior {
public:
    // The class-wide type key "ModularAbilityBehavior".
    static const structure::Key& k_type() {
        return structure::StaticKey<"ModularAbilityBehavior">();
    }

    // The modules in the order added.
    [[nodiscard]] const std::vector<modules::AbilityModulePtr>& Modules() const noexcept {
        return m_modules;
    }

    // Adds the module (none is ignored), in five steps: a main module's id becomes the
    // command's id; the module is appended; a module without stats stops here; a module
    // "Range" stat above the ability's positive range is lowered to it; the module is added to
    // the ability as a stat set.
    virtual void AddAbilityModule(const modules::AbilityModulePtr& a_module);
    // Keeps the owner, then initialises every module in order with this command and its
    // sequence.
    void Init(const unit::ActorPtr& a_owner) override;
    // Settles what the last execution left and empties the sequence, executes every module in
    // order (each one, whatever the others answered) and plays the sequence when all of them
    // answered true; that answer.
    bool Execute() override;

protected:
    using AbilityCommandBehavior::AbilityCommandBehavior;

    // Hands the target to every module that takes targets of the receiver kind R, in module
    // order.
    template <class R, class T>
    void setModulesTarget(const T& a_target) const {
        for (const modules::AbilityModulePtr& module : m_modules) {
            if (auto* receiver = dynamic_cast<R*>(module.get())) {
                (void)receiver->SetTarget(a_target);
            }
        }
    }

private:
    std::vector<modules::AbilityModulePtr> m_modules;
};

}  // namespace kel::game::capability::behavior

KEL_TYPE_NAME(kel::game::capability::behavior::ModularAbilityBehavior,
              "KEL.Lib.Game.Capability.Behavior.ModularAbilityBehavior")
