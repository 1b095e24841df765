#pragma once
// The ability factory's tests: ability entries laid out as the ability list model links them
// (the ability's parameter naming its modules and its empty stats; per module its parameters,
// stats, template and filters), the shared ability template (a ModularAbilityKBehavior with the
// ability weapon attack as its own action, a weapon-receiving DamageStubKBehavior), the module
// template "MissileView" (an AbilityModuleKBehavior with its own "Action.StartWeaponAttack") and
// the factory, on the modules' fixture (live units, stub actions of the test's timing). The
// translations of the namespace "Ability" are "Missile" -> "Missile strike", "Unit" -> "Unit" and
// "FireProjectile" -> "Fire".

#include <memory>
#include <optional>
#include <vector>

#include "battlefield/support/ActionStubs.h"
#include "core/basic/IProperty.h"
#include "core/structure/Key.h"
#include "data/resource/ResourceLinks.h"
#include "mechanics/abilities/Ability.h"
#include "mechanics/abilities/engine/AbilityFactory.h"
#include "mechanics/abilities/engine/ModularAbilityKBehavior.h"
#include "mechanics/abilities/modules/ModuleFixture.h"
#include "platform/engine/Template.h"

namespace mechanicstest {

struct FilterSpec {
    kel::structure::Key id;
    kel::structure::Key type;
    std::optional<std::vector<kel::structure::Key>> unitTypes;  // none: no stat resource
};

struct ModuleSpec {
    const char* id;
    kel::structure::Key type;
    kel::structure::Key target;
    std::vector<kel::basic::IPropertyPtr> stats;
    std::vector<FilterSpec> filters;
};

// Stat properties as the readers give them.
kel::basic::IPropertyPtr IntStat(const char* a_id, int a_value);
kel::basic::IPropertyPtr MainStat();
kel::basic::IPropertyPtr KeyStat(const char* a_id, const char* a_value);  // "Sprite", "Prefab"

class AbilityFactoryTest : public ModuleTest {
protected:
    AbilityFactoryTest();

    // The entry of the configuration id with the modules (in order), the shared ability template
    // and, under "MissileView", the module template; without the module template when asked.
    [[nodiscard]] kel::resource::ResourceLinksPtr Entry(const char* a_configId,
                                                        const std::vector<ModuleSpec>& a_modules,
                                                        bool a_moduleTemplate = true) const;
    // The factory's ability of the entry; none when it made none.
    [[nodiscard]] std::shared_ptr<kel::game::capability::Ability> Create(
        const kel::resource::ResourceLinksPtr& a_entry) const;
    // A live unit of the side carrying the "Gun" in "Arm", as ModuleTest::LiveUnit places it.
    [[nodiscard]] kel::game::unit::ActorPtr Gunner(
        const char* a_id, const std::shared_ptr<battlefieldtest::TestFaction>& a_side, int a_lane,
        int a_node, int a_slot);
    // Counts the completions of the ability's sequence from now on (before it executes).
    [[nodiscard]] static std::shared_ptr<battlefieldtest::CompletionCounter> Follow(
        const kel::game::capability::Ability& a_ability);
    // Steps frames until the counter saw a completion; false when it did not in time.
    [[nodiscard]] bool Completes(const battlefieldtest::CompletionCounter& a_counter) {
        return StepUntil([&a_counter] { return a_counter.Count() >= 1; }, 60);
    }
    // The factory's view of the ability; none without one.
    [[nodiscard]] kel::game::capability::engine::ModularAbilityKBehavior* ViewOf(
        const kel::game::capability::Ability& a_ability) const;

    kel::game::capability::engine::AbilityFactory* m_factory = nullptr;
    std::shared_ptr<platform::Template> m_abilityTemplate;
    std::shared_ptr<platform::Template> m_moduleTemplate;
};

}  // namespace mechanicstest
