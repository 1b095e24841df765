// ProgressDB: the progress table's rows, read back with the configured types.

#include "data/progresssystem/ProgressDB.h"

#include <gtest/gtest.h>

#include "data/progresssystem/ProgressFixture.h"
#include "support/TestEnvironment.h"

using kel::basic::KObject;
using kel::progresssystem::WritableProgress;
using progresstest::Seconds;

using kel::progresssystem::ProgressPtr;
using kel::structure::Key;
namespace {

// Exercises ProgressDB without a controller: Write and Delete change the table, and Read fills the
// list of progresses from it, matching each stored type hash to a configured key. Several tests
// write on one side and check on the other, store against plain SQL, so that a mistake shared by
// Write and Read would show. A row that cannot become a progress is left out of the list and
// logged, and the rest are still read.
class ProgressStore : public progresstest::ProgressTest {};

}  // namespace

TEST_F(ProgressStore, AWrittenProgressReadsBackWithItsTimesAndConfiguredType) {
    // A hash above 2^31 is stored as its unsigned value.
    const Key id("", 0xF0000001U);
    const auto store = MakeStore();
    store->Write(*KObject::Make<WritableProgress>(id, Key("Research"), Now(), Now() + Seconds(90)));
    // 0xF0000001 is 4026531841. Taken as a signed 32 bit number it would be stored as -268435455.
    EXPECT_EQ(Query("SELECT ProgressID FROM Progress"), 0xF0000001LL);

    // A second store has to get the progress from the file, as it shares no list with the first.
    const auto reread = MakeStore();
    reread->Read();
    ASSERT_EQ(reread->Progresses().size(), 1U);
    const auto& progress = *reread->Progresses().front();
    EXPECT_EQ(progress.StartTime(), Now());
    EXPECT_EQ(progress.EndTime(), Now() + Seconds(90));
    // The type is the configured key object itself, not just an equal one. Index 2 is "Research"
    // in the list given by MakeStore.
    EXPECT_TRUE(progress.TypeKey().SameObject(reread->ProgressTypes()[2]));
    EXPECT_FALSE(progress.Completed());
    // The id carries the stored hash under the namespace "Auto".
    EXPECT_EQ(progress.Id().Hash(), 0xF0000001U);
    // A key without a namespace matches on the hash, but one of another namespace does not, as the
    // check with "Council" shows.
    EXPECT_EQ(progress.Id(), Key("", 0xF0000001U));
    EXPECT_EQ(progress.Id(), Key("", 0xF0000001U, Key("Auto")));
    EXPECT_NE(progress.Id(), Key("", 0xF0000001U, Key("Council")));
}

TEST_F(ProgressStore, WriteReplacesTheRowOfTheIdAndDeleteRemovesIt) {
    const auto store = MakeStore();
    const Key id("Deck.Alpha");
    store->Write(*KObject::Make<WritableProgress>(id, m_deck, Now(), Now() + Seconds(10)));
    // The second write has the same id, so it moves the end from 10 to 20 seconds and adds no row.
    // Beta makes the second row.
    store->Write(*KObject::Make<WritableProgress>(id, m_deck, Now(), Now() + Seconds(20)));
    store->Write(*KObject::Make<WritableProgress>(Key("Deck.Beta"), m_deck, Now(), Now()));
    EXPECT_EQ(ProgressRows(), 2);
    // Times are stored as ticks of 10^7 a second, so the difference is 200000000.
    EXPECT_EQ(Query("SELECT EndTime - StartTime FROM Progress WHERE ProgressID = " +
                    std::to_string(id.Hash())),
              Seconds(20).count());
    store->Delete(id);
    EXPECT_EQ(ProgressRows(), 1);
    EXPECT_EQ(Db()->OpenCount(), 0U);
}

TEST_F(ProgressStore, ARowOfAnUnknownTypeIsReportedOnceAndSkipped) {
    WriteRow(Key("Deck.Alpha"), m_deck, Now(), Now());
    // This hash belongs to none of the configured types. It is also above 2^31, so the log line
    // shows that it is printed unsigned.
    WriteRow(Key("Gold.Mine"), Key("", 4000000000U), Now(), Now());
    const auto store = MakeStore();
    store->Read();
    ASSERT_EQ(store->Progresses().size(), 1U);
    EXPECT_EQ(store->Progresses().front()->TypeKey(), m_deck);
    EXPECT_EQ(LoggedCount("ProgressDB", "Cant find progress for hash 4000000000"), 1U);
    EXPECT_EQ(ProgressRows(), 2);  // the row stays
}

TEST_F(ProgressStore, ARowWithANullColumnIsSkippedWithAWarning) {
    // Only StartTime is null here and the type is a known one, so nothing else can be the reason
    // for skipping the row. WriteRow cannot write a null.
    datatest::RunSql(Path(), "INSERT INTO Progress VALUES ( 7, NULL, 1, " +
                                 std::to_string(m_deck.Hash()) + " );");
    WriteRow(Key("Deck.Alpha"), m_deck, Now(), Now());
    const auto store = MakeStore();
    store->Read();
    EXPECT_EQ(store->Progresses().size(), 1U);
    EXPECT_TRUE(testsupport::EngineLogContains(
        "SQLite Database reads in Progress value of StartTime is null"));
}

TEST_F(ProgressStore, ATableNameThatIsNoIdentifierRegistersNothing) {
    // Put into a statement as it is, this name would drop the DeckStock table. The store takes no
    // table instead, and Read then finds nothing and does not throw.
    kel::progresssystem::ProgressDB store(Db(), Key("Progress; DROP TABLE DeckStock"), {m_deck});
    store.Read();
    EXPECT_TRUE(store.Progresses().empty());
    EXPECT_EQ(Query("SELECT COUNT(*) FROM DeckStock"), 0);  // the table is still there
}
