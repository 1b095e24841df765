// The crafting controller's set-up over the fixture content and over the shipped content: one
// entry per entity with its assets, shared assets held once, an equipment linked to its first
// configuration, the factories and stores it makes, the databases it puts in place, and what
// it does without its content; a new unit started from its type's default design, and a deck's
// unit built live from the match templates once they are loaded.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battlefield/game/crafting/Equipment.h"
#include "battlefield/game/crafting/EquipmentConfiguration.h"
#include "battlefield/game/crafting/SlotId.h"
#include "battlefield/game/crafting/Weapon.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/UnitConfigurationPersister.h"
#include "battlefield/game/unit/engine/UnitViews.h"
#include "content/crafting/CraftingController.h"
#include "content/crafting/CraftingFixture.h"
#include "content/crafting/ResourceSelectors.h"
#include "content/crafting/UnitSetLoader.h"
#include "content/db/ReaderTestSupport.h"
#include "core/structure/Key.h"
#include "data/resource/Keys.h"
#include "data/resource/LoadId.h"
#include "data/resource/ResourceLinks.h"
#include "support/TestEnvironment.h"

namespace {

using contenttest::Paths;
using kel::resource::ResourceLinks;
using kel::resource::ResourceLinksPtr;
using kel::structure::Key;
using vandrel::crafting::CraftingController;

// The categories of the model's entries, in order.
std::vector<std::string> Categories(const kel::resource::ResourceLinksListModel& a_model) {
    // The model's order is kept, so tests that compare this list also pin the order of the
    // entries.
    std::vector<Key> categories;
    for (const ResourceLinksPtr& links : a_model.Values()) {
        categories.push_back(links->Category());
    }
    return Paths(categories);
}

// The ids of the filled links, as "<category>.<id>".
std::vector<std::string> Linked(const ResourceLinks& a_links) {
    std::vector<std::string> linked;
    // Keys and values are parallel: the same index gives a link's id and its resource.
    const auto& table = a_links.Resources();
    for (std::size_t i = 0; i < table.Count(); ++i) {
        // A link can be listed without a resource. Skipping those means an asset the catalogue
        // lacks is simply absent from the expected list.
        if (table.Values()[i] != nullptr) {
            // The key names the owner of the asset, which need not be the entry. The cannon's
            // entry lists "Council.Prius.Sprite.SetIcon", an icon that belongs to its set.
            linked.push_back(table.Keys()[i]->ToString());
        }
    }
    return linked;
}

// The entry of the category; fails the test without one.
ResourceLinksPtr EntryOf(const kel::resource::ResourceLinksListModel& a_model, const Key& a_key) {
    for (const ResourceLinksPtr& links : a_model.Values()) {
        if (links->Category() == a_key) {
            return links;
        }
    }
    // A fatal gtest assertion cannot be used in a function that returns a value, so the failure is
    // recorded and the function goes on.
    ADD_FAILURE() << "no entry " << a_key.FullPath();
    // An empty entry under the requested key lets the caller use the result without dereferencing
    // null; the test has already failed by then.
    return kel::basic::KObject::Make<ResourceLinks>(a_key);
}

// The ability entry of the equipment configuration of the row id.
ResourceLinksPtr AbilityOf(const CraftingController& a_controller, std::uint32_t a_configuration) {
    for (const ResourceLinksPtr& links : a_controller.AbilityModel()->Values()) {
        // Ability entries have no readable name: the hash of their category is the row id of the
        // equipment configuration, so 3 finds the ability of configuration 3.
        if (links->Category().Hash() == a_configuration) {
            return links;
        }
    }
    ADD_FAILURE() << "no ability of configuration " << a_configuration;
    return kel::basic::KObject::Make<ResourceLinks>(Key("None"));
}

const kel::resource::Keys::SpriteKeys& Sprites() {
    return kel::resource::Keys::Sprite();
}
const kel::resource::Keys::TemplateKeys& Templates() {
    return kel::resource::Keys::Template();
}

// Adds a ready-made start to the shared crafting fixture. Tests that look at the state before
// set-up, need other assets or leave content out call the packaging steps and MakeController
// themselves.
class CraftingControllerTest : public craftingtest::CraftingTest {
protected:
    CraftingController& InitFixture() {
        // The databases and assets have to be in place before Init, which reads the content and
        // looks up each entity's assets in the catalogue.
        PackageFixture();
        AddFixtureAssets();
        CraftingController& controller = MakeController();
        controller.Init();
        return controller;
    }
};

}  // namespace

TEST_F(CraftingControllerTest,
       EveryEntityGetsOneEntryWithItsPropertiesAndTheAssetsTheCatalogueHas) {
    const CraftingController& controller = InitFixture();
    // The models are null until the set-up has run, so the test must stop here before
    // dereferencing them.
    ASSERT_TRUE(controller.Initialized());
    EXPECT_EQ(Categories(*controller.UnitModel()),
              (std::vector<std::string>{"Council.Gladius", "Council.Onager", "Vuzu.Armatus"}));
    // The entry starts with the unit's own data, then lists templates and pictures. Both the
    // crafting and the match template are linked, and a later load picks the ones it needs.
    EXPECT_EQ(Linked(*EntryOf(*controller.UnitModel(), Key("Council.Gladius"))),
              (std::vector<std::string>{
                  "Council.Gladius.Stat", "Council.Gladius.Parameter",
                  "Council.Gladius.Prefab.CraftingTemplate", "Council.Gladius.Prefab.GameTemplate",
                  "Council.Gladius.Sprite.BuildCardSprite", "Council.Gladius.Sprite.TypeIcon"}));

    EXPECT_EQ(Categories(*controller.EquipmentModel()),
              (std::vector<std::string>{"Cannon", "Plate", "Claw", "Charm"}));
    EXPECT_EQ(
        Linked(*EntryOf(*controller.EquipmentModel(), Key("Cannon"))),
        (std::vector<std::string>{"Cannon.Stat", "Cannon.Parameter", "Cannon.Prefab.CraftingModel",
                                  "Cannon.Prefab.GameModel", "Cannon.Sprite.CraftingCardSprite",
                                  "Council.Prius.Sprite.SetIcon", "Cannon.Configuration"}));
    // The catalogue has no card of the claw: logged, and the entry has none.
    EXPECT_EQ(Linked(*EntryOf(*controller.EquipmentModel(), Key("Claw"))),
              (std::vector<std::string>{"Claw.Stat", "Claw.Parameter", "Claw.Prefab.CraftingModel",
                                        "Claw.Prefab.GameModel", "Claw.Configuration"}));
    EXPECT_TRUE(testsupport::EngineLogContains("cannot be validated for category Claw"));

    // Heroes show their faction's icon; a hero of another type shows none.
    EXPECT_EQ(Categories(*controller.HeroModel()),
              (std::vector<std::string>{"Hero.Marcus", "Hero.Nox", "Hero.Stray"}));
    EXPECT_EQ(Linked(*EntryOf(*controller.HeroModel(), Key("Hero.Marcus"))),
              (std::vector<std::string>{
                  "Hero.Marcus.Stat", "Hero.Marcus.Parameter", "Hero.Marcus.Sprite.CardSprite",
                  "Hero.Marcus.Sprite.DetailSprite", "Council.Sprite.TypeIcon"}));
    // The icon's category is the faction, "Vuzu", and not the hero, which shows that the hero's
    // entry points at the faction's asset.
    EXPECT_EQ(EntryOf(*controller.HeroModel(), Key("Hero.Nox"))
                  ->Find(Sprites().TypeIcon)
                  ->Category()
                  .FullPath(),
              "Vuzu");
    EXPECT_EQ(EntryOf(*controller.HeroModel(), Key("Hero.Stray"))->Find(Sprites().TypeIcon),
              nullptr);
    // The faction is read from the hero database, independently of the icon. Hero.Stray therefore
    // still reports Rogue although it has no icon to show.
    std::vector<std::string> factions;
    for (const auto& hero : controller.HeroDB()->Heroes()) {
        factions.push_back(hero->Id().FullPath() + ":" + hero->Faction().FullPath());
    }
    EXPECT_EQ(factions, (std::vector<std::string>{"Hero.Marcus:Council", "Hero.Nox:Vuzu",
                                                  "Hero.Stray:Rogue"}));

    // One ability per configuration whose equipment or parts carry modules.
    std::vector<std::uint32_t> abilities;
    // The hash of each category is a configuration's row id. The fixture has five configurations,
    // but only 1, 3 and 4 lead to an ability.
    for (const ResourceLinksPtr& links : controller.AbilityModel()->Values()) {
        abilities.push_back(links->Category().Hash());
    }
    EXPECT_EQ(abilities, (std::vector<std::uint32_t>{1, 3, 4}));
}

TEST_F(CraftingControllerTest, SharedAssetsExistOnceAndEveryEntryUsingThemHoldsThatOne) {
    const CraftingController& controller = InitFixture();
    // The three abilities are picked by configuration id. Configurations 1 and 3 share a card and
    // an effect template, while 4 has no card of its own.
    const ResourceLinksPtr volley = AbilityOf(controller, 1);
    const ResourceLinksPtr salvo = AbilityOf(controller, 3);
    const ResourceLinksPtr boost = AbilityOf(controller, 4);
    // The two modules of one card and one effect template.
    const auto card = volley->FindResource(Sprites().AbilityCardSprite);
    // Without this check two missing cards would compare equal below and pass for a shared one.
    // The other null checks in this test serve the same purpose.
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->ResourceId()->Category().FullPath(), "Card.Shot");
    // Compares handles, not contents: both entries must hold the same resource object, so a second
    // copy of the same picture would fail.
    EXPECT_EQ(salvo->FindResource(Sprites().AbilityCardSprite), card);
    const auto effect = volley->FindResource(Templates().AbilityModuleTemplate);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(salvo->FindResource(Templates().AbilityModuleTemplate), effect);
    // Every ability plays the one ability template.
    const auto shared = volley->FindResource(Templates().AbilityTemplate);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->ResourceId()->Category().FullPath(), "Ability");
    EXPECT_EQ(salvo->FindResource(Templates().AbilityTemplate), shared);
    EXPECT_EQ(boost->FindResource(Templates().AbilityTemplate), shared);
    // An ability without a card of its own shows the one its main module's effect gives.
    const auto generated = boost->FindResource(Sprites().AbilityCardSprite);
    ASSERT_NE(generated, nullptr);
    // The card is filed under the name of the effect and not under configuration 4, the ability
    // that asked for it.
    EXPECT_EQ(generated->ResourceId()->Category().FullPath(), "Ability.Damage.Increase.Low");
    // Equipment of one set shows its one icon.
    const auto icon =
        EntryOf(*controller.EquipmentModel(), Key("Cannon"))->FindResource(Sprites().SetIcon);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(EntryOf(*controller.EquipmentModel(), Key("Plate"))->FindResource(Sprites().SetIcon),
              icon);
    // The claw has no set icon, and its entry must not pick up the one the cannon and the plate
    // share.
    EXPECT_EQ(EntryOf(*controller.EquipmentModel(), Key("Claw"))->Find(Sprites().SetIcon), nullptr);
}

TEST_F(CraftingControllerTest, AnEquipmentIsLinkedToAndBuiltWithItsFirstConfigurationOnly) {
    const CraftingController& controller = InitFixture();
    // The database keeps all five configurations; the limit to one applies only to the link in an
    // equipment's entry.
    EXPECT_EQ(controller.EquipmentConfigurationDB()->EquipmentConfigurations().size(), 5U);
    const ResourceLinksPtr cannon = EntryOf(*controller.EquipmentModel(), Key("Cannon"));
    // Asks for every resource under the configuration key, so a second linked configuration would
    // be counted and fail the size check.
    const auto configurations =
        cannon->FindResources(kel::resource::Keys::Entry().Configuration).ToList();
    ASSERT_EQ(configurations.size(), 1U);
    const auto linked = cannon->FindResourceObject<kel::game::crafting::EquipmentConfiguration>(
        kel::resource::Keys::Entry().Configuration);
    ASSERT_NE(linked, nullptr);
    // The hash of a configuration's id is its row id, so this is row 1, the first configuration of
    // the cannon.
    EXPECT_EQ(linked->ConfigId().Hash(), 1U);

    // The load id pairs the equipment's key with its entry. The factory can take the configuration
    // from that entry, so no configuration is passed here.
    const auto weapon = controller.EquipmentFactory()->CreateComponent<kel::game::crafting::Weapon>(
        std::make_shared<const kel::resource::LoadId>(Key("Cannon"), cannon));
    ASSERT_NE(weapon, nullptr);
    // The weapon must hold the linked object itself. A configuration that was read again or copied
    // would be a different handle.
    EXPECT_EQ(weapon->Configuration(), linked);
}

TEST_F(CraftingControllerTest, TheFactoriesLiveOnChildObjectsAndTheStoresAreOpen) {
    CraftingController& controller = InitFixture();
    std::vector<std::string> children;
    // Children are listed by index, so the expected names also fix the order in which the
    // factories are attached. The index checks that follow rely on that order.
    for (std::size_t i = 0; i < controller.Object().ChildCount(); ++i) {
        children.push_back(controller.Object().Child(i)->Name());
    }
    EXPECT_EQ(children, (std::vector<std::string>{"UnitFactory", "EquipmentFactory",
                                                  "AbilityFactory", "HeroFactory"}));
    // Compares addresses: the factory must live on the child object itself, not merely on some
    // object of the same name.
    EXPECT_EQ(&controller.UnitFactory()->Object(), controller.Object().Child(0));
    EXPECT_EQ(&controller.HeroFactory()->Object(), controller.Object().Child(3));
    // The ability factory is tied to the one template all abilities share. The unit factory starts
    // without a key, since units are built from either the crafting or the match template.
    EXPECT_EQ(controller.AbilityFactory()->ResourceKey(), Templates().AbilityTemplate);
    EXPECT_EQ(controller.UnitFactory()->ResourceKey(), Key::Null());

    const auto& configurator = *controller.UnitConfigurator();
    // The configurator has to work on the controller's own models and factories. With copies, a
    // unit it builds would be unknown to the controller's factories.
    EXPECT_EQ(configurator.UnitModel(), controller.UnitModel());
    EXPECT_EQ(configurator.EquipmentModel(), controller.EquipmentModel());
    EXPECT_EQ(configurator.AbilityModel(), controller.AbilityModel());
    EXPECT_EQ(configurator.UnitFactory(), controller.UnitFactory());
    EXPECT_EQ(configurator.AbilityFactory(), controller.AbilityFactory());

    std::vector<std::string> designs;
    for (const auto& [id, design] : controller.UnitConfigurationDB()->UnitConfigurations()) {
        designs.push_back(design->ConfigName());
    }
    EXPECT_EQ(designs, (std::vector<std::string>{"Guard", "Biter", "Gunner"}));
    // Default designs live in a store of their own, so these two do not appear among the three
    // player designs above.
    EXPECT_EQ(controller.DefaultUnitConfigurationDB()->UnitConfigurations().Count(), 2U);
    std::vector<std::string> decks;
    for (const auto& deck : controller.DeckConfigurationDB()->DeckConfigurations()) {
        // Joins the deck's name with its number of units, so "Marcus Deck:2" is a deck of two.
        decks.push_back(deck->ConfigName() + ":" +
                        std::to_string(deck->UnitConfigurations().size()));
    }
    EXPECT_EQ(decks, (std::vector<std::string>{"Marcus Deck:2", "Nox Deck:1"}));
    EXPECT_EQ(controller.AbilityConfigurationDB()->AbilityConfigurations().size(), 3U);
}

TEST_F(CraftingControllerTest, TheSetUpRunsOnceWhetherLoadOrInitComesFirst) {
    PackageFixture();
    AddFixtureAssets();
    CraftingController& controller = MakeController();
    EXPECT_FALSE(controller.Initialized());
    // Making the controller reads nothing; the models appear with the set-up.
    EXPECT_EQ(controller.UnitModel(), nullptr);
    // Load runs the set-up itself when Init has not been called, and has finished it by the time
    // it returns. Only the loading of the assets goes on afterwards, which is why completion is
    // awaited further down.
    const auto first = controller.Load(vandrel::crafting::HeroResourceSelector());
    ASSERT_TRUE(controller.Initialized());
    // These handles are kept to prove identity later: a second set-up would put new models and
    // databases in their place.
    const auto units = controller.UnitModel();
    const auto heroes = controller.HeroDB();
    // The claw's missing card is logged once per set-up, which makes the count a measure of how
    // often the set-up ran. A second run would raise it from 1 to 2.
    const std::size_t misses = testsupport::EngineLogCount("cannot be validated");
    EXPECT_EQ(misses, 1U);  // the claw's card
    controller.Init();
    const auto second = controller.Load(vandrel::crafting::HeroResourceSelector());
    // Both loads have to complete, including the one requested after the set-up was already done.
    EXPECT_TRUE(StepUntil([&] { return first->Completed() && second->Completed(); }, 20));
    EXPECT_EQ(controller.UnitModel(), units);
    EXPECT_EQ(controller.HeroDB(), heroes);
    // A repeated set-up that made its factories again would leave more than these four children.
    EXPECT_EQ(controller.Object().ChildCount(), 4U);
    EXPECT_EQ(testsupport::EngineLogCount("cannot be validated"), misses);
}

TEST_F(CraftingControllerTest, TheContentIsReplacedOnEveryStartAndThePlayersDesignsAreKept) {
    PackageFixture();
    AddFixtureAssets();
    // A data folder of an earlier run: an old content database and the player's own design.
    const auto folder = testsupport::DataFolder() / "DB";
    // The old content file gets the configuration tables but none of the fixture's rows, so
    // content found after the start cannot have come from it.
    datatest::BuildImage((folder / "UnitsParts.db").string(), craftingtest::kConfigurationTables);
    // The player's file holds a single design with a name the packaged one does not use, which
    // makes it easy to tell which file was read.
    datatest::BuildImage(
        (folder / "UserConfiguration.db").string(),
        std::string(craftingtest::kConfigurationTables) +
            "INSERT INTO UnitConfiguration VALUES (7, 'Keeper', key('Council.Gladius'));");
    CraftingController& controller = MakeController();
    controller.Init();
    // Three is the number of units in the packaged fixture, so the old content file has been
    // replaced.
    EXPECT_EQ(controller.UnitModel()->Values().size(), 3U);
    std::vector<std::string> designs;
    for (const auto& [id, design] : controller.UnitConfigurationDB()->UnitConfigurations()) {
        designs.push_back(design->ConfigName());
    }
    // Only Keeper is left to find. Had the packaged designs been copied over the player's file,
    // the list would read Guard, Biter, Gunner.
    EXPECT_EQ(designs, std::vector<std::string>{"Keeper"});
}

TEST_F(CraftingControllerTest, WithoutItsContentImageTheControllerLogsAndStaysEmpty) {
    // Packages the designs but not UnitsParts, so the missing content is the one thing that
    // differs from a normal start.
    datatest::BuildImage(
        Packaged("UserConfiguration"),
        std::string(craftingtest::kConfigurationTables) + craftingtest::kConfigurations);
    AddFixtureAssets();
    CraftingController& controller = MakeController();
    controller.Init();
    // Initialized tells that the set-up has run, not that it found content. Callers have to look
    // at the models to know whether there is anything in them.
    EXPECT_TRUE(controller.Initialized());
    EXPECT_TRUE(
        testsupport::EngineLogContains("CraftingController cannot put DB/UnitsParts.db in place"));
    // The models and databases exist but are empty, so code that walks over them works without a
    // null check.
    EXPECT_TRUE(controller.UnitModel()->Values().empty());
    EXPECT_TRUE(controller.EquipmentModel()->Values().empty());
    EXPECT_TRUE(controller.HeroDB()->Heroes().empty());
    EXPECT_TRUE(controller.AbilityModel()->Values().empty());
    // A load that selects nothing must still complete, or whoever waits for it would wait forever.
    const auto load = controller.Load(vandrel::crafting::FactionResourceSelector(
        Key("Council"), true, {{Key("Unit"), {Templates().CraftingTemplate}}},
        kel::resource::ResourceSelector::UnloadMode::None));
    EXPECT_TRUE(StepUntil([&] { return load->Completed(); }, 20));
}

TEST_F(CraftingControllerTest, ANewUnitStartsFromItsTypesDefaultDesignAsADesignOfItsOwn) {
    PackageFixture();
    AddFixtureViews();
    CraftingController& controller = MakeController();
    // Init is not called here because Load runs the set-up first. The map names the templates
    // wanted per kind of entity: the crafting versions for the unit and its equipment.
    const auto load = controller.Load(vandrel::crafting::UnitTypeResourceSelector(
        Key("Council.Gladius"),
        {{Key("Unit"), {Templates().CraftingTemplate}},
         {Key("Equipment"), {Templates().CraftingModel}}},
        kel::resource::ResourceSelector::UnloadMode::None));
    // The unit is built from the loaded templates, so building has to wait until the load has
    // completed.
    ASSERT_TRUE(StepUntil([&] { return load->Completed(); }, 20));

    vandrel::crafting::UnitSetLoader sets(controller.UnitConfigurator(), controller.UnitLoader(),
                                          controller.DefaultUnitConfigurationDB());
    // The first key becomes the id of the new unit and the second is the type whose default design
    // is looked up.
    sets.LoadDefaultSet(Key("New Gladius"), Key("Council.Gladius"));
    // The loader does not return the unit; it becomes the configurator's current one.
    const auto unit = controller.UnitConfigurator()->Current();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->Id().FullPath(), "New Gladius");
    EXPECT_EQ(unit->UnitType(), Key("Council.Gladius"));
    const auto weapon = unit->Slot(kel::game::crafting::MakeSlotId(Key("Hardpoint")));
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->Resources()->Category(), Key("Cannon"));
    // The default design fills the hardpoint only, so the plating slot of the new unit stays
    // empty.
    EXPECT_EQ(unit->Slot(kel::game::crafting::MakeSlotId(Key("Plating"))), nullptr);
    // Not the default design's: saving it writes a design of the player's own.
    EXPECT_FALSE(kel::game::unit::UnitConfigurationPersister::ConfigurationIdOf(*unit).HasValue());

    // A type without a default design builds nothing.
    sets.LoadDefaultSet(Key("New Onager"), Key("Council.Onager"));
    // The message names the id of the requested unit, not the type that has no default design.
    EXPECT_TRUE(testsupport::EngineLogContains("Configuration for New Onager not found"));
    // The failed request leaves the Gladius built above as the current unit and does not clear it.
    EXPECT_EQ(controller.UnitConfigurator()->Current(), unit);
}

TEST_F(CraftingControllerTest, AtMatchStartADecksUnitIsBuiltLiveFromTheMatchTemplates) {
    PackageFixture();
    AddFixtureViews();
    CraftingController& controller = MakeController();
    // Init has to come first here. The decks are read as an argument of the Load call, before Load
    // itself could run the set-up, and the deck database does not exist until then.
    controller.Init();
    // The map asks for the match versions, GameTemplate and GameModel, where the crafting screens
    // ask for CraftingTemplate and CraftingModel.
    const auto load = controller.Load(vandrel::crafting::DeckListResourceSelector(
        controller.DeckConfigurationDB()->DeckConfigurations(), false,
        {{Key("Unit"), {Templates().GameTemplate}}, {Key("Equipment"), {Templates().GameModel}}},
        kel::resource::ResourceSelector::UnloadMode::None));
    ASSERT_TRUE(StepUntil([&] { return load->Completed(); }, 20));
    // Takes the first unit of the first deck. at() throws on an empty list, so missing fixture
    // data ends the test at this point.
    const auto guard =
        controller.DeckConfigurationDB()->DeckConfigurations().at(0)->UnitConfigurations().at(0);
    // The id is made up for this one unit in the match, while what it is built from comes from the
    // deck's design.
    const auto unit = controller.UnitLoader()->Create(Key("Player1.Council.Gladius.0"), guard);
    ASSERT_NE(unit, nullptr);
    const auto* view = controller.UnitLoader()->RetrieveKBehavior(unit);
    ASSERT_NE(view, nullptr);
    // The object carries the address of its template, so the name proves which one was used: the
    // crafting version would read "Council.Gladius.CraftingTemplate".
    EXPECT_EQ(view->Object().Name(), "Council.Gladius.GameTemplate");
    const auto cannon = unit->Slot(kel::game::crafting::MakeSlotId(Key("Hardpoint")));
    ASSERT_NE(cannon, nullptr);
    // The factory finds the view by the component's address, so it must be asked with the very
    // cannon mounted in the unit's slot.
    const auto* cannonView = controller.EquipmentFactory()->Find(cannon.get());
    ASSERT_NE(cannonView, nullptr);
    EXPECT_EQ(cannonView->Object().Name(), "Cannon.GameModel");
    // Fatal on purpose, because front() on an empty list is undefined behaviour.
    ASSERT_EQ(unit->Abilities().size(), 1U);
    const auto* abilityView =
        controller.UnitLoader()->RetrieveAbilityBehavior(unit->Abilities().front());
    ASSERT_NE(abilityView, nullptr);
    // The name is the same for every ability, since all of them are built from the one shared
    // template.
    EXPECT_EQ(abilityView->Object().Name(), "Ability.AbilityPrefab");
}

TEST_F(CraftingControllerTest, OverTheShippedContentEveryEntityIsReadAndEveryAddressKnown) {
    PackageShippedContent();
    // A picture or a template under every address the shipped content names.
    const std::string content = Packaged("UnitsParts");
    // Turns each text a query returns into an asset address by adding the suffix: the unit name
    // "Council.Gladius" with ".GameTemplate" gives "Council.Gladius.GameTemplate".
    const auto names = [&content](const char* a_query, const char* a_suffix) {
        std::vector<std::string> addresses;
        for (const std::string& name : craftingtest::QueryTexts(content, a_query)) {
            addresses.push_back(name + a_suffix);
        }
        return addresses;
    };
    // Covers assets that are named by a stat value and not by an entity's key. The join finds the
    // stat by name, and DISTINCT keeps an address from being added once for each entity that
    // shares it. For "Set", a value of "Council.Prius" gives "Council.Prius.SetIcon".
    const auto statValues = [&](const char* a_table, const char* a_stat, const char* a_suffix) {
        // The query is a temporary string, but it lives until the end of the whole expression, so
        // the pointer stays valid throughout the call of names.
        return names(
            (std::string("SELECT DISTINCT s.Value FROM ") + a_table +
             " AS s JOIN StatKey AS k ON k.Hash = s.StatKey WHERE k.Name = '" + a_stat + "'")
                .c_str(),
            a_suffix);
    };
    // The lists start with addresses that the queries below do not produce: the shared ability
    // template and the icons of the two factions.
    std::vector<std::string> templates{"Ability.AbilityPrefab"};
    std::vector<std::string> pictures{"Council.TypeIcon", "Vuzu.TypeIcon"};
    const auto add = [](std::vector<std::string>& a_list, const std::vector<std::string>& a_more) {
        a_list.insert(a_list.end(), a_more.begin(), a_more.end());
    };
    add(templates, names("SELECT Name FROM UnitKey", ".CraftingTemplate"));
    add(templates, names("SELECT Name FROM UnitKey", ".GameTemplate"));
    add(templates, names("SELECT Name FROM EquipmentKey", ".CraftingModel"));
    add(templates, names("SELECT Name FROM EquipmentKey", ".GameModel"));
    add(templates, statValues("AbilityModuleStats", "Prefab", ".AbilityModulePrefab"));
    add(pictures, names("SELECT Name FROM UnitKey", ".BuildCardSprite"));
    add(pictures, names("SELECT Name FROM UnitKey", ".TypeIcon"));
    add(pictures, names("SELECT Name FROM EquipmentKey", ".CraftingCardSprite"));
    add(pictures, names("SELECT Name FROM HeroKey", ".CardSprite"));
    add(pictures, names("SELECT Name FROM HeroKey", ".DetailSprite"));
    add(pictures, statValues("Stat", "Set", ".SetIcon"));
    add(pictures, statValues("AbilityModuleStats", "Sprite", ".AbilityCardSprite"));
    // The catalogue must be filled before the controller is made and set up, since a missing
    // address is logged during the set-up.
    AddAssets(templates, pictures);

    CraftingController& controller = MakeController();
    controller.Init();
    // Every address derived from the database was supplied above, so a logged miss means the
    // controller asks for one that these queries do not yield.
    EXPECT_FALSE(testsupport::EngineLogContains("cannot be validated"));
    // The counts below are tied to the shipped content, so adding or removing an entity there
    // means changing them here too.
    EXPECT_EQ(controller.UnitModel()->Values().size(), 8U);
    EXPECT_EQ(controller.EquipmentModel()->Values().size(), 16U);
    EXPECT_EQ(controller.HeroModel()->Values().size(), 4U);
    EXPECT_EQ(controller.HeroDB()->Heroes().size(), 4U);
    EXPECT_EQ(controller.AbilityModel()->Values().size(), 10U);
    // Collected in a set because several configurations may use the same part. Each part counts
    // once, however many slots it fills.
    std::set<std::uint32_t> parts;
    for (const auto& configuration :
         controller.EquipmentConfigurationDB()->EquipmentConfigurations()) {
        for (const auto& [slot, part] : configuration->Parts().Entries()) {
            parts.insert(part.Hash());
        }
    }
    EXPECT_EQ(parts.size(), 9U);
    EXPECT_EQ(controller.UnitConfigurationDB()->UnitConfigurations().Count(), 10U);
    // There are as many default designs as units, eight of each, while the ten designs above are
    // kept in a separate store.
    EXPECT_EQ(controller.DefaultUnitConfigurationDB()->UnitConfigurations().Count(), 8U);
    EXPECT_EQ(controller.DeckConfigurationDB()->DeckConfigurations().size(), 4U);

    for (const ResourceLinksPtr& ability : controller.AbilityModel()->Values()) {
        // An ability's category is only a configuration's row id, so the trace reports the number
        // and not a path.
        SCOPED_TRACE(ability->Category().Hash());
        EXPECT_NE(ability->FindResource(Sprites().AbilityCardSprite), nullptr);
        EXPECT_NE(ability->FindResource(Templates().AbilityTemplate), nullptr);
    }
    for (const ResourceLinksPtr& equipment : controller.EquipmentModel()->Values()) {
        SCOPED_TRACE(equipment->Category().FullPath());
        EXPECT_NE(equipment->FindResource(Templates().GameModel), nullptr);
        const auto linked =
            equipment->FindResourceObject<kel::game::crafting::EquipmentConfiguration>(
                kel::resource::Keys::Entry().Configuration);
        ASSERT_NE(linked, nullptr);
        const auto& all = controller.EquipmentConfigurationDB()->EquipmentConfigurations();
        // Searches in database order, so the match is the first configuration of this equipment.
        // The entry must link that one, whatever others follow.
        const auto first = std::find_if(all.begin(), all.end(), [&](const auto& a_configuration) {
            return a_configuration->EquipmentKey() == equipment->Category();
        });
        EXPECT_EQ(*first, linked);
    }
    // RecordProperty writes the counts into gtest's XML report, where they can be read even when
    // the test passes.
    RecordProperty("units", static_cast<int>(controller.UnitModel()->Values().size()));
    RecordProperty("equipment", static_cast<int>(controller.EquipmentModel()->Values().size()));
    RecordProperty("parts", static_cast<int>(parts.size()));
    RecordProperty("heroes", static_cast<int>(controller.HeroDB()->Heroes().size()));
    RecordProperty("abilities", static_cast<int>(controller.AbilityModel()->Values().size()));
}
