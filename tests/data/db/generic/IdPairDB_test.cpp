/*
 * Checks two tables of key, value and type: one whose rows are written under a key the caller
 * gives, and one that gives out its own row ids. Both can read every row, the rows of one key, or
 * lists grouped by key. With given keys, Write may replace a row; with own ids, it returns a new
 * id, and the key read back is built from that id and the type.
 */
#include "data/db/generic/IdPairDB.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "data/db/generic/AutoIdPairDB.h"
#include "data/db/generic/TableFixture.h"

using datatest::Paths;
using kel::db::generic::AutoIdPairDB;
using kel::db::generic::IdPair;
using kel::db::generic::IdPairDB;
using kel::structure::Key;
using ::testing::UnorderedElementsAre;

namespace {

class IdPairDBTest : public datatest::TableTest {
protected:
    IdPairDB Pairs() {
        return IdPairDB(m_db, Key("Pair"), Key("IdKey"), Key("ValueKey"), Key("TypeKey"));
    }
    // The id column is a parameter because the two tables used with it name theirs differently,
    // PartId and ConfigId.
    AutoIdPairDB Auto(const char* a_table, const char* a_idColumn) {
        return AutoIdPairDB(m_db, Key(a_table), Key(a_idColumn), Key("ValueKey"), Key("TypeKey"));
    }
    const Key A{"A"}, B{"B"}, a{"a"}, b{"b"}, c{"c"}, x{"x"}, y{"y"}, z{"z"};
};

// Reduces pairs to their values, so that a test can compare plain paths.
std::vector<Key> Values(const std::vector<IdPair>& a_pairs) {
    std::vector<Key> values;
    for (const IdPair& pair : a_pairs) {
        values.push_back(pair.Value());
    }
    return values;
}

}  // namespace

TEST_F(IdPairDBTest, ReadsEveryRowOneKeysRowsOrTheRowsGroupedByKey) {
    IdPairDB pairs = Pairs();
    const auto all = pairs.Read();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1].Key(), B);
    EXPECT_EQ(all[1].Value(), b);
    EXPECT_EQ(all[1].Type(), y);
    // Compared without regard to order, as SQLite promises none for a query without ORDER BY.
    EXPECT_THAT(Paths(Values(pairs.ReadSingle(A))), UnorderedElementsAre("a", "c"));
    EXPECT_TRUE(pairs.ReadSingle(Key("C")).empty());
    const auto grouped = pairs.ReadMultiple();
    ASSERT_EQ(grouped.Count(), 2u);
    EXPECT_EQ(Paths(Values(*grouped.Find(A))), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(Paths(Values(*grouped.Find(B))), (std::vector<std::string>{"b"}));
    EXPECT_EQ(m_db->OpenCount(), 0u);
    EXPECT_TRUE(testsupport::EngineLog().empty());
}

TEST_F(IdPairDBTest, WriteReplacesARowAndDeleteRemovesEveryRowOfTheKey) {
    IdPairDB pairs = Pairs();
    pairs.Write(A, a, y);
    // The row of A and a existed already, so the count stays at 3 while its type changes to y.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Pair"), 3);
    EXPECT_EQ(pairs.ReadSingle(A).front().Type(), y);
    pairs.Delete(A);
    EXPECT_TRUE(pairs.ReadSingle(A).empty());
    // A had two of the three rows, so the one of B is left.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Pair"), 1);
    EXPECT_EQ(m_db->OpenCount(), 0u);
}

TEST_F(IdPairDBTest, AutoWriteGivesIncreasingIdsAndReadsBackAutoKeys) {
    AutoIdPairDB parts = Auto("Part", "PartId");
    const std::int64_t first = parts.Write(a, x);
    const std::int64_t second = parts.Write(b, y);
    EXPECT_GT(first, 0);
    EXPECT_GT(second, first);
    const auto read = parts.Read();
    ASSERT_EQ(read.size(), 2u);
    // The id is 64 bits wide as Write returns it, and is cut to 32 bits to compare with the hash
    // of a key.
    EXPECT_EQ(read[1].Key().Hash(), std::uint32_t(second));
    EXPECT_EQ(read[1].Key().FullPath(), "Auto.y");
    EXPECT_EQ(read[1].Key().Namespace(), Key("Auto"));
    EXPECT_EQ(read[1].Value(), b);
    EXPECT_EQ(read[1].Type(), y);
    EXPECT_EQ(m_db->OpenCount(), 0u);
}

TEST_F(IdPairDBTest, AutoReadMultipleGroupsRowsOfOneIdWhateverTheirTypes) {
    AutoIdPairDB parts = Auto("ConfigPart", "ConfigId");
    const auto grouped = parts.ReadMultiple();
    ASSERT_EQ(grouped.Count(), 2u);
    // A key with an empty name finds the list, although the stored keys carry paths made from
    // their types.
    const auto& seven = *grouped.Find(Key("", 7u, Key("Auto")));
    ASSERT_EQ(seven.size(), 2u);
    // Equal keys with different paths: both have the id 7, but their types differ. Grouping by
    // path would split this list in two.
    EXPECT_EQ(seven[0].Key(), seven[1].Key());
    EXPECT_NE(seven[0].Key().FullPath(), seven[1].Key().FullPath());
    EXPECT_EQ(grouped.Find(Key("", 9u, Key("Auto")))->size(), 1u);
}

TEST_F(IdPairDBTest, AutoReadSingleGivesTheRowsOfOneId) {
    AutoIdPairDB parts = Auto("ConfigPart", "ConfigId");
    EXPECT_EQ(Paths(Values(parts.ReadSingle(Key("", 7u, Key("Auto"))))),
              (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(testsupport::EngineLog().empty());
}
