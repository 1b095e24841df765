// The packaged content as the game reads it: every text key the game's key tables name has an
// English text in "DB/Translations.db", and the readers find in "DB/UnitsParts.db" the eight
// unit types, typed equipment that fits slots, parts, the heroes of both factions and ability
// modules linked to parts, and in "DB/Missions.db" and the research databases what the game
// flow and the headquarters read.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/db/AbilityResourceLinksDBController.h"
#include "content/db/EntityResourceLinksDBControllers.h"
#include "content/db/HeroResourceLinksDBController.h"
#include "content/db/MissionResourceLinksDBController.h"
#include "content/db/ResearchResourceLinksDBController.h"
#include "content/herosystem/Hero.h"
#include "content/herosystem/HeroDB.h"
#include "content/herosystem/engine/HeroFactory.h"
#include "content/translation/Keys.h"
#include "content/unit/Keys.h"
#include "core/basic/KObject.h"
#include "core/structure/Key.h"
#include "data/db/sqlite/SqliteDatabase.h"
#include "data/resource/Keys.h"
#include "data/resource/PropertyResource.h"
#include "data/resource/PropertyResourceManager.h"
#include "data/resource/ResourceLinksListResourceManagerModel.h"
#include "data/translation/Keys.h"
#include "data/translation/TranslationDB.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"

namespace {

using kel::resource::PropertyResourcePtr;
using kel::structure::Key;

// Joins the compile-time resources folder, "/DB/", the bare image name and ".db", so
// Packaged("Missions") ends in "/DB/Missions.db". Pass the name without folder or extension.
std::string Packaged(const char* a_image) {
    return std::string(VANDREL_PACKAGED_RESOURCES) + "/DB/" + a_image + ".db";
}

// Every call makes a new database object over the packaged file. It is shared because a caller may
// hand one database to several readers: the unit test below gives the same one to its unit,
// equipment and part readers.
std::shared_ptr<kel::db::sqlite::SqliteDatabase> Content(const char* a_image) {
    return std::make_shared<kel::db::sqlite::SqliteDatabase>(Packaged(a_image),
                                                             kel::db::sqlite::OpenMode::Existing);
}

// A text key and the namespace it is shown in.
struct Text {
    // Both keys are copied in, so an entry does not depend on the table it was taken from.
    Key id;
    Key space;
};

// Apart from the unit types, the keys are listed by hand: a key added to one of the tables is
// checked only once it is added here as well. The namespace stands beside the keys because the
// table a key belongs to does not settle where its text is looked up.
std::vector<Text> TextsOfTheKeyTables() {
    using Translation = vandrel::translation::Keys;
    const auto& spaces = Translation::Namespace();
    std::vector<Text> texts;
    // The keys come in as pointers because an initializer list of keys would copy each one into
    // the list and again into the vector. This way the only copy is the one made by push_back.
    const auto add = [&texts](const Key& a_space, std::initializer_list<const Key*> a_ids) {
        for (const Key* id : a_ids) {
            texts.push_back({*id, a_space});
        }
    };
    const auto& ui = Translation::UI();
    add(spaces.UI, {&ui.Instant,      &ui.ButtonAdd,     &ui.ButtonApply,  &ui.ButtonCancel,
                    &ui.ButtonRevert, &ui.ButtonOk,      &ui.ButtonSave,   &ui.ButtonCorrect,
                    &ui.ButtonDelete, &ui.ButtonDetail,  &ui.ButtonMount,  &ui.ButtonModify,
                    &ui.ButtonSelect, &ui.ButtonStart,   &ui.ButtonFinish, &ui.ButtonReturn,
                    &ui.ButtonResume, &ui.ButtonBuy,     &ui.ButtonBuild,  &ui.ButtonBuildUnit,
                    &ui.ButtonMove,   &ui.ButtonAbility, &ui.ButtonAttack});
    const auto& dialog = Translation::Dialog();
    add(spaces.Dialog, {&dialog.ConfigurationDelete, &dialog.UnitConfigurationDelete,
                        &dialog.DeckConfigurationDelete, &dialog.ConfigurationAdd,
                        &dialog.ConfigurationSave, &dialog.ConfigurationIncomplete});
    // These three belong to the dialog table, but their texts are in the Base namespace. Moved
    // into the list above, they would be looked up under Dialog.
    add(spaces.Base,
        {&dialog.ProgressInstantFinish, &dialog.ProgressCancel, &dialog.ProgressRadInsufficient});
    const auto& game = Translation::Game();
    add(spaces.Message,
        {&game.ErrorRadNotSufficient, &game.ErrorNotEnoughActions, &game.ErrorCantChangeUnit,
         &game.ErrorMoveNodeNotAvailable, &game.ErrorMoveNodeOccupiedByEnemy,
         &game.ErrorMoveNodeNotFree, &game.ErrorNoTargetSelected, &game.ErrorNoTargetInRange,
         &game.ErrorBuildNodeNotFree, &game.ErrorBuildRadNotSufficient, &game.ErrorMaxLevelReached,
         &game.ErrorLevelRadNotSufficient});
    const auto& factions = vandrel::unit::Keys::Faction();
    add(spaces.Faction, {&factions.Council, &factions.Vuzu});
    // The unit types are walked from the faction lists themselves, so a type added to either list
    // is checked without a change here. Their texts are in Unit, not in the Faction namespace used
    // for the faction names.
    for (const auto* list : {&vandrel::unit::Keys::FactionUnitTypes().Council,
                             &vandrel::unit::Keys::FactionUnitTypes().Vuzu}) {
        for (const Key& type : *list) {
            texts.push_back({type, spaces.Unit});
        }
    }
    return texts;
}

// The texts missing from the packaged translations, as "namespace: id".
std::vector<std::string> Missing(const std::vector<Text>& a_texts) {
    // Opened straight from the packaged folder, so this lookup needs neither a running engine nor
    // a copy of the file in its resources folder.
    kel::translation::TranslationDB db(Packaged("Translations"),
                                       kel::db::sqlite::OpenMode::Existing);
    const Key& english = kel::translation::Keys::Language().English;
    std::vector<std::string> missing;
    for (const Text& text : a_texts) {
        // Only the presence of the id is checked: an entry with an empty text would count as
        // found. The namespace is part of the lookup, so a text stored under another namespace
        // counts as missing.
        if (!db.Translations(english, text.space).contains(text.id)) {
            missing.push_back(text.space.FullPath() + ": " + text.id.FullPath());
        }
    }
    return missing;
}

// Gives the category of each resource, in the order of the resources and with duplicates kept. An
// empty optional gives an empty list, so a kind without resources shows up as a failed comparison
// in the caller and not as an access to an empty optional.
std::vector<Key> Categories(const std::optional<std::vector<PropertyResourcePtr>>& a_resources) {
    std::vector<Key> categories;
    if (a_resources) {
        for (const PropertyResourcePtr& resource : *a_resources) {
            categories.push_back(resource->ResourceId()->Category());
        }
    }
    return categories;
}

// Returned by reference, as is Stat below, because the hero test takes the address of both
// results; with a return by value that would not compile.
const Key& Parameter() {
    return kel::resource::Keys::Entry().Parameter;
}
const Key& Stat() {
    return kel::resource::Keys::Entry().Stat;
}

}  // namespace

// The whole list is compared with an empty one, where a count would do, so that a failure prints
// each missing "namespace: id".
TEST(PackagedContent, EveryTextTheGamesKeyTablesNameHasAnEnglishText) {
    EXPECT_EQ(Missing(TextsOfTheKeyTables()), std::vector<std::string>{});
    // Every namespace of the game holds texts.
    kel::translation::TranslationDB db(Packaged("Translations"),
                                       kel::db::sqlite::OpenMode::Existing);
    const auto& spaces = vandrel::translation::Keys::Namespace();
    // Equipment, Hero, Mission and Research have no keys in the list above, so this loop is their
    // only check in this test. It asks for at least one English text in each, not for particular
    // ones.
    for (const Key* space :
         {&spaces.Unit, &spaces.Equipment, &spaces.Hero, &spaces.Faction, &spaces.Base,
          &spaces.Mission, &spaces.Research, &spaces.Message, &spaces.UI, &spaces.Dialog}) {
        EXPECT_FALSE(db.Translations(kel::translation::Keys::Language().English, *space).empty())
            << space->FullPath();
    }
}

TEST(PackagedContent, TheUnitsAreTheEightTypesAndTheEquipmentAndPartsFitSlots) {
    const auto db = Content("UnitsParts");
    vandrel::db::UnitResourceLinksDBController units(db);
    // A kind is read before its resources are asked for. These are assertions because the lines
    // below dereference the result of Resources, which must then hold a value.
    ASSERT_TRUE(units.Read(Parameter()));
    ASSERT_TRUE(units.Read(Stat()));
    // Types are compared as sets of key hashes, so the order of the rows and of the faction lists
    // does not matter.
    std::set<std::uint32_t> types;
    for (const Key& unit : Categories(units.Resources(Parameter()))) {
        types.insert(unit.Hash());
    }
    std::set<std::uint32_t> expected;
    for (const auto* list : {&vandrel::unit::Keys::FactionUnitTypes().Council,
                             &vandrel::unit::Keys::FactionUnitTypes().Vuzu}) {
        for (const Key& type : *list) {
            expected.insert(type.Hash());
        }
    }
    // Equality works in both directions: a type without a unit fails, and so does a unit whose
    // type is in neither faction list.
    EXPECT_EQ(types, expected);
    // A set hides duplicates, so the stat resources are counted directly: eight, not merely eight
    // different ones.
    EXPECT_EQ(units.Resources(Stat())->size(), 8u);
    // Copied into a named local so that the vector outlives the loop. Ranging directly over the
    // dereferenced result would leave the loop on a destroyed temporary if Resources returns by
    // value.
    const auto unitParameters = *units.Resources(Parameter());
    for (const PropertyResourcePtr& unit : unitParameters) {
        // A unit's key is its type's.
        EXPECT_EQ(unit->Properties().Value<Key>(Key("UnitType")), unit->ResourceId()->Category())
            << unit->ResourceId()->ToString();
    }

    vandrel::db::EquipmentResourceLinksDBController equipment(db);
    ASSERT_TRUE(equipment.Read(Parameter()));
    const auto pieces = *equipment.Resources(Parameter());
    EXPECT_EQ(pieces.size(), equipment.Categories().size()) << "every equipment has a slot row";
    // Collects each equipment type once, whatever the number of pieces. The comparison after the
    // loop then demands exactly the three: a type no piece has fails, and so does a fourth.
    std::set<std::string> kinds;
    for (const PropertyResourcePtr& piece : pieces) {
        kinds.insert(piece->Properties().Value<Key>(Key("EquipmentType")).FullPath());
        EXPECT_FALSE(piece->Properties().Value<std::vector<Key>>(Key("Slot.Resource")).empty());
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"Armor", "Item", "Weapon"}));

    vandrel::db::PartResourceLinksDBController parts(db);
    ASSERT_TRUE(parts.Read(Parameter()));
    EXPECT_FALSE(parts.Categories().empty());
    EXPECT_EQ(parts.Resources(Parameter())->size(), parts.Categories().size())
        << "every part has a slot row";
    // The counts go into the test report only. Nothing compares them, so content can grow without
    // a change here.
    RecordProperty("units", static_cast<int>(units.Categories().size()));
    RecordProperty("equipment", static_cast<int>(equipment.Categories().size()));
    RecordProperty("parts", static_cast<int>(parts.Categories().size()));
}

namespace {

// The heroes are made by a behavior on an engine object, so they need the engine fixture. It has
// its own suite name because GoogleTest does not allow TEST and TEST_F under the same one.
class PackagedHeroes : public testsupport::EngineTest {};

}  // namespace

// Takes the hero rows along the path to finished heroes: the reader gives resources, the manager
// takes them in, the model presents them, and HeroDB makes the heroes from the model with the
// factory. The finished heroes are then compared with the faction tables and the packaged texts.
TEST_F(PackagedHeroes, EveryHeroIsMadeWithItsFactionsTypesAndTexts) {
    // The heroes are named from the packaged translations.
    const auto image = testsupport::ResourcesFolder() / "DB" / "Translations.db";
    std::filesystem::create_directories(image.parent_path());
    // The copy must come before the heroes are made, as their names depend on it. copy_file throws
    // if the target already exists, so the resources folder must not hold a translations database
    // yet.
    std::filesystem::copy_file(Packaged("Translations"), image);

    vandrel::db::HeroResourceLinksDBController reader(Content("UnitsParts"));
    auto manager = kel::basic::KObject::Make<kel::resource::PropertyResourceManager>(
        Key("HeroPropertyResourceManager"));
    // Both kinds go into the same manager. An insert that is refused ends the test here, before
    // heroes could be made from half of their data.
    for (const Key* kind : {&Stat(), &Parameter()}) {
        ASSERT_TRUE(reader.Read(*kind));
        const auto resources = *reader.Resources(*kind);
        for (const PropertyResourcePtr& resource : resources) {
            ASSERT_TRUE(manager->InsertResource(resource));
        }
    }
    auto model = kel::basic::KObject::Make<kel::resource::ResourceLinksListResourceManagerModel>();
    model->AddResources(manager, {manager});
    auto* factory = Engine()
                        .CreateObject("HeroFactory")
                        ->AddBehavior<vandrel::herosystem::engine::HeroFactory>();
    factory->Init();
    const vandrel::herosystem::HeroDB heroes(model, *factory);
    // One hero per category the reader knows. A row the factory makes no hero from would show
    // here, where the loop below would simply pass over it.
    ASSERT_EQ(heroes.Heroes().size(), reader.Categories().size());
    std::set<std::string> factions;
    kel::translation::TranslationDB texts(Packaged("Translations"),
                                          kel::db::sqlite::OpenMode::Existing);
    const Key& english = kel::translation::Keys::Language().English;
    const Key& heroSpace = vandrel::translation::Keys::Namespace().Hero;
    for (const auto& hero : heroes.Heroes()) {
        SCOPED_TRACE(hero->Id().FullPath());
        factions.insert(hero->Faction().FullPath());
        // Its own hero type first, then three other types of its faction.
        const auto& own = vandrel::unit::Keys::UnitTypes::FactionUnits(hero->Faction());
        const auto& supported = hero->SupportedUnitTypes();
        // Asserted because the next line takes the first element. The indices into the faction's
        // own list run up to 3, so that list needs at least four types.
        ASSERT_EQ(supported.size(), 4u);
        EXPECT_EQ(supported[0].FullPath(), own[0].FullPath());
        // The order of the other three is left open, hence a set. It also rules out repeats: a
        // type listed twice would leave only two entries, which cannot equal the three expected.
        std::set<std::string> slots;
        for (std::size_t i = 1; i < supported.size(); ++i) {
            slots.insert(supported[i].FullPath());
        }
        EXPECT_EQ(slots,
                  (std::set<std::string>{own[1].FullPath(), own[2].FullPath(), own[3].FullPath()}));
        // A name equal to the id's path would mean that the hero shows its key and not a text.
        EXPECT_NE(hero->Property<std::string>(Key("Name"))->Value(), hero->Id().FullPath());
        // The detail text has no key of its own in a table: its key is the hero's id extended by
        // the Detail sub key.
        EXPECT_TRUE(texts.Translations(english, heroSpace)
                        .contains(hero->Id() + vandrel::translation::Keys::Sub().Detail));
    }
    EXPECT_EQ(factions, (std::set<std::string>{"Council", "Vuzu"}));
}

TEST(PackagedContent, EveryAbilityModuleLinkedToAPartHasItsTypesAndTheMissionsAndResearchRead) {
    vandrel::db::AbilityResourceLinksDBController modules(Content("UnitsParts"));
    ASSERT_TRUE(modules.Read(Parameter()));
    ASSERT_TRUE(modules.Read(Stat()));
    // These are the modules with a parameter resource. The reader can know more categories than
    // that, which is why both numbers are recorded after the loop.
    const auto linked = *modules.Resources(Parameter());
    EXPECT_FALSE(linked.empty());
    for (const PropertyResourcePtr& module : linked) {
        SCOPED_TRACE(module->ResourceId()->ToString());
        EXPECT_TRUE(module->Properties().Value<Key>(Key("AbilityModuleTypeKey")).HasValue());
        EXPECT_TRUE(module->Properties().Value<Key>(Key("TargetTypeKey")).HasValue());
        EXPECT_FALSE(module->Properties().Value<std::vector<Key>>(Key("PartKey")).empty());
    }
    RecordProperty("ability modules", static_cast<int>(modules.Categories().size()));
    RecordProperty("modules linked to parts", static_cast<int>(linked.size()));

    vandrel::db::MissionResourceLinksDBController missions(Content("Missions"));
    ASSERT_TRUE(missions.Read(Parameter()));
    std::set<std::string> missionTypes;
    const auto missionParameters = *missions.Resources(Parameter());
    for (const PropertyResourcePtr& mission : missionParameters) {
        missionTypes.insert(mission->Properties().Value<Key>(Key("MissionType")).FullPath());
    }
    // Exactly these four types must occur: a type without a mission fails as much as an unknown
    // one.
    EXPECT_EQ(missionTypes, (std::set<std::string>{"Hotseat", "Multiplayer", "Story", "Wave"}));
    // Only expected, not asserted, since nothing further down uses the mission stats.
    EXPECT_TRUE(missions.Read(Stat()));

    // Each faction has its own research database, and both go through the same reader and the same
    // checks.
    for (const char* research : {"CouncilResearch", "VuzuResearch"}) {
        SCOPED_TRACE(research);
        vandrel::db::ResearchResourceLinksDBController reader(Content(research));
        ASSERT_TRUE(reader.Read(Parameter()));
        EXPECT_FALSE(reader.Resources(Parameter())->empty());
        EXPECT_TRUE(reader.Read(Stat()));
    }
}
