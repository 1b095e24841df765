// ProgressDBController: start-up settling, ticking on frame time, one running progress per
// type, restart and delete.

#include "data/progresssystem/ProgressDBController.h"

#include <gtest/gtest.h>

#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "data/db/sqlite/SqliteException.h"
#include "data/db/sqlite/StatementFault.h"
#include "data/progresssystem/ProgressFixture.h"

using kel::basic::BasicSignalParameterPtr;
using kel::basic::SlotDelegate;
using progresstest::Seconds;

using kel::progresssystem::ProgressPtr;
using kel::structure::Key;
namespace {

// Drives a ProgressDBController over the fixture's database, with time moved by Pass and results
// read from the progress objects, the row count and the log. Rows that a controller should find at
// start-up must be written before MakeController, because it settles them while it is constructed.
// Record has to be connected after the start of a progress but before the tick, delete or cancel
// whose completion it should catch.
class Controller : public progresstest::ProgressTest {
protected:
    // Records the progress's completions (success flags).
    void Record(const ProgressPtr& a_progress, std::vector<bool>& a_completions) {
        // The slot captures a plain pointer, so it does not own the progress it is connected to.
        // The vector is captured by reference and must outlive the last emission.
        auto* progress = a_progress.get();
        On(*a_progress, kel::basic::Keys::Signal().Completed,
           [progress, &a_completions] { a_completions.push_back(progress->Success()); });
    }
};

}  // namespace

TEST_F(Controller, AProgressThatEndedWhileClosedCompletesDuringConstruction) {
    // The deck row ended 10 seconds ago, so it is over at once. The research row is 10 seconds
    // into its 20, which gives the 0.5 expected below.
    WriteRow(Key("Deck.Alpha"), m_deck, Now() - Seconds(100), Now() - Seconds(10));
    WriteRow(Key("Research.Armor"), m_research, Now() - Seconds(10), Now() + Seconds(10));
    const auto controller = MakeController();
    ASSERT_EQ(controller->Progresses().size(), 2U);
    const auto ended = controller->Retrieve(m_deck);
    EXPECT_TRUE(ended->Completed());
    EXPECT_TRUE(ended->Success());
    EXPECT_EQ(ended->ValueNormalized(), 1.0F);
    const auto running = controller->Retrieve(m_research);
    EXPECT_FALSE(running->Completed());
    EXPECT_FLOAT_EQ(running->ValueNormalized(), 0.5F);
    EXPECT_EQ(ProgressRows(), 2);  // rows stay until a client settles them
    // HasProgress also counts a completed progress that is still listed, while IsProgressing wants
    // one that has not completed.
    EXPECT_TRUE(controller->HasProgress(m_deck));
    EXPECT_FALSE(controller->IsProgressing(m_deck));
    EXPECT_TRUE(controller->IsProgressing(m_research));
    EXPECT_EQ(controller->Type().Type().FullPath(), "ProgressManager");
}

TEST_F(Controller, ProgressesAreTickedOnceASecondOfFrameTime) {
    const auto controller = MakeController();
    const auto progress = controller->StartNow(Key("Deck.Alpha"), m_deck, Seconds(3));
    ASSERT_NE(progress, nullptr);
    std::vector<bool> completions;
    Record(progress, completions);
    EXPECT_EQ(progress->ValueNormalized(), 0.0F);  // not ticked by Start
    // Five frames of a quarter second. The value is 1.25 / 3 and not 1 / 3, so the tick came in
    // the fifth frame and not in the one that made the second full.
    Pass(1.25);                                    // the first timer tick
    EXPECT_NEAR(progress->ValueNormalized(), 1.25F / 3.0F, 1e-6F);
    Pass(1.25);
    EXPECT_FALSE(progress->Completed());
    // At 2.5 seconds the progress was still open. This brings the clock to 3.75, past the end at
    // 3, and the tick in it completes the progress.
    Pass(1.25);  // the first tick after the end
    EXPECT_EQ(completions, std::vector<bool>{true});
    // These five seconds hold further ticks, and the single entry shows that none of them emits
    // Completed again.
    Pass(5);
    EXPECT_EQ(completions, std::vector<bool>{true});
}

TEST_F(Controller, OnlyOneProgressOfATypeRunsAtATime) {
    const auto controller = MakeController();
    const auto first = controller->StartNow(Key("Deck.Alpha"), m_deck, Seconds(5));
    ASSERT_NE(first, nullptr);
    // The refusal is a null result and a log line naming the refused id, not an exception.
    EXPECT_EQ(controller->StartNow(Key("Deck.Beta"), m_deck, Seconds(5)), nullptr);
    EXPECT_TRUE(Logged("ProgressManager",
                       "Cant create Progress as we already have on entry for "
                       "Deck.Beta"));
    EXPECT_NE(controller->StartNow(Key("Research.Armor"), m_research, Seconds(5)), nullptr);
    // One row each for Deck.Alpha and Research.Armor. The refused Deck.Beta must not have left
    // one.
    EXPECT_EQ(ProgressRows(), 2);

    // A completed progress that is still held does not block the next one of its type.
    first->Succeed();
    const auto second = controller->StartNow(Key("Deck.Beta"), m_deck, Seconds(5));
    ASSERT_NE(second, nullptr);
    // The completed Alpha stays in the list beside Armor and Beta until it is deleted.
    EXPECT_EQ(controller->Progresses().size(), 3U);
    // Lookup by type gives the earlier entry, so the completed Alpha hides the running Beta from
    // both Retrieve and IsProgressing.
    EXPECT_EQ(controller->Retrieve(m_deck), first);
    EXPECT_FALSE(controller->IsProgressing(m_deck));  // the first of the type has completed
}

TEST_F(Controller, RetrieveAndRestartOfATypeWithoutProgressLogAndGiveNone) {
    const auto controller = MakeController();
    EXPECT_EQ(controller->Retrieve(m_radGain), nullptr);
    EXPECT_TRUE(Logged("ProgressManager", "Cant find Progress for type RadGain"));
    // Restart reports a missing type by returning false, and its log text differs from the one of
    // Retrieve.
    EXPECT_FALSE(controller->Restart(m_radGain));
    EXPECT_TRUE(Logged("ProgressManager", "Cant find Progress for restart of type RadGain"));
    EXPECT_FALSE(controller->HasProgress(m_radGain));
    EXPECT_FALSE(controller->IsProgressing(m_radGain));
}

TEST_F(Controller, DeleteOfATypeWithoutProgressOnlyLogs) {
    const auto controller = MakeController();
    controller->StartNow(Key("Deck.Alpha"), m_deck, Seconds(5));
    controller->Delete(m_research);
    // Exactly one line is expected, and the running deck progress keeps both its list entry and
    // its row.
    EXPECT_EQ(LoggedCount("ProgressManager", "Cant find Progress for type Research"), 1U);
    EXPECT_EQ(controller->Progresses().size(), 1U);
    EXPECT_EQ(ProgressRows(), 1);
}

TEST_F(Controller, DeleteRemovesTheRowAndCancelsARunningProgress) {
    const auto controller = MakeController();
    const auto running = controller->StartNow(Key("Deck.Alpha"), m_deck, Seconds(5));
    // A duration of zero does not complete the progress at its start. The first tick after the
    // clock has moved does, so Record below is still connected in time.
    const auto done = controller->StartNow(Key("RadGain.Generator"), m_radGain, Seconds(0));
    std::vector<bool> runningCompletions;
    std::vector<bool> doneCompletions;
    Record(running, runningCompletions);
    Record(done, doneCompletions);
    Pass(1.25);
    ASSERT_EQ(doneCompletions, std::vector<bool>{true});

    controller->Delete(m_deck);
    // Deleting a running progress cancels it, which emits Completed with Success false.
    EXPECT_EQ(runningCompletions, std::vector<bool>{false});
    controller->Delete(m_radGain);
    EXPECT_EQ(doneCompletions, std::vector<bool>{true});  // a completed one is not cancelled
    EXPECT_TRUE(controller->Progresses().empty());
    EXPECT_EQ(ProgressRows(), 0);
}

TEST_F(Controller, RestartRunsTheProgressAgainAndStoresItsNewTimes) {
    const auto controller = MakeController();
    const auto generator = controller->StartNow(Key("RadGain.Generator"), m_radGain, Seconds(60));
    // The 60 seconds of the run plus 1.25, enough for a tick to fall after the end.
    Pass(61.25);
    ASSERT_TRUE(generator->Success());
    ASSERT_TRUE(controller->Restart(m_radGain));
    // Restart resets the listed object instead of replacing it, so the pointer got from StartNow
    // shows the new run.
    EXPECT_FALSE(generator->Completed());
    EXPECT_EQ(generator->StartTime(), Now());
    // Reads the table itself, because a restart kept only in memory would be lost when the program
    // closes. The table has a single row, so no WHERE is needed.
    EXPECT_EQ(Query("SELECT StartTime FROM Progress"), kel::progresssystem::ToTicks(Now()));
    EXPECT_EQ(Query("SELECT EndTime FROM Progress"),
              kel::progresssystem::ToTicks(Now() + Seconds(60)));
}

TEST_F(Controller, AReactionThatDeletesAnotherProgressDoesNotDisturbTheTick) {
    const auto controller = MakeController();
    const auto deck = controller->StartNow(Key("Deck.Alpha"), m_deck, Seconds(1));
    // Both progresses end after one second and so are due in the same tick, the deck first because
    // it was started first.
    const auto research = controller->StartNow(Key("Research.Armor"), m_research, Seconds(1));
    std::vector<bool> researchCompletions;
    Record(research, researchCompletions);
    auto* owner = controller.get();
    // The slot removes two entries, its own progress included, while the controller is still going
    // through them. The local pointers deck and research keep the objects alive for the checks
    // afterwards.
    On(*deck, kel::basic::Keys::Signal().Completed, [owner, this] {
        owner->Delete(m_research);
        owner->Delete(m_deck);
    });
    Pass(1.25);
    EXPECT_TRUE(deck->Success());
    EXPECT_EQ(researchCompletions, std::vector<bool>{false});  // cancelled, then not ticked
    EXPECT_TRUE(controller->Progresses().empty());
}

TEST_F(Controller, AStartOrDeleteWhoseRowFailsLeavesTheListAsItWas) {
    const auto controller = MakeController();
    const auto kept = controller->StartNow(Key("Research.Armor"), m_research, Seconds(5));
    kel::db::sqlite::StatementFault::FailAt(1);
    // The injected fault makes the row's write throw. The progress must not be listed then, or it
    // would run without a row to bring it back after a restart.
    EXPECT_THROW((void)controller->StartNow(Key("Deck.Alpha"), m_deck, Seconds(5)),
                 kel::db::sqlite::SqliteException);
    EXPECT_FALSE(controller->HasProgress(m_deck));
    kel::db::sqlite::StatementFault::FailAt(1);
    EXPECT_THROW((void)controller->Delete(kept), kel::db::sqlite::SqliteException);
    // The failed delete leaves the progress listed and still running, so it was not cancelled
    // ahead of its row.
    EXPECT_TRUE(controller->IsProgressing(m_research));
    EXPECT_EQ(ProgressRows(), 1);
}

TEST_F(Controller, AStoppedControllerTicksNoMore) {
    const auto controller = MakeController();
    const auto progress = controller->StartNow(Key("Deck.Alpha"), m_deck, Seconds(1));
    controller->Stop();
    // Well past the one second end. The value of 0 below shows that not even one tick measured the
    // progress.
    Pass(5);
    EXPECT_FALSE(progress->Completed());
    EXPECT_EQ(progress->ValueNormalized(), 0.0F);
}
