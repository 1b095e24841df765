// The match's content as the packaged databases give it, a hero the reader leaves out, and
// databases the reader cannot use.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/basic/Property.h"
#include "data/ContentFixture.h"
#include "data/db/sqlite/SqliteDatabase.h"
#include "mechanics/match/MatchContent.h"
#include "mechanics/support/MatchFixture.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"

namespace {

using kel::match::MatchContent;
using kel::structure::Key;
using Texts = std::vector<std::string>;

// The fixture installs no content itself, because the tests need different starting points: the
// first installs the shipped content, two open a database of their own, and the last needs the
// packaged images to be absent.
class MatchContentTest : public testsupport::EngineTest {};

// Order and duplicates are kept, so a comparison with the result checks both. An empty list gives
// an empty result.
Texts Names(const std::vector<Key>& a_keys) {
    Texts names;
    for (const Key& key : a_keys) {
        names.push_back(key.FullPath());
    }
    return names;
}

// The stat of the entity as "id=value" (numbers) or "id=key" (keys).
std::string StatOf(const kel::match::ContentEntity& a_entity, const char* a_stat) {
    // The first stat with the wanted id and a readable type decides the result. A stat that is
    // neither a 32-bit number nor a key passes both casts by, and the loop goes on.
    for (const auto& stat : a_entity.stats) {
        if (stat->Id() == Key(a_stat)) {
            if (const auto number = kel::basic::TypedProperty<std::int32_t>(stat)) {
                return std::to_string(number->Value());
            }
            if (const auto key = kel::basic::TypedProperty<Key>(stat)) {
                return key->Value().FullPath();
            }
        }
    }
    // An absent stat and one of another type both end here, so a failed comparison shows "none"
    // beside the expected value.
    return "none";
}

TEST_F(MatchContentTest, ThePackagedImagesHoldBothFactions) {
    matchtest::InstallContent(matchtest::MatchContentKind::Shipped);
    const auto content = MatchContent::Load();
    ASSERT_TRUE(content.has_value());

    Texts units;
    // The checks in this loop do not stop the test, so one run reports each unit that breaks a
    // rule, and the list of ids is still completed for the comparison below.
    for (const auto& unit : content->Units()) {
        EXPECT_EQ(unit.id, unit.type) << "a unit's key is its type's";
        EXPECT_FALSE(unit.slots.empty()) << unit.id.FullPath();
        units.push_back(unit.id.FullPath());
    }
    // The order is part of the check, and the next lines depend on it: Council.Legion is fourth,
    // hence index 3.
    EXPECT_EQ(units,
              (Texts{"Council.Gladius", "Council.Onager", "Council.Scorpion", "Council.Legion",
                     "Vuzu.Armatus", "Vuzu.Bestia", "Vuzu.Harpe", "Vuzu.Lectus"}));
    const auto& legion = content->Units()[3];
    EXPECT_EQ(Names(legion.slots), (Texts{"Hardpoint", "Plating"}));
    EXPECT_EQ(Names(legion.tags), Texts{"Tag.Squad"});
    // Action and RadCost.Level1 are read through the number branch of StatOf, while the
    // equipment's Set further down goes through the key branch.
    EXPECT_EQ(StatOf(legion, "Action"), "2");
    EXPECT_EQ(StatOf(legion, "RadCost.Level1"), "2");

    // This has to be an ASSERT, since the next lines read the first element.
    ASSERT_EQ(content->Equipment().size(), 16U);
    EXPECT_EQ(content->Equipment()[0].type, Key("Weapon"));
    EXPECT_EQ(StatOf(content->Equipment()[0], "Set"), "Council.Prius");
    EXPECT_EQ(content->Parts().size(), 9U);

    ASSERT_EQ(content->Heroes().size(), 4U);
    const auto* aurelian = content->Hero(Key("Council.Hero.Aurelian"));
    ASSERT_NE(aurelian, nullptr);
    EXPECT_EQ(aurelian->faction, Key("Council"));
    EXPECT_EQ(Names(aurelian->unitTypes),
              (Texts{"Council.Onager", "Council.Scorpion", "Council.Legion"}));
    EXPECT_EQ(content->Hero(Key("Vuzu.Hero.Ixa"))->faction, Key("Vuzu"));
    EXPECT_TRUE(std::filesystem::exists(content->ConfigurationPath()));
    // The reader logs this text for each hero it leaves out, so its absence shows that the four
    // heroes are all the images hold.
    EXPECT_FALSE(testsupport::EngineLogContains("MatchContent skips"));
}

TEST_F(MatchContentTest, AHeroWithoutItsFactionOrADeckSlotIsLeftOutWithAWarning) {
    const std::string path = (testsupport::DataFolder() / "Heroes.db").string();
    // Three heroes differ by one missing row each. Whole has a faction and slots 0 to 2,
    // Factionless has the slots but no Faction stat, and TwoSlots has a faction but no slot 2. All
    // three have the hero type Vuzu, so the test also shows that the type does not stand in for
    // the Faction stat. The unit, equipment and part tables stay empty but exist, as the reader
    // fails on a database without its tables.
    std::string source = R"sql(
CREATE TABLE UnitKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE UnitTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Unit ( UnitKey INTEGER, UnitTypeKey INTEGER );
CREATE TABLE EquipmentKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE EquipmentTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Equipment ( EquipmentKey INTEGER, EquipmentTypeKey INTEGER );
CREATE TABLE PartKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE PartTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Part ( PartKey INTEGER, PartTypeKey INTEGER );
CREATE TABLE HeroKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE HeroTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Hero ( HeroKey INTEGER, HeroTypeKey INTEGER );
CREATE TABLE SlotKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Slot ( IdKey INTEGER, SlotKey INTEGER );
CREATE TABLE TagKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Tag ( IdKey INTEGER, TagKey INTEGER );
CREATE TABLE StatKeyNamespace ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE StatKey ( Hash INTEGER PRIMARY KEY, Name TEXT, NamespaceKey INTEGER );
CREATE TABLE Stat ( IdKey INTEGER, StatKey INTEGER, Value, PRIMARY KEY(IdKey, StatKey) );
INSERT INTO HeroTypeKey VALUES (key('Vuzu'), 'Vuzu');
INSERT INTO HeroKey VALUES (key('Whole'), 'Whole'), (key('Factionless'), 'Factionless'),
    (key('TwoSlots'), 'TwoSlots');
INSERT INTO Hero VALUES (key('Whole'), key('Vuzu')), (key('Factionless'), key('Vuzu')),
    (key('TwoSlots'), key('Vuzu'));
INSERT INTO StatKeyNamespace VALUES (key('Stat'), 'Stat');
INSERT INTO StatKey VALUES (key('Faction'), 'Faction', key('Stat')),
    (key('UnitType.Slot.0'), 'UnitType.Slot.0', key('Stat')),
    (key('UnitType.Slot.1'), 'UnitType.Slot.1', key('Stat')),
    (key('UnitType.Slot.2'), 'UnitType.Slot.2', key('Stat'));
INSERT INTO Stat SELECT HeroKey, key('UnitType.Slot.0'), 'Vuzu.Harpe' FROM Hero;
INSERT INTO Stat SELECT HeroKey, key('UnitType.Slot.1'), 'Vuzu.Harpe' FROM Hero;
INSERT INTO Stat SELECT HeroKey, key('UnitType.Slot.2'), 'Vuzu.Lectus' FROM Hero
    WHERE HeroKey <> key('TwoSlots');
INSERT INTO Stat SELECT HeroKey, key('Faction'), 'Vuzu' FROM Hero
    WHERE HeroKey <> key('Factionless');
)sql";
    // The image has to be built before the database is opened on the same path.
    datatest::BuildImage(path, source);
    kel::db::sqlite::SqliteDatabase database(path);
    const auto content = MatchContent::Read(database);
    // A hero left out does not fail the read: the content is still returned with what remains.
    ASSERT_TRUE(content.has_value());
    ASSERT_EQ(content->Heroes().size(), 1U);
    EXPECT_EQ(content->Heroes()[0].id, Key("Whole"));
    // Slots 0 and 1 both name Vuzu.Harpe, so the list shows that the reader keeps slot order and
    // does not merge equal types.
    EXPECT_EQ(Names(content->Heroes()[0].unitTypes),
              (Texts{"Vuzu.Harpe", "Vuzu.Harpe", "Vuzu.Lectus"}));
    // The count is exact: one warning for each hero left out, naming that hero.
    EXPECT_EQ(testsupport::EngineLogCount("MatchContent skips the hero Factionless"), 1U);
    EXPECT_EQ(testsupport::EngineLogCount("MatchContent skips the hero TwoSlots"), 1U);
}

TEST_F(MatchContentTest, ADatabaseWithoutTheTablesGivesNoneWithAnError) {
    // Nothing builds an image at this path, so the reader finds none of its tables there.
    const std::string path = (testsupport::DataFolder() / "Empty.db").string();
    kel::db::sqlite::SqliteDatabase database(path);
    EXPECT_FALSE(MatchContent::Read(database).has_value());
    EXPECT_TRUE(testsupport::EngineLogContains("MatchContent cannot read"));
}

TEST_F(MatchContentTest, AMissingImageGivesNoneWithAnError) {
    // Nothing is installed yet, so Load already stops at the units image.
    EXPECT_FALSE(MatchContent::Load().has_value());
    EXPECT_TRUE(
        testsupport::EngineLogContains("MatchContent cannot put DB/UnitsParts.db in place"));
    // With the units image in place, the second Load gets past the first step and stops at the
    // user configuration. The two error texts differ, so the first failure's log entry cannot
    // satisfy the last check.
    testsupport::WriteResource(MatchContent::kDatabase,
                               testsupport::ReadFile(VANDREL_UNITS_PARTS_IMAGE));
    EXPECT_FALSE(MatchContent::Load().has_value());
    EXPECT_TRUE(
        testsupport::EngineLogContains("MatchContent finds no packaged DB/UserConfiguration.db"));
}

}  // namespace
