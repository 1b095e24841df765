/*
 * Passes the equipment on from the ability view to its module views. Modules are added after
 * binding, which empties the list, and before the equipment is told: a view added later gets
 * neither weapon nor ability actions from that call.
 */
#include "mechanics/abilities/engine/ModularAbilityKBehavior.h"

namespace kel::game::capability::engine {

void ModularAbilityKBehavior::AddModule(AbilityModuleKBehavior* a_module) {
    if (a_module == nullptr) {
        return;
    }
    m_modules.emplace_back(a_module);
    a_module->Own(this);
}

std::vector<AbilityModuleKBehavior*> ModularAbilityKBehavior::Modules() const {
    std::vector<AbilityModuleKBehavior*> live;
    // Destroyed views are skipped here but stay in m_modules until the next binding.
    for (const auto& module : m_modules) {
        if (AbilityModuleKBehavior* view = module.Get()) {
            live.push_back(view);
        }
    }
    return live;
}

bool ModularAbilityKBehavior::initComponent(const mvc::KComponentPtr& a_component) {
    m_modules.clear();
    return AbilityKBehavior::initComponent(a_component);
}

void ModularAbilityKBehavior::SetEquipmentKBehavior(
    crafting::engine::CraftingKBehavior* a_equipment) {
    // Comes before the loop because it stores the equipment that initAction reads and rebuilds the
    // table that ExtendActions shares.
    AbilityKBehavior::SetEquipmentKBehavior(a_equipment);
    for (AbilityModuleKBehavior* module : Modules()) {
        ForEachAction(module->OwnActions(),
                      [this](actionsystem::IAction& a_action) { initAction(a_action); });
        module->ExtendActions(*this);
    }
}

}  // namespace kel::game::capability::engine
