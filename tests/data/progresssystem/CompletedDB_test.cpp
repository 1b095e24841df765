// CompletedDB: the set of ids done for good and its one-column table.

#include "data/progresssystem/CompletedDB.h"

#include <gtest/gtest.h>

#include "data/progresssystem/ProgressFixture.h"

using kel::progresssystem::CompletedDB;

using kel::progresssystem::ProgressPtr;
using kel::structure::Key;
namespace {

class Completed : public progresstest::ProgressTest {
protected:
    // Each call gives a separate set over the same table, so a second one shows what was really
    // stored.
    [[nodiscard]] CompletedDB MakeSet() const {
        return CompletedDB(Db(), Key("ResearchCompleted"), Key("ResearchKey"));
    }
    [[nodiscard]] std::int64_t Rows() const {
        return Query("SELECT COUNT(*) FROM ResearchCompleted");
    }
    const Key m_armor{"Research.Armor"};
    const Key m_laser{"Research.Laser"};
};

}  // namespace

// Two rows read twice must still count as 2, not 4.
TEST_F(Completed, ReadTwiceLeavesEachIdOnce) {
    datatest::RunSql(Path(), "INSERT INTO ResearchCompleted VALUES ( " +
                                 std::to_string(m_armor.Hash()) + " ), ( " +
                                 std::to_string(m_laser.Hash()) + " );");
    auto set = MakeSet();
    EXPECT_EQ(set.Completed().Count(), 0U);  // nothing is read on construction
    set.Read();
    set.Read();
    const auto completed = set.Completed();
    EXPECT_EQ(completed.Count(), 2U);
    EXPECT_TRUE(completed.Contains(m_armor));
    // The table stores only hashes, so a key given by its hash has to match the one built from the
    // name.
    EXPECT_TRUE(completed.Contains(Key("", m_laser.Hash())));
}

TEST_F(Completed, WriteOfAnIdAlreadyInTheSetAddsNoSecondRow) {
    auto set = MakeSet();
    set.Read();
    const auto view = set.Completed();
    set.Write(m_armor);
    // The id is in the set by now, so this call must leave the table at one row.
    set.Write(m_armor);
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(view.Count(), 1U);  // the view shows later changes
    EXPECT_TRUE(view.Contains(m_armor));

    auto reread = MakeSet();
    reread.Read();
    // The id is known here only from the row just read, and that is enough to stop a second
    // insert.
    reread.Write(Key("", m_armor.Hash()));
    EXPECT_EQ(Rows(), 1);
}

TEST_F(Completed, WriteBeforeAnyReadSkipsAnIdAlreadyStored) {
    datatest::RunSql(
        Path(), "INSERT INTO ResearchCompleted VALUES ( " + std::to_string(m_armor.Hash()) + " );");
    auto set = MakeSet();
    // The set has not been read, yet the stored row must be noticed: one row before, and only the
    // laser adds another, giving 2. The armor id still ends up in the set.
    set.Write(m_armor);
    set.Write(m_laser);
    EXPECT_EQ(Rows(), 2);
    EXPECT_TRUE(set.Completed().Contains(m_armor));
    set.Read();
    EXPECT_EQ(set.Completed().Count(), 2U);
}

TEST_F(Completed, DeleteRemovesTheRowsAndTheId) {
    auto set = MakeSet();
    set.Write(m_armor);
    set.Write(m_laser);
    // Row and id go together, and the other id keeps both.
    set.Delete(m_armor);
    EXPECT_EQ(Rows(), 1);
    EXPECT_FALSE(set.Completed().Contains(m_armor));
    EXPECT_TRUE(set.Completed().Contains(m_laser));
    EXPECT_EQ(Db()->OpenCount(), 0U);
}
