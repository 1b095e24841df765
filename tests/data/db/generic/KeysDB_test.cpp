/*
 * Checks the table that stores keys by hash and name, and the list of its keys kept in memory. The
 * first Read fills that list; Insert, Delete and Update then have to change it together with the
 * rows, or leave both alone. Insert needs Prepare or a Read first, and Update needs a Read. Update
 * also moves the rows of other tables that refer to the key, so a failure half way must roll all
 * of it back.
 */
#include "data/db/generic/KeysDB.h"

#include <gtest/gtest.h>

#include "data/DbFixture.h"
#include "data/db/sqlite/SqliteException.h"

using kel::db::generic::KeysDB;
using kel::db::sqlite::SqliteDatabase;
using kel::structure::Key;

namespace {

// The members are built in declaration order, path, database, then KeysDB, and before SetUp runs,
// so the database object exists before its tables do.
class KeysDBTest : public ::testing::Test {
protected:
    // StatKey row 3 has no name and so makes no key. Stat refers to key 1 twice and to key 2 once,
    // which the update tests count on.
    void SetUp() override {
        datatest::RunSql(m_path,
                         "CREATE TABLE StatKey ( Hash INTEGER PRIMARY KEY, Name TEXT );"
                         "INSERT INTO StatKey VALUES (1, 'Range'), (2, 'Damage'), (3, NULL);"
                         "CREATE TABLE Stat ( IdKey INTEGER, StatKey INTEGER, Value );"
                         "INSERT INTO Stat VALUES (100, 1, 5), (101, 1, 6), (100, 2, 7);");
        testsupport::ClearEngineLog();
    }
    std::string m_path = datatest::DataPath("keys_db");
    std::shared_ptr<SqliteDatabase> m_db = std::make_shared<SqliteDatabase>(m_path);
    KeysDB m_keysDB{m_db};
    Key m_table{"StatKey"};
};

}  // namespace

TEST_F(KeysDBTest, ReadGivesHashOnlyKeysInRowOrderAndSkipsIncompleteRows) {
    const auto keys = m_keysDB.Read(m_table);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].FullPath(), "Range");
    EXPECT_EQ(keys[0].Hash(), 1u);
    EXPECT_EQ(keys[1], Key("Damage", 2u));
    EXPECT_TRUE(
        testsupport::EngineLogContains("SQLite Database reads in StatKey value of Name is null"));
    EXPECT_EQ(m_db->OpenCount(), 0u);
}

TEST_F(KeysDBTest, ARowWhoseHashIsNoKeyHashIsSkippedRatherThanAliasingAnotherKey) {
    // 4294967298 and -4294967294 have the low 32 bits of "Damage" (2); 0 and -1 are no hash.
    datatest::RunSql(m_path,
                     "INSERT INTO StatKey VALUES (4294967298, 'High'), (-4294967294, 'Low'), "
                     "(0, 'Zero'), (-1, 'Minus');");
    // A bad row is left out and does not end the read: the two good keys still come back.
    const auto keys = m_keysDB.Read(m_table);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].FullPath(), "Range");
    EXPECT_EQ(keys[1].FullPath(), "Damage");
    for (const char* value : {"4294967298", "-4294967294", "0", "-1"}) {
        EXPECT_TRUE(testsupport::EngineLogContains(std::string("SQLite Database reads in StatKey "
                                                               "value ") +
                                                   value + " of Hash, which is no key hash"))
            << value;
    }
}

TEST_F(KeysDBTest, AKeyHashAboveTwoToTheThirtyOneIsStoredPositiveAndReadsBack) {
    const Key big("Big", 4000000000u);
    ASSERT_TRUE(m_keysDB.Prepare(m_table));
    ASSERT_TRUE(m_keysDB.Insert(m_table, big));
    // Kept as a signed 32-bit number, the hash would be 4000000000 - 4294967296 = -294967296.
    EXPECT_EQ(datatest::QueryInt(m_path, "SELECT Hash FROM StatKey WHERE Name = 'Big'"),
              4000000000);
    const auto keys = m_keysDB.Read(m_table);
    // Range, Damage and the new key; the row without a name does not count.
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[2].Hash(), 4000000000u);
    EXPECT_EQ(keys[2], big);
}

TEST_F(KeysDBTest, AKeyWithANamespaceIsStoredByItsFullPathAndReadsBackEqual) {
    const Key armatus("Armatus", Key("Council"));
    ASSERT_TRUE(m_keysDB.Prepare(m_table));
    ASSERT_TRUE(m_keysDB.Insert(m_table, armatus));
    const auto keys = m_keysDB.Read(m_table);
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[2].FullPath(), "Council.Armatus");
    // The path comes back as one name with a dot in it and is not split, yet the key equals the
    // written one.
    EXPECT_FALSE(keys[2].Namespace().HasValue());
    EXPECT_EQ(keys[2], armatus);
}

TEST_F(KeysDBTest, TheFirstReadIsRememberedAndKeptInStepByInsertAndDelete) {
    EXPECT_EQ(m_keysDB.GetTableKeys(m_table), nullptr);
    (void)m_keysDB.Read(m_table);
    // Kept as a pointer on purpose: the later comparison shows that a second Read neither moves
    // nor replaces the list.
    const auto* remembered = m_keysDB.GetTableKeys(m_table);
    ASSERT_NE(remembered, nullptr);
    ASSERT_TRUE(m_keysDB.Insert(m_table, Key("Armor")));
    ASSERT_TRUE(m_keysDB.Insert(m_table, Key("Armor")));  // replaced, still listed once
    ASSERT_TRUE(m_keysDB.Delete(m_table, Key("Range", 1u)));
    // The row is already gone, and a delete that removes nothing gives false.
    EXPECT_FALSE(m_keysDB.Delete(m_table, Key("Range", 1u)));
    (void)m_keysDB.Read(m_table);
    EXPECT_EQ(m_keysDB.GetTableKeys(m_table), remembered);
    // From Range and Damage, Armor was added at the end once and Range was taken out.
    EXPECT_EQ(*remembered, (std::vector<Key>{Key("Damage", 2u), Key("Armor")}));
}

// No Read or Prepare came before, so there is no statement to run, and Insert gives false without
// raising.
TEST_F(KeysDBTest, InsertIntoATableNeverPreparedWritesNothing) {
    EXPECT_FALSE(m_keysDB.Insert(m_table, Key("Armor")));
    EXPECT_EQ(datatest::QueryInt(m_path, "SELECT COUNT(*) FROM StatKey"), 3);
    EXPECT_EQ(m_db->OpenCount(), 0u);
}

TEST_F(KeysDBTest, ANameThatIsNotAnIdentifierRegistersNothing) {
    const Key hostile("StatKey; DROP TABLE Stat");
    EXPECT_FALSE(m_keysDB.Prepare(hostile));
    EXPECT_TRUE(m_keysDB.Read(hostile).empty());
    // The refused name must not leave a query registered under its key either.
    EXPECT_FALSE(m_db->IsQueryPrepared(hostile));
    // The check covers the referring table too: a blank in its name is enough to refuse it.
    EXPECT_FALSE(m_keysDB.PrepareUpdate(m_table, Key("Stat Key")));
    EXPECT_TRUE(testsupport::EngineLogContains("is not valid"));
    EXPECT_EQ(datatest::QueryInt(m_path, "SELECT COUNT(*) FROM Stat"), 3);
}

TEST_F(KeysDBTest, UpdateRenamesTheKeyEverywhere) {
    (void)m_keysDB.Read(m_table);
    const Key reach("Reach");
    ASSERT_TRUE(m_keysDB.Update(m_table, {{Key("Stat"), Key("StatKey")}}, Key("Range", 1u), reach));
    // Both Stat rows that pointed to hash 1, those of 100 and 101, now point to the new hash.
    EXPECT_EQ(datatest::QueryInt(m_path, "SELECT COUNT(*) FROM Stat WHERE StatKey = " +
                                             std::to_string(reach.Hash())),
              2);
    EXPECT_EQ(datatest::QueryInt(m_path, "SELECT COUNT(*) FROM StatKey WHERE Hash = 1"), 0);
    // Range leaves the list and the new key goes to its end, so the order changes from the one
    // read.
    EXPECT_EQ(*m_keysDB.GetTableKeys(m_table), (std::vector<Key>{Key("Damage", 2u), reach}));
    EXPECT_EQ(m_db->OpenCount(), 0u);
}

TEST_F(KeysDBTest, UpdateWhoseNewRowCannotBeWrittenLogsAndChangesNothing) {
    // RAISE(IGNORE) makes SQLite drop the insert without an error. The statement succeeds but
    // changes no row, so Update can notice this just by the number of changed rows.
    datatest::RunSql(m_path,
                     "CREATE TRIGGER NoInsert BEFORE INSERT ON StatKey BEGIN SELECT "
                     "RAISE(IGNORE); END;");
    (void)m_keysDB.Read(m_table);
    const Key reach("Reach");
    EXPECT_FALSE(
        m_keysDB.Update(m_table, {{Key("Stat"), Key("StatKey")}}, Key("Range", 1u), reach));
    EXPECT_TRUE(testsupport::EngineLogContains(
        "Update of StatKey with Range and new Reach was not successful"));
    // The references must not have moved to a key that has no row.
    EXPECT_EQ(datatest::QueryInt(m_path, "SELECT COUNT(*) FROM Stat WHERE StatKey = 1"), 2);
    EXPECT_EQ(datatest::QueryInt(m_path, "SELECT COUNT(*) FROM StatKey WHERE Hash = 1"), 1);
    EXPECT_EQ(*m_keysDB.GetTableKeys(m_table),
              (std::vector<Key>{Key("Range", 1u), Key("Damage", 2u)}));
    EXPECT_EQ(m_db->OpenCount(), 0u);
}

TEST_F(KeysDBTest, UpdateRaisingMidwayRollsTheEarlierChangesBack) {
    (void)m_keysDB.Read(m_table);
    // The first pair is a real table and the second is not, so the error comes with a valid change
    // in the same call. The two rows below must still hold hash 1.
    EXPECT_THROW((void)m_keysDB.Update(
                     m_table, {{Key("Stat"), Key("StatKey")}, {Key("Missing"), Key("StatKey")}},
                     Key("Range", 1u), Key("Reach")),
                 kel::db::sqlite::SqliteException);
    EXPECT_EQ(datatest::QueryInt(m_path, "SELECT COUNT(*) FROM Stat WHERE StatKey = 1"), 2);
    EXPECT_EQ(m_db->OpenCount(), 0u);
    // The list in memory is rolled back in effect as well: it keeps its two keys.
    EXPECT_EQ(m_keysDB.GetTableKeys(m_table)->size(), 2u);
}

// Prepare alone is not enough for Update: without a Read there is no list that holds the old key,
// and the call gives false.
TEST_F(KeysDBTest, UpdateOfATableNeverReadTouchesNoRow) {
    ASSERT_TRUE(m_keysDB.Prepare(m_table));
    EXPECT_FALSE(
        m_keysDB.Update(m_table, {{Key("Stat"), Key("StatKey")}}, Key("Range", 1u), Key("Reach")));
    EXPECT_TRUE(testsupport::EngineLogContains(
        "Update of StatKey with Range and new Reach was not successful"));
    EXPECT_EQ(datatest::QueryInt(m_path, "SELECT COUNT(*) FROM Stat WHERE StatKey = 1"), 2);
    EXPECT_EQ(datatest::QueryInt(m_path, "SELECT COUNT(*) FROM StatKey WHERE Hash = 1"), 1);
}
