/*
 * Exercises the store of unit designs on small SQLite databases built from SQL text: reading,
 * inserting, rewriting, deleting, choosing keys and refusing work that fails. A test first builds
 * its database and then opens a store on it with Units() or Defaults(), so the rows are in place
 * before they are read. Results are judged from up to three sides: the designs held in memory,
 * direct counts on the tables, and the engine log. Designs and their mount and ability rows are
 * tied together by the configuration key alone, which is why many tests plant child rows whose key
 * belongs to no design.
 */
#include "battlefield/game/configuration/UnitConfigurationDB.h"

#include <gtest/gtest.h>

#include "battlefield/support/ConfigurationFixture.h"

using configurationtest::Hashes;
using configurationtest::SlotPaths;
using configurationtest::Slots;
using datatest::Paths;
using kel::game::configuration::AbstractUnitConfiguration;
using kel::game::configuration::DBInsertUnitConfiguration;
using kel::game::crafting::MakeSlotId;
using kel::structure::Key;

namespace {

// Adds nothing to the shared fixture but a suite name of its own; the models, the database handle
// and the helpers that open stores are inherited.
class UnitConfigurationDBTest : public configurationtest::ConfigurationTest {};

// Two designs with their child rows, written out of key order, and rows of nobody.
const char* const kTwoDesigns = R"sql(
INSERT INTO UnitConfiguration VALUES (2, 'Guard', key('Vuzu.Armatus')),
  (1, 'Striker', key('Council.Gladius'));
INSERT INTO UnitMount VALUES (1, key('Slot.Weapon'), key('Weapon.Cannon')),
  (2, key('Slot.Armor'), key('Armor.Plate')), (1, key('Slot.Armor'), key('Armor.Plate')),
  (9, key('Slot.Weapon'), key('Weapon.Laser'));
INSERT INTO UnitAbility VALUES (1, key('Ability.Shield')), (9, key('Ability.Heal')),
  (1, key('Ability.Heal'));
)sql";

}  // namespace

TEST_F(UnitConfigurationDBTest, ReadsDesignsWithTheirChildRowsInWrittenOrder) {
    Build(kTwoDesigns);
    const auto store = Units();
    const auto& read = store->UnitConfigurations();
    ASSERT_EQ(read.Count(), 2u);
    // Designs come in ascending key order although design 2 is inserted first. Written order is
    // the rule for the child rows further down, not for the designs.
    EXPECT_EQ(Hashes(std::vector{read.Entries()[0].first, read.Entries()[1].first}),
              (std::vector<std::uint32_t>{1, 2}));

    // A key with an empty path finds the design named Striker, so the lookup goes by hash alone.
    const auto striker = *read.Find(Key("", 1u));
    EXPECT_EQ(striker->ConfigId().FullPath(), "Striker");
    EXPECT_EQ(striker->ConfigId().Hash(), 1u);
    EXPECT_EQ(striker->ConfigName(), "Striker");
    // The unit type and equipment are the models' categories, with their names.
    EXPECT_EQ(striker->UnitTypeId().FullPath(), "Council.Gladius");
    // Position 0 of the unit model is Council.Gladius; position 1, used by a later test, is
    // Vuzu.Armatus.
    EXPECT_TRUE(striker->UnitTableId()->Equals(configurationtest::TableIdAt(m_units, 0).get()));
    // Slots come back as hash-only keys, in the order the rows were written.
    EXPECT_EQ(Hashes(std::vector{striker->EquipmentsIds().Entries()[0].first->Id(),
                                 striker->EquipmentsIds().Entries()[1].first->Id()}),
              (std::vector{Key("Slot.Weapon").Hash(), Key("Slot.Armor").Hash()}));
    EXPECT_EQ(SlotPaths(striker->EquipmentsIds()), (std::vector<std::string>{"", ""}));
    // The stored slot has no path, yet a slot id made from the full name finds it, because both
    // have the same hash.
    EXPECT_EQ(striker->EquipmentsIds().Find(MakeSlotId(Key("Slot.Weapon")))->FullPath(),
              "Weapon.Cannon");
    EXPECT_TRUE(striker->EquipmentTableIds()
                    .Find(MakeSlotId(Key("Slot.Weapon")))
                    ->get()
                    ->Equals(configurationtest::TableIdAt(m_equipment, 1).get()));
    // The Heal row of design 9 was written between the two ability rows of design 1, so rows must
    // be matched by their key and not by being neighbours.
    EXPECT_EQ(Hashes(striker->AbilityIds()),
              (std::vector{Key("Ability.Shield").Hash(), Key("Ability.Heal").Hash()}));
    ASSERT_EQ(striker->AbilityTableIds().size(), 2u);
    EXPECT_TRUE(
        striker->AbilityTableIds()[0]->Equals(configurationtest::TableIdAt(m_abilities, 1).get()));

    // The rows of design 9, which no table holds, went nowhere.
    const auto guard = *read.Find(Key("", 2u));
    // Guard has just the Armor.Plate mount, which was written between two mounts of design 1.
    EXPECT_EQ(guard->EquipmentsIds().Count(), 1u);
    EXPECT_TRUE(guard->AbilityIds().empty());
    EXPECT_TRUE(testsupport::EngineLog().empty());
    // The store is still alive here, so a zero count shows that it does not hold the database open
    // between calls.
    EXPECT_EQ(m_db->OpenCount(), 0u);
}

// A fault in a design's own row costs the whole design, while a fault in a child row costs at most
// that row or its cell. Design 1 has an unknown equipment, a doubled slot and an unknown ability
// and is still read; designs 2 and 3 lack a name and a unit type and are dropped.
TEST_F(UnitConfigurationDBTest, UnreadableRowsAreLoggedAndTheRestIsRead) {
    Build(R"sql(
INSERT INTO UnitConfiguration VALUES (1, 'Striker', key('Council.Gladius')),
  (2, NULL, key('Council.Gladius')), (3, 'Nobody', 0);
INSERT INTO UnitMount VALUES (1, key('Slot.Head'), key('Weapon.Unknown')),
  (1, key('Slot.Weapon'), key('Weapon.Laser')), (1, key('Slot.Weapon'), key('Weapon.Cannon'));
INSERT INTO UnitAbility VALUES (1, key('Ability.Unknown'));
)sql");
    const auto store = Units();
    ASSERT_EQ(store->UnitConfigurations().Count(), 1u);
    const auto striker = *store->UnitConfigurations().Find(Key("", 1u));
    // An unresolved key has no path to print, so the messages below are matched by its hash as
    // text.
    const std::string unknown = Hash("Weapon.Unknown");
    // An equipment the model lacks keeps its hash-only key and has no cell.
    EXPECT_EQ(striker->EquipmentsIds().Find(MakeSlotId(Key("Slot.Head")))->Hash(),
              Key("Weapon.Unknown").Hash());
    EXPECT_FALSE(striker->EquipmentTableIds().Contains(MakeSlotId(Key("Slot.Head"))));
    // One unresolved equipment leaves two messages: that the model lacks it, and which unit's
    // entry therefore has no cell.
    EXPECT_TRUE(
        testsupport::EngineLogContains("UnitConfigurationDB read configurations equipment " +
                                       unknown + " cannot be found in model"));
    EXPECT_TRUE(
        testsupport::EngineLogContains("UnitConfigurationDB unit Council.Gladius "
                                       "equipmentEntry for " +
                                       unknown + " can not be found "));
    // A second row for one slot keeps the first.
    EXPECT_EQ(striker->EquipmentsIds().Find(MakeSlotId(Key("Slot.Weapon")))->FullPath(),
              "Weapon.Laser");
    EXPECT_TRUE(testsupport::EngineLogContains("has a second UnitMount row for slot"));
    // An ability the model lacks is kept, without a cell.
    EXPECT_EQ(striker->AbilityIds().size(), 1u);
    // The id list and the table id list can differ in length, so an index into one must not be
    // used for the other.
    EXPECT_TRUE(striker->AbilityTableIds().empty());
    EXPECT_TRUE(testsupport::EngineLogContains("abilityEntry for " + Hash("Ability.Unknown")));
    // The row without a name and the one without a unit type are skipped with warnings.
    EXPECT_TRUE(testsupport::EngineLogContains(
        "SQLite Database reads in UnitConfigurationKey.UnitConfiguration value of "
        "UnitConfigurationName is null"));
    // A stored unit type of 0 is reported as no key hash, so zero cannot stand for a type.
    EXPECT_TRUE(
        testsupport::EngineLogContains("value 0 of UnitTypeKey.Hash, which is no key hash"));
}

// Checks a write twice: in the store that made it, and in a second store opened after Reopen. The
// inner block drops the first store's handle before that, so the second check rests on the stored
// rows.
TEST_F(UnitConfigurationDBTest, NewDesignsGetConsecutiveKeysAndReadBackAfterARestart) {
    Build();
    {
        const auto store = Units();
        DBInsertUnitConfiguration striker("Striker", Key("Council.Gladius"),
                                          Slots({{"Slot.Weapon", "Weapon.Laser"},
                                                 {"Slot.Armor", "Armor.Plate"},
                                                 {"Slot.Head", "Weapon.Cannon"}}),
                                          {Key("Ability.Shield"), Key("Ability.Heal")});
        // The returned design is the one the store now holds; the argument is a separate object
        // that merely receives the key.
        const auto first = store->WriteConfiguration(striker);
        ASSERT_NE(first, nullptr);
        // The argument carries the stored key; the design in memory carries the name too.
        EXPECT_EQ(striker.ConfigId().Hash(), 1u);
        EXPECT_EQ(striker.ConfigId().FullPath(), "");
        EXPECT_EQ(first->ConfigId().FullPath(), "Striker");
        EXPECT_EQ(first->ConfigId().Hash(), 1u);
        // All three equipments are in the model, so each mounted slot gets a cell.
        EXPECT_EQ(first->EquipmentTableIds().Count(), 3u);

        DBInsertUnitConfiguration empty("Empty", Key("Vuzu.Armatus"), {}, {});
        const auto second = store->WriteConfiguration(empty);
        ASSERT_NE(second, nullptr);
        // The first design holds key 1, so the next one is 1 + 1 = 2; having no child rows makes
        // no difference to the choice.
        EXPECT_EQ(second->ConfigId().Hash(), 2u);
        EXPECT_EQ(store->UnitConfigurations().Count(), 2u);
        EXPECT_EQ(m_db->OpenCount(), 0u);
    }
    // The empty design stored only its main row.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM UnitMount WHERE UnitConfigurationKey = 2"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM UnitAbility WHERE UnitConfigurationKey = 2"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM UnitMount WHERE UnitConfigurationKey = 1"), 3);

    Reopen();
    const auto store = Units();
    ASSERT_EQ(store->UnitConfigurations().Count(), 2u);
    const auto striker = *store->UnitConfigurations().Find(Key("", 1u));
    // The slots return as Weapon, Armor, Head, the order they were given to the written design, so
    // the mount rows must be inserted in that order too.
    EXPECT_EQ(Hashes(std::vector{striker->EquipmentsIds().Entries()[0].first->Id(),
                                 striker->EquipmentsIds().Entries()[1].first->Id(),
                                 striker->EquipmentsIds().Entries()[2].first->Id()}),
              (std::vector{Key("Slot.Weapon").Hash(), Key("Slot.Armor").Hash(),
                           Key("Slot.Head").Hash()}));
    // The mount row holds only a hash; the path is back because the model knows this equipment.
    EXPECT_EQ(Paths(std::vector{*striker->EquipmentsIds().Find(MakeSlotId(Key("Slot.Head")))}),
              (std::vector<std::string>{"Weapon.Cannon"}));
    EXPECT_EQ(Hashes(striker->AbilityIds()),
              (std::vector{Key("Ability.Shield").Hash(), Key("Ability.Heal").Hash()}));
    const auto empty = *store->UnitConfigurations().Find(Key("", 2u));
    EXPECT_TRUE(empty->EquipmentsIds().Empty());
    EXPECT_TRUE(empty->AbilityIds().empty());
    EXPECT_TRUE(testsupport::EngineLog().empty());
}

// A rewrite replaces the child rows instead of merging them: design 1 goes from two mounts and two
// abilities to one of each, in memory and in the tables.
TEST_F(UnitConfigurationDBTest, RewritingAStoredDesignReplacesItsRowAndChildRows) {
    Build(kTwoDesigns);
    const auto store = Units();
    const auto striker = *store->UnitConfigurations().Find(Key("", 1u));

    DBInsertUnitConfiguration changed("Renamed", Key("Council.Gladius"),
                                      Slots({{"Slot.Head", "Weapon.Laser"}}),
                                      {Key("Ability.Heal")});
    // The id taken from the stored design makes this a rewrite. Left without an id, the design
    // would be stored as a new one under a fresh key.
    changed.SetConfigId(striker->ConfigId());
    // The design in memory is updated in place, its name as the row's; its id stays.
    EXPECT_EQ(store->WriteConfiguration(changed), striker);
    EXPECT_EQ(striker->ConfigName(), "Renamed");
    EXPECT_EQ(striker->ConfigId().Hash(), 1u);
    // The path is present here because the design in memory takes over the slots it was written
    // with; slots read from rows have an empty path.
    EXPECT_EQ(SlotPaths(striker->EquipmentsIds()), (std::vector<std::string>{"Slot.Head"}));
    EXPECT_TRUE(striker->EquipmentTableIds().Contains(MakeSlotId(Key("Slot.Head"))));
    EXPECT_EQ(Hashes(striker->AbilityIds()), (std::vector{Key("Ability.Heal").Hash()}));
    EXPECT_EQ(store->UnitConfigurations().Count(), 2u);

    // Still two main rows, so the rewrite did not add a third beside the old one.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM UnitConfiguration"), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM UnitConfiguration WHERE UnitConfigurationKey = 1 AND "
                    "UnitConfigurationName = 'Renamed'"),
              1);
    // Design 1 had two of the four mounts; both are gone and one new row is in their place. The
    // other two belong to design 2 and to key 9.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM UnitMount WHERE UnitConfigurationKey = 1"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM UnitAbility WHERE UnitConfigurationKey = 1"), 1);
    // The other design's rows and the rows of nobody are untouched.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM UnitMount WHERE UnitConfigurationKey <> 1"), 2);
}

// Child rows left behind by a deletion would either block the freed key or turn up on the design
// that gets it next, so deleting has to clear both child tables as well as the main row.
TEST_F(UnitConfigurationDBTest, DeletingLeavesNoChildRowsForALaterDesignOfTheSameKey) {
    Build(kTwoDesigns);
    {
        const auto store = Units();
        // Key 9 has no main row, yet the call reports success and removes its mount and ability.
        EXPECT_TRUE(store->DeleteConfiguration(Key("", 9u)));  // rows of nobody go too
        EXPECT_TRUE(store->DeleteConfiguration(Key("", 2u)));
        EXPECT_EQ(store->UnitConfigurations().Count(), 1u);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM UnitMount WHERE UnitConfigurationKey IN (2, 9)"), 0);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM UnitAbility WHERE UnitConfigurationKey IN (2, 9)"),
                  0);

        DBInsertUnitConfiguration later("Later", Key("Vuzu.Armatus"), {}, {});
        const auto written = store->WriteConfiguration(later);
        ASSERT_NE(written, nullptr);
        // With the rows of 2 and 9 gone, the highest key left is 1, so the new design gets 2
        // again. Rows of 9 left in place would have pushed it to 10.
        EXPECT_EQ(written->ConfigId().Hash(), 2u);
    }
    Reopen();
    // Read afresh from the tables, a forgotten mount or ability row of key 2 would now show up on
    // this design.
    const auto later = *Units()->UnitConfigurations().Find(Key("", 2u));
    EXPECT_EQ(later->ConfigName(), "Later");
    EXPECT_TRUE(later->EquipmentsIds().Empty());
    EXPECT_TRUE(later->AbilityIds().empty());
}

// A new design's key is one above the highest key found in either configuration table, the child
// tables or the deck entries. An own design 4 with a mount row of key 3 gives 5, and a deck entry
// 20 whose design is gone gives 21. Looking at the main table alone would hand out a key whose
// leftover rows the new design would then inherit.
TEST_F(UnitConfigurationDBTest, ANewDesignsKeyIsFreeInEveryConfigurationChildAndDeckEntryTable) {
    const struct {
        const char* name;
        // SQL that adds the rows of the case to the freshly built database; empty for none.
        const char* rows;
        // The hash the first new design must get; the second one only has to be greater.
        std::uint32_t key;
        const char* warning = nullptr;  // a stored key passed over
    } cases[] = {
        {"an empty database", "", 1},
        {"a default design without child rows",
         "INSERT INTO DefaultUnitConfiguration VALUES (7, 'Default', key('Council.Gladius'));", 8},
        {"child rows of a deleted design",
         "INSERT INTO UnitAbility VALUES (12, key('Ability.Heal'));", 13},
        {"the player's own designs",
         "INSERT INTO UnitConfiguration VALUES (4, 'Own', key('Council.Gladius'));"
         "INSERT INTO UnitMount VALUES (3, key('Slot.Head'), key('Weapon.Laser'));",
         5},
        {"a deck entry of a deleted design", "INSERT INTO DeckUnit VALUES (1, 20);", 21},
        {"no deck entry table",
         "DROP TABLE DeckUnit; INSERT INTO UnitAbility VALUES (6, key('Ability.Heal'));", 7},
        // Stored keys that are no key hash belong to no design: passed over, with a warning.
        {"a child row wider than a key hash",
         "INSERT INTO UnitMount VALUES (4294967296, key('Slot.Head'), key('Weapon.Laser'));"
         "INSERT INTO UnitAbility VALUES (3, key('Ability.Heal'));",
         4, "value 4294967296 of UnitConfigurationKey, which is no key hash"},
        {"a deck entry wider than a key hash", "INSERT INTO DeckUnit VALUES (1, 8589934592);", 1,
         "UnusableKeysWithDecksQuery.UnitConfiguration value 8589934592 of UnitConfigurationKey"},
        {"a negative child row", "INSERT INTO UnitAbility VALUES (-5, key('Ability.Heal'));", 1,
         "value -5 of UnitConfigurationKey, which is no key hash"},
        // The highest key is taken: the lowest free one, never one whose rows are there.
        {"a deck entry of the highest key",
         "INSERT INTO UnitConfiguration VALUES (1, 'Own', key('Council.Gladius'));"
         "INSERT INTO UnitAbility VALUES (2, key('Ability.Heal'));"
         "INSERT INTO DeckUnit VALUES (1, 4294967295);",
         3},
        {"a child row of the highest key",
         "INSERT INTO UnitMount VALUES (4294967295, key('Slot.Head'), key('Weapon.Laser'));", 1},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The old file has to go first, since rows of the previous case would count as taken keys.
        std::filesystem::remove(m_path);
        Build(testCase.rows);
        Reopen();
        const auto store = Units();
        // Opening the store may already log about odd rows, so the log is cleared here to judge
        // just what the writes report.
        testsupport::ClearEngineLog();
        DBInsertUnitConfiguration design("New", Key("Council.Gladius"), {}, {});
        const auto written = store->WriteConfiguration(design);
        ASSERT_NE(written, nullptr);
        // 4294967296 is one past the largest 32-bit hash, so that mount row is passed over and the
        // ability row of key 3 leads to 4. 4294967295 does fit but has no successor, so the search
        // falls back to the lowest free key: 3 when a design holds 1 and an ability row holds 2,
        // or 1 when nothing else is taken.
        EXPECT_EQ(written->ConfigId().Hash(), testCase.key);
        // A case that names no warning must leave the log empty, so a needless message fails the
        // test as well.
        if (testCase.warning != nullptr) {
            EXPECT_TRUE(testsupport::EngineLogContains(testCase.warning));
        } else {
            EXPECT_TRUE(testsupport::EngineLog().empty());
        }
        // The next one follows it.
        DBInsertUnitConfiguration next("Next", Key("Council.Gladius"), {}, {});
        const auto second = store->WriteConfiguration(next);
        ASSERT_NE(second, nullptr);
        // Holds for the fallback cases too: once the lowest free key 3 is taken, the next free one
        // lies above it, at 4.
        EXPECT_GT(second->ConfigId().Hash(), testCase.key);
    }
}

// Both main tables share the child tables, so one key in both would make two designs claim the
// same mounts and abilities. The clash is reported, but the player's design is still read.
TEST_F(UnitConfigurationDBTest, AKeyInBothConfigurationTablesIsLoggedAtOpen) {
    Build(R"sql(
INSERT INTO UnitConfiguration VALUES (3, 'Mine', key('Council.Gladius'));
INSERT INTO DefaultUnitConfiguration VALUES (3, 'Default', key('Council.Gladius')),
  (4, 'Other', key('Vuzu.Armatus'));
)sql");
    const auto store = Units();
    EXPECT_EQ(store->UnitConfigurations().Count(), 1u);
    // Key 3 is in both tables and must be reported exactly once; key 4 is in one table only and
    // must not be mentioned.
    EXPECT_EQ(testsupport::EngineLogCount("UnitConfigurationDB configuration 3 is stored in "
                                          "UnitConfiguration and in DefaultUnitConfiguration"),
              1u);
    EXPECT_FALSE(testsupport::EngineLogContains("configuration 4 is stored"));
}

TEST_F(UnitConfigurationDBTest, AFailedWriteChangesNothing) {
    // With these additions the database refuses a mount or ability row that holds the key
    // "Broken", so a write can fail at a child row after earlier steps have gone through.
    Build(std::string(kTwoDesigns) + configurationtest::RefuseBroken("UnitMount", "EquipmentKey") +
          configurationtest::RefuseBroken("UnitAbility", "AbilityConfigurationId"));
    const auto store = Units();
    const auto striker = *store->UnitConfigurations().Find(Key("", 1u));

    // A new design whose last child row is refused: no row stays, the argument stays new.
    DBInsertUnitConfiguration broken("Broken", Key("Council.Gladius"),
                                     Slots({{"Slot.Weapon", "Weapon.Laser"}}), {Key("Broken")});
    EXPECT_EQ(store->WriteConfiguration(broken), nullptr);
    // Compares the object and not just the value: the argument must still hold the shared null
    // key, so it can be written again as a new design.
    EXPECT_TRUE(broken.ConfigId().SameObject(Key::Null()));
    EXPECT_EQ(store->UnitConfigurations().Count(), 2u);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM UnitConfiguration"), 2);
    // The fixture has four mounts, so the valid Weapon.Laser mount of the failed design did not
    // stay behind.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM UnitMount"), 4);
    EXPECT_TRUE(
        testsupport::EngineLogContains("UnitConfigurationDB cannot write configuration "
                                       "Broken"));

    // A rewrite whose mount is refused keeps the stored rows and the design in memory.
    DBInsertUnitConfiguration rewrite("Striker", Key("Council.Gladius"),
                                      Slots({{"Slot.Head", "Broken"}}), {});
    rewrite.SetConfigId(striker->ConfigId());
    EXPECT_EQ(store->WriteConfiguration(rewrite), nullptr);
    // Memory and tables must agree after the failure: two mounts and two abilities in each, so
    // whatever the rewrite had removed by then is back, and the held design was not touched early.
    EXPECT_EQ(striker->EquipmentsIds().Count(), 2u);
    EXPECT_EQ(striker->AbilityIds().size(), 2u);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM UnitMount WHERE UnitConfigurationKey = 1"), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM UnitAbility WHERE UnitConfigurationKey = 1"), 2);

    // A key without hash is refused before anything runs.
    DBInsertUnitConfiguration noType("NoType", Key(), {}, {});
    EXPECT_EQ(store->WriteConfiguration(noType), nullptr);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM UnitConfiguration"), 2);

    // The next good write takes the next free key and its own rows only.
    DBInsertUnitConfiguration good("Good", Key("Council.Gladius"),
                                   Slots({{"Slot.Weapon", "Weapon.Laser"}}), {});
    const auto written = store->WriteConfiguration(good);
    ASSERT_NE(written, nullptr);
    // Ten and not three: the highest key in the tables is 9, held by rows without a design. The
    // failed writes left nothing behind that could raise it further.
    EXPECT_EQ(written->ConfigId().Hash(), 10u);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM UnitMount WHERE UnitConfigurationKey = 10"), 1);
    EXPECT_EQ(m_db->OpenCount(), 0u);
}

// The design gets its name, key and table ids as a stored one would, but it enters neither the
// store's map nor the tables.
TEST_F(UnitConfigurationDBTest, CreateUnitConfigurationBuildsADesignInMemoryOnly) {
    Build();
    const auto store = Units();
    // The value is above 2147483647, the largest signed 32-bit number; printed as signed it would
    // read -294967296 and the message checked below would not match.
    const Key wide("", 4000000000u);  // printed unsigned
    const auto design = store->CreateUnitConfiguration(Key("Vuzu.Armatus"),
                                                       Slots({{"Slot.Weapon", "Weapon.Laser"}}),
                                                       {Key("Ability.Heal")}, "Sent", Key("", 77u));
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(design->ConfigId().FullPath(), "Sent");
    EXPECT_EQ(design->ConfigId().Hash(), 77u);
    EXPECT_TRUE(design->UnitTableId()->Equals(configurationtest::TableIdAt(m_units, 1).get()));
    EXPECT_EQ(design->AbilityTableIds().size(), 1u);
    EXPECT_TRUE(store->UnitConfigurations().Empty());

    AbstractUnitConfiguration::EquipmentIds unknown;
    unknown.Set(MakeSlotId(Key("Slot.Weapon")), wide);
    const auto missing =
        store->CreateUnitConfiguration(Key("Vuzu.Armatus"), unknown, {}, "Sent", Key("", 78u));
    // An equipment the model lacks does not stop the creation: a design is returned, just without
    // a cell for that slot.
    EXPECT_TRUE(missing->EquipmentTableIds().Empty());
    EXPECT_TRUE(testsupport::EngineLogContains(
        "UnitConfigurationDB unit Vuzu.Armatus equipmentEntry for 4000000000 can not be found "));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM UnitConfiguration"), 0);
}

// The two stores read different main tables but the same mount and ability tables, so keys have to
// be unique across both.
TEST_F(UnitConfigurationDBTest, TwoStoresOnOneDatabaseShareTheChildTables) {
    Build(R"sql(
INSERT INTO DefaultUnitConfiguration VALUES (1, 'Default', key('Council.Gladius'));
INSERT INTO UnitMount VALUES (1, key('Slot.Weapon'), key('Weapon.Laser'));
)sql");
    const auto defaults = Defaults();
    const auto player = Units();
    ASSERT_EQ(defaults->UnitConfigurations().Count(), 1u);
    EXPECT_EQ((*defaults->UnitConfigurations().Find(Key("", 1u)))->EquipmentsIds().Count(), 1u);
    // The mount of key 1 belongs to the default design. It creates nothing in the player's store,
    // and the empty log at the end shows that it is not complained about.
    EXPECT_TRUE(player->UnitConfigurations().Empty());

    DBInsertUnitConfiguration own("Own", Key("Council.Gladius"),
                                  Slots({{"Slot.Armor", "Armor.Plate"}}), {});
    const auto written = player->WriteConfiguration(own);
    ASSERT_NE(written, nullptr);
    // Key 1 is taken in the other store's table, so the first design of the player gets 2. With
    // key 1 it would have picked up the default design's mount.
    EXPECT_EQ(written->ConfigId().Hash(), 2u);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM UnitMount WHERE UnitConfigurationKey = 2"), 1);
    // Writing through one store leaves the designs held by the other as they were.
    EXPECT_EQ(defaults->UnitConfigurations().Count(), 1u);
    EXPECT_TRUE(testsupport::EngineLog().empty());
    EXPECT_EQ(m_db->OpenCount(), 0u);
}

// The database has a valid main row but lacks the child tables, and then not even that row is
// kept: a store is either read as a whole or stays empty.
TEST_F(UnitConfigurationDBTest, ADatabaseThatCannotBeReadLeavesTheStoreEmpty) {
    datatest::BuildImage(m_path,
                         "CREATE TABLE UnitConfiguration ( UnitConfigurationKey INTEGER "
                         "PRIMARY KEY, UnitConfigurationName TEXT, UnitTypeKey INTEGER );"
                         "INSERT INTO UnitConfiguration VALUES (1, 'A', key('Council.Gladius'));");
    // Cleared between building and opening, so that the expected message can only come from the
    // store.
    testsupport::ClearEngineLog();
    const auto store = Units();
    EXPECT_TRUE(store->UnitConfigurations().Empty());
    EXPECT_TRUE(
        testsupport::EngineLogContains("UnitConfigurationDB cannot read UnitConfiguration"));
    DBInsertUnitConfiguration design("New", Key("Council.Gladius"), {}, {});
    // A store that could not be read also refuses to write, and the stored row stays as it was.
    EXPECT_EQ(store->WriteConfiguration(design), nullptr);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM UnitConfiguration"), 1);
    EXPECT_EQ(m_db->OpenCount(), 0u);
}

// Here the design's own tables are complete and only the other configuration table is gone.
// Reading gets by with a message because that table serves just the comparison of keys, whereas a
// missing DeckUnit table is accepted without one when a key is chosen.
TEST_F(UnitConfigurationDBTest, AMissingOtherTableIsLoggedAndTheOwnDesignsAreStillRead) {
    datatest::BuildImage(m_path, std::string(configurationtest::kSchema) +
                                     "DROP TABLE DefaultUnitConfiguration;"
                                     "INSERT INTO UnitConfiguration VALUES (1, 'A', "
                                     "key('Council.Gladius'));");
    testsupport::ClearEngineLog();
    const auto store = Units();
    EXPECT_EQ(store->UnitConfigurations().Count(), 1u);
    EXPECT_TRUE(testsupport::EngineLogContains(
        "UnitConfigurationDB cannot compare the keys of UnitConfiguration"));
    // No free key can be found without the other table: the write is refused.
    DBInsertUnitConfiguration design("New", Key("Council.Gladius"), {}, {});
    // The refusal must not disturb what was read: the one stored design stays in memory and the
    // database is not left open.
    EXPECT_EQ(store->WriteConfiguration(design), nullptr);
    EXPECT_EQ(store->UnitConfigurations().Count(), 1u);
    EXPECT_EQ(m_db->OpenCount(), 0u);
}
