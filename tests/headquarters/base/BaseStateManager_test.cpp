/*
 * Plays headquarters operations against a player's database file and checks each outcome twice: in
 * the state in memory, and in the stored rows through Query and the Stored helpers. Build opens a
 * state over the file as it stands, so a second Build acts as a restart of the game.
 * Clock().AdvanceSeconds moves the time a restart will find, while Pass also ticks the running
 * state, so the choice between them decides whether a build ends at loading or during play. The
 * expected amounts count down from the packaged balance of 250 Rad.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "headquarters/HeadquartersTest.h"
#include "core/basic/Keys.h"
#include "data/progresssystem/DateTime.h"
#include "platform/Clock.h"

namespace {

using hqtest::Hash;
using kel::structure::Key;

// Stored start and end times are in ticks, so a span in seconds is multiplied by this before it is
// compared with them.
constexpr std::int64_t kSecond = platform::kTicksPerSecond;

kel::progresssystem::TimeSpan Seconds(int a_seconds) {
    return std::chrono::duration_cast<kel::progresssystem::TimeSpan>(std::chrono::seconds(a_seconds));
}

class BaseState : public hqtest::HeadquartersTest {
protected:
    // Reads one time column of the income cycle's row. The column name is pasted into the SQL text
    // as it is, so it has to be a real column of Progress.
    static std::int64_t IncomeTime(const char* a_column) {
        return Query(std::string("SELECT ") + a_column + " FROM Progress WHERE ProgressID = " +
                     Hash(Key("RadGain")));
    }
};

TEST_F(BaseState, TheFirstStartWritesAThirtySecondIncomeCycleAndReadsThePackagedBalance) {
    const auto state = Build();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->RadManager()->Rad(), 250);
    EXPECT_EQ(StoredProgresses(Key("RadGain")), 1);
    EXPECT_EQ(IncomeTime("StartTime"), platform::NowTicks());
    EXPECT_EQ(IncomeTime("EndTime") - IncomeTime("StartTime"), 30 * kSecond);
    EXPECT_FALSE(state->CollectRad());  // a running cycle pays nothing
    EXPECT_EQ(StoredRad(), 250);
}

// The packaged 250 grows by 5 for each collected cycle: 255 after the first, 260 after the second.
// The second CollectRad in a row is refused because the first one restarted the cycle at the
// current time.
TEST_F(BaseState, AnExpiredCycleIsCollectedAtOnceAndTheRestartedCycleSurvivesARebuild) {
    (void)Build();
    Clock().AdvanceSeconds(31);
    auto state = Build();
    ASSERT_TRUE(state->RadGenerate().Progress()->Completed());
    EXPECT_TRUE(state->CollectRad());
    EXPECT_FALSE(state->CollectRad());
    EXPECT_EQ(state->RadManager()->Rad(), 255);
    EXPECT_EQ(StoredRad(), 255);
    EXPECT_EQ(IncomeTime("StartTime"), platform::NowTicks());

    Clock().AdvanceSeconds(10);
    state = Build();
    EXPECT_FALSE(state->RadGenerate().Progress()->Completed());
    EXPECT_FALSE(state->CollectRad());
    EXPECT_EQ(state->RadManager()->Rad(), 255);
    // The 10 seconds before the rebuild count towards the cycle: 10 + 21 = 31, just past its 30.
    // Had the rebuild restarted the cycle, only 21 seconds would have run and the collection would
    // fail.
    Pass(21);
    EXPECT_TRUE(state->CollectRad());
    EXPECT_EQ(StoredRad(), 260);
}

TEST_F(BaseState, ADeckBuildCompletesWhileTheGameIsClosedAndARunningOneOnItsTick) {
    auto state = Build();
    ASSERT_NE(state->StartBuild(*state->DeckStockManager(), DeckA, Seconds(45), 45), nullptr);
    EXPECT_EQ(StoredRad(), 205);
    EXPECT_EQ(StoredProgresses(Key("Deck")), 1);
    CloseScene();
    // The build takes 45 seconds, so at 46 it is over before the next state exists and Build
    // itself has to settle it. The balance stays at 250 - 45 = 205: settling charges nothing more,
    // and the income that is due waits for CollectRad.
    Clock().AdvanceSeconds(46);
    state = Build();
    EXPECT_EQ(state->DeckStockManager()->Stocking(DeckA), 1);
    EXPECT_EQ(StoredStock(DeckA), 1);
    EXPECT_EQ(StoredProgresses(Key("Deck")), 0);
    EXPECT_EQ(state->RadManager()->Rad(), 205);

    ASSERT_NE(state->StartBuild(*state->DeckStockManager(), DeckA, Seconds(45), 45), nullptr);
    // One second short of the 45, so the stock must not have changed yet; the next two seconds
    // take the build past its end.
    Pass(44);
    EXPECT_EQ(StoredStock(DeckA), 1);
    Pass(2);
    EXPECT_EQ(state->DeckStockManager()->Stocking(DeckA), 2);
    EXPECT_EQ(StoredStock(DeckA), 2);
    EXPECT_EQ(StoredProgresses(Key("Deck")), 0);
}

TEST_F(BaseState, InstantFinishChargesTenTimesAndAddsOneCopy) {
    const auto state = Build();
    auto& decks = *state->DeckStockManager();
    ASSERT_NE(state->StartBuild(decks, DeckA, Seconds(45), 45), nullptr);
    // Another deck: one copy at once, the running build goes on.
    EXPECT_TRUE(state->InstantFinish(decks, DeckB, 50));
    EXPECT_EQ(StoredStock(DeckB), 1);
    EXPECT_TRUE(decks.IsProgressing());
    // The running deck: it succeeds now.
    EXPECT_TRUE(state->InstantFinish(decks, DeckA, 150));
    EXPECT_EQ(StoredStock(DeckA), 1);
    EXPECT_FALSE(decks.IsProgressing());
    EXPECT_EQ(StoredProgresses(Key("Deck")), 0);
    // The amounts passed in are charged as given, on top of the price of the start: 250 - 45 - 50
    // - 150 leaves 5.
    EXPECT_EQ(StoredRad(), 250 - 45 - 50 - 150);
    EXPECT_EQ(state->RadManager()->Rad(), 250 - 45 - 50 - 150);
}

// The first build leaves 205, and the attempts run one after another on that same state. A price
// of 206 is therefore one too many, and a negative price must not raise the balance.
TEST_F(BaseState, ARefusedBuildChargesNothing) {
    const auto state = Build();
    auto& decks = *state->DeckStockManager();
    auto& research = *state->ResearchProgressManager();
    ASSERT_NE(state->StartBuild(decks, DeckA, Seconds(45), 45), nullptr);
    const Key logistics("Council.Research.Logistics");
    struct Case {
        const char* name;
        std::function<bool()> attempt;
    };
    const Case cases[] = {
        {"a second deck build", [&] { return state->StartBuild(decks, DeckB, Seconds(5), 5) != nullptr; }},
        {"more than the balance", [&] { return state->StartBuild(research, logistics, Seconds(2), 206) != nullptr; }},
        {"a negative cost", [&] { return state->StartBuild(research, logistics, Seconds(2), -5) != nullptr; }},
        {"finishing a research that is not building", [&] { return state->InstantFinish(research, logistics, 300); }},
        {"buying a copy for more than the balance", [&] { return state->InstantFinish(decks, DeckB, 206); }},
    };
    for (const Case& refused : cases) {
        EXPECT_FALSE(refused.attempt()) << refused.name;
        EXPECT_EQ(state->RadManager()->Rad(), 205) << refused.name;
        EXPECT_EQ(StoredRad(), 205) << refused.name;
    }
    EXPECT_EQ(StoredProgresses(Key("Deck")), 1);
    EXPECT_EQ(StoredProgresses(Key("Research")), 0);
    // StoredStock gives -1 where the deck has no row, so this also rules out a row with an amount
    // of zero.
    EXPECT_EQ(StoredStock(DeckB), -1);
}

TEST_F(BaseState, TheTwoFactionsFilesStayApart) {
    auto council = Build(Council());
    ASSERT_NE(council->StartBuild(*council->DeckStockManager(), DeckA, Seconds(1), 40), nullptr);
    Pass(2);
    // Taken once the one-second build has ended, so the Council file is at rest and any later
    // difference would come from the work on the other faction.
    const std::string councilFile = hqtest::Snapshot(UserBase(Council()));

    const auto vuzu = Build(Vuzu());
    ASSERT_NE(vuzu, nullptr);
    EXPECT_EQ(vuzu->RadManager()->Rad(), StoredRad(Vuzu()));
    EXPECT_EQ(vuzu->DeckStockManager()->Stocking(DeckA), 0);
    EXPECT_TRUE(vuzu->InstantFinish(*vuzu->DeckStockManager(), DeckB, 10));
    EXPECT_EQ(StoredStock(DeckB, Vuzu()), 1);
    EXPECT_EQ(hqtest::Snapshot(UserBase(Council())), councilFile);

    council = Build(Council());
    // 250 - 40 = 210: the 10 Rad spent for Vuzu are not taken from this balance.
    EXPECT_EQ(council->RadManager()->Rad(), 210);
    EXPECT_EQ(council->DeckStockManager()->Stocking(DeckA), 1);
    EXPECT_EQ(council->DeckStockManager()->Stocking(DeckB), 0);
}

// Zero is a real balance. If it were read as a missing value, the restart would bring back the
// packaged 250.
TEST_F(BaseState, ABalanceOfZeroSurvivesARestart) {
    auto state = Build();
    ASSERT_TRUE(state->RadManager()->ConsumeRad(250));
    EXPECT_EQ(StoredRad(), 0);
    state = Build();
    EXPECT_EQ(state->RadManager()->Rad(), 0);
    EXPECT_EQ(StoredRad(), 0);
}

TEST_F(BaseState, AMissingRadKeyRowIsPutInSoTheBalanceReadsBack) {
    (void)Build();
    (void)Query("DELETE FROM StatKey RETURNING 1");
    // 77 differs from the packaged 250, so reading it back proves that the value came from this
    // file.
    SetStoredRad(77);
    const auto state = Build();
    EXPECT_EQ(state->RadManager()->Rad(), 77);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM StatKey WHERE Hash = " + Hash(Key("Rad"))), 1);
}

TEST_F(BaseState, TheOldStateStopsTickingAndWritingWhenItsSceneUnloads) {
    const auto old = Build();
    ASSERT_NE(old->StartBuild(*old->DeckStockManager(), DeckA, Seconds(5), 10), nullptr);
    const auto state = Build();  // the old scene unloads; a screen still holds the old state
    EXPECT_TRUE(old->Unloaded());
    // The five-second build ends while both objects exist. Only the new state may credit it; if
    // the old one ticked as well, the copy could be stored twice.
    Pass(6);
    EXPECT_EQ(state->DeckStockManager()->Stocking(DeckA), 1);
    EXPECT_EQ(old->DeckStockManager()->Stocking(DeckA), 0);
    EXPECT_EQ(StoredStock(DeckA), 1);

    ASSERT_TRUE(state->RadManager()->ConsumeRad(40));
    const int oldRad = old->RadManager()->Rad();
    EXPECT_EQ(old->RadStoreIAP().Buy(Key("Rad500"))->State(),
              kel::basic::Keys::CompleteableState().Failed);
    EXPECT_EQ(old->RadManager()->Rad(), oldRad);
    EXPECT_FALSE(old->StartBuild(*old->DeckStockManager(), DeckB, Seconds(5), 10));
    EXPECT_FALSE(old->CollectRad());
    // 250 - 10 for the build - 40 consumed by the new state. A write from the old state would
    // replace this with its own outdated balance.
    EXPECT_EQ(StoredRad(), 200);
}

TEST_F(BaseState, OnlyTheKnownFactionsNameFiles) {
    for (const Key& faction : {Key("../Council"), Key("Evil"), Key("Council.Gladius")}) {
        EXPECT_EQ(Build(faction), nullptr) << faction.FullPath();
    }
    // The text names a known faction, but it is stored as a std::string and not as a Key, and that
    // is refused too.
    kel::game::generic::ConfigurationSceneTransfer::Instance()->InsertConfig(
        vandrel::unit::Keys::Faction().Faction, std::string("Council"));
    EXPECT_EQ(BuildStored(), nullptr);
    // The refusal has to come before any file work, so not even the folder is created.
    EXPECT_FALSE(std::filesystem::exists(testsupport::DataFolder() / "DB"));
    EXPECT_TRUE(testsupport::EngineLogContains("no headquarters is built"));
}

TEST_F(BaseState, RowsOfDecksThatNoLongerExistAreSweptAtTheBuild) {
    (void)Build();
    CloseScene();
    // The end lies 1000 seconds ahead, so these builds cannot finish during the rebuilds below; a
    // row that disappears was swept, not completed.
    const std::string running =
        std::to_string(platform::NowTicks()) + ", " + std::to_string(platform::NowTicks() + 1000 * kSecond);
    (void)Query("INSERT INTO DeckStock VALUES (101, 2), (103, 1) RETURNING 1");
    (void)Query("INSERT INTO Progress VALUES (104, " + running + ", " + Hash(Key("Deck")) +
                "), (7, " + running + ", " + Hash(Key("Research")) + ") RETURNING 1");
    // Without the player's configuration database nothing is swept.
    (void)Build();
    EXPECT_EQ(StoredStock(Key("", 103)), 1);
    EXPECT_EQ(StoredProgresses(Key("Deck")), 1);
    // With it, the rows of decks 103 and 104 go; deck 101 and the research build stay.
    const auto image = testsupport::ResourcesFolder() / "DB" / "UserConfiguration.db";
    // copy_file fails if the target exists, so the image may be put in place only once per test.
    std::filesystem::copy_file(hqtest::Packaged("UserConfiguration"), image);
    (void)hqtest::Scalar(image, "INSERT INTO DeckConfiguration VALUES (101, 'A', 0) RETURNING 1");
    (void)Build();
    EXPECT_EQ(StoredStock(Key("", 101)), 2);
    EXPECT_EQ(StoredStock(Key("", 103)), -1);
    EXPECT_EQ(StoredProgresses(Key("Deck")), 0);
    EXPECT_EQ(StoredProgresses(Key("Research")), 1);
}

}  // namespace
