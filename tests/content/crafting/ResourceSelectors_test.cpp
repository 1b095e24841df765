// What CraftingController::Load asks of the asset catalogue for each selector over the fixture
// content (see CraftingFixture.h), and which template kind each factory is left with; a second
// load of the same selection asks nothing new.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/crafting/CraftingController.h"
#include "content/crafting/CraftingFixture.h"
#include "content/crafting/ResourceSelectors.h"
#include "core/structure/Key.h"
#include "data/resource/Keys.h"
#include "data/resource/ResourceSelector.h"
#include "support/TestEnvironment.h"

namespace {

using kel::resource::ResourceSelector;
using kel::structure::Key;
using vandrel::crafting::CraftingController;
using Mode = ResourceSelector::UnloadMode;

// Shorthand for the template kinds, so that the case rows below stay short; S() does the same for
// the sprite kinds.
const auto& T() {
    return kel::resource::Keys::Template();
}
const auto& S() {
    return kel::resource::Keys::Sprite();
}

// One row of the table: the selection to load and what must be seen afterwards. The rows are built
// at program start, before a controller exists, and so hold a function that makes the selector
// instead of a ready one.
struct LoadCase {
    const char* name;
    // Called in the test body once the controller is there. The deck list cases read the decks out
    // of the controller; the others ignore the argument.
    std::function<std::unique_ptr<ResourceSelector>(const CraftingController&)> selector;
    // The complete list, not a sample. The order is free because the test sorts a copy, but
    // repeats count: an address reached by several ways is written once.
    std::vector<std::string> addresses;
    // The template kinds the unit and the equipment factory are left with.
    const char* unitKind;
    // Compared with the full path of the factory's resource key. "Null" stands in the rows whose
    // selection names no template kind for the factory.
    const char* equipmentKind;
};

// Takes the first list by value, so the shared constants below stay unchanged and calls can be
// nested. Nothing is deduplicated: an address in both lists would appear twice and break the exact
// comparison in the test.
std::vector<std::string> With(std::vector<std::string> a_addresses,
                              const std::vector<std::string>& a_more) {
    a_addresses.insert(a_addresses.end(), a_more.begin(), a_more.end());
    return a_addresses;
}
// The addresses of the names with each suffix.
std::vector<std::string> Each(const std::vector<std::string>& a_names,
                              const std::vector<std::string>& a_suffixes) {
    // Goes name by name: the names A and B with the suffixes x and y give A.x, A.y, B.x, B.y. The
    // four Council units with three kinds thus make twelve addresses.
    std::vector<std::string> addresses;
    for (const std::string& name : a_names) {
        for (const std::string& suffix : a_suffixes) {
            addresses.push_back(name + "." + suffix);
        }
    }
    return addresses;
}

// This list and the ones after it must stay above kCases. They are initialized in the order of
// their definition, and the rows of kCases copy from them.
const std::vector<std::string> kCouncil = {"Council.Gladius", "Council.Onager", "Council.Scorpion",
                                           "Council.Legion"};
const std::vector<std::string> kVuzu = {"Vuzu.Armatus", "Vuzu.Bestia", "Vuzu.Harpe", "Vuzu.Lectus"};
const std::vector<std::string> kHeroSprites =
    With(Each({"Hero.Marcus", "Hero.Nox", "Hero.Stray"}, {"CardSprite", "DetailSprite"}),
         {"Council.TypeIcon", "Vuzu.TypeIcon"});
// The assets of the Cannon's and the Claw's abilities, and those of the Charm's.
const std::vector<std::string> kShot = {"Card.Shot.AbilityCardSprite", "Ability.AbilityPrefab",
                                        "Shot.Effect.AbilityModulePrefab"};
// Kept apart from kShot because the selections differ in it: the Council and Gladius rows expect
// the shot alone, the Vuzu row and both deck list rows expect the two together.
const std::vector<std::string> kBoost = {"Ability.Damage.Increase.Low.AbilityCardSprite",
                                         "Boost.Effect.AbilityModulePrefab"};

const LoadCase kCases[] = {
    {"HeroSelectionWithoutKinds",
     [](const CraftingController&) {
         // No kinds are passed, yet eight sprites are expected: two for each of the three heroes
         // and the two factions' type icons. This selector brings its kinds with it.
         return std::make_unique<vandrel::crafting::HeroResourceSelector>();
     },
     kHeroSprites, "Null", "Null"},
    // Sprite kinds name no template: the unit factory keeps its own.
    {"UnitBasicSprites",
     [](const CraftingController&) {
         // No faction is given, so the units of both are expected: eight units with two kinds make
         // sixteen addresses.
         return std::make_unique<vandrel::crafting::UnitBasicResourceSelector>(
             ResourceSelector::FamilyKeys{{Key("Unit"), {S().BuildCardSprite, S().TypeIcon}}},
             Mode::None);
     },
     Each(With(kCouncil, kVuzu), {"BuildCardSprite", "TypeIcon"}), "Null", "Null"},
    {"CouncilDeckConfiguration",
     [](const CraftingController&) {
         // The hero sprites belong to this row, where the second argument is true, and are absent
         // from the Vuzu row, where it is false. In all 26 addresses: 8 hero sprites, 12 of the
         // units, 2 models, the set icon and 3 of the shot.
         return std::make_unique<vandrel::crafting::FactionResourceSelector>(
             Key("Council"), true,
             ResourceSelector::FamilyKeys{
                 {Key("Unit"), {T().CraftingTemplate, S().BuildCardSprite, S().TypeIcon}},
                 {Key("Equipment"), {T().CraftingModel}}},
             Mode::None);
     },
     With(With(With(kHeroSprites,
                    Each(kCouncil, {"CraftingTemplate", "BuildCardSprite", "TypeIcon"})),
               {"Cannon.CraftingModel", "Plate.CraftingModel", "Council.Prius.SetIcon"}),
          kShot),
     "Prefab.CraftingTemplate", "Prefab.CraftingModel"},
    // Without equipment kinds only the sets' icons and the abilities' assets of the designs'
    // equipment are loaded.
    {"VuzuWithoutEquipmentKinds",
     [](const CraftingController&) {
         // The set icon is a Council one although the faction is Vuzu: it follows the equipment in
         // the designs, not the faction asked for. Ten addresses: 4 type icons, 1 set icon, 3 of
         // the shot and 2 of the boost.
         return std::make_unique<vandrel::crafting::FactionResourceSelector>(
             Key("Vuzu"), false, ResourceSelector::FamilyKeys{{Key("Unit"), {S().TypeIcon}}},
             Mode::Delayed);
     },
     With(With(With(Each(kVuzu, {"TypeIcon"}), {"Council.Prius.SetIcon"}), kShot), kBoost),
     "Null", "Null"},
    {"GladiusUnitCrafting",
     [](const CraftingController&) {
         // The Claw is expected with its model but without a crafting card sprite, although the
         // equipment kinds name both. Adding the sprite to the list by analogy with the Cannon and
         // the Plate would fail the row.
         return std::make_unique<vandrel::crafting::UnitTypeResourceSelector>(
             Key("Council.Gladius"),
             ResourceSelector::FamilyKeys{
                 {Key("Unit"), {T().CraftingTemplate, S().TypeIcon}},
                 {Key("Equipment"), {T().CraftingModel, S().CraftingCardSprite}}},
             Mode::None);
     },
     With({"Council.Gladius.CraftingTemplate", "Council.Gladius.TypeIcon", "Cannon.CraftingModel",
           "Plate.CraftingModel", "Claw.CraftingModel", "Cannon.CraftingCardSprite",
           "Plate.CraftingCardSprite", "Council.Prius.SetIcon"},
          kShot),
     "Prefab.CraftingTemplate", "Prefab.CraftingModel"},
    // No default design: the unit's own assets only.
    {"OnagerWithoutDefaultDesign",
     [](const CraftingController&) {
         // The same kinds as in the Gladius row, but no equipment is reached. The equipment
         // factory is still left with the crafting model kind, so that kind comes from the
         // selector's keys and not from the assets loaded.
         return std::make_unique<vandrel::crafting::UnitTypeResourceSelector>(
             Key("Council.Onager"),
             ResourceSelector::FamilyKeys{
                 {Key("Unit"), {T().CraftingTemplate, S().TypeIcon}},
                 {Key("Equipment"), {T().CraftingModel, S().CraftingCardSprite}}},
             Mode::None);
     },
     {"Council.Onager.CraftingTemplate", "Council.Onager.TypeIcon"}, "Prefab.CraftingTemplate",
     "Prefab.CraftingModel"},
    // The Cannon is in two designs of the first deck.
    {"BothDecksAtMatchStart",
     [](const CraftingController& a_controller) {
         // Three units are expected, those of the decks, and not the whole factions. The Cannon's
         // model stands once in the list in spite of its two designs; the total is 21 addresses.
         return std::make_unique<vandrel::crafting::DeckListResourceSelector>(
             a_controller.DeckConfigurationDB()->DeckConfigurations(), true,
             ResourceSelector::FamilyKeys{
                 {Key("Unit"), {T().GameTemplate, S().BuildCardSprite, S().TypeIcon}},
                 {Key("Equipment"), {T().GameModel}},
                 {Key("Hero"), {S().CardSprite}}},
             Mode::None);
     },
     With(With(With(With({"Hero.Marcus.CardSprite", "Hero.Nox.CardSprite"},
                         Each({"Council.Gladius", "Council.Onager", "Vuzu.Armatus"},
                              {"GameTemplate", "BuildCardSprite", "TypeIcon"})),
                    {"Cannon.GameModel", "Plate.GameModel", "Claw.GameModel", "Charm.GameModel",
                     "Council.Prius.SetIcon"}),
               kShot),
          kBoost),
     "Prefab.GameTemplate", "Prefab.GameModel"},
    // Without a "Hero" list the decks' heroes have no kind to load.
    {"ADeckWithoutHeroKinds",
     [](const CraftingController& a_controller) {
         // A list with just the second deck of the fixture; at() throws if there are fewer than
         // two. The flag is true as in the row above, yet no hero sprite is expected.
         return std::make_unique<vandrel::crafting::DeckListResourceSelector>(
             vandrel::crafting::DeckListResourceSelector::DeckList{
                 a_controller.DeckConfigurationDB()->DeckConfigurations().at(1)},
             true, ResourceSelector::FamilyKeys{{Key("Unit"), {S().TypeIcon}}}, Mode::None);
     },
     With(With({"Vuzu.Armatus.TypeIcon", "Council.Prius.SetIcon"}, kShot), kBoost), "Null",
     "Null"},
};

// CraftingTest already brings the gtest base class, so the parameter is added through
// WithParamInterface; TestWithParam would bring in a second one.
class LoadTest : public craftingtest::CraftingTest, public ::testing::WithParamInterface<LoadCase> {
protected:
    // The content and its assets are in place before the test body makes the controller.
    LoadTest() {
        PackageFixture();
        AddFixtureAssets();
    }
};

}  // namespace

TEST_P(LoadTest, TheSelectorLoadsExactlyItsAssetsAndSetsTheFactoriesTemplateKinds) {
    const LoadCase& load = GetParam();
    CraftingController& controller = MakeController();
    controller.Init();
    const auto selector = load.selector(controller);
    const auto done = controller.Load(*selector);
    // An assertion that ends the test, since the handle is dereferenced in the next step.
    ASSERT_NE(done, nullptr);
    // The limit of 20 turns a load that never completes into a failure instead of a hang. Going on
    // after it would compare a half-finished load.
    ASSERT_TRUE(StepUntil([&] { return done->Completed(); }, 20));
    // A copy, because the parameter is const and has to be sorted to match LoadedAddresses().
    std::vector<std::string> expected = load.addresses;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(LoadedAddresses(), expected);
    // The number of loads started must equal the number of addresses, which also catches an asset
    // asked for twice.
    EXPECT_EQ(Engine().Assets().StartedLoads(), static_cast<int>(expected.size()));
    EXPECT_EQ(controller.UnitFactory()->ResourceKey().FullPath(), load.unitKind);
    EXPECT_EQ(controller.EquipmentFactory()->ResourceKey().FullPath(), load.equipmentKind);
}

// The row's name becomes the end of the test's name. gtest accepts letters, digits and underscores
// there and wants each name once, which binds the name field of a new row.
INSTANTIATE_TEST_SUITE_P(Selectors, LoadTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LoadCase>& a_info) {
                             return std::string(a_info.param.name);
                         });

namespace {

// A suite of its own, since LoadTest needs a parameter that a plain TEST_F does not supply.
class LoadAgainTest : public craftingtest::CraftingTest {};

}  // namespace

TEST_F(LoadAgainTest, ASecondLoadOfTheSameSelectionAsksNothingNewAndIsCompleteAtOnce) {
    PackageFixture();
    AddFixtureAssets();
    CraftingController& controller = MakeController();
    // The same selector object serves both loads, so the two selections cannot differ.
    const vandrel::crafting::FactionResourceSelector selector(
        Key("Council"), true,
        {{Key("Unit"), {T().CraftingTemplate, S().TypeIcon}},
         {Key("Equipment"), {T().CraftingModel}}},
        Mode::None);
    const auto first = controller.Load(selector);
    ASSERT_TRUE(StepUntil([&] { return first->Completed(); }, 20));
    const int started = Engine().Assets().StartedLoads();
    // Without this check the comparison after the second load could hold with zero on both sides.
    EXPECT_GT(started, 0);
    const auto second = controller.Load(selector);
    // Asked without a step in between: a selection already loaded completes within the call to
    // Load.
    EXPECT_TRUE(second->Completed());
    EXPECT_EQ(Engine().Assets().StartedLoads(), started);
    // The mode Now is not acted on: nothing is unloaded.
    const auto now = controller.Load(
        vandrel::crafting::UnitBasicResourceSelector({{Key("Unit"), {S().TypeIcon}}}, Mode::Now));
    ASSERT_TRUE(StepUntil([&] { return now->Completed(); }, 20));
    EXPECT_TRUE(testsupport::EngineLogContains("the unload mode Now is taken as None"));
    // The Cannon's model belongs to the first selection and not to the one loaded with Now, so a
    // count above zero shows that the earlier assets are still held.
    EXPECT_GT(Engine().Assets().ReferenceCount("Cannon.CraftingModel"), 0);
}
