// Failures in the middle of the headquarters' operations: a statement made to fail at every
// place of every operation that writes more than one statement, and a process killed while it
// runs them in a loop. The files read back hold every operation whole or not at all, and a
// restart over them credits nothing twice.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "data/db/sqlite/StatementFault.h"
#include "headquarters/HeadquartersTest.h"
#include "headquarters/decksystem/DeckManager.h"
#include "headquarters/iapsytem/Keys.h"
#include "headquarters/researchsystem/Research.h"

namespace {

using hqtest::Hash;
using kel::db::sqlite::StatementFault;
using kel::structure::Key;
using vandrel::base::BaseStateManager;

// Shared by the research operations, so that preparing and finishing name the same research.
const Key kLogistics("Council.Research.Logistics");
// Start and end times are stored in the file, so snapshots of separate runs can be equal only if
// each run begins at the same moment.
constexpr std::int64_t kStart = 638'000'000'000'000'000;  // ticks, a fixed local date-time

std::chrono::seconds Seconds(int a_seconds) {
    return std::chrono::seconds(a_seconds);
}

class Faults : public hqtest::HeadquartersTest {
public:
    // Moves the wall clock on and ticks (for the operations of the tables).
    void Advance(double a_seconds) { Pass(a_seconds); }

protected:
    // A fresh player file at the fixed time, the state built over it.
    std::shared_ptr<BaseStateManager> Fresh() {
        // The scene goes first, so that no state is still working over the file when it is
        // removed. The clock is set before Build because the first start writes the current time
        // into the income cycle.
        CloseScene();
        std::filesystem::remove(UserBase());
        Clock().Set(kStart);
        return Build();
    }
};

// One row of the table below. The work is split so that the snapshot to compare with is taken
// between the two steps and only the statements of run are counted or made to fail.
struct Operation {
    const char* name;
    std::function<void(Faults&, BaseStateManager&)> prepare;  // runs unarmed
    std::function<void(Faults&, BaseStateManager&)> run;      // runs with the fault armed
};

// Test names and messages show an operation by its name.
void PrintTo(const Operation& a_operation, std::ostream* a_out) {
    *a_out << a_operation.name;
}

class FailedStatements : public Faults, public ::testing::WithParamInterface<Operation> {};

// A run without a fault counts the statements and records the file before, after, and after a
// restart from either. Then the operation is repeated from a fresh file once per statement, with
// that statement failing. An operation of three statements thus gets three failing runs, each
// compared with the same recorded snapshots.
TEST_P(FailedStatements, AFailureAtAnyStatementAppliesTheOperationWholeOrNotAtAll) {
    const Operation& operation = GetParam();
    auto* self = this;
    // The operation without a fault, and what a restart over its file shows.
    auto state = Fresh();
    operation.prepare(*self, *state);
    const std::string before = hqtest::Snapshot(UserBase());
    // Statements are numbered from 1, so 0 hits none of them and the run only counts.
    StatementFault::FailAt(0);
    operation.run(*self, *state);
    const std::uint64_t statements = StatementFault::Counted();
    const std::string after = hqtest::Snapshot(UserBase());
    // A refused operation would leave the file as it was, and all the comparisons below would then
    // pass without testing anything.
    ASSERT_NE(before, after);
    (void)Build();
    const std::string restartedAfter = hqtest::Snapshot(UserBase());
    // The second reference: a restart over a file where only prepare has run. It is recorded
    // separately because a restart may itself change the file.
    state = Fresh();
    operation.prepare(*self, *state);
    (void)Build();
    const std::string restartedBefore = hqtest::Snapshot(UserBase());

    for (std::uint64_t failing = 1; failing <= statements; ++failing) {
        state = Fresh();
        operation.prepare(*self, *state);
        // Preparing must give the identical file each time, or the comparisons with the recorded
        // snapshots would mean nothing.
        ASSERT_EQ(hqtest::Snapshot(UserBase()), before) << failing;
        StatementFault::FailAt(failing);
        operation.run(*self, *state);
        // The snapshot and the restart that follow have to run without a fault.
        StatementFault::Disarm();
        ASSERT_TRUE(StatementFault::Fired()) << failing;
        const std::string failed = hqtest::Snapshot(UserBase());
        EXPECT_TRUE(failed == before || failed == after)
            << "statement " << failing << " of " << statements << ":\n" << failed;
        // A failed operation must also leave the balance in memory as the file has it, or the
        // running game would go on with Rad that was never stored, or without Rad it still has.
        EXPECT_EQ(state->RadManager()->Rad(), StoredRad()) << failing;
        // A restart settles what was left: never more than the operation gives once.
        (void)Build();
        const std::string restarted = hqtest::Snapshot(UserBase());
        // A file that failed back to its earlier content may still restart into the finished one.
        // When the tick that ends a one-second deck build fails at two seconds, the build stays
        // stored and overdue, and the restart completes it. A file that already holds the whole
        // operation has only one permitted result.
        EXPECT_TRUE(restarted == restartedAfter || (failed == before && restarted == restartedBefore))
            << "statement " << failing << ":\n" << restarted;
    }
}

// For operations that need nothing but the fresh state.
const auto kNothing = [](Faults&, BaseStateManager&) {};

// Prices have to fit the fresh balance of 250, or the operation is refused and changes nothing.
// The dearest pair is the research: 30 to start and 200 to finish make 230. The names become test
// names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Headquarters, FailedStatements,
    ::testing::Values(
        Operation{"StartADeckBuild", kNothing,
                  [](Faults&, BaseStateManager& a_state) {
                      (void)a_state.StartBuild(*a_state.DeckStockManager(), Key("Deck.A", 101),
                                               Seconds(45), 45);
                  }},
        Operation{"StartAResearch", kNothing,
                  [](Faults&, BaseStateManager& a_state) {
                      (void)a_state.StartBuild(*a_state.ResearchProgressManager(), kLogistics,
                                               Seconds(2), 30);
                  }},
        Operation{"FinishTheRunningDeckBuildAtOnce",
                  [](Faults&, BaseStateManager& a_state) {
                      (void)a_state.StartBuild(*a_state.DeckStockManager(), Key("Deck.A", 101),
                                               Seconds(45), 45);
                  },
                  [](Faults&, BaseStateManager& a_state) {
                      (void)a_state.InstantFinish(*a_state.DeckStockManager(), Key("Deck.A", 101), 150);
                  }},
        Operation{"BuyACopyOfADeckThatIsNotBuilding",
                  [](Faults&, BaseStateManager& a_state) {
                      (void)a_state.StartBuild(*a_state.DeckStockManager(), Key("Deck.A", 101),
                                               Seconds(45), 45);
                  },
                  [](Faults&, BaseStateManager& a_state) {
                      (void)a_state.InstantFinish(*a_state.DeckStockManager(), Key("Deck.B", 102), 150);
                  }},
        Operation{"FinishTheRunningResearchAtOnce",
                  [](Faults&, BaseStateManager& a_state) {
                      (void)a_state.StartBuild(*a_state.ResearchProgressManager(), kLogistics,
                                               Seconds(2), 30);
                  },
                  [](Faults&, BaseStateManager& a_state) {
                      (void)a_state.InstantFinish(*a_state.ResearchProgressManager(), kLogistics, 200);
                  }},
        Operation{"CollectTheIncome",
                  [](Faults& a_test, BaseStateManager&) {
                      // One second more than the 30-second income cycle, so the collection has
                      // something to pay out.
                      a_test.Advance(31);
                  },
                  [](Faults&, BaseStateManager& a_state) { (void)a_state.CollectRad(); }},
        Operation{"ADeckBuildSucceedsOnATick",
                  [](Faults&, BaseStateManager& a_state) {
                      (void)a_state.StartBuild(*a_state.DeckStockManager(), Key("Deck.A", 101),
                                               Seconds(1), 10);
                  },
                  [](Faults& a_test, BaseStateManager&) {
                      // The time passes in run and not in prepare, because the tick that completes
                      // the build is the operation under test.
                      a_test.Advance(2);
                  }},
        Operation{"AResearchSucceedsOnATick",
                  [](Faults&, BaseStateManager& a_state) {
                      (void)a_state.StartBuild(*a_state.ResearchProgressManager(), kLogistics,
                                               Seconds(1), 30);
                  },
                  [](Faults& a_test, BaseStateManager&) {
                      a_test.Advance(2);
                  }},
        Operation{"DeleteTheDeckBeingBuilt",
                  [](Faults&, BaseStateManager& a_state) {
                      // Puts a copy in stock before the build starts, so the deletion meets both a
                      // stored copy and a running build of the same deck.
                      a_state.DeckStockManager()->InstantFinish(Key("Deck.A", 101));
                      (void)a_state.StartBuild(*a_state.DeckStockManager(), Key("Deck.A", 101),
                                               Seconds(45), 45);
                  },
                  [](Faults&, BaseStateManager& a_state) {
                      vandrel::decksystem::DeckManager(nullptr, a_state.DeckStockManager())
                          .Delete(Key("Deck.A", 101));
                  }},
        Operation{"BuyRad", kNothing,
                  [](Faults&, BaseStateManager& a_state) {
                      (void)a_state.RadStoreIAP().Buy(vandrel::iapsytem::Keys::Rad().Rad500);
                  }}),
    [](const ::testing::TestParamInfo<Operation>& a_info) { return std::string(a_info.param.name); });

// The Rad that the file's state accounts for: the balance, plus what its builds, copies and
// research cost in the loop below. A whole operation never changes it.
std::int64_t Accounted(const std::filesystem::path& a_userBase,
                       const std::filesystem::path& a_research) {
    // Clamped at zero, so that a negative result for a row that is not there, such as deck B
    // before its first purchase, cannot lower the sum.
    const auto count = [&](const std::string& a_query) {
        return std::max<std::int64_t>(hqtest::Scalar(a_userBase, a_query), 0);
    };
    const std::string deckA = Hash(Key("Deck.A", 101));
    // Each term gives back what was paid. From 1,000,000, starting deck A leaves 999,990 plus 10
    // for its Progress row; when it completes, the 10 moves to the DeckStock term. Buying deck B
    // takes 100 from the balance and adds one copy worth 100.
    std::int64_t accounted =
        count("SELECT Value FROM Stat WHERE StatKey = " + Hash(Key("Rad"))) +
        10 * count("SELECT AquiredAmount FROM DeckStock WHERE AquiredID = " + deckA) +
        10 * count("SELECT COUNT(*) FROM Progress WHERE ProgressID = " + deckA) +
        100 * count("SELECT AquiredAmount FROM DeckStock WHERE AquiredID = " +
                    Hash(Key("Deck.B", 102)));
    // Completed and running research have both been paid for. The second query ends in a space,
    // which is the sign below that the type's hash is still to be appended.
    for (const char* table : {"SELECT ResearchKey FROM ResearchCompleted",
                              "SELECT ProgressID FROM Progress WHERE ProgressTypeKey = "}) {
        sqlite3* db = nullptr;
        // Opened for writing because SQLite may first have to roll back a journal that a killed
        // process left behind, which a read-only connection cannot do.
        sqlite3_open_v2(a_userBase.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_stmt* statement = nullptr;
        const std::string query = std::string(table) +
                                  (std::string(table).back() == ' ' ? Hash(Key("Research")) : "");
        std::vector<std::int64_t> ids;
        if (sqlite3_prepare_v2(db, query.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW) {
                ids.push_back(sqlite3_column_int64(statement, 0));
            }
        }
        // The statement is finalized first, since sqlite3_close refuses to close a connection that
        // still has one open.
        sqlite3_finalize(statement);
        sqlite3_close(db);
        for (const std::int64_t id : ids) {
            // The price comes from the research database, the same source for a running and a
            // completed research, so completing one leaves the sum as it was.
            accounted += hqtest::Scalar(a_research, "SELECT Value FROM Stat WHERE IdKey = " +
                                                        std::to_string(id) + " AND StatKey = " +
                                                        Hash(Key("RadCost")));
        }
    }
    return accounted;
}

// Builds, buys and researches until killed (or a bound of rounds is reached).
[[noreturn]] void RunUntilKilled(Faults& a_test, BaseStateManager& a_state) {
    // The bound ends the child even if no signal arrives. The deck orders of 2000 rounds cost at
    // most 2000 * 110 = 220,000, well within a balance of a million.
    for (int round = 0; round < 2000; ++round) {
        (void)a_state.StartBuild(*a_state.DeckStockManager(), Key("Deck.A", 101), Seconds(1), 10);
        (void)a_state.InstantFinish(*a_state.DeckStockManager(), Key("Deck.B", 102), 100);
        if (!a_state.ResearchProgressManager()->IsProgressing()) {
            // Takes only the first available research; when none is left, the round goes on with
            // decks alone.
            for (const auto& research : a_state.ResearchManager()->AvailableResearches()->Values()) {
                (void)a_state.StartBuild(*a_state.ResearchProgressManager(), research->Id(),
                                         research->BuildDuration(), research->RadBuildCost());
                break;
            }
        }
        // Two seconds end the one-second deck build, so the next round can start another.
        a_test.Advance(2);
        a_test.Advance(0);  // lets the pictures of new research load
    }
    // Leaves without exit handlers or static destructors, which belong to the test process this
    // child was forked from.
    _exit(0);
}

// The same file is carried through all the kills and never reset, so damage from one round would
// also show in the later ones. The sum is checked directly after each kill and again after the
// restart that settles the leftovers.
TEST_F(Faults, AProcessKilledWhileItBuildsLeavesWholeOperations) {
    constexpr std::int64_t kBalance = 1'000'000;
    (void)Build();
    // The scene is closed so that no state is holding the old balance while the new one is
    // written.
    CloseScene();
    SetStoredRad(kBalance);
    const auto research = testsupport::DataFolder() / "DB" / "CouncilResearch.db";
    // Different delays let the kill fall at different points of the loop.
    for (const int delay : {5, 20, 45, 80, 130, 200}) {
        Clock().AdvanceSeconds(3600);  // past every build the last process started
        auto state = Build();
        StepFrames(30);
        ASSERT_EQ(Accounted(UserBase(), research), kBalance);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Does not return, so the child never reaches the parent's checks below.
            RunUntilKilled(*this, *state);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        // SIGKILL cannot be caught, so the child gets no chance to finish or tidy up a write.
        kill(child, SIGKILL);
        int status = 0;
        // Waiting guarantees that the child is gone and no longer writes when the file is read.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_EQ(Accounted(UserBase(), research), kBalance) << "killed after " << delay << " ms";
        EXPECT_LE(StoredProgresses(Key("Deck")), 1);
        EXPECT_LE(StoredProgresses(Key("Research")), 1);
        // Counts the surplus rows: three rows for two different researches would give 1, meaning
        // one was credited twice.
        EXPECT_EQ(Query("SELECT COUNT(*) - COUNT(DISTINCT ResearchKey) FROM ResearchCompleted"), 0);
    }
    Clock().AdvanceSeconds(3600);
    (void)Build();
    EXPECT_EQ(Accounted(UserBase(), research), kBalance);
    // Shows that the children really did buy something; an idle child would keep the sum intact as
    // well.
    EXPECT_GT(Query("SELECT AquiredAmount FROM DeckStock WHERE AquiredID = " + Hash(Key("Deck.B", 102))), 0);
}

}  // namespace
