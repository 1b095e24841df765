// ProgressClientManager: creating, cancelling and finishing the progresses of one type, and
// settling the one found at start-up.

#include "data/progresssystem/ProgressClientManager.h"

#include <gtest/gtest.h>

#include "data/progresssystem/ProgressFixture.h"

using kel::basic::KObject;
using progresstest::Finish;
using progresstest::Seconds;
using progresstest::SettlingClient;

using kel::progresssystem::ProgressPtr;
using kel::structure::Key;
namespace {

class Client : public progresstest::ProgressTest {
protected:
    // Makes the controller before the test body runs, while the client is left to the test,
    // because constructing a client can already settle a progress.
    Client() : m_controller(MakeController()) {}

    // Uses whichever controller m_controller holds at the time of the call, so a test that
    // replaces it must do so first.
    std::shared_ptr<SettlingClient> MakeClient() {
        return KObject::Make<SettlingClient>(m_controller, m_research);
    }

    kel::progresssystem::ProgressDBControllerPtr m_controller;
};

}  // namespace

TEST_F(Client, CreateTwiceWhileTheFirstRunsLogsAndGivesNone) {
    const auto client = MakeClient();
    const auto first = client->Create(Key("Research.Armor"), Seconds(10));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(client->IsProgressing());
    EXPECT_EQ(client->CurrentProgress(), first);
    // A different id is refused too: the limit is one running progress per client, not per id. The
    // controller still holds just the first.
    EXPECT_EQ(client->Create(Key("Research.Laser"), Seconds(10)), nullptr);
    EXPECT_TRUE(Logged("Research",
                       "Cant start Progress for type Research because already "
                       "processing"));
    EXPECT_EQ(m_controller->Progresses().size(), 1U);
    EXPECT_EQ(client->Type().Type().FullPath(), "AbstractStock");
}

TEST_F(Client, CurrentProgressWithoutARunningOneLogsAndGivesNone) {
    const auto client = MakeClient();
    EXPECT_EQ(client->CurrentProgress(), nullptr);
    EXPECT_TRUE(Logged("Research", "No current Progress for Research"));
}

TEST_F(Client, ACreatedProgressThatRunsOutIsFinishedAndDeleted) {
    const auto client = MakeClient();
    client->Create(Key("Research.Armor"), Seconds(2));
    // Half a second beyond the 2 second duration, so the end is clearly passed.
    Pass(2.5);
    ASSERT_EQ(client->finishes.size(), 1U);
    EXPECT_EQ(client->finishes[0].id, Key("Research.Armor"));
    EXPECT_TRUE(client->finishes[0].success);
    EXPECT_FALSE(client->HasProgress());
    EXPECT_EQ(ProgressRows(), 0);
}

TEST_F(Client, CancelCallsTheFinishHandlerOnceWithoutSuccess) {
    const auto client = MakeClient();
    client->Create(Key("Research.Armor"), Seconds(10));
    client->CancelCurrentProgress();
    ASSERT_EQ(client->finishes.size(), 1U);
    EXPECT_FALSE(client->finishes[0].success);
    EXPECT_FALSE(client->HasProgress());
    EXPECT_EQ(ProgressRows(), 0);
    client->CancelCurrentProgress();  // nothing runs any more
    // Goes past the original 10 seconds to show that the cancelled progress does not finish a
    // second time when its time would have run out.
    Pass(12);
    EXPECT_EQ(client->finishes.size(), 1U);
}

TEST_F(Client, InstantFinishCompletesOnlyTheRunningProgressOfThatId) {
    const auto client = MakeClient();
    const auto progress = client->Create(Key("Research.Armor"), Seconds(10));
    // An id other than the running one changes nothing: no handler call, and the row stays.
    client->InstantFinish(Key("Research.Laser"));
    EXPECT_FALSE(progress->Completed());
    EXPECT_TRUE(client->finishes.empty());
    EXPECT_EQ(ProgressRows(), 1);

    client->InstantFinish(Key("Research.Armor"));
    // The test still holds the progress, so its result can be read after the client has let go of
    // it.
    EXPECT_TRUE(progress->Success());
    ASSERT_EQ(client->finishes.size(), 1U);
    EXPECT_TRUE(client->finishes[0].success);
    EXPECT_FALSE(client->HasProgress());
    EXPECT_EQ(ProgressRows(), 0);
}

// The handler has to delete by the progress that ended, not by type. With a completed one of the
// same type still held, deleting the first match would remove the wrong entry.
TEST_F(Client, TheFinishHandlerDeletesTheProgressThatFinished) {
    // An older completed progress of the type is still held (the first of its type).
    const auto older = m_controller->StartNow(Key("Research.Old"), m_research, Seconds(0));
    Pass(1.25);
    ASSERT_TRUE(older->Success());
    const auto client = MakeClient();  // settles the older one at once...
    ASSERT_EQ(client->finishes.size(), 1U);
    // ...so keep one back that nobody settles.
    const auto kept = m_controller->StartNow(Key("Research.Kept"), m_research, Seconds(0));
    Pass(1.25);
    ASSERT_TRUE(kept->Success());

    const auto newer = client->Create(Key("Research.New"), Seconds(2));
    // A completed progress that is still held does not count as running, so Create succeeds
    // despite the kept one.
    ASSERT_NE(newer, nullptr);
    Pass(2.5);
    ASSERT_EQ(client->finishes.size(), 2U);
    EXPECT_EQ(client->finishes[1].id, Key("Research.New"));
    // Only the kept progress remains, in memory and as a row. The client's two finishes were for
    // the older and the newer one.
    ASSERT_EQ(m_controller->Progresses().size(), 1U);
    EXPECT_EQ(m_controller->Progresses().front(), kept);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM Progress WHERE ProgressID = " +
                    std::to_string(Key("Research.Kept").Hash())),
              1);
    EXPECT_EQ(ProgressRows(), 1);
}

TEST_F(Client, TheProgressFoundAtStartUpIsSettledOrFollowed) {
    // Times are start and end: the first row ended 10 seconds ago, the second has 2 seconds left.
    WriteRow(Key("Research.Armor"), m_research, Now() - Seconds(20), Now() - Seconds(10));
    WriteRow(Key("Deck.Alpha"), m_deck, Now() - Seconds(20), Now() + Seconds(2));
    // The fixture's controller was made before these rows existed, so a new one stands in for the
    // next start.
    m_controller = MakeController();

    const auto research = MakeClient();  // ended while closed: finished at once
    ASSERT_EQ(research->finishes.size(), 1U);
    EXPECT_TRUE(research->finishes[0].success);
    EXPECT_EQ(research->finishes[0].id, Key("Research.Armor"));
    // The research row is gone and the deck row is left, as a client settles only its own type.
    EXPECT_EQ(ProgressRows(), 1);

    const auto deck = KObject::Make<SettlingClient>(m_controller, m_deck);  // still running
    EXPECT_TRUE(deck->finishes.empty());
    // Passes the deck's remaining 2 seconds. The client did not create this progress, yet it must
    // receive the finish, and the research client must not.
    Pass(2.5);
    ASSERT_EQ(deck->finishes.size(), 1U);
    EXPECT_TRUE(deck->finishes[0].success);
    EXPECT_EQ(ProgressRows(), 0);
    EXPECT_EQ(research->finishes.size(), 1U);
}
