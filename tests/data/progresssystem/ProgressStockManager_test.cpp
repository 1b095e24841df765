// ProgressStockManager, StockDBController and StockDB: items counted per id, added by
// successful progresses and taken by consuming.

#include "data/progresssystem/ProgressStockManager.h"

#include <gtest/gtest.h>

#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "data/db/sqlite/SqliteException.h"
#include "data/progresssystem/ProgressFixture.h"

using kel::basic::BasicSignalParameterPtr;
using kel::basic::KObject;
using kel::basic::SlotDelegate;
using progresstest::DeckStock;
using progresstest::Seconds;

using kel::progresssystem::ProgressPtr;
using kel::structure::Key;
namespace {

// Follows items from a build to the stock and out again, comparing the count in memory with the
// DeckStock row and the Progress row. A build begins with Create and ends by time, InstantFinish,
// Succeed or a cancel; each way leads to onProgressFinished, where a success adds one item and the
// progress row is removed. Tests that need only counts go straight to the StockController. The
// client works on the controller it was made with, so a simulated restart has to make both again,
// the controller first.
class StockManager : public progresstest::ProgressTest {
protected:
    StockManager() : m_controller(MakeController()), m_stock(MakeStock()) {}

    std::shared_ptr<DeckStock> MakeStock() { return KObject::Make<DeckStock>(Db(), m_controller); }
    // Builds one deck of the id from start to end.
    void Build(const Key& a_id) {
        // Create gives null while another build of the type runs, so builds have to end one after
        // the other. A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(m_stock->Create(a_id, Seconds(2)), nullptr);
        Pass(2.5);
    }

    // Must stay declared before m_stock: members are initialized in the order of declaration, and
    // MakeStock passes m_controller on.
    kel::progresssystem::ProgressDBControllerPtr m_controller;
    std::shared_ptr<DeckStock> m_stock;
    const Key m_alpha{"Deck.Alpha"};
    const Key m_beta{"Deck.Beta"};
};

}  // namespace

TEST_F(StockManager, TwoBuildsStockTwoItemsAndThreeConsumesTakeThemAndFail) {
    Build(m_alpha);
    Build(m_alpha);
    EXPECT_EQ(m_stock->Stocking(m_alpha), 2);
    EXPECT_EQ(StoredAmount(m_alpha), 2);
    EXPECT_EQ(ProgressRows(), 0);

    EXPECT_TRUE(m_stock->Consume(m_alpha));
    EXPECT_EQ(StoredAmount(m_alpha), 1);
    // Going from 1 to 0 deletes the entry and its row instead of storing a 0.
    EXPECT_TRUE(m_stock->Consume(m_alpha));
    EXPECT_EQ(StoredAmount(m_alpha), -1);  // the row is gone
    EXPECT_EQ(m_stock->StockController()->Stock(m_alpha), nullptr);
    EXPECT_FALSE(m_stock->Consume(m_alpha));
    EXPECT_TRUE(Logged("Deck", "Cant consume Deck.Alpha on DB Deck no entry found"));
    // ConsumeAll logs the same line as Consume, which is why the count rises to 2.
    EXPECT_FALSE(m_stock->ConsumeAll(m_alpha));
    EXPECT_EQ(LoggedCount("Deck", "Cant consume Deck.Alpha on DB Deck no entry found"), 2U);
}

TEST_F(StockManager, StockMakesAnEmptyEntryWhileStockingOnlyReads) {
    EXPECT_EQ(m_stock->Stocking(m_alpha), 0);
    EXPECT_EQ(StoredAmount(m_alpha), -1);

    // Unlike Stock of the stock controller, which gives null for an id without an entry, this one
    // makes the entry and its row with a count of 0.
    const auto entry = m_stock->Stock(m_alpha);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Count(), 0);
    EXPECT_EQ(entry->Id(), m_alpha);
    EXPECT_EQ(entry->TypeKey(), m_deck);
    EXPECT_EQ(entry->Type().Type().FullPath(), "Acquired");
    EXPECT_EQ(StoredAmount(m_alpha), 0);
    EXPECT_EQ(m_stock->Stock(m_alpha), entry);

    // An entry of count 0 is consumed whole: it goes, and that counts as done.
    EXPECT_TRUE(m_stock->ConsumeAll(m_alpha));
    EXPECT_EQ(StoredAmount(m_alpha), -1);
}

TEST_F(StockManager, DecreaseByMoreThanTheCountDeletesTheEntry) {
    const auto controller = m_stock->StockController();
    controller->Increase(m_alpha, 3);
    // 3 - 5 would be -2. The count never gets there: the entry goes and the call still returns
    // true.
    EXPECT_TRUE(controller->Decrease(m_alpha, 5));
    EXPECT_EQ(controller->Stock(m_alpha), nullptr);
    EXPECT_EQ(StoredAmount(m_alpha), -1);
}

TEST_F(StockManager, InstantFinishOfAnotherIdStocksItAndLeavesTheBuildRunning) {
    const auto build = m_stock->Create(m_alpha, Seconds(60));
    // Beta is not the id being built, so one Beta is added at once and the build of Alpha keeps
    // its row.
    m_stock->InstantFinish(m_beta);
    EXPECT_EQ(m_stock->Stocking(m_beta), 1);
    EXPECT_FALSE(build->Completed());
    EXPECT_EQ(ProgressRows(), 1);

    // Now the id matches the running build. That build succeeds and brings the one item, so the
    // count is 1 and not 2.
    m_stock->InstantFinish(m_alpha);
    EXPECT_TRUE(build->Success());
    EXPECT_EQ(m_stock->Stocking(m_alpha), 1);
    EXPECT_EQ(ProgressRows(), 0);
    EXPECT_FALSE(m_stock->HasProgress());

    m_stock->InstantFinish(m_alpha);  // no build runs: one more at once
    EXPECT_EQ(m_stock->Stocking(m_alpha), 2);
}

TEST_F(StockManager, ACancelledBuildAddsNothing) {
    m_stock->Create(m_alpha, Seconds(60));
    m_stock->CancelCurrentProgress();
    // A cancel reaches the client through the same call as a success, with only the flag telling
    // them apart. Not even an entry of 0 is made, as the -1 below shows.
    ASSERT_EQ(m_stock->finishes.size(), 1U);
    EXPECT_FALSE(m_stock->finishes[0].success);
    EXPECT_EQ(m_stock->Stocking(m_alpha), 0);
    EXPECT_EQ(StoredAmount(m_alpha), -1);
    EXPECT_EQ(ProgressRows(), 0);
}

TEST_F(StockManager, ABuildToldToSucceedAgainStocksNothingMore) {
    const auto build = m_stock->Create(m_alpha, Seconds(60));
    build->Succeed();
    build->Succeed();
    // Each Succeed emits Completed, so the client is told twice, yet only the first call may add
    // an item.
    EXPECT_EQ(m_stock->finishes.size(), 2U);
    EXPECT_EQ(m_stock->Stocking(m_alpha), 1);
}

TEST_F(StockManager, CountChangedFollowsChangesButNotTheDeletion) {
    const auto controller = m_stock->StockController();
    controller->Increase(m_alpha, 1);
    // The entry exists only after the first increase, so the listener starts at a count of 1.
    const auto entry = controller->Stock(m_alpha);
    std::vector<std::int32_t> seen;
    auto* stock = entry.get();
    On(*entry, kel::basic::Keys::Signal().CountChanged,
       [stock, &seen] { seen.push_back(stock->Count()); });
    controller->Increase(m_alpha, 2);
    EXPECT_TRUE(controller->Decrease(m_alpha, 1));
    controller->Increase(m_alpha, 0);  // no change, no signal
    EXPECT_TRUE(controller->Decrease(m_alpha, 2));
    // 1 + 2 gives 3 and 3 - 1 gives 2. The last decrease takes the remaining 2 and deletes the
    // entry without a signal.
    EXPECT_EQ(seen, (std::vector<std::int32_t>{3, 2}));
}

TEST_F(StockManager, StockIdsReadBackEqualEveryKeyOfTheirHash) {
    m_stock->StockController()->Increase(m_alpha, 4);
    // A second client on the same table loads the stored entries while it is made.
    const auto reread = MakeStock();
    const auto& stocks = reread->StockController()->Stocks();
    ASSERT_EQ(stocks.size(), 1U);
    EXPECT_EQ(stocks[0]->Id(), m_alpha);
    // The table keeps only the hash, so a different name does not matter for equality.
    EXPECT_EQ(stocks[0]->Id(), Key("Alpha", m_alpha.Hash(), Key("Council")));
    EXPECT_EQ(stocks[0]->Count(), 4);
    EXPECT_EQ(reread->Stocking(Key("Deck.Alpha")), 4);
}

TEST_F(StockManager, AFailedStockWriteKeepsTheBuildsRowSoTheItemIsNotLost) {
    const auto build = m_stock->Create(m_alpha, Seconds(60));
    // The trigger aborts every insert into DeckStock, so the build can finish but its item cannot
    // be stored.
    datatest::RunSql(Path(),
                     "CREATE TRIGGER Full BEFORE INSERT ON DeckStock BEGIN SELECT RAISE(ABORT, "
                     "'disk full'); END;");
    EXPECT_THROW(m_stock->InstantFinish(m_alpha), kel::db::sqlite::SqliteException);
    EXPECT_EQ(ProgressRows(), 1);  // the row's deletion was rolled back with the stock change
    EXPECT_EQ(StoredAmount(m_alpha), -1);
    EXPECT_EQ(Db()->OpenCount(), 0U);

    // Once writing works again, a start after the build's end stocks it, once.
    datatest::RunSql(Path(), "DROP TRIGGER Full;");
    // The old client is dropped before the clock moves. After 61 seconds the 60 second build is
    // over, so the new controller completes it from its row and the new client settles it while
    // being made.
    m_stock.reset();
    Clock().AdvanceSeconds(61);
    m_controller = MakeController();
    m_stock = MakeStock();
    EXPECT_EQ(m_stock->Stocking(m_alpha), 1);
    EXPECT_EQ(ProgressRows(), 0);
}
