// The ability detail window: its type, cost and effect texts made from the ability's modules in
// the player's words, and the window showing the ability last stored for it each time its
// scene is shown.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/ContentUITest.h"
#include "content/capability/AbilityDetailWindow.h"
#include "core/basic/KObject.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/stats/Stat.h"
#include "core/stats/StatInt.h"
#include "core/structure/Key.h"
#include "mechanics/abilities/Ability.h"
#include "mechanics/abilities/behavior/OneActorTargetAbilityBehavior.h"
#include "mechanics/abilities/modules/ActorInstantDestroyAbilityModule.h"
#include "mechanics/abilities/modules/FireProjectileAbilityModule.h"
#include "mechanics/abilities/modules/StatModifyingAbilityModule.h"

namespace {

using kel::basic::KObject;
using kel::game::capability::AbilityPtr;
using kel::game::capability::modules::AbilityModulePtr;
using kel::structure::Key;
using vandrel::capability::AbilityDetailWindow;

using Stats = std::vector<std::pair<const char*, int>>;

// Selects the module class to build. Modifier and Projectile are the kinds the window has type
// words and effect lines for; Destroy stands in the cases for a kind that gives neither.
enum class Kind { Modifier, Projectile, Destroy };

struct ModuleRow {
    Kind kind;
    Stats stats;
    // True adds a bool stat "Ability.Main". False adds no stat at all, so a module that is not
    // main simply lacks it.
    bool main = false;
};

// The index only makes the ids within an ability distinct: Module.0, Module.1 and so on. Stats are
// added in row order, and the modifier effect lines are expected in that same order.
AbilityModulePtr MakeModule(const ModuleRow& a_row, int a_index) {
    const Key id("Module." + std::to_string(a_index));
    AbilityModulePtr module;
    switch (a_row.kind) {
        case Kind::Modifier:
            module = KObject::Make<kel::game::capability::modules::StatModifyingAbilityModule>(id);
            break;
        case Kind::Projectile:
            module = KObject::Make<kel::game::capability::modules::FireProjectileAbilityModule>(id);
            break;
        case Kind::Destroy:
            module =
                KObject::Make<kel::game::capability::modules::ActorInstantDestroyAbilityModule>(id);
            break;
    }
    for (const auto& [key, value] : a_row.stats) {
        module->AddStat(std::make_shared<kel::stats::StatInt>(Key(key), value));
    }
    if (a_row.main) {
        module->AddStat(std::make_shared<kel::stats::Stat<bool>>(Key("Ability.Main"), true));
    }
    return module;
}

// An ability whose modular command holds the modules, in order.
AbilityPtr MakeModularAbility(const char* a_id, const std::vector<ModuleRow>& a_modules) {
    auto ability = KObject::Make<kel::game::capability::Ability>(Key(a_id), nullptr);
    // The command is tied to the ability by its constructor argument. Only the ability is
    // returned, so it must keep the command alive for the window to find the modules.
    auto command =
        KObject::Make<kel::game::capability::behavior::OneActorTargetAbilityBehavior>(ability);
    int index = 0;
    for (const ModuleRow& row : a_modules) {
        command->AddAbilityModule(MakeModule(row, index++));
    }
    return ability;
}

class AbilityDetailWindowTest : public contenttest::ContentUITest {
protected:
    // The words differ from their keys, so an expected text shows whether a key was translated.
    // "RadGain" is left out on purpose by the cases below: its line shows the key itself.
    AbilityDetailWindowTest() {
        Texts({{"English", "Ability", "Buff", "Boost"},
               {"English", "Ability", "Nuke", "Blast"},
               {"English", "Ability", "Increase", "up"},
               {"English", "Ability", "Decrease", "down"},
               {"English", "Ability", "Armor", "Armour"},
               {"English", "Ability", "Damage", "Harm"},
               {"English", "Ability", "Range", "Reach"},
               {"English", "Ability", "Action", "Moves"}});
    }

    // Member initializers run before the constructor body, so the window exists before the texts
    // are added. It therefore has to take its words when an ability is loaded, not when it is
    // made.
    std::shared_ptr<AbilityDetailWindow> m_window =
        KObject::Make<AbilityDetailWindow>(Key("AbilityDetailWindow"));
};

// The first main module alone decides, even when its kind has no word: a main Destroy ahead of a
// main Modifier gives an empty type, not "Boost". Modules before it that are not main are passed
// over, as in the first case.
TEST_F(AbilityDetailWindowTest, TheTypeIsTheWordOfTheFirstMainModule) {
    const struct {
        const char* name;
        std::vector<ModuleRow> modules;
        const char* type;
    } cases[] = {
        {"a main stat modifier", {{Kind::Projectile, {}}, {Kind::Modifier, {}, true}}, "Boost"},
        {"a main projectile", {{Kind::Projectile, {}, true}}, "Blast"},
        {"the first of two main modules",
         {{Kind::Projectile, {}, true}, {Kind::Modifier, {}, true}},
         "Blast"},
        {"a main module of another kind",
         {{Kind::Destroy, {}, true}, {Kind::Modifier, {}, true}},
         ""},
        {"no main module", {{Kind::Modifier, {}}, {Kind::Projectile, {}}}, ""},
    };
    // One window serves all cases, so each load must also clear what the last one left: the fourth
    // case expects an empty type right after "Blast".
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        m_window->Load(MakeModularAbility("Ability.Test", testCase.modules));
        EXPECT_EQ(m_window->TypeText()->Text(), testCase.type);
    }
}

// A modifier stat counts only when its key ends in ".Modify"; the part before names the word and
// the sign picks up or down. {"Armor.Modify", -2} gives "Armour down -2", with the sign kept,
// while "Round" gives nothing. A projectile needs both stats and puts damage first, though the
// case lists Range before Damage. Destroy gives no line even with a ".Modify" stat.
TEST_F(AbilityDetailWindowTest,
       EffectLinesComeFromModifierStatsAndFromProjectilesWithDamageAndRange) {
    const struct {
        const char* name;
        std::vector<ModuleRow> modules;
        const char* effect;
    } cases[] = {
        {"a modifier line per modifying stat; other stats give none",
         {{Kind::Modifier, {{"Armor.Modify", -2}, {"Round", 3}, {"Damage.Modify", 3}}}},
         "Armour down -2\nHarm up 3\n"},
        {"a modifier of 0 changes nothing and gives no line",
         {{Kind::Modifier, {{"Range.Modify", 0}, {"Armor.Modify", 1}}}},
         "Armour up 1\n"},
        {"a projectile gives its damage, then its range",
         {{Kind::Projectile, {{"Range", 2}, {"Damage", 4}}}},
         "Harm 4\nReach 2\n"},
        {"a projectile without range gives nothing", {{Kind::Projectile, {{"Damage", 4}}}}, ""},
        {"modules in order; other kinds give nothing",
         {{Kind::Projectile, {{"Damage", 1}, {"Range", 1}}},
          {Kind::Destroy, {{"Damage.Modify", 5}}},
          {Kind::Modifier, {{"RadGain.Modify", -1}}}},
         "Harm 1\nReach 1\nRadGain down -1\n"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        m_window->Load(MakeModularAbility("Ability.Test", testCase.modules));
        EXPECT_EQ(m_window->EffectText()->Text(), testCase.effect);
    }
}

// RadCost 3 and Action 1 give "RAD 3" and "Moves 1", each line ended by a line break. The costs
// are read from the stats of the module.
TEST_F(AbilityDetailWindowTest,
       TheCostsAreTwoLinesAndAnAbilityWithoutModularCommandHasNoTypeOrEffect) {
    m_window->Load(MakeModularAbility(
        "Ability.Shot",
        {{Kind::Projectile, {{"RadCost", 3}, {"Action", 1}, {"Damage", 2}, {"Range", 1}}, true}}));
    EXPECT_EQ(m_window->CostText()->Text(), "RAD 3\nMoves 1\n");
    EXPECT_EQ(m_window->Card()->Payload()->Id(), Key("Ability.Shot"));

    // Loaded into the window that still shows the projectile, so its type "Blast" and its effect
    // lines must go. Without stats both costs are 0, and their lines stay.
    const auto bare = KObject::Make<kel::game::capability::Ability>(Key("Ability.Bare"), nullptr);
    m_window->Load(bare);
    EXPECT_EQ(m_window->TypeText()->Text(), "");
    EXPECT_EQ(m_window->EffectText()->Text(), "");
    EXPECT_EQ(m_window->CostText()->Text(), "RAD 0\nMoves 0\n");
    EXPECT_EQ(m_window->Card()->Payload(), bare);
    EXPECT_EQ(m_window->Card()->Id().FullPath(), "AbilityCard");
    EXPECT_EQ(m_window->DetailText()->Id().FullPath(), "DetailText");
}

TEST_F(AbilityDetailWindowTest, EachShowLoadsTheAbilityStoredLastAndClosingHidesTheScene) {
    auto* store = kel::game::generic::ConfigurationSceneTransfer::Instance();
    ASSERT_NE(store, nullptr);
    // Hidden first, so that the failed show can be seen to leave the window disabled.
    m_window->Hide();
    EXPECT_FALSE(m_window->ShowStoredAbility());
    EXPECT_FALSE(m_window->ObjectEnabled());
    // The failed lookup is logged once, not once per attempt to draw a text.
    EXPECT_EQ(LinesWith("Cant find key Ability").size(), 1U);

    // The two differ in their main kind, so the type text shows which one was drawn: the second
    // must give "Blast", not "Boost".
    const AbilityPtr first = MakeModularAbility("Ability.First", {{Kind::Modifier, {}, true}});
    const AbilityPtr second = MakeModularAbility("Ability.Second", {{Kind::Projectile, {}, true}});
    store->InsertConfig(Key("Ability"), first);
    EXPECT_TRUE(m_window->ShowStoredAbility());
    EXPECT_TRUE(m_window->ObjectEnabled());
    EXPECT_EQ(m_window->Card()->Payload(), first);
    store->InsertConfig(Key("Ability"), second);
    EXPECT_TRUE(m_window->ShowStoredAbility());
    EXPECT_EQ(m_window->Card()->Payload(), second);
    EXPECT_EQ(m_window->TypeText()->Text(), "Blast");
    // Showing reads the stored ability without taking it out, so a later show finds it again.
    EXPECT_TRUE(store->ContainsConfig(Key("Ability")));

    // Closing asks for the scene to be popped and hidden.
    m_window->Close();
    EXPECT_EQ(SceneRequests(), (std::vector<std::string>{"pop AbilityDetailWindow hide"}));
}

}  // namespace
