/*
 * Checks a table that links entry keys to type keys, through each of its ways of reading, writing
 * and deleting. The reads differ in how they treat several rows of one entry and an entry without
 * rows, which some report in the log and others do not. Tests look at the table with direct SQL
 * where the stored rows matter, and check that the database is closed again after a call. The last
 * test reads tags for the ids found in a column of another table.
 */
#include "data/db/generic/EntryDB.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "data/db/generic/TableFixture.h"
#include "data/db/generic/TagDB.h"

using datatest::Paths;
using kel::db::generic::EntryDB;
using kel::db::generic::TagDB;
using kel::structure::Key;
using ::testing::UnorderedElementsAre;

namespace {

class EntryDBTest : public datatest::TableTest {
protected:
    // The tests use the same column names for each table, so just the table name varies.
    EntryDB Table(const char* a_table) {
        return EntryDB(m_db, Key(a_table), Key("IdKey"), Key("TypeKey"));
    }
    const Key A{"A"}, B{"B"}, C{"C"}, x{"x"}, y{"y"}, z{"z"};
};

// Collects the keys in the order the map gives them, so that tests can check that order too.
std::vector<Key> KeysOf(const auto& a_map) {
    std::vector<Key> keys;
    for (const auto& entry : a_map) {
        keys.push_back(entry.first);
    }
    return keys;
}

}  // namespace

// Ability holds two rows for A, with x and z, and one for B, with y.
TEST_F(EntryDBTest, ReadMultipleGroupsTheTypesOfEachEntryInRowOrder) {
    EntryDB table = Table("Ability");
    const auto entries = table.ReadMultiple();
    ASSERT_EQ(entries.Count(), 2u);
    EXPECT_EQ(Paths(*entries.Find(A)), (std::vector<std::string>{"x", "z"}));
    EXPECT_EQ(Paths(*entries.Find(B)), (std::vector<std::string>{"y"}));
    EXPECT_EQ(Paths(KeysOf(entries)), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(entries.Find(A)->front().FullPath(), "x");  // names come from the key table
    EXPECT_EQ(m_db->OpenCount(), 0u);
    EXPECT_TRUE(testsupport::EngineLog().empty());
}

TEST_F(EntryDBTest, ReadAllMapsEachEntryToItsTypeAndKeepsTheFirstOfASecondRow) {
    EntryDB units = Table("Unit");
    const auto entries = units.ReadAll();
    EXPECT_EQ(entries.Count(), 2u);
    EXPECT_EQ(*entries.Find(A), x);
    EXPECT_EQ(*entries.Find(B), y);
    EXPECT_TRUE(testsupport::EngineLog().empty());

    EntryDB abilities = Table("Ability");
    const auto first = abilities.ReadAll();
    EXPECT_EQ(*first.Find(A), x);
    // The second row of A, with z, is dropped in favour of x and reported once.
    EXPECT_EQ(testsupport::EngineLogCount("EntryDB for Ability has a second row for A"), 1u);
}

TEST_F(EntryDBTest, ReadSingleGivesThePairOrTwoAbsentKeysWithoutALogLine) {
    EntryDB table = Table("Unit");
    const auto [entry, type] = table.ReadSingle(B);
    EXPECT_EQ(entry, B);
    EXPECT_EQ(type, y);
    // C has no row in Unit. Callers tell this from a hit by HasValue, as nothing is logged.
    const auto [none, noType] = table.ReadSingle(C);
    EXPECT_FALSE(none.HasValue());
    EXPECT_FALSE(noType.HasValue());
    EXPECT_TRUE(testsupport::EngineLog().empty());
    EXPECT_EQ(m_db->OpenCount(), 0u);
}

TEST_F(EntryDBTest, ReadSelectiveGivesTheTypesOfOneEntryOrAnEmptyListWithAnError) {
    EntryDB table = Table("Ability");
    // without an ORDER BY, SQLite may give one entry's rows in any order
    EXPECT_THAT(Paths(table.ReadSelective(A)), UnorderedElementsAre("x", "z"));
    EXPECT_TRUE(testsupport::EngineLog().empty());
    // Unlike ReadSingle, this read reports an entry without rows as an error.
    EXPECT_TRUE(table.ReadSelective(C).empty());
    EXPECT_EQ(testsupport::EngineLogCount("EntryDB for Ability and id C"), 1u);
}

TEST_F(EntryDBTest, WriteReplacesTheTypeOfAnExistingEntryAndDeleteRemovesItsRow) {
    EntryDB table = Table("Unit");
    EXPECT_EQ(table.Write(A, z), std::int64_t(A.Hash()));  // IdKey is the table's row id
    // Still two rows: the one of A was replaced and none was added.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Unit"), 2);
    EXPECT_EQ(table.ReadSingle(A).second, z);
    table.Delete(A);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Unit WHERE IdKey = " + Hash("A")), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Unit"), 1);
    EXPECT_EQ(m_db->OpenCount(), 0u);
}

TEST_F(EntryDBTest, RowsWhoseEntryKeyCannotBeRebuiltAreSkippedWithAnError) {
    // The entry 0 has a name in the key table, so the row is found, but a hash of 0 makes no key.
    datatest::RunSql(m_path,
                     "INSERT INTO IdKey VALUES (0, 'Zero');"
                     "INSERT INTO Ability VALUES (0, " +
                         Hash("x") + ");");
    EntryDB table = Table("Ability");
    const auto entries = table.ReadMultiple();
    EXPECT_EQ(Paths(KeysOf(entries)), (std::vector<std::string>{"A", "B"}));
    // One line for the one bad row; A and B are read as before.
    EXPECT_EQ(testsupport::EngineLogCount("EntryDB for Ability skips a row without an entry key"),
              1u);
}

TEST_F(EntryDBTest, ATableNameThatIsNoIdentifierRegistersNothing) {
    // The refused name raises nothing here. It shows later: reads come back empty and Write gives
    // -1 in place of a row id.
    EntryDB table(m_db, Key("Unit; DROP TABLE Unit"), Key("IdKey"), Key("TypeKey"));
    EXPECT_TRUE(table.ReadMultiple().Empty());
    EXPECT_EQ(table.Write(A, x), -1);
    EXPECT_TRUE(testsupport::EngineLogContains("is not valid"));
    // Both rows are still there, so no part of the name ran as SQL.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Unit"), 2);
}

TEST_F(EntryDBTest, TagsAreReadOnlyForIdsOfTheSelectedColumn) {
    TagDB tags(m_db, Key("Unit"), Key("IdKey"));
    const auto read = tags.ReadAll();
    ASSERT_EQ(Paths(KeysOf(read)),
              std::vector<std::string>{"A"});  // C has tags but no unit, B no tags
    // The tags of one entry share a list, and each is held by pointer. A plain tag has the same
    // key as Id and as Value.
    const auto& list = *read.Find(A);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->Id(), Key("t1"));
    EXPECT_EQ(list[0]->Value(), Key("t1"));
    EXPECT_EQ(list[1]->Value(), Key("t2"));
    EXPECT_EQ(m_db->OpenCount(), 0u);
}
