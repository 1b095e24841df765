// The ability resource generator: size words, sign words, the fuzzy type priority, card
// categories of ability entries (stat-modifying and projectile main modules, the errors, two
// main modules, a main flag stored as false) and generated names.

#include "mechanics/abilities/AbilityResourceGenerator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/basic/KObject.h"
#include "core/basic/Property.h"
#include "core/serialization/ObjectSerialization.h"
#include "core/stats/StatInt.h"
#include "core/structure/Key.h"
#include "data/DbFixture.h"
#include "data/resource/Keys.h"
#include "data/resource/PropertyResource.h"
#include "data/resource/ResourceLinks.h"
#include "data/translation/TranslationFixture.h"
#include "mechanics/abilities/Keys.h"
#include "mechanics/abilities/behavior/NodeTargetAbilityBehavior.h"
#include "mechanics/abilities/behavior/OneActorTargetAbilityBehavior.h"
#include "mechanics/abilities/behavior/SelfTargetAbilityBehavior.h"
#include "mechanics/abilities/modules/FireProjectileAbilityModule.h"
#include "mechanics/abilities/modules/StatModifyingAbilityModule.h"
#include "mechanics/support/AbilityFixture.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"

namespace {

using kel::basic::IPropertyPtr;
using kel::basic::KObject;
using kel::basic::Property;
using kel::basic::PropertyCollection;
using kel::game::capability::AbilityResourceGenerator;
using kel::game::capability::Keys;
using kel::resource::PropertyResource;
using kel::resource::ResourceLinks;
using kel::serialization::KeyArray;
using kel::structure::Key;
using Stats = AbilityResourceGenerator::Stats;

// Builds small sets of properties, modules, resource links or abilities in memory, passes them to
// the generator's static functions and compares the resulting keys and names as text. The category
// test goes through Entry, which turns table rows into the parameter and stat resources the
// generator reads. The name test needs a translations database in the resources folder, put there
// by its fixture before the test body runs, and then works on live abilities. The engine log is
// shared by the rows of a table, so it is cleared before each call whose messages are checked.
IPropertyPtr Int(const char* a_key, int a_value) {
    return std::make_shared<Property<int>>(Key(a_key), a_value);
}
// The flag travels among a module's stats but is a bool, so it adds nothing to their integer sum.
// Passing false keeps the property present while its value says no, which tells a test of presence
// from a test of value.
IPropertyPtr Main(bool a_value = true) {
    return std::make_shared<Property<bool>>(Key("Ability.Main"), a_value);
}
// An empty key becomes "none", so a table row can state a missing result as plain text and a
// failed comparison prints both sides.
std::string Path(const Key& a_key) {
    return a_key ? a_key.FullPath() : "none";
}

// An ability entry as the ability list model makes it: per module its parameter (type) and
// stat resources, then the ability's own parameter naming the modules.
struct Module {
    // Names the module's parameter resource and its stat resource, and is the entry by which the
    // ability's own parameter refers to both.
    const char* key;
    Key type;
    // Holds the main flag too, when the module has one; without it the module is not taken as
    // main.
    Stats stats;
};
// The module array keeps the order of the rows, on which the case with two main modules rests: the
// first one listed decides.
std::shared_ptr<ResourceLinks> Entry(const std::vector<Module>& a_modules) {
    const auto& kind = kel::resource::Keys::Entry();
    // Error messages name this key as Auto.Config, the parent key in front, which is the text the
    // rows below expect.
    const Key id("Config", 7u, Key("Auto"));
    auto links = KObject::Make<ResourceLinks>(id);
    KeyArray keys;
    for (const Module& module : a_modules) {
        (void)links->InsertResource(std::make_shared<PropertyResource>(
            kel::resource::MakeResourceId(kind.Parameter, Key(module.key)),
            PropertyCollection{
                // The module type is a key stored as a property value, so a row can name a type
                // for which the generator has no category.
                std::make_shared<Property<Key>>(Keys::Types().AbilityModuleType, module.type)}));
        (void)links->InsertResource(std::make_shared<PropertyResource>(
            kel::resource::MakeResourceId(kind.Stat, Key(module.key)),
            PropertyCollection(module.stats)));
        // Listed only after both of its resources are in the links, so every key in the array can
        // be resolved.
        keys.push_back(Key(module.key));
    }
    (void)links->InsertResource(
        std::make_shared<PropertyResource>(kel::resource::MakeResourceId(kind.Parameter, id),
                                           PropertyCollection{std::make_shared<Property<KeyArray>>(
                                               Keys::Types().AbilityModule, std::move(keys))}));
    return links;
}

// Taken from the module class itself, so the rows cannot drift from the key the class declares.
const Key& StatModifying() {
    return kel::game::capability::modules::StatModifyingAbilityModule::k_type();
}
const Key& Projectile() {
    return kel::game::capability::modules::FireProjectileAbilityModule::k_type();
}

// Adds nothing to the engine fixture; the tests need that base for the engine log they clear and
// read.
class AbilityResourceGeneratorTest : public testsupport::EngineTest {};

}  // namespace

// The size word follows the magnitude of the sum and the sign word its direction: in these tables
// 1 and 2 give Low, 3 and 4 Medium, 5 and 6 High, whether the sum is positive or negative.
TEST_F(AbilityResourceGeneratorTest, SizeWordsAndSignsFollowTheSumOfIntegerStats) {
    struct Case {
        Stats stats;
        const char* size;
        const char* sign;
    };
    // The stat's own 2 would read as Low. With the sub-stat's 2 the sum is 4, which reads as
    // Medium, so the row fails if sub-stats are left out.
    auto withSubStat = std::make_shared<kel::stats::StatInt>(Key("Damage.Modify"), 2);
    (void)withSubStat->AddSubStat(std::make_shared<kel::stats::StatInt>(Key("Damage.Modify"), 2));
    // In the first row -2 and -1 sum to -3: magnitude 3 gives Medium, the minus gives Decrease.
    // The row with a Sprite key shows that a property that is not an integer is skipped, leaving
    // 4.
    const Case cases[] = {
        {{Int("Damage.Modify", -2), Int("Range.Modify", -1)}, "Medium", "Decrease"},
        {{Int("Action", 5)}, "High", "Increase"},
        {{Int("Action", 2)}, "Low", "Increase"},
        {{Int("Action", -1)}, "Low", "Decrease"},
        {{Int("Action", 4), std::make_shared<Property<Key>>(Key("Sprite"), Key("x"))},
         "Medium",
         "Increase"},
        // An integer stat counts with its sub-stats.
        {{withSubStat->AsProperty()}, "Medium", "Increase"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Path(AbilityResourceGenerator::StatValueKey(c.stats)), c.size);
        EXPECT_EQ(Path(AbilityResourceGenerator::StatSignKey(c.stats)), c.sign);
    }
    // The message looked for below must come from the zero set, not from the rows above.
    testsupport::ClearEngineLog();
    // Neither stat is zero, but 1 and -1 cancel out, and a sum of 0 has neither a size nor a
    // direction.
    const Stats zero{Int("Damage.Modify", 1), Int("Range.Modify", -1)};
    EXPECT_FALSE(AbilityResourceGenerator::StatValueKey(zero));
    EXPECT_FALSE(AbilityResourceGenerator::StatSignKey(zero));
    // The message lists the ids of all the stats given, in their order.
    EXPECT_TRUE(
        testsupport::EngineLogContains("Cant find values for stats Damage.Modify, Range.Modify"));
    EXPECT_FALSE(AbilityResourceGenerator::SignKey(0));
}

// The choice depends on which ids are present, not on their order. Damage with Action but without
// Range has no combined type, so it falls through to Damage alone and Action is dropped. The ids
// must match in full: a plain Damage does not count as Damage.Modify.
TEST_F(AbilityResourceGeneratorTest, TheFuzzyTypeIsTheFirstRowThatFits) {
    struct Case {
        std::vector<const char*> stats;
        const char* type;
        // The stats that belong to the chosen type, in the type's own order: ActionArmor yields
        // Armor before Action although the input has Action first.
        std::vector<std::string> values;
    };
    const Case cases[] = {
        {{"Range.Modify", "Action.Modify", "Damage.Modify"},
         "ActionDamageRange",
         {"Action.Modify", "Damage.Modify", "Range.Modify"}},
        {{"Range.Modify", "Damage.Modify", "Armor.Modify"},
         "DamageRange",
         {"Damage.Modify", "Range.Modify"}},
        {{"Action.Modify", "Armor.Modify", "RadGain.Modify"},
         "ActionArmor",
         {"Armor.Modify", "Action.Modify"}},
        {{"Damage.Modify", "Action.Modify"}, "Damage", {"Damage.Modify"}},
        {{"Range.Modify", "Action.Modify"}, "Range", {"Range.Modify"}},
        {{"Action.Modify", "RadGain.Modify"}, "Action", {"Action.Modify"}},
        {{"RadGain.Modify", "Damage"}, "RadGain", {"RadGain.Modify"}},
        {{"Armor.Modify"}, "none", {}},
        {{"Damage", "Range"}, "none", {}},
    };
    for (const Case& c : cases) {
        Stats stats;
        for (const char* key : c.stats) {
            // The same value for every stat, so the rows differ by their ids alone.
            stats.push_back(Int(key, 1));
        }
        // The output list starts with a leftover entry. It has to be replaced, also when no type
        // fits, where the row expects an empty list.
        Stats values{Int("stale", 1)};
        EXPECT_EQ(Path(AbilityResourceGenerator::StatFuzzyTypeKey(stats, values)), c.type);
        std::vector<std::string> ids;
        for (const auto& value : values) {
            ids.push_back(value->Id().FullPath());
        }
        EXPECT_EQ(ids, c.values) << c.type;
    }
}

// A stat-modifying module gives Ability, fuzzy type, sign and size, taken from the stats that fit
// the type. A projectile module gives only a size, from all its integers: 1 + 2 + 3 = 6 reads as
// High.
TEST_F(AbilityResourceGeneratorTest, CardCategoriesComeFromTheMainModule) {
    struct Case {
        const char* name;
        std::vector<Module> modules;
        const char* category;
        // Null means that the generator must log nothing at all for the row, not merely that the
        // message is left unchecked.
        const char* error;
    };
    // With two main modules the error is logged and a category still comes back: the shot's 1
    // gives Low, while the second module's 5 would have given a High damage category.
    const Case cases[] = {
        {"stat modifying",
         {{"M.Mod", StatModifying(), {Main(), Int("Damage.Modify", -2), Int("Range.Modify", -1)}}},
         "Ability.DamageRange.Decrease.Medium",
         nullptr},
        {"projectile: every integer stat counts",
         {{"M.Shot",
           Projectile(),
           {Main(), Int("Action", 1), Int("RadCost", 2), Int("Damage", 3)}}},
         "Ability.FireProjectile.High",
         nullptr},
        {"no main module",
         {{"M.Shot", Projectile(), {Int("Action", 1)}}},
         "none",
         "Cant find main module in Auto.Config"},
        {"no fuzzy type",
         {{"M.Mod", StatModifying(), {Main(), Int("Armor.Modify", 2)}}},
         "none",
         "Cant find type for stats in module Auto.Config"},
        {"modifiers summing to 0",
         {{"M.Mod", StatModifying(), {Main(), Int("Damage.Modify", 1), Int("Range.Modify", -1)}}},
         "none",
         "Cant find values for stats in module Auto.Config"},
        {"two main modules: the first decides",
         {{"M.Shot", Projectile(), {Main(), Int("Damage", 1)}},
          {"M.Mod", StatModifying(), {Main(), Int("Damage.Modify", 5)}}},
         "Ability.FireProjectile.Low",
         "Multiple main modules defined for M.Shot"},
        // Only the presence of "Ability.Main" counts for the category.
        {"main stored as false",
         {{"M.Mod", StatModifying(), {Main(false), Int("Action.Modify", 3)}}},
         "Ability.Action.Increase.Medium",
         nullptr},
        {"another module type",
         {{"M.Nuke", Key("ActorInstantDestroyAbilityModule"), {Main(), Int("Action", 2)}}},
         "none",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::ClearEngineLog();
        // The links are a temporary that lives until the end of this statement, long enough
        // because the result is turned into a string within it.
        EXPECT_EQ(Path(AbilityResourceGenerator::GenerateResourceCategory(*Entry(c.modules))),
                  c.category);
        if (c.error != nullptr) {
            EXPECT_TRUE(testsupport::EngineLogContains(c.error));
        } else {
            // Counting by the generator's name makes the row with another module type prove that
            // it yields none silently.
            EXPECT_EQ(testsupport::EngineLogCount("AbilityResourceGenerator"), 0u);
        }
    }
    // Links without the ability's own parameter resource: none, silently.
    testsupport::ClearEngineLog();
    // The key is arbitrary; what matters is that nothing was inserted under it, so there is no
    // module list to read.
    EXPECT_FALSE(AbilityResourceGenerator::GenerateResourceCategory(
        *KObject::Make<ResourceLinks>(Key("x"))));
    EXPECT_TRUE(testsupport::EngineLog().empty());
}

namespace {

class GeneratedNameTest : public testsupport::EngineTest {
protected:
    // The engine fixture is constructed before this body, so its resources folder can already be
    // asked for here.
    GeneratedNameTest() {
        const std::string translations = datatest::DataPath("translations-source.db");
        // The third column is the word's key and the fourth its text. Sign and size form one key,
        // Increase.Low, so they are translated together and not word by word.
        datatest::BuildTranslations(translations,
                                    {{"English", "Ability", "Unit", "Strike"},
                                     {"English", "Ability", "Node", "Field"},
                                     {"English", "Ability", "Damage", "Power"},
                                     {"English", "Ability", "Increase.Low", "up"},
                                     {"English", "Ability", "FireProjectile", "Shot"}});
        const auto image = testsupport::ResourcesFolder() / "DB" / "Translations.db";
        // The copy does not create missing folders, so they have to exist first.
        std::filesystem::create_directories(image.parent_path());
        // Throws if the target already exists, so the resources folder must not hold a
        // translations database yet.
        std::filesystem::copy_file(translations, image);
    }

    // The kind of command decides the target word and the module class the words after it. The
    // ability is not owned by anyone, as the name needs no owner.
    template <class Kind, class M>
    std::shared_ptr<kel::game::capability::Ability> Make(const battlefieldtest::IntStats& a_stats,
                                                         bool a_main) {
        auto ability = mechanicstest::MakeAbility<Kind>("Ability.Named");
        // Stats and main flag are set before the module is added, so the command sees them when it
        // takes the module in.
        auto module =
            mechanicstest::WithStats(KObject::Make<M>(Key("Module.Named")), a_stats, a_main);
        mechanicstest::CommandOf<Kind>(*ability)->AddAbilityModule(module);
        return ability;
    }
};

}  // namespace

// For the first row the target gives Strike, Damage.Modify gives Power, and the sum 2 gives
// Increase.Low, which reads "up". When the module part fails, the error is logged and the target
// word remains as the name.
TEST_F(GeneratedNameTest, NamesAreTheTargetWordAndTheMainModulesWords) {
    using kel::game::capability::behavior::NodeTargetAbilityBehavior;
    using kel::game::capability::behavior::OneActorTargetAbilityBehavior;
    using kel::game::capability::modules::FireProjectileAbilityModule;
    using kel::game::capability::modules::StatModifyingAbilityModule;
    using kel::game::capability::modules::StatModifyingToNodeAbilityModule;
    struct Case {
        const char* name;
        std::shared_ptr<kel::game::capability::Ability> ability;
        const char* text;
        // Null leaves the log unchecked here, unlike in the category table.
        const char* error;
    };
    // All the abilities are built before the first row runs, and they share the ids Ability.Named
    // and Module.Named, which the expected errors quote.
    const Case cases[] = {
        {"stat modifying",
         Make<OneActorTargetAbilityBehavior, StatModifyingAbilityModule>({{"Damage.Modify", 2}},
                                                                         true),
         "Strike Power up", nullptr},
        {"projectile", Make<OneActorTargetAbilityBehavior, FireProjectileAbilityModule>({}, true),
         "Strike Shot", nullptr},
        // The node kind's stat modifier is another class: the target word alone.
        {"node",
         Make<NodeTargetAbilityBehavior, StatModifyingToNodeAbilityModule>({{"Damage.Modify", 2}},
                                                                           true),
         "Field", nullptr},
        // The name tests the main flag's value: a module without it is no main module.
        {"no main module",
         Make<OneActorTargetAbilityBehavior, StatModifyingAbilityModule>({{"Damage.Modify", 2}},
                                                                         false),
         "Strike", "Cant find main module in Ability.Named"},
        {"modifiers summing to 0",
         Make<OneActorTargetAbilityBehavior, StatModifyingAbilityModule>(
             {{"Damage.Modify", 1}, {"Range.Modify", -1}}, true),
         "Strike", "Cant find values for stats in module Module.Named"},
        {"no fuzzy type",
         Make<OneActorTargetAbilityBehavior, StatModifyingAbilityModule>({{"Armor.Modify", 1}},
                                                                         true),
         "Strike", "Cant find type for stats in module Module.Named"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Also drops whatever building the table logged.
        testsupport::ClearEngineLog();
        EXPECT_EQ(AbilityResourceGenerator::GenerateName(*c.ability), c.text);
        if (c.error != nullptr) {
            EXPECT_TRUE(testsupport::EngineLogContains(c.error));
        }
    }
    testsupport::ClearEngineLog();
    const auto self =
        mechanicstest::MakeAbility<kel::game::capability::behavior::SelfTargetAbilityBehavior>(
            "Ability.Self");
    // A command on the owner itself has no target word, so the name is empty and the reason is
    // logged.
    EXPECT_EQ(AbilityResourceGenerator::GenerateName(*self), "");
    EXPECT_TRUE(testsupport::EngineLogContains("Cannot find TargetType of"));
}
