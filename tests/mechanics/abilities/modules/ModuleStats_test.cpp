// The merge of the modules' stats into their ability: "Action" and "RadCost" add up, "Range"
// is the last module's, lowered to the ability's range when that is positive and smaller.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/crafting/StatHelper.h"
#include "core/basic/KObject.h"
#include "mechanics/abilities/Ability.h"
#include "mechanics/abilities/behavior/OneActorTargetAbilityBehavior.h"
#include "mechanics/abilities/modules/FireProjectileAbilityModule.h"
#include "mechanics/abilities/modules/ModuleFixture.h"

namespace {

using kel::game::capability::Ability;
using kel::game::capability::behavior::OneActorTargetAbilityBehavior;
using kel::game::capability::modules::FireProjectileAbilityModule;
using mechanicstest::ModuleOf;

// Runs a table of cases through the merge that happens while modules join an ability. Each case
// builds a fresh ability and behavior without resource links, adds its modules in the listed
// order, then reads the ability's totals and every module's own range stat. No unit, map or action
// is involved, so a plain TEST is enough. The order of the modules matters, since each one is
// merged against the range left by those before it.
TEST(ModuleStats, CostsAddUpAndTheRangeIsTheLastModulesClampedToTheAbilitys) {
    struct Case {
        const char* name;
        std::vector<battlefieldtest::IntStats> modules;
        int actionCost;
        int radCost;
        int range;
        // The stats as they stand after the merge, not as configured: the merge may rewrite them.
        std::vector<int> moduleRanges;  // -1: no range stat
    };
    // Ranges 3 then 5 give 3: the ability already has 3, so the second module's own stat is
    // lowered from 5 to 3. Ranges 5 then 3 give 3 as well, but the first module keeps its 5,
    // because a later module does not reach back. A range of 0 sets no limit, so the 4 after it
    // stands.
    const std::vector<Case> cases = {
        {"costs add up",
         {{{"Action", 1}}, {{"Action", 2}}, {{"RadCost", 5}}},
         3,
         5,
         0,
         {-1, -1, -1}},
        {"a wider range is clamped", {{{"Range", 3}}, {{"Range", 5}}}, 0, 0, 3, {3, 3}},
        {"a narrower range wins", {{{"Range", 5}}, {{"Range", 3}}}, 0, 0, 3, {5, 3}},
        {"range 0 clamps nothing", {{{"Range", 0}}, {{"Range", 4}}}, 0, 0, 4, {0, 4}},
        {"a module without stats adds nothing",
         {{{"Action", 2}, {"Range", 2}}, {}},
         2,
         0,
         2,
         {2, -1}},
    };
    for (const Case& c : cases) {
        // Puts the case's name into failure messages, which otherwise share the same line.
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<FireProjectileAbilityModule>> modules;
        auto ability = kel::basic::KObject::Make<Ability>(kel::structure::Key("Merge"), nullptr);
        auto behavior = kel::basic::KObject::Make<OneActorTargetAbilityBehavior>(ability);
        int index = 0;
        // Adding is what triggers the merge, so the ability's values can be read right after this
        // loop.
        for (const auto& stats : c.modules) {
            const std::string id = "Module" + std::to_string(index++);
            modules.push_back(ModuleOf<FireProjectileAbilityModule>(id.c_str(), stats));
            behavior->AddAbilityModule(modules.back());
        }
        EXPECT_EQ(ability->ActionCost(), c.actionCost);
        EXPECT_EQ(ability->RadCost(), c.radCost);
        EXPECT_EQ(ability->Range(), c.range);
        // Checks the write-back into the modules; a module with no range stat has a null property,
        // read here as -1.
        for (std::size_t i = 0; i < modules.size(); ++i) {
            const auto range = kel::game::crafting::StatHelper::IntProperty(
                *modules[i], kel::structure::Key("Range"));
            EXPECT_EQ(range != nullptr ? range->Value() : -1, c.moduleRanges[i]) << i;
        }
    }
}

}  // namespace
