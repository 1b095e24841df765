// The readers of the game's databases over small fixture images built by the content tool
// (faults the tool refuses are put in afterwards): the family readers of units, equipment,
// parts and heroes, and the mission and research readers.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/db/EntityResourceLinksDBControllers.h"
#include "content/db/HeroResourceLinksDBController.h"
#include "content/db/MissionResourceLinksDBController.h"
#include "content/db/ReaderTestSupport.h"
#include "content/db/ResearchResourceLinksDBController.h"
#include "core/basic/Property.h"
#include "core/basic/PropertyCollection.h"
#include "core/structure/Key.h"
#include "data/ContentFixture.h"
#include "data/DbFixture.h"
#include "data/db/sqlite/SqliteDatabase.h"
#include "data/resource/Keys.h"
#include "data/resource/PropertyResource.h"
#include "support/TestEnvironment.h"

namespace {

using contenttest::Of;
using contenttest::Paths;
using contenttest::PropertyIds;
using kel::basic::PropertyCollection;
using kel::db::sqlite::SqliteDatabase;
using kel::resource::PropertyResourcePtr;
using kel::structure::Key;

// The reader kind is looked up through Keys::Entry() at each call and handed back by reference,
// not kept in a namespace-scope constant. The lookup therefore happens while a test runs, and does
// not depend on the order in which statics of different source files are initialised.
const Key& Stat() {
    return kel::resource::Keys::Entry().Stat;
}
const Key& Parameter() {
    return kel::resource::Keys::Entry().Parameter;
}
const Key& Tag() {
    return kel::resource::Keys::Entry().Tag;
}

// The families of the content layout. "StatKey" refers to its namespace without a declared
// reference and "Stat" has no primary key, so that a stat without namespace and a stat stored
// twice can be built.
constexpr const char* kFamilies = R"sql(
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
CREATE TABLE StatKey ( Hash INTEGER PRIMARY KEY, Name TEXT, NamespaceKey INTEGER );
CREATE TABLE Stat ( IdKey INTEGER, StatKey INTEGER REFERENCES StatKey(Hash), Value );

INSERT INTO UnitTypeKey VALUES (key('Council.Gladius'), 'Council.Gladius'),
  (key('Council.Onager'), 'Council.Onager');
INSERT INTO UnitKey SELECT Hash, Name FROM UnitTypeKey;
INSERT INTO Unit VALUES (key('Council.Gladius'), key('Council.Gladius')),
  (key('Council.Onager'), key('Council.Onager'));
INSERT INTO EquipmentTypeKey VALUES (key('Weapon'), 'Weapon'), (key('Item'), 'Item');
INSERT INTO EquipmentKey VALUES (key('Cannon'), 'Cannon'), (key('Loose'), 'Loose');
INSERT INTO Equipment VALUES (key('Cannon'), key('Weapon')), (key('Loose'), key('Item'));
INSERT INTO PartTypeKey VALUES (key('Optic'), 'Optic');
INSERT INTO PartKey VALUES (key('Lens'), 'Lens');
INSERT INTO Part VALUES (key('Lens'), key('Optic'));
INSERT INTO HeroTypeKey VALUES (key('Council'), 'Council'), (key('Vuzu'), 'Vuzu');
INSERT INTO HeroKey VALUES (key('Hero.Marcus'), 'Hero.Marcus'), (key('Hero.Nox'), 'Hero.Nox');
INSERT INTO Hero VALUES (key('Hero.Marcus'), key('Council')), (key('Hero.Nox'), key('Vuzu'));
-- The cannon fits two slots, listed back first; "Loose" fits none.
INSERT INTO SlotKey VALUES (key('Arm'), 'Arm'), (key('Back'), 'Back'), (key('Hull'), 'Hull');
INSERT INTO Slot VALUES (key('Council.Gladius'), key('Hull')), (key('Council.Onager'), key('Hull')),
  (key('Cannon'), key('Back')), (key('Cannon'), key('Arm')), (key('Lens'), key('Arm'));
INSERT INTO TagKey VALUES (key('Heavy'), 'Heavy');
INSERT INTO Tag VALUES (key('Cannon'), key('Heavy'));
-- "Secret" has no namespace row; the gladius's armour is stored twice, its speed as a REAL and
-- its mass beyond 32 bits. The part has no stats.
INSERT INTO StatKeyNamespace VALUES (key('Stat'), 'Stat');
INSERT INTO StatKey VALUES (key('Armor.Level1'), 'Armor.Level1', key('Stat')),
  (key('Name'), 'Name', key('Stat')), (key('Speed'), 'Speed', key('Stat')),
  (key('Mass'), 'Mass', key('Stat')), (key('Secret'), 'Secret', key('Nowhere')),
  (key('Faction'), 'Faction', key('Stat'));
INSERT INTO Stat VALUES (key('Council.Gladius'), key('Armor.Level1'), 4),
  (key('Council.Gladius'), key('Name'), 'Council.Gladius.Name'),
  (key('Council.Gladius'), key('Speed'), 2.5), (key('Council.Gladius'), key('Secret'), 7),
  (key('Council.Gladius'), key('Armor.Level1'), 9),
  (key('Council.Gladius'), key('Mass'), 5000000000),
  (key('Council.Onager'), key('Armor.Level1'), 6),
  (key('Hero.Marcus'), key('Faction'), 'Council');
)sql";

// GoogleTest constructs this fixture again for each test, so the image is built before every one.
// That lets single tests delete rows or drop tables through Sql while the others still count on
// the full set of families.
class ReaderTest : public ::testing::Test {
protected:
    // m_path is declared further down but has a default member initialiser, so it already holds
    // its value when this body runs. Moving its assignment into the body after BuildImage would
    // break that.
    ReaderTest() {
        datatest::BuildImage(m_path, kFamilies);
        // Building the image comes first and the log is emptied after it, so the log checks in the
        // tests match only what the readers and their databases write.
        testsupport::ClearEngineLog();
    }

    // Each call makes a new database object on the same file. Readers that must not share
    // registered queries each take their own; a test about sharing has to keep one object and pass
    // it twice.
    [[nodiscard]] std::shared_ptr<SqliteDatabase> Database() const {
        return std::make_shared<SqliteDatabase>(m_path);
    }
    // Changes the image file directly, without going through a reader's database object. Called
    // before a reader is made it prepares a special case; called after a Read it shows whether the
    // reader goes back to the tables.
    void Sql(const std::string& a_script) const { datatest::RunSql(m_path, a_script); }

    const std::string m_path = datatest::DataPath("Families.db");
};

}  // namespace

// Covers how a stored value becomes a property: an INTEGER that fits 32 bits is read as int and a
// TEXT as Key. Five of the gladius's six stat rows have distinct ids, and only two of those ids
// survive as properties.
TEST_F(ReaderTest, StatsAreReadByTheirValueTypesAndTheFirstOfADuplicateWins) {
    vandrel::db::UnitResourceLinksDBController reader(Database());
    ASSERT_TRUE(reader.Read(Stat()));
    EXPECT_EQ(Paths(reader.Categories()),
              (std::vector<std::string>{"Council.Gladius", "Council.Onager"}));
    const auto gladius = Of(reader.Resources(Stat()), "Council.Gladius");
    // The assertion ends the test here if the category has no resource, because the lines below
    // dereference the pointer.
    ASSERT_NE(gladius, nullptr);
    // A resource is identified by two keys: the kind that was read is its id and the unit it
    // belongs to is its category. Of searches by the category, so the id is checked separately.
    EXPECT_EQ(gladius->ResourceId()->Id(), Stat());
    EXPECT_EQ(gladius->ResourceId()->Category().FullPath(), "Council.Gladius");
    // The REAL speed, the stat without namespace row and the mass beyond 32 bits are left out.
    EXPECT_EQ(PropertyIds(gladius->Properties()),
              (std::vector<std::string>{"Armor.Level1", "Name"}));
    // Armor.Level1 is stored for the gladius as 4 and later as 9. Getting 4 shows that the second
    // row neither overwrites the first nor adds a second property, which the id list above would
    // show.
    EXPECT_EQ(gladius->Properties().Value<int>(Key("Armor.Level1")), 4);
    EXPECT_EQ(gladius->Properties().Value<Key>(Key("Name")), Key("Council.Gladius.Name"));
    // The mass is 5000000000, above the int limit of 2147483647. The row is dropped with a log
    // entry instead of being cut down to a smaller number, and the Read still succeeds.
    EXPECT_TRUE(testsupport::EngineLogContains("ResourceLinksDBController skips the stat Mass"));
    const auto onager = Of(reader.Resources(Stat()), "Council.Onager");
    ASSERT_NE(onager, nullptr);
    // The onager has the same stat id with 6, so this also shows that rows are assigned by their
    // owner and that the duplicate rule applies per owner, not per stat.
    EXPECT_EQ(onager->Properties().Value<int>(Key("Armor.Level1")), 6);
}

// For equipment the parameters combine two sources: the type from the family's row and a key array
// gathered from all of its slot rows.
TEST_F(ReaderTest, ParametersHoldTheTypeAndTheSlotsInRowOrderAndNeedASlotRow) {
    vandrel::db::EquipmentResourceLinksDBController reader(Database());
    ASSERT_TRUE(reader.Read(Parameter()));
    const auto resources = reader.Resources(Parameter());
    const auto cannon = Of(resources, "Cannon");
    ASSERT_NE(cannon, nullptr);
    EXPECT_EQ(PropertyIds(cannon->Properties()),
              (std::vector<std::string>{"EquipmentType", "Slot.Resource"}));
    EXPECT_EQ(cannon->Properties().Value<Key>(Key("EquipmentType")), Key("Weapon"));
    // The slot rows were inserted as Back, then Arm. Expecting that order rules out sorting by
    // name, which would give Arm first.
    EXPECT_EQ(Paths(cannon->Properties().Value<std::vector<Key>>(Key("Slot.Resource"))),
              (std::vector<std::string>{"Back", "Arm"}));
    // Loose has a key, a type and a family row but no slot row, and that alone keeps it from
    // getting a parameter resource. The cannon is then the only one left, hence the size of 1.
    EXPECT_EQ(Of(resources, "Loose"), nullptr);
    EXPECT_EQ(resources->size(), 1u);
}

TEST_F(ReaderTest, TagsAreKeysNamedByTheTagsName) {
    vandrel::db::EquipmentResourceLinksDBController reader(Database());
    ASSERT_TRUE(reader.Read(Tag()));
    const auto cannon = Of(reader.Resources(Tag()), "Cannon");
    ASSERT_NE(cannon, nullptr);
    // A tag has no value column, so the property carries the tag's own key as both its id and its
    // value.
    EXPECT_EQ(cannon->Properties().Value<Key>(Key("Heavy")), Key("Heavy"));
}

TEST_F(ReaderTest, EachKindIsReadOnceWhileTheKeysAreReadEveryTime) {
    vandrel::db::UnitResourceLinksDBController reader(Database());
    ASSERT_TRUE(reader.Read(Stat()));
    // Both rows arrive after the first Read. The new stat is an ordinary one: its id Name has a
    // namespace and its text would be read as a key, so its absence below can only come from the
    // stats not being read again. Council.Legion gets a key row but no row in Unit.
    Sql("INSERT INTO Stat VALUES (" + std::to_string(Key("Council.Onager").Hash()) + ", " +
        std::to_string(Key("Name").Hash()) + ", 'Late');" + "INSERT INTO UnitKey VALUES (" +
        std::to_string(Key("Council.Legion").Hash()) + ", 'Council.Legion');");
    // Repeating a kind that is already read reports success even though nothing is loaded from the
    // table.
    EXPECT_TRUE(reader.Read(Stat()));
    EXPECT_FALSE(
        Of(reader.Resources(Stat()), "Council.Onager")->Properties().HasProperty(Key("Name")));
    // Two units from the fixture plus Council.Legion make three. The categories come from the key
    // table, so a unit counts even without a row in Unit or any stat.
    EXPECT_EQ(reader.Categories().size(), 3u);

    // An unknown kind reads nothing and is not recorded.
    EXPECT_TRUE(reader.Read(Key("Audio")));
    // The result of Read alone does not tell whether a kind was loaded: here it is true while
    // IsRead is false and Resources gives an empty optional.
    EXPECT_FALSE(reader.IsRead(Key("Audio")));
    EXPECT_FALSE(reader.Resources(Key("Audio")).has_value());

    // A family without stat rows reads none.
    vandrel::db::PartResourceLinksDBController parts(Database());
    // The query runs but finds no stat owned by a part, so Read returns false while the kind still
    // counts as read. A table that cannot be read differs in that IsRead stays false as well.
    EXPECT_FALSE(parts.Read(Stat()));
    EXPECT_TRUE(parts.IsRead(Stat()));
    EXPECT_TRUE(parts.Read(Parameter()));
}

// Heroes differ from equipment: no hero has a slot row in this image, yet Hero.Marcus gets
// parameters, holding only the type. What a hero does need is a row for its type.
TEST_F(ReaderTest, AHeroHasItsStoredTypeWithoutSlotRowsAndNoParametersWithoutItsTypeRow) {
    // The Hero row of Hero.Nox stays and keeps the hash of Vuzu, but no type row answers to that
    // hash any more, so Hero.Nox gets no parameter resource while Hero.Marcus is unaffected.
    Sql("DELETE FROM HeroTypeKey WHERE Name = 'Vuzu';");
    vandrel::db::HeroResourceLinksDBController reader(Database());
    ASSERT_TRUE(reader.Read(Parameter()));
    const auto resources = reader.Resources(Parameter());
    const auto marcus = Of(resources, "Hero.Marcus");
    ASSERT_NE(marcus, nullptr);
    EXPECT_EQ(PropertyIds(marcus->Properties()), (std::vector<std::string>{"HeroTypeKey"}));
    const Key type = marcus->Properties().Value<Key>(Key("HeroTypeKey"));
    EXPECT_EQ(type.FullPath(), "Council");
    // Path and hash are checked apart from each other, so a key that carried the right name with
    // another hash, or the reverse, would fail.
    EXPECT_EQ(type.Hash(), Key("Council").Hash());
    EXPECT_EQ(Of(resources, "Hero.Nox"), nullptr);
    ASSERT_TRUE(reader.Read(Stat()));
    EXPECT_EQ(Of(reader.Resources(Stat()), "Hero.Marcus")->Properties().Value<Key>(Key("Faction")),
              Key("Council"));
}

// Queries are registered on the database object when a reader is constructed. The second reader of
// the same family finds them taken, and from then on it has neither kinds nor categories, while
// the first keeps working.
TEST_F(ReaderTest, ASecondReaderOfAFamilyOnTheSameDatabaseObjectReadsNothing) {
    const auto db = Database();
    vandrel::db::UnitResourceLinksDBController first(db);
    // Cleared between the two constructions, so the messages expected below can only stem from the
    // second reader.
    testsupport::ClearEngineLog();
    vandrel::db::UnitResourceLinksDBController second(db);
    EXPECT_TRUE(testsupport::EngineLogContains(
        "ResourceLinksDBController query for table Unit can not be added "));
    EXPECT_TRUE(testsupport::EngineLogContains(
        "ResourceLinksDBController query for table Stat can not be added "));
    EXPECT_FALSE(second.Read(Stat()));
    EXPECT_FALSE(second.IsRead(Stat()));
    EXPECT_TRUE(second.Categories().empty());
    EXPECT_TRUE(first.Read(Stat()));
}

// Only Tag is dropped. The failure stays with that one kind: it is logged and not recorded as
// read, and the parameters, which need other tables, can still be read through the same reader.
TEST_F(ReaderTest, ADatabaseWithoutTheTablesIsLoggedAndReadsNothing) {
    Sql("DROP TABLE Tag;");
    vandrel::db::EquipmentResourceLinksDBController reader(Database());
    EXPECT_FALSE(reader.Read(Tag()));
    EXPECT_FALSE(reader.IsRead(Tag()));
    EXPECT_TRUE(testsupport::EngineLogContains("ResourceLinksDBController cannot read Tag"));
    EXPECT_TRUE(reader.Read(Parameter()));
}

namespace {

// Two missions: the siege's players 1 and 2 have stats, player 3 has none; the duel's players
// have none. One "Stat" owner is no mission.
constexpr const char* kMissions = R"sql(
CREATE TABLE MissionKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE MissionTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE PlayerTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Mission ( MissionKey INTEGER REFERENCES MissionKey(Hash),
  MissionTypeKey INTEGER REFERENCES MissionTypeKey(Hash) );
CREATE TABLE MissionPlayer ( PlayerId INTEGER PRIMARY KEY,
  MissionKey INTEGER REFERENCES MissionKey(Hash),
  PlayerTypeKey INTEGER REFERENCES PlayerTypeKey(Hash) );
CREATE TABLE StatKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Stat ( IdKey INTEGER, StatKey INTEGER REFERENCES StatKey(Hash), Value,
  PRIMARY KEY(IdKey, StatKey) );
CREATE TABLE PlayerStat ( IdKey INTEGER, StatKey INTEGER REFERENCES StatKey(Hash), Value,
  PRIMARY KEY(IdKey, StatKey) );
INSERT INTO MissionKey VALUES (key('Mission.Siege'), 'Mission.Siege'),
  (key('Mission.Duel'), 'Mission.Duel');
INSERT INTO MissionTypeKey VALUES (key('Story'), 'Story'), (key('Hotseat'), 'Hotseat');
INSERT INTO PlayerTypeKey VALUES (key('HumanPlayerType'), 'HumanPlayerType'),
  (key('AIPlayerType'), 'AIPlayerType');
INSERT INTO Mission VALUES (key('Mission.Siege'), key('Story')),
  (key('Mission.Duel'), key('Hotseat'));
INSERT INTO MissionPlayer VALUES (1, key('Mission.Siege'), key('HumanPlayerType')),
  (2, key('Mission.Siege'), key('AIPlayerType')), (3, key('Mission.Siege'), key('AIPlayerType')),
  (4, key('Mission.Duel'), key('HumanPlayerType')), (5, key('Mission.Duel'), key('HumanPlayerType'));
INSERT INTO StatKey VALUES (key('Faction'), 'Faction'), (key('Rad'), 'Rad'),
  (key('Gain.Rad'), 'Gain.Rad');
INSERT INTO PlayerStat VALUES (1, key('Faction'), 'Council'), (1, key('Rad'), 100),
  (2, key('Faction'), 'Vuzu');
INSERT INTO Stat VALUES (key('Mission.Siege'), key('Gain.Rad'), 50),
  (key('Mission.Nowhere'), key('Gain.Rad'), 1);
)sql";

// Members are initialised in the order of their declaration and before the constructor body.
// m_path must therefore stay above m_reader, which is built from it, and the reader exists before
// BuildImage writes the image. Reading starts only in the tests, after both.
class MissionReaderTest : public ::testing::Test {
protected:
    MissionReaderTest() { datatest::BuildImage(m_path, kMissions); }

    const std::string m_path = datatest::DataPath("Missions.db");
    vandrel::db::MissionResourceLinksDBController m_reader{
        std::make_shared<SqliteDatabase>(m_path)};
};

}  // namespace

// Players are nested property collections inside the mission's own properties, each joining the
// player's stats with its type.
TEST_F(MissionReaderTest, AMissionHasItsTypeAndItsPlayersWithStatsInRowOrder) {
    ASSERT_TRUE(m_reader.Read(Parameter()));
    const auto resources = m_reader.Resources(Parameter());
    ASSERT_EQ(resources->size(), 2u);
    const auto siege = Of(resources, "Mission.Siege");
    ASSERT_NE(siege, nullptr);
    EXPECT_EQ(siege->Properties().Value<Key>(Key("MissionType")), Key("Story"));
    using Players = vandrel::db::MissionResourceLinksDBController::MissionPlayers;
    const auto players = siege->Properties().Value<Players>(Key("MissionPlayer"));
    // The siege has three player rows, but player 3 has no row in PlayerStat and is left out, so
    // two remain, in the order of ids 1 and 2.
    ASSERT_EQ(players.size(), 2u);
    // Player 1 counts three properties: the stats Faction and Rad, plus PlayerType, which comes
    // from the MissionPlayer row.
    EXPECT_EQ(players[0]->Count(), 3u);
    EXPECT_EQ(players[0]->Value<Key>(Key("Faction")), Key("Council"));
    EXPECT_EQ(players[0]->Value<int>(Key("Rad")), 100);
    EXPECT_EQ(players[0]->Value<Key>(Key("PlayerType")), Key("HumanPlayerType"));
    EXPECT_EQ(players[1]->Value<Key>(Key("PlayerType")), Key("AIPlayerType"));

    const auto duel = Of(resources, "Mission.Duel");
    ASSERT_NE(duel, nullptr);
    // Neither player of the duel has stats. The mission then has no MissionPlayer property at all,
    // not one with an empty list, so code reading it must check for it first.
    EXPECT_EQ(PropertyIds(duel->Properties()), (std::vector<std::string>{"MissionType"}));
}

TEST_F(MissionReaderTest, StatsBelongToMissionsAndAStrayOwnerIsSkippedWithAWarning) {
    testsupport::ClearEngineLog();
    // The stat owned by Mission.Nowhere does not make the whole Read fail. Of the real missions
    // only the siege has a stat, so one resource is expected.
    ASSERT_TRUE(m_reader.Read(Stat()));
    const auto resources = m_reader.Resources(Stat());
    ASSERT_EQ(resources->size(), 1u);
    EXPECT_EQ(resources->front()->ResourceId()->Category().FullPath(), "Mission.Siege");
    EXPECT_EQ(resources->front()->Properties().Value<int>(Key("Gain.Rad")), 50);
    EXPECT_TRUE(testsupport::EngineLogContains("it names no mission"));
}

// Unlike the unit reader, which keeps the first result, this reader loads again. Replacing matters
// for the counts: appending would give 4 parameter resources and 2 stat resources after the
// repeated reads.
TEST_F(MissionReaderTest, ReadingAKindAgainReplacesItsResourcesAndOtherKindsAreRefused) {
    ASSERT_TRUE(m_reader.Read(Parameter()));
    ASSERT_TRUE(m_reader.Read(Parameter()));
    ASSERT_TRUE(m_reader.Read(Stat()));
    ASSERT_TRUE(m_reader.Read(Stat()));
    EXPECT_EQ(m_reader.Resources(Parameter())->size(), 2u);
    EXPECT_EQ(m_reader.Resources(Stat())->size(), 1u);
    // A kind this reader does not handle gives false here, whereas the unit reader answers true
    // for one. Callers cannot treat the return value alike for both.
    EXPECT_FALSE(m_reader.Read(Tag()));
    EXPECT_FALSE(m_reader.Resources(Tag()).has_value());
    EXPECT_EQ(m_reader.MissionKeys().size(), 2u);
}

namespace {

// Two researches with different types, of which only Research.Guns has a stat. Research.Lost owns
// a stat but has no row in ResearchKey, which makes it the stray owner.
constexpr const char* kResearch = R"sql(
CREATE TABLE ResearchKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE ResearchTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Research ( ResearchKey INTEGER REFERENCES ResearchKey(Hash),
  ResearchTypeKey INTEGER REFERENCES ResearchTypeKey(Hash) );
CREATE TABLE StatKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Stat ( IdKey INTEGER, StatKey INTEGER REFERENCES StatKey(Hash), Value,
  PRIMARY KEY(IdKey, StatKey) );
INSERT INTO ResearchKey VALUES (key('Research.Armor'), 'Research.Armor'),
  (key('Research.Guns'), 'Research.Guns');
INSERT INTO ResearchTypeKey VALUES (key('Unit'), 'Unit'), (key('Weapon'), 'Weapon');
INSERT INTO Research VALUES (key('Research.Armor'), key('Unit')),
  (key('Research.Guns'), key('Weapon'));
INSERT INTO StatKey VALUES (key('RadCost'), 'RadCost');
INSERT INTO Stat VALUES (key('Research.Guns'), key('RadCost'), 300),
  (key('Research.Lost'), key('RadCost'), 1);
)sql";

}  // namespace

TEST(ResearchReader, ResearchHasItsTypeAndStatsAndAStrayOwnerIsSkipped) {
    const std::string path = datatest::DataPath("Research.db");
    datatest::BuildImage(path, kResearch);
    testsupport::ClearEngineLog();
    vandrel::db::ResearchResourceLinksDBController reader(std::make_shared<SqliteDatabase>(path));
    ASSERT_TRUE(reader.Read(Parameter()));
    // The second read checks that the resources are not added twice: the size below must stay 2,
    // one for each research.
    ASSERT_TRUE(reader.Read(Parameter()));
    const auto parameters = reader.Resources(Parameter());
    ASSERT_EQ(parameters->size(), 2u);
    EXPECT_EQ(Of(parameters, "Research.Armor")->Properties().Value<Key>(Key("ResearchType")),
              Key("Unit"));
    ASSERT_TRUE(reader.Read(Stat()));
    const auto stats = reader.Resources(Stat());
    // Research.Armor has no stat and Research.Lost is skipped with a warning, which leaves the
    // resource of Research.Guns alone.
    ASSERT_EQ(stats->size(), 1u);
    EXPECT_EQ(Of(stats, "Research.Guns")->Properties().Value<int>(Key("RadCost")), 300);
    EXPECT_TRUE(testsupport::EngineLogContains("it names no research"));
    // As with missions, a kind other than parameters and stats is refused with false.
    EXPECT_FALSE(reader.Read(Tag()));
}
