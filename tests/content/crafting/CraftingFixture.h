/*
 * Supplies tests of the crafting controller with databases on disk, assets in the engine's
 * catalogue and readers for checking the outcome. The constructor of the test class creates the
 * database folder and copies the texts into it; a test then packages one pair of databases, adds
 * plain assets or working views, and makes its controller. The SQL scripts and the two address
 * lists are tied together by name: an address is a content name plus a suffix, so renaming a unit,
 * a piece of equipment or a Sprite or Prefab stat means changing the lists as well. The same lists
 * decide which addresses the check for loaded assets asks about.
 */
#pragma once
// The crafting controller's fixture: a small content database and the player's designs and
// decks, built by the content tool into the packaged resources (with the packaged texts), and
// an asset catalogue holding a picture or a template under every address the content names
// but one ("Claw.CraftingCardSprite").
//
// The content: the units Council.Gladius (Hardpoint, Plating), Council.Onager (Hardpoint) and
// Vuzu.Armatus (Hardpoint, Utility); the equipment Cannon (a weapon, Hardpoint) and Plate
// (armour, Plating), both of the set Council.Prius, Claw (a weapon, Hardpoint) and Charm (an
// item, Utility); the heroes Hero.Marcus (Council), Hero.Nox (Vuzu) and Hero.Stray (of the type
// "Rogue"). Three abilities: configuration 1 (the Cannon with the part Loader: the module
// Volley) and 3 (the Claw: the module Salvo) show the one card "Card.Shot" and play the one
// module template "Shot.Effect"; configuration 4 (the Charm with the part Booster: the module
// Boost, damage +1) has no card of its own, so it gets the generated one
// "Ability.Damage.Increase.Low". The Cannon has a second configuration (2) and the Plate one
// (5), neither with an ability.
//
// The designs: 1 "Guard" (Council.Gladius: Cannon, Plate; ability 1), 2 "Biter" (Vuzu.Armatus:
// Claw, Charm; abilities 3 and 4), 3 "Gunner" (Council.Onager: Cannon); the default designs
// 1001 (Council.Gladius: Cannon) and 1002 (Vuzu.Armatus: Claw), none of Council.Onager; the
// decks 1 (Hero.Marcus: designs 1 and 3) and 2 (Hero.Nox: design 2).

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battlefield/game/unit/engine/UnitViews.h"
#include "battlefield/support/ConfigurationFixture.h"
#include "content/crafting/CraftingController.h"
#include "core/structure/Key.h"
#include "data/ContentFixture.h"
#include "mechanics/abilities/engine/AbilityModuleKBehavior.h"
#include "mechanics/abilities/engine/ModularAbilityKBehavior.h"
#include "platform/engine/AssetKinds.h"
#include "platform/engine/Template.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"

namespace craftingtest {

// key() and truth() are not built into SQLite, so this script needs a connection that registers
// them. The temp tables let stats be written with readable names and hashed in one SELECT
// afterwards. StatKey is filled from Stats first; the later inserts use OR IGNORE because a name
// such as 'Action' occurs in both temp tables and its hash is already there, so the first row and
// its namespace stay. 'Faction' and the 'UnitType.Slot.' stats go to the namespace Hero, the
// others to Stat. A repeated owner and stat pair would break the primary key and fail the insert.
constexpr const char* kContent = R"sql(
CREATE TABLE UnitKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE UnitTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Unit ( UnitKey INTEGER REFERENCES UnitKey(Hash),
  UnitTypeKey INTEGER REFERENCES UnitTypeKey(Hash) );
CREATE TABLE EquipmentKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE EquipmentTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Equipment ( EquipmentKey INTEGER REFERENCES EquipmentKey(Hash),
  EquipmentTypeKey INTEGER REFERENCES EquipmentTypeKey(Hash) );
CREATE TABLE PartKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE PartTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Part ( PartKey INTEGER REFERENCES PartKey(Hash),
  PartTypeKey INTEGER REFERENCES PartTypeKey(Hash) );
CREATE TABLE HeroKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE HeroTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Hero ( HeroKey INTEGER REFERENCES HeroKey(Hash),
  HeroTypeKey INTEGER REFERENCES HeroTypeKey(Hash) );
CREATE TABLE SlotKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Slot ( IdKey INTEGER, SlotKey INTEGER REFERENCES SlotKey(Hash) );
CREATE TABLE TagKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Tag ( IdKey INTEGER, TagKey INTEGER REFERENCES TagKey(Hash) );
CREATE TABLE StatKeyNamespace ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE StatKey ( Hash INTEGER PRIMARY KEY, Name TEXT,
  NamespaceKey INTEGER REFERENCES StatKeyNamespace(Hash) );
CREATE TABLE Stat ( IdKey INTEGER, StatKey INTEGER REFERENCES StatKey(Hash), Value,
  PRIMARY KEY(IdKey, StatKey) );
CREATE TABLE AbilityModuleKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE AbilityModuleTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE TargetTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE TargetFilterTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE AbilityModule ( AbilityModuleKey INTEGER REFERENCES AbilityModuleKey(Hash),
  TargetTypeKey INTEGER REFERENCES TargetTypeKey(Hash),
  AbilityModuleTypeKey INTEGER REFERENCES AbilityModuleTypeKey(Hash) );
CREATE TABLE AbilityModuleStats ( IdKey INTEGER, StatKey INTEGER REFERENCES StatKey(Hash), Value,
  PRIMARY KEY(IdKey, StatKey) );
CREATE TABLE TargetFilter ( TargetFilterId INTEGER PRIMARY KEY,
  AbilityModuleKey INTEGER REFERENCES AbilityModuleKey(Hash),
  TargetFilterTypeKey INTEGER REFERENCES TargetFilterTypeKey(Hash) );
CREATE TABLE TargetFilterStats ( IdKey INTEGER, StatKey INTEGER REFERENCES StatKey(Hash), Value,
  PRIMARY KEY(IdKey, StatKey) );
CREATE TABLE EquipmentAbilityCombination ( EquipmentKey INTEGER REFERENCES EquipmentKey(Hash),
  AbilityModuleKey INTEGER REFERENCES AbilityModuleKey(Hash) );
CREATE TABLE PartAbilityCombination ( PartKey INTEGER REFERENCES PartKey(Hash),
  AbilityModuleKey INTEGER REFERENCES AbilityModuleKey(Hash) );
CREATE TABLE EquipmentConfiguration ( EquipmentConfigurationId INTEGER PRIMARY KEY,
  EquipmentConfigurationName TEXT, EquipmentKey INTEGER REFERENCES EquipmentKey(Hash) );
CREATE TABLE EquipmentPart ( EquipmentConfigurationId INTEGER,
  PartKey INTEGER REFERENCES PartKey(Hash), SlotKey INTEGER REFERENCES SlotKey(Hash) );

INSERT INTO UnitTypeKey VALUES (key('Council.Gladius'), 'Council.Gladius'),
  (key('Council.Onager'), 'Council.Onager'), (key('Vuzu.Armatus'), 'Vuzu.Armatus');
INSERT INTO UnitKey SELECT Hash, Name FROM UnitTypeKey;
INSERT INTO Unit SELECT Hash, Hash FROM UnitTypeKey;
INSERT INTO EquipmentTypeKey VALUES (key('Weapon'), 'Weapon'), (key('Armor'), 'Armor'),
  (key('Item'), 'Item');
INSERT INTO EquipmentKey VALUES (key('Cannon'), 'Cannon'), (key('Plate'), 'Plate'),
  (key('Claw'), 'Claw'), (key('Charm'), 'Charm');
INSERT INTO Equipment VALUES (key('Cannon'), key('Weapon')), (key('Plate'), key('Armor')),
  (key('Claw'), key('Weapon')), (key('Charm'), key('Item'));
INSERT INTO PartTypeKey VALUES (key('Part.Loader'), 'Part.Loader');
INSERT INTO PartKey VALUES (key('Loader'), 'Loader'), (key('Booster'), 'Booster');
INSERT INTO Part VALUES (key('Loader'), key('Part.Loader')), (key('Booster'), key('Part.Loader'));
INSERT INTO HeroTypeKey VALUES (key('Council'), 'Council'), (key('Vuzu'), 'Vuzu'),
  (key('Rogue'), 'Rogue');
INSERT INTO HeroKey VALUES (key('Hero.Marcus'), 'Hero.Marcus'), (key('Hero.Nox'), 'Hero.Nox'),
  (key('Hero.Stray'), 'Hero.Stray');
INSERT INTO Hero VALUES (key('Hero.Marcus'), key('Council')), (key('Hero.Nox'), key('Vuzu')),
  (key('Hero.Stray'), key('Rogue'));
INSERT INTO SlotKey VALUES (key('Hardpoint'), 'Hardpoint'), (key('Plating'), 'Plating'),
  (key('Utility'), 'Utility');
INSERT INTO Slot VALUES
  (key('Council.Gladius'), key('Hardpoint')), (key('Council.Gladius'), key('Plating')),
  (key('Council.Onager'), key('Hardpoint')),
  (key('Vuzu.Armatus'), key('Hardpoint')), (key('Vuzu.Armatus'), key('Utility')),
  (key('Cannon'), key('Hardpoint')), (key('Plate'), key('Plating')),
  (key('Claw'), key('Hardpoint')), (key('Charm'), key('Utility')),
  (key('Loader'), key('Hardpoint')), (key('Booster'), key('Utility'));

INSERT INTO StatKeyNamespace VALUES (key('Stat'), 'Stat'), (key('Hero'), 'Hero');
CREATE TEMP TABLE Stats ( Owner TEXT, Stat TEXT, Value );
INSERT INTO temp.Stats VALUES
  ('Council.Gladius', 'Action', 3), ('Council.Gladius', 'Ability.Count', 2),
  ('Council.Onager', 'Action', 1), ('Vuzu.Armatus', 'Action', 3),
  ('Vuzu.Armatus', 'Ability.Count', 2),
  ('Cannon', 'Damage.Level1', 2), ('Cannon', 'Set', 'Council.Prius'),
  ('Plate', 'Armor.Level1', 3), ('Plate', 'Set', 'Council.Prius'),
  ('Claw', 'Damage.Level1', 1), ('Charm', 'RadCost.Level1', 1),
  ('Hero.Marcus', 'Faction', 'Council'), ('Hero.Marcus', 'UnitType.Slot.0', 'Council.Onager'),
  ('Hero.Marcus', 'UnitType.Slot.1', 'Council.Onager'),
  ('Hero.Marcus', 'UnitType.Slot.2', 'Council.Onager'),
  ('Hero.Nox', 'Faction', 'Vuzu'), ('Hero.Nox', 'UnitType.Slot.0', 'Vuzu.Armatus'),
  ('Hero.Nox', 'UnitType.Slot.1', 'Vuzu.Armatus'),
  ('Hero.Nox', 'UnitType.Slot.2', 'Vuzu.Armatus'),
  ('Hero.Stray', 'Faction', 'Rogue'), ('Hero.Stray', 'UnitType.Slot.0', 'Vuzu.Armatus'),
  ('Hero.Stray', 'UnitType.Slot.1', 'Vuzu.Armatus'),
  ('Hero.Stray', 'UnitType.Slot.2', 'Vuzu.Armatus');
INSERT INTO StatKey SELECT DISTINCT key(Stat), Stat,
  CASE WHEN Stat = 'Faction' OR Stat LIKE 'UnitType.Slot.%' THEN key('Hero') ELSE key('Stat') END
  FROM temp.Stats;
INSERT INTO Stat SELECT key(Owner), key(Stat), Value FROM temp.Stats;

INSERT INTO AbilityModuleTypeKey VALUES
  (key('FireProjectileAbilityModule'), 'FireProjectileAbilityModule'),
  (key('StatModifyingAbilityModule'), 'StatModifyingAbilityModule');
INSERT INTO TargetTypeKey VALUES
  (key('OneActorTargetAbilityBehavior'), 'OneActorTargetAbilityBehavior'),
  (key('SelfTargetAbilityBehavior'), 'SelfTargetAbilityBehavior');
INSERT INTO AbilityModuleKey VALUES (key('Volley'), 'Volley'), (key('Salvo'), 'Salvo'),
  (key('Boost'), 'Boost');
INSERT INTO AbilityModule VALUES
  (key('Volley'), key('OneActorTargetAbilityBehavior'), key('FireProjectileAbilityModule')),
  (key('Salvo'), key('OneActorTargetAbilityBehavior'), key('FireProjectileAbilityModule')),
  (key('Boost'), key('SelfTargetAbilityBehavior'), key('StatModifyingAbilityModule'));
CREATE TEMP TABLE ModuleStats ( Module TEXT, Stat TEXT, Value );
INSERT INTO temp.ModuleStats VALUES
  ('Volley', 'Action', 1), ('Volley', 'Damage', 2), ('Volley', 'Sprite', 'Card.Shot'),
  ('Volley', 'Prefab', 'Shot.Effect'),
  ('Salvo', 'Action', 1), ('Salvo', 'Sprite', 'Card.Shot'), ('Salvo', 'Prefab', 'Shot.Effect'),
  ('Boost', 'Round', 2), ('Boost', 'Damage.Modify', 1), ('Boost', 'Prefab', 'Boost.Effect');
INSERT OR IGNORE INTO StatKey SELECT DISTINCT key(Stat), Stat, key('Stat') FROM temp.ModuleStats;
INSERT OR IGNORE INTO StatKey VALUES (key('Ability.Main'), 'Ability.Main', key('Stat'));
INSERT INTO AbilityModuleStats SELECT key(Module), key(Stat), Value FROM temp.ModuleStats;
INSERT INTO AbilityModuleStats SELECT Hash, key('Ability.Main'), truth(1) FROM AbilityModuleKey;
INSERT INTO EquipmentAbilityCombination VALUES (key('Claw'), key('Salvo'));
INSERT INTO PartAbilityCombination VALUES (key('Loader'), key('Volley')),
  (key('Booster'), key('Boost'));
INSERT INTO EquipmentConfiguration VALUES (1, 'Cannon.Volley', key('Cannon')),
  (2, 'Cannon.Second', key('Cannon')), (3, 'Claw.Salvo', key('Claw')),
  (4, 'Charm.Boost', key('Charm')), (5, 'Plate', key('Plate'));
INSERT INTO EquipmentPart VALUES (1, key('Loader'), key('Hardpoint')),
  (4, key('Booster'), key('Utility'));
)sql";

// The designs and decks (the layout of "DB/UserConfiguration.db").
inline const char* const kConfigurationTables = configurationtest::kSchema;

// Holds rows only, so the tables must exist before it runs. UnitAbility pairs a design with an
// equipment configuration of kContent, not with a module: (2, 4) gives design 2 the Charm's
// configuration, whose part Booster brings Boost. UnitMount keeps player designs and default
// designs in one id column, so the two groups must not share ids; the defaults start at 1001. Each
// mounted slot is one that both the unit and the equipment have in the Slot table, as with (1,
// Plating, Plate).
constexpr const char* kConfigurations = R"sql(
INSERT INTO UnitConfiguration VALUES (1, 'Guard', key('Council.Gladius')),
  (2, 'Biter', key('Vuzu.Armatus')), (3, 'Gunner', key('Council.Onager'));
INSERT INTO DefaultUnitConfiguration VALUES (1001, 'Gladius', key('Council.Gladius')),
  (1002, 'Armatus', key('Vuzu.Armatus'));
INSERT INTO UnitMount VALUES (1, key('Hardpoint'), key('Cannon')), (1, key('Plating'), key('Plate')),
  (2, key('Hardpoint'), key('Claw')), (2, key('Utility'), key('Charm')),
  (3, key('Hardpoint'), key('Cannon')), (1001, key('Hardpoint'), key('Cannon')),
  (1002, key('Hardpoint'), key('Claw'));
INSERT INTO UnitAbility VALUES (1, 1), (2, 3), (2, 4);
INSERT INTO DeckConfiguration VALUES (1, 'Marcus Deck', key('Hero.Marcus')),
  (2, 'Nox Deck', key('Hero.Nox'));
INSERT INTO DeckUnit VALUES (1, 1), (1, 3), (2, 2);
)sql";

// Every address of the fixture's content, but "Claw.CraftingCardSprite": the templates, then
// the pictures.
inline const std::vector<std::string>& TemplateAddresses() {
    // The list is built by the lambda on the first call and kept for the rest of the program.
    // Later calls return the same vector, so references and pointers to it stay valid, and since
    // the function is inline all source files share the one list.
    static const std::vector<std::string> s_addresses = [] {
        std::vector<std::string> addresses;
        // Five of these eight units (Scorpion, Legion, Bestia, Harpe and Lectus) have no row in
        // kContent, but their assets are listed too. Each name gives two addresses, 16 in all, and
        // both end in "Template", which is how AddFixtureViews picks out the units.
        for (const char* unit :
             {"Council.Gladius", "Council.Onager", "Council.Scorpion", "Council.Legion",
              "Vuzu.Armatus", "Vuzu.Bestia", "Vuzu.Harpe", "Vuzu.Lectus"}) {
            addresses.push_back(std::string(unit) + ".CraftingTemplate");
            addresses.push_back(std::string(unit) + ".GameTemplate");
        }
        // Four names with two models each give 8 addresses. AddFixtureViews tells weapons from the
        // rest by the name before the first dot, so a new weapon here also needs a prefix test
        // there, or it gets an armour view.
        for (const char* equipment : {"Cannon", "Plate", "Claw", "Charm"}) {
            addresses.push_back(std::string(equipment) + ".CraftingModel");
            addresses.push_back(std::string(equipment) + ".GameModel");
        }
        // "Shot.Effect" and "Boost.Effect" are the values of the modules' Prefab stats in
        // kContent. Volley and Salvo both name "Shot.Effect", so three modules need just two
        // templates. With these the list holds 16 + 8 + 3 = 27 addresses.
        addresses.insert(addresses.end(),
                         {"Ability.AbilityPrefab", "Shot.Effect.AbilityModulePrefab",
                          "Boost.Effect.AbilityModulePrefab"});
        return addresses;
    }();
    return s_addresses;
}
inline const std::vector<std::string>& PictureAddresses() {
    // Built once and shared in the same way as the template list. It comes to 16 unit pictures, 3
    // equipment cards, 6 hero pictures and 5 others, 30 in all.
    static const std::vector<std::string> s_addresses = [] {
        std::vector<std::string> addresses;
        for (const char* unit :
             {"Council.Gladius", "Council.Onager", "Council.Scorpion", "Council.Legion",
              "Vuzu.Armatus", "Vuzu.Bestia", "Vuzu.Harpe", "Vuzu.Lectus"}) {
            addresses.push_back(std::string(unit) + ".BuildCardSprite");
            addresses.push_back(std::string(unit) + ".TypeIcon");
        }
        // The Claw is left out on purpose, which makes it the case of equipment without a card
        // picture. Its two models are still in the template list, so only the picture is absent.
        // Adding it here would take that case away from the tests.
        for (const char* equipment : {"Cannon", "Plate", "Charm"}) {
            addresses.push_back(std::string(equipment) + ".CraftingCardSprite");
        }
        for (const char* hero : {"Hero.Marcus", "Hero.Nox", "Hero.Stray"}) {
            addresses.push_back(std::string(hero) + ".CardSprite");
            addresses.push_back(std::string(hero) + ".DetailSprite");
        }
        // These names come from stats rather than from keys of their own: "Council.Prius" is the
        // Set of the Cannon and the Plate, and "Card.Shot" is the Sprite of Volley and Salvo.
        // Boost has no Sprite stat, hence the last address, which uses the generated card name.
        addresses.insert(addresses.end(), {"Council.TypeIcon", "Vuzu.TypeIcon",
                                           "Council.Prius.SetIcon", "Card.Shot.AbilityCardSprite",
                                           "Ability.Damage.Increase.Low.AbilityCardSprite"});
        return addresses;
    }();
    return s_addresses;
}

// The lines of the query's first column as texts, in row order.
inline std::vector<std::string> QueryTexts(const std::string& a_path, const std::string& a_query) {
    // Both handles start as null so that the clean-up below can run on every path. A failed open
    // or a query that doesn't compile gives an empty list, the same as a query without rows, so a
    // test that expects no lines can't tell these cases apart.
    sqlite3* db = nullptr;
    std::vector<std::string> texts;
    // Read-only mode without the create flag makes a wrong path fail to open instead of leaving a
    // new, empty database behind.
    if (sqlite3_open_v2(a_path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        // The length -1 makes SQLite read the query up to its terminating zero. Only the first
        // statement of the text is compiled; anything after its semicolon is not run.
        if (sqlite3_prepare_v2(db, a_query.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
            // The loop ends on any result other than a row, so an error halfway returns the lines
            // read up to then.
            while (sqlite3_step(statement) == SQLITE_ROW) {
                // SQLite converts numbers to text here, so a stored 3 comes back as "3". The
                // pointer is good only until the next step or the finalize, which is why the text
                // is copied into the list at once.
                const unsigned char* text = sqlite3_column_text(statement, 0);
                // A NULL column gives a null pointer, from which a std::string must not be built.
                // It becomes an empty text, so NULL and '' look alike to the caller, but the row
                // still counts.
                texts.emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "");
            }
        }
        // Finalizing must come before the close: with a statement still open, sqlite3_close
        // refuses and the connection stays open. After a failed prepare the statement is null and
        // this does nothing.
        sqlite3_finalize(statement);
    }
    // Stands outside the condition because SQLite usually hands out a handle even when opening
    // fails, and that handle has to be closed too. Closing null does nothing.
    sqlite3_close(db);
    return texts;
}

// Nothing is packaged or added to the catalogue on its own except the texts, so each test picks
// its databases and assets. GoogleTest makes a new object of this class for every test, so the
// constructor's set-up runs anew each time.
class CraftingTest : public testsupport::EngineTest {
protected:
    // Runs before any packaging method, and the folder it creates is the one Packaged points into.
    // PackageShippedContent relies on that, since it creates no folder itself.
    CraftingTest() {
        // Heroes and equipment configurations are named from the texts.
        const auto texts = testsupport::ResourcesFolder() / "DB" / "Translations.db";
        // copy_file doesn't create missing folders, so this has to come first. An existing folder
        // is no error here, but an existing Translations.db is: the copy has no overwrite option
        // and would throw, so the resources folder must not keep that file from an earlier test.
        std::filesystem::create_directories(texts.parent_path());
        std::filesystem::copy_file(std::string(VANDREL_PACKAGED_RESOURCES) + "/DB/Translations.db",
                                   texts);
    }

    // The fixture's databases in the packaged resources.
    void PackageFixture() {
        // Writes to the same path that PackageShippedContent copies to, so a test uses one method
        // or the other.
        datatest::BuildImage(Packaged("UnitsParts"), kContent);
        // The tables are put in front of the rows because the second script only inserts. The
        // conversion to std::string is needed because two plain character pointers can't be added.
        datatest::BuildImage(Packaged("UserConfiguration"),
                             std::string(kConfigurationTables) + kConfigurations);
    }
    // The shipped databases in the packaged resources.
    void PackageShippedContent() {
        // Both databases are swapped together because the designs refer to units, equipment and
        // configurations by the keys and ids of the content database.
        for (const char* image : {"UnitsParts", "UserConfiguration"}) {
            // Throws when the target is already there, so calling this twice in a test, or after
            // PackageFixture has written its files, fails.
            std::filesystem::copy_file(
                std::string(VANDREL_PACKAGED_RESOURCES) + "/DB/" + image + ".db", Packaged(image));
        }
    }
    // Puts a template (building nothing) under every template address and a picture under every
    // picture address.
    void AddAssets(const std::vector<std::string>& a_templates,
                   const std::vector<std::string>& a_pictures) {
        // An object made from such a template has no view behaviour on it. That is enough for
        // tests about which addresses get loaded; tests that need views to bind use
        // AddFixtureViews.
        for (const std::string& address : a_templates) {
            (void)AddTemplate(address, [](platform::SceneObject&) {});
        }
        for (const std::string& address : a_pictures) {
            // Every address gets a picture object of its own, named after the address, so no two
            // addresses share one and a mixed-up picture can be noticed.
            AddAsset(address, std::make_shared<platform::Picture>(address, 2, 2));
        }
    }
    // Covers the same addresses as AddFixtureViews, so a test needs just one of the two.
    void AddFixtureAssets() { AddAssets(TemplateAddresses(), PictureAddresses()); }
    // Every picture, and under every template address a view the unit loader can build on:
    // a unit with a slot holder per slot of the content, a turret for each weapon, a crafting
    // view for the armour and the item, the modular ability view and the module views.
    void AddFixtureViews() {
        // The template list is empty on purpose: only the pictures are added here, since the
        // templates get their own builders in the loop below.
        AddAssets({}, PictureAddresses());
        // The size check must come first, because the subtraction is unsigned and would wrap round
        // for a short text. "Plate.GameModel" has 15 characters and "AbilityModulePrefab" 19, so
        // the answer is false without computing a position.
        const auto endsWith = [](const std::string& a_text, const std::string& a_end) {
            return a_text.size() >= a_end.size() &&
                   a_text.compare(a_text.size() - a_end.size(), a_end.size(), a_end) == 0;
        };
        for (const std::string& address : TemplateAddresses()) {
            // This is the fallback, kept by the addresses that no branch below matches: the
            // crafting and game models of the Plate and the Charm. A new address of an unknown
            // kind would silently get an armour view as well.
            platform::TemplateBuilder builder = [](platform::SceneObject& a_root) {
                (void)kel::game::unit::engine::BuildArmourView(a_root);
            };
            if (endsWith(address, "Template")) {
                // All units get all three holders, whatever the Slot table says: Council.Onager
                // has only a Hardpoint in the content, but its view has places for Plating and
                // Utility too. A slot added to SlotKey needs its key added here.
                builder = [](platform::SceneObject& a_root) {
                    (void)kel::game::unit::engine::BuildModelUnitView(
                        a_root,
                        {kel::structure::Key("Hardpoint"), kel::structure::Key("Plating"),
                         kel::structure::Key("Utility")},
                        {});
                };
            } else if (address.rfind("Cannon.", 0) == 0 || address.rfind("Claw.", 0) == 0) {
                // Searching backwards from position 0 can only match at the start, so the
                // condition is a prefix test. The dot belongs to the prefix, so a longer name that
                // merely begins with "Claw" would not match. Four addresses arrive here, two for
                // each weapon.
                builder = [](platform::SceneObject& a_root) {
                    (void)kel::game::unit::engine::BuildTurretView(
                        a_root, kel::game::unit::engine::MakeInstantTargetAction);
                };
            } else if (address == "Ability.AbilityPrefab") {
                // Compared as a whole, because this address ends in "AbilityPrefab" and so isn't
                // caught by the "AbilityModulePrefab" test of the next branch.
                builder = [](platform::SceneObject& a_root) {
                    (void)a_root
                        .AddBehavior<kel::game::capability::engine::ModularAbilityKBehavior>();
                };
            } else if (endsWith(address, "AbilityModulePrefab")) {
                // Both module templates get the same bare behaviour, so a view doesn't show by its
                // type whether it came from "Shot.Effect" or "Boost.Effect".
                builder = [](platform::SceneObject& a_root) {
                    (void)
                        a_root.AddBehavior<kel::game::capability::engine::AbilityModuleKBehavior>();
                };
            }
            (void)AddTemplate(address, std::move(builder));
        }
    }

    // A new controller on an object of its own.
    vandrel::crafting::CraftingController& MakeController() {
        // Each call creates another object named "Crafting", so a test can have a second
        // controller beside or after the first. No database or asset is prepared here; a test that
        // depends on them calls the methods above itself.
        return *Engine()
                    .CreateObject("Crafting")
                    ->AddBehavior<vandrel::crafting::CraftingController>();
    }

    // The addresses of the catalogue's assets that some load holds, sorted.
    [[nodiscard]] std::vector<std::string> LoadedAddresses() {
        std::vector<std::string> loaded;
        // Goes through pointers so that the two lists aren't copied. Only their addresses are
        // asked about: an asset that a test adds under another address, such as
        // "Claw.CraftingCardSprite", doesn't appear in the result even while it is held.
        for (const auto* list : {&TemplateAddresses(), &PictureAddresses()}) {
            for (const std::string& address : *list) {
                // The count itself is dropped, so an address held by several loads is listed once,
                // the same as one held by a single load.
                if (Engine().Assets().ReferenceCount(address) > 0) {
                    loaded.push_back(address);
                }
            }
        }
        // Without sorting, the templates would come before all pictures. Sorted,
        // "Council.TypeIcon" stands before "Plate.GameModel", and a test's expected list must be
        // in the same plain character order.
        std::sort(loaded.begin(), loaded.end());
        return loaded;
    }

    // Only puts the path together, so "UnitsParts" gives the file "DB/UnitsParts.db" in the
    // resources folder. It neither creates the file nor checks that it exists.
    static std::string Packaged(const char* a_image) {
        return (testsupport::ResourcesFolder() / "DB" / (std::string(a_image) + ".db")).string();
    }
};

}  // namespace craftingtest
