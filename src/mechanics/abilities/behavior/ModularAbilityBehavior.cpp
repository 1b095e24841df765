/*
 * Builds one command out of several modules and runs them as a unit. AddAbilityModule ties each
 * module to the ability, Init gives every module the same action sequence, and Execute clears that
 * sequence before the modules run and plays it afterwards.
 */
#include "mechanics/abilities/behavior/ModularAbilityBehavior.h"

#include "battlefield/game/crafting/Keys.h"
#include "core/stats/StatInt.h"
#include "mechanics/abilities/Ability.h"

namespace kel::game::capability::behavior {

void ModularAbilityBehavior::AddAbilityModule(const modules::AbilityModulePtr& a_module) {
    if (a_module == nullptr) {
        return;
    }
    if (a_module->IsMainModule()) {
        setCommandId(a_module->Id());
    }
    m_modules.push_back(a_module);
    // The module is already in m_modules at this point, so one without stats, or one added while
    // there is no ability, still runs; only the merge into the ability is left out.
    if (a_module->Stats().empty()) {
        return;
    }
    const std::shared_ptr<capability::Ability> ability = Ability();
    if (ability == nullptr) {
        return;
    }
    const structure::Key& range = crafting::Keys::Stat().Range;
    if (a_module->HasProperty(range)) {
        const auto moduleRange =
            std::dynamic_pointer_cast<stats::StatInt>(a_module->Property(range));
        // With an ability range of 3, a module range of 5 becomes 3 and one of 2 stays; an ability
        // range of 0 clamps nothing. This comes before AddStatSet, so the set is added with its
        // range already lowered.
        if (moduleRange != nullptr && ability->Range() > 0 &&
            moduleRange->Value() > ability->Range()) {
            moduleRange->SetValue(ability->Range());
        }
    }
    (void)ability->AddStatSet(a_module);
}

void ModularAbilityBehavior::Init(const unit::ActorPtr& a_owner) {
    AbilityCommandBehavior::Init(a_owner);
    const auto self = SelfAs<ModularAbilityBehavior>();
    for (const modules::AbilityModulePtr& module : m_modules) {
        module->Init(self, ActionSequence());
    }
}

bool ModularAbilityBehavior::Execute() {
    // Held across the call: a module's effect may drop the last other reference.
    const auto self = Self();
    clearSequence();
    bool result = true;
    // The loop walks a copy, so a module that causes another to be added while it runs cannot
    // invalidate the iteration; the new one first runs at the next Execute.
    const std::vector<modules::AbilityModulePtr> modules = m_modules;
    for (const modules::AbilityModulePtr& module : modules) {
        // Every module runs, also after one has failed.
        const bool executed = module->Execute();
        result = result && executed;
    }
    if (result) {
        ActionSequence()->Play();
    }
    return result;
}

}  // namespace kel::game::capability::behavior
